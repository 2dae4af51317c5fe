/*
 * Fills a table of cairo function pointers at run time, so the export code can call cairo through
 * the table instead of linking to it. The library is loaded on the first request, and every later
 * request is answered from that same result.
 */
#include "export/CairoCalls.h"

#include "platform/SharedLibrary.h"

namespace orivane {
namespace {

// Looks up each exported name and stores its address in the matching field. The && chain stops at
// the first name that fails, so later fields are not bound and error is not passed to further
// lookups. A new cairo call needs both a field in CairoCalls and a line here, with the name
// spelled exactly as cairo exports it, since the compiler cannot check the string.
bool Bind(const SharedLibrary& library, CairoCalls& c, std::string& error) {
    // All names are required together: a cairo built without PDF or SVG surfaces makes the whole
    // bind fail, even if only PNG output is wanted.
    return library.Bind(c.image_surface_create, "cairo_image_surface_create", error) &&
           library.Bind(c.svg_surface_create_for_stream, "cairo_svg_surface_create_for_stream",
                        error) &&
           library.Bind(c.pdf_surface_create_for_stream, "cairo_pdf_surface_create_for_stream",
                        error) &&
           library.Bind(c.pdf_surface_set_metadata, "cairo_pdf_surface_set_metadata", error) &&
           library.Bind(c.surface_status, "cairo_surface_status", error) &&
           library.Bind(c.surface_flush, "cairo_surface_flush", error) &&
           library.Bind(c.surface_finish, "cairo_surface_finish", error) &&
           library.Bind(c.surface_write_to_png_stream, "cairo_surface_write_to_png_stream",
                        error) &&
           library.Bind(c.surface_destroy, "cairo_surface_destroy", error) &&
           library.Bind(c.create, "cairo_create", error) &&
           library.Bind(c.destroy, "cairo_destroy", error) &&
           library.Bind(c.status, "cairo_status", error) &&
           library.Bind(c.status_to_string, "cairo_status_to_string", error) &&
           library.Bind(c.scale, "cairo_scale", error) &&
           library.Bind(c.set_source_rgb, "cairo_set_source_rgb", error) &&
           library.Bind(c.paint, "cairo_paint", error) &&
           library.Bind(c.rectangle, "cairo_rectangle", error) &&
           library.Bind(c.fill, "cairo_fill", error) &&
           library.Bind(c.set_line_width, "cairo_set_line_width", error) &&
           library.Bind(c.set_line_cap, "cairo_set_line_cap", error) &&
           library.Bind(c.set_line_join, "cairo_set_line_join", error) &&
           library.Bind(c.move_to, "cairo_move_to", error) &&
           library.Bind(c.line_to, "cairo_line_to", error) &&
           library.Bind(c.stroke, "cairo_stroke", error) &&
           library.Bind(c.new_path, "cairo_new_path", error) &&
           library.Bind(c.select_font_face, "cairo_select_font_face", error) &&
           library.Bind(c.set_font_size, "cairo_set_font_size", error) &&
           library.Bind(c.font_extents, "cairo_font_extents", error) &&
           library.Bind(c.text_extents, "cairo_text_extents", error) &&
           library.Bind(c.show_text, "cairo_show_text", error) &&
           library.Bind(c.font_options_create, "cairo_font_options_create", error) &&
           library.Bind(c.font_options_set_hint_metrics, "cairo_font_options_set_hint_metrics",
                        error) &&
           library.Bind(c.font_options_destroy, "cairo_font_options_destroy", error) &&
           library.Bind(c.set_font_options, "cairo_set_font_options", error);
}

}  // namespace

const CairoCalls* CairoLibrary(std::string& error) {
    // A function-local static is initialised once, even when several threads arrive together. The
    // outcome is kept for the life of the process, so a cairo installed after a failed load is not
    // noticed until a restart.
    static const LoadedCalls<CairoCalls> loaded = LoadCalls<CairoCalls>(ORIVANE_CAIRO_SONAME, Bind);
    return loaded.Get(error);
}

}  // namespace orivane
