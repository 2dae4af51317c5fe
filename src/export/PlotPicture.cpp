// Pictures through cairo (Debian libcairo2-dev): one drawing code for the raster and the two
// vector surfaces, and no window system, so the headless hosts render as the window does.
#include "export/PlotPicture.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "export/CairoCalls.h"
#include "plot/BoxPlacement.h"
#include "plot/PixelMap.h"
#include "plot/TextLayout.h"

namespace orivane {
namespace {

// The window's sans-serif font, which fontconfig resolves on every host.
constexpr const char* FontFamily = "sans-serif";
// A results box's line height over its font's pixel size, as the window's font metrics give it.
constexpr double LineFactor = 1.17;

// The lambda takes unsigned char because tolower is undefined for negative values, which bytes
// above 127 have where char is signed.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// cairo calls this repeatedly with pieces of the file, so it appends. The closure must be a
// std::string that outlives the writing.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The deleters carry the call table because cairo's destroy functions are reached only through its
// pointers. The table must outlive every object they own.
struct SurfaceDeleter {
    const CairoCalls* c;
    void operator()(cairo_surface_t* s) const { c->surface_destroy(s); }
};
struct ContextDeleter {
    const CairoCalls* c;
    void operator()(cairo_t* cr) const { c->destroy(cr); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;

void SetColor(const CairoCalls& c, cairo_t* cr, Rgb color) {
    c.set_source_rgb(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0);
}

// The picture's font, in every format alike: a raster surface would otherwise round each glyph's
// advance to whole pixels, which makes a line some per cent wider than the window measures it
// (its toolkit keeps the font's own advances) and so shrinks or wraps it where the window does
// not.
void SelectFont(const CairoCalls& c, cairo_t* cr) {
    c.select_font_face(cr, FontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_font_options_t* options = c.font_options_create();
    c.font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    c.set_font_options(cr, options);
    c.font_options_destroy(options);
}

// Texts measured in the picture's font, whose size the layout sets.
TextSizer PictureSizer(const CairoCalls& c, cairo_t* cr) {
    return {[&c, cr](const std::string& line, double points) {
                c.set_font_size(cr, FontPixels(points));
                cairo_text_extents_t e;
                c.text_extents(cr, line.c_str(), &e);
                return e.x_advance;
            },
            [&c, cr](double points) {
                // As the window's font metrics give it: ascent and descent each on whole pixels.
                c.set_font_size(cr, FontPixels(points));
                cairo_font_extents_t font;
                c.font_extents(cr, &font);
                return std::round(font.ascent) + std::round(font.descent);
            }};
}

void PaintText(const CairoCalls& c, cairo_t* cr, const LaidText& placed) {
    c.set_font_size(cr, FontPixels(placed.points));
    cairo_font_extents_t font;
    c.font_extents(cr, &font);
    double top = placed.box.y;
    for (const std::string& line : placed.lines) {
        if (!line.empty()) {
            c.move_to(cr, placed.box.x, top + std::round(font.ascent));
            c.show_text(cr, line.c_str());
            c.new_path(cr);
        }
        top += placed.lineHeight;
    }
}

// Paints the list as the plot window's widget does: each point and vertex on a whole pixel (the
// widget rounds them so), lines through pixel centres so that a one-pixel frame stays sharp.
// Gives the boxes of the texts it printed.
std::vector<TextBox> Paint(const CairoCalls& c, cairo_t* cr, const PlotSurface& s, double width,
                           double height) {
    const auto px = [&](const PlotPoint& p) {
        const PlotPoint at = ToPixel(s, p.x, p.y, width, height);
        return std::pair{std::round(at.x), std::round(at.y)};
    };
    SetColor(c, cr, s.backColor);
    c.paint(cr);
    SelectFont(c, cr);
    LaidOutTexts texts = LayOutTexts(s, width, height, PictureSizer(c, cr));
    std::size_t nextText = 0;

    const DisplayList& list = s.items;
    const std::vector<PlotPoint>& points = list.Points();
    for (const DisplayList::Run& run : list.Runs()) {
        const PlotPoint* first = points.data() + run.first;
        const int pen = std::max(1, run.width);
        SetColor(c, cr, run.color);
        switch (run.kind) {
            case DrawItem::Kind::Point: {
                for (std::uint32_t i = 0; i < run.count; ++i) {
                    const auto [x, y] = px(first[i]);
                    if (pen == 1) {
                        c.rectangle(cr, x, y, 1, 1);
                    } else {
                        c.rectangle(cr, x - pen / 2.0, y - pen / 2.0, pen, pen);
                    }
                }
                c.fill(cr);
                break;
            }
            case DrawItem::Kind::Line: {
                if (run.count == 0) break;
                const double centre = pen % 2 == 1 ? 0.5 : 0.0;
                c.set_line_width(cr, pen);
                c.set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                c.set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                for (std::uint32_t i = 0; i < run.count; ++i) {
                    const auto [x, y] = px(first[i]);
                    if (i == 0) {
                        c.move_to(cr, x + centre, y + centre);
                    } else {
                        c.line_to(cr, x + centre, y + centre);
                    }
                }
                c.stroke(cr);
                break;
            }
            case DrawItem::Kind::Text:
                PaintText(c, cr, texts.texts[nextText++]);
                break;
        }
    }
    return std::move(texts.printed);
}

std::vector<std::string> BoxLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (const char ch : text) {
        if (ch == '\r') continue;
        if (ch == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += ch;
        }
    }
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

// The boxes keep the window's font size, as the plot's texts do, and shrink their font only
// where a picture is too small to hold them.
void PaintBoxes(const CairoCalls& c, cairo_t* cr, const PlotSurface& s, double width, double height,
                const std::vector<PictureBox>& boxes, const std::vector<TextBox>& texts) {
    if (boxes.empty()) return;
    const std::vector<PlotPoint> curves = CurvePixels(s, width, height);
    BoxPlacer placer(width, height, curves);
    for (const TextBox& text : texts) placer.Avoid(text);
    const auto px = [&](double x, double y) {
        const PlotPoint at = ToPixel(s, x, y, width, height);
        return std::pair{at.x, at.y};
    };
    for (const PictureBox& box : boxes) {
        const std::vector<std::string> lines = BoxLines(box.text);
        double pixels = FontPixels(box.fontSize);
        const auto widest = [&](double size) {
            c.set_font_size(cr, size);
            double w = 0;
            for (const std::string& line : lines) {
                cairo_text_extents_t e;
                c.text_extents(cr, line.c_str(), &e);
                w = std::max(w, e.x_advance);
            }
            return w;
        };
        double wide = widest(pixels);
        double tall = std::ceil(pixels * LineFactor) * static_cast<double>(lines.size());
        const double points = BoxFontPoints(box.fontSize, wide + 2 * BoxPadding,
                                            tall + 2 * BoxPadding, width, height);
        if (FontPixels(points) != pixels) {
            pixels = FontPixels(points);
            wide = widest(pixels);
            tall = std::ceil(pixels * LineFactor) * static_cast<double>(lines.size());
        }
        const auto [x1, y1] = px(box.left, box.top);
        const auto [x2, y2] = px(box.left + box.width, box.top + box.height);
        const TextBox program{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1),
                              std::abs(y2 - y1)};
        // Its right edge kept where it stands in the right half of the plot, else its left edge.
        const double boxWidth = std::ceil(wide + 2 * BoxPadding);
        const bool right = KeepsRightEdge(program.x, program.width, width);
        const TextBox at = placer.Place({right ? program.x + program.width - boxWidth : program.x,
                                         program.y, boxWidth, std::ceil(tall + 2 * BoxPadding)});
        SetColor(c, cr, box.backColor);
        c.rectangle(cr, at.x, at.y, at.width, at.height);
        c.fill(cr);
        // The frame of a text box in the window.
        SetColor(c, cr, Rgb{160, 160, 160});
        c.set_line_width(cr, 1);
        c.rectangle(cr, at.x + 0.5, at.y + 0.5, at.width - 1, at.height - 1);
        c.stroke(cr);
        SetColor(c, cr, box.foreColor);
        c.set_font_size(cr, pixels);
        cairo_font_extents_t font;
        c.font_extents(cr, &font);
        double top = at.y + BoxPadding;
        for (const std::string& line : lines) {
            if (!line.empty()) {
                c.move_to(cr, at.x + BoxPadding, top + font.ascent);
                c.show_text(cr, line.c_str());
                c.new_path(cr);
            }
            top += std::ceil(pixels * LineFactor);
        }
    }
}

// cairo numbers the surfaces of a process in its SVG ids; the id is made the document's own so
// that the same plot gives the same file whatever was drawn before it.
void OwnSurfaceId(std::string& svg) {
    const std::string key = "<g id=\"surface";
    const auto at = svg.find(key);
    if (at == std::string::npos) return;
    const auto digits = at + key.size();
    auto end = digits;
    while (end < svg.size() && std::isdigit(static_cast<unsigned char>(svg[end]))) ++end;
    // Only the first id is rewritten, for example surface27 to surface1.
    svg.replace(digits, end - digits, "1");
}

std::string StatusText(const CairoCalls& c, cairo_status_t status) {
    return c.status_to_string(status);
}

}  // namespace

// A dot before the last slash belongs to a directory, so "plots.png/data" has no extension and
// gives no format.
std::optional<PictureFormat> PictureFormatOf(const std::string& path) {
    const std::string name = Lower(path);
    const auto dot = name.rfind('.');
    const auto slash = name.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    const std::string ext = name.substr(dot + 1);
    if (ext == "png") return PictureFormat::Png;
    if (ext == "svg") return PictureFormat::Svg;
    if (ext == "pdf") return PictureFormat::Pdf;
    return {};
}

double PictureScaleOf(const std::string& path) {
    return Lower(path).ends_with("@2x.png") ? 2.0 : 1.0;
}

std::vector<LaidText> PictureTexts(const PlotSurface& surface, double width, double height) {
    std::string failure;
    const CairoCalls* calls = CairoLibrary(failure);
    if (calls == nullptr) return {};
    const CairoCalls& c = *calls;
    SurfacePtr scratch(c.image_surface_create(CAIRO_FORMAT_RGB24, 1, 1), SurfaceDeleter{&c});
    ContextPtr cr(c.create(scratch.get()), ContextDeleter{&c});
    SelectFont(c, cr.get());
    return LayOutTexts(surface, width, height, PictureSizer(c, cr.get())).texts;
}

Picture RenderPlot(const PlotSurface& surface, PictureFormat format, const PictureSize& size,
                   const std::vector<PictureBox>& boxes) {
    Picture picture;
    const double scale = format == PictureFormat::Png ? size.scale : 1.0;
    if (size.width < 1 || size.height < 1 || !(scale >= 1) || size.width * scale > MaxPictureSide ||
        size.height * scale > MaxPictureSide) {
        picture.failure = "A picture must be between 1 and " + std::to_string(MaxPictureSide) +
                          " pixels wide and high";
        return picture;
    }
    const CairoCalls* calls = CairoLibrary(picture.failure);
    if (calls == nullptr) return picture;
    const CairoCalls& c = *calls;
    const double w = size.width;
    const double h = size.height;
    SurfacePtr target(nullptr, SurfaceDeleter{&c});
    switch (format) {
        case PictureFormat::Png:
            target.reset(c.image_surface_create(CAIRO_FORMAT_RGB24,
                                                static_cast<int>(std::lround(w * scale)),
                                                static_cast<int>(std::lround(h * scale))));
            break;
        case PictureFormat::Svg:
            target.reset(c.svg_surface_create_for_stream(Append, &picture.bytes, w, h));
            break;
        case PictureFormat::Pdf:
            target.reset(c.pdf_surface_create_for_stream(Append, &picture.bytes, w, h));
            c.pdf_surface_set_metadata(target.get(), CAIRO_PDF_METADATA_CREATOR, "Orivane");
            // No creation time: the same plot gives the same file.
            c.pdf_surface_set_metadata(target.get(), CAIRO_PDF_METADATA_CREATE_DATE, "");
            break;
    }
    if (const cairo_status_t st = c.surface_status(target.get()); st != CAIRO_STATUS_SUCCESS) {
        picture.failure = StatusText(c, st);
        return picture;
    }
    {
        ContextPtr cr(c.create(target.get()), ContextDeleter{&c});
        c.scale(cr.get(), scale, scale);
        const std::vector<TextBox> texts = Paint(c, cr.get(), surface, w, h);
        PaintBoxes(c, cr.get(), surface, w, h, boxes, texts);
        if (const cairo_status_t st = c.status(cr.get()); st != CAIRO_STATUS_SUCCESS) {
            picture.failure = StatusText(c, st);
            picture.bytes.clear();
            return picture;
        }
    }
    if (format == PictureFormat::Png) {
        c.surface_flush(target.get());
        const cairo_status_t st =
            c.surface_write_to_png_stream(target.get(), Append, &picture.bytes);
        if (st != CAIRO_STATUS_SUCCESS) picture.failure = StatusText(c, st);
    } else {
        c.surface_finish(target.get());
        if (const cairo_status_t st = c.surface_status(target.get()); st != CAIRO_STATUS_SUCCESS) {
            picture.failure = StatusText(c, st);
        }
    }
    if (!picture.Ok()) picture.bytes.clear();
    if (format == PictureFormat::Svg && picture.Ok()) OwnSurfaceId(picture.bytes);
    return picture;
}

}  // namespace orivane
