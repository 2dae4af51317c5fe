#pragma once

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <string>

namespace orivane {

// The cairo calls the pictures make, bound when the first picture is made (cairo and the
// libraries it brings are not loaded by a run that writes none). Each member is the cairo
// function of the same name with its "cairo_" prefix dropped.
struct CairoCalls {
    decltype(&::cairo_image_surface_create) image_surface_create;
    decltype(&::cairo_svg_surface_create_for_stream) svg_surface_create_for_stream;
    decltype(&::cairo_pdf_surface_create_for_stream) pdf_surface_create_for_stream;
    decltype(&::cairo_pdf_surface_set_metadata) pdf_surface_set_metadata;
    decltype(&::cairo_surface_status) surface_status;
    decltype(&::cairo_surface_flush) surface_flush;
    decltype(&::cairo_surface_finish) surface_finish;
    decltype(&::cairo_surface_write_to_png_stream) surface_write_to_png_stream;
    decltype(&::cairo_surface_destroy) surface_destroy;
    decltype(&::cairo_create) create;
    decltype(&::cairo_destroy) destroy;
    decltype(&::cairo_status) status;
    decltype(&::cairo_status_to_string) status_to_string;
    decltype(&::cairo_scale) scale;
    decltype(&::cairo_set_source_rgb) set_source_rgb;
    decltype(&::cairo_paint) paint;
    decltype(&::cairo_rectangle) rectangle;
    decltype(&::cairo_fill) fill;
    decltype(&::cairo_set_line_width) set_line_width;
    decltype(&::cairo_set_line_cap) set_line_cap;
    decltype(&::cairo_set_line_join) set_line_join;
    decltype(&::cairo_move_to) move_to;
    decltype(&::cairo_line_to) line_to;
    decltype(&::cairo_stroke) stroke;
    decltype(&::cairo_new_path) new_path;
    decltype(&::cairo_select_font_face) select_font_face;
    decltype(&::cairo_set_font_size) set_font_size;
    decltype(&::cairo_font_extents) font_extents;
    decltype(&::cairo_text_extents) text_extents;
    decltype(&::cairo_show_text) show_text;
    decltype(&::cairo_font_options_create) font_options_create;
    decltype(&::cairo_font_options_set_hint_metrics) font_options_set_hint_metrics;
    decltype(&::cairo_font_options_destroy) font_options_destroy;
    decltype(&::cairo_set_font_options) set_font_options;
};

// The calls, loaded once for the process; null with `error` saying why when cairo cannot be
// loaded.
const CairoCalls* CairoLibrary(std::string& error);

}  // namespace orivane
