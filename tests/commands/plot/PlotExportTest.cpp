/*
 * Exports drawn plots as PNG, SVG and PDF pictures and as tables of numbers, then reads the
 * results back to compare them with what was drawn. DrawGraphIn puts known curves into a plot
 * window of a test session; the exporters work from that window, and the helpers decode their
 * output with cairo, pugixml or a small table splitter. Tests that expect a refusal look at the
 * dialogs the session recorded and at the files left on disk. A graph has to be drawn before a
 * picture or its data can be exported.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "PlotTestSupport.h"
#include "commands/plot/PlotExport.h"
#include "commands/plot/PlotWindowGraph.h"
#include "export/DataTable.h"
#include "support/TestSession.h"

namespace orivane {
namespace {

using testing::PlotSession;
using testing::ScratchDir;
using testing::Values;

std::string ReadAll(const std::string& path) {
    // Binary mode keeps image bytes and the \r\n line ends exactly as they were written.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each plot window with a graph of one to three curves, as the commands draw them.
struct WindowCase {
    const char* window;
    // From 1 to 3; DrawGraphIn leaves the slots above this number without a curve.
    int curves;
};

const WindowCase Windows[] = {{"PeakPlot", 1}, {"RockPlot", 3},   {"OvlPlot", 3},
                              {"SymmPlot", 3}, {"OffsetPlot", 2}, {"IRCPlot", 1}};

// Seven points for each array, with every curve peaking at x = 13, the middle of the axis. The
// values are short decimals, so a table can be compared with them exactly.
struct Drawn {
    CurveArray x = Values({10, 11, 12, 13, 14, 15, 16});
    CurveArray y1 = Values({1, 4, 9, 30, 8, 3, 1});
    CurveArray y2 = Values({2, 3, 7, 25, 9, 2.5, 0.5});
    CurveArray y3 = Values({0.5, 1, 2, 5, 2, 1, 0.25});
};

// Draws the first c.curves curves into the window named by c.window, which must be the name of a
// plot window because the result of Find is cast without a check. The third curve gets no legend,
// so the data table has to make up a name for it.
PlotWindow& DrawGraphIn(PlotSession& t, const WindowCase& c, const Drawn& d) {
    t.s.windows.MDIForm1.width = 18000;
    t.s.windows.MDIForm1.height = 12000;
    PlotWindow& w = *static_cast<PlotWindow*>(t.s.windows.Find(c.window));
    const CurveArray& none = t.s.state.NoCurve;
    PlotGraph(t.s, w, d.x, d.y1, c.curves > 1 ? d.y2 : none, c.curves > 2 ? d.y3 : none,
              "Two Theta (\u00b0)", "measured", c.curves > 1 ? "second" : "", "", 0);
    return w;
}

// The paths of an SVG drawn on the page, not the glyph outlines its definitions hold.
int DrawnPaths(const pugi::xml_node& node) {
    int n = 0;
    for (const pugi::xml_node& child : node.children()) {
        if (std::string(child.name()) == "defs") continue;
        if (std::string(child.name()) == "path") ++n;
        // Paths may sit inside nested groups, so the count goes down through every element but the
        // definitions.
        n += DrawnPaths(child);
    }
    return n;
}

// Reads four bytes, most significant first, as PNG stores its integers. Each char goes through
// uint8_t first, since a signed char of 0x80 or more would otherwise spread its sign over the
// higher bytes. The string must reach at least to at + 3.
std::uint32_t BigEndian(const std::string& b, std::size_t at) {
    return (std::uint32_t(std::uint8_t(b[at])) << 24) |
           (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}

// A read position in a PNG held in memory. The string is only pointed to, so it has to outlive the
// reader.
struct PngReader {
    const std::string* bytes;
    std::size_t at = 0;
};

// Cairo calls this repeatedly while it decodes and expects exactly `length` bytes each time; `at`
// carries the position from one call to the next.
cairo_status_t ReadPng(void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<PngReader*>(closure);
    // A request past the end is an error and not a short read, so a truncated picture fails to
    // decode instead of yielding stray pixels.
    if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    std::copy_n(r->bytes->data() + r->at, length, data);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// The colour of a pixel of a PNG, as 0xRRGGBB.
std::uint32_t PixelOf(const std::string& png, int x, int y) {
    PngReader reader{&png};
    cairo_surface_t* image = cairo_image_surface_create_from_png_stream(ReadPng, &reader);
    // No masked pixel can equal this value, as its top byte is set, so a picture that cannot be
    // decoded fails any comparison with a colour.
    std::uint32_t rgb = 0xFFFFFFFFu;
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(image);
        const unsigned char* row =
            cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
        std::uint32_t pixel = 0;
        // A pixel is one 32-bit word in the machine's own byte order, with red, green and blue in
        // the lower 24 bits. Copying the word keeps that order, and the mask below drops the top
        // byte.
        std::memcpy(&pixel, row + 4 * x, 4);
        rgb = pixel & 0xFFFFFFu;
    }
    cairo_surface_destroy(image);
    return rgb;
}

// The picture decoded as 0xRRGGBB pixels, row by row.
std::vector<std::uint32_t> PixelsOf(const std::string& png, int& width, int& height) {
    PngReader reader{&png};
    cairo_surface_t* image = cairo_image_surface_create_from_png_stream(ReadPng, &reader);
    std::vector<std::uint32_t> pixels;
    // A picture that cannot be decoded comes back as 0 by 0 with no pixels.
    width = height = 0;
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(image);
        width = cairo_image_surface_get_width(image);
        height = cairo_image_surface_get_height(image);
        const int stride = cairo_image_surface_get_stride(image);
        for (int y = 0; y < height; ++y) {
            // Rows are stepped by the stride, because cairo may pad a row beyond 4 * width bytes.
            const unsigned char* row = cairo_image_surface_get_data(image) + y * stride;
            for (int x = 0; x < width; ++x) {
                std::uint32_t pixel = 0;
                std::memcpy(&pixel, row + 4 * x, 4);
                pixels.push_back(pixel & 0xFFFFFFu);
            }
        }
    }
    cairo_surface_destroy(image);
    return pixels;
}

// Counts the letters in a cairo SVG, where each glyph drawn is a `use` element that refers to an
// outline in the definitions. Matching on local-name() finds them whatever namespace the element
// carries.
int GlyphsDrawn(const std::string& svg) {
    pugi::xml_document doc;
    doc.load_string(svg.c_str());
    return static_cast<int>(doc.child("svg").select_nodes("//*[local-name()='use']").size());
}

// The results box stands on the picture as in the window: whole, inside the picture at every
// size, and off the curve where there is room for it; the SVG draws its every letter.
TEST(PlotExportBoxes, ThePictureCarriesTheResultsBox) {
    PlotSession t;
    const Drawn d;
    PlotWindow& w = DrawGraphIn(t, {"PeakPlot", 1}, d);
    Control& box = t.s.windows.PeakPlot.PeakData;
    const PlotSurface& s = w.surface;
    // Where the program puts the peak's results: the top right, clear of the peak.
    box.left = s.scaleLeft + 0.62 * s.scaleWidth;
    // With these fractions the box covers 62% to 96% of the width and 12% to 28% of the height, to
    // the right of the peak in the middle.
    box.top = s.scaleTop + 0.12 * s.scaleHeight;
    box.width = 0.34 * s.scaleWidth;
    box.height = 0.16 * s.scaleHeight;
    box.SetText("Integral = 72.637 cps\u00b0\r\nFWHM = 1.0238\u00b0\r\nd = 0.30836 nm");
    box.visible = true;
    ASSERT_EQ(ResultsBoxes(w).size(), 1u);

    const Rgb curve = PaletteColor(9);
    // Packed as 0xRRGGBB so that it can be compared directly with the pixels from PixelsOf.
    const std::uint32_t curveRgb = (curve.r << 16) | (curve.g << 8) | curve.b;
    for (const PictureSize size : {WindowPictureSize(w), PictureSize{800, 600},
                                   PictureSize{1600, 1000}, PictureSize{260, 180}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        // Both pictures come from the same surface at the same size, so every pixel that differs
        // is the work of the results box.
        const Picture plain = RenderPlot(w.surface, PictureFormat::Png, size);
        const Picture boxed = PlotPicture(w, PictureFormat::Png, size);
        ASSERT_TRUE(plain.Ok() && boxed.Ok());
        int pw = 0, ph = 0, bw = 0, bh = 0;
        const auto a = PixelsOf(plain.bytes, pw, ph);
        const auto b = PixelsOf(boxed.bytes, bw, bh);
        ASSERT_EQ(a.size(), b.size());
        // The bounds start inside out, left at the width and right at -1, so that the first
        // changed pixel sets all four of them.
        int changed = 0, hidden = 0, left = bw, right = -1, top = bh, bottom = -1;
        for (int y = 0; y < bh; ++y) {
            for (int x = 0; x < bw; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * bw + x;
                if (a[i] == b[i]) continue;
                ++changed;
                // Counts pixels that are pure curve colour without the box and something else with
                // it. Blended shades at the curve's edges do not match and are not counted.
                if (a[i] == curveRgb) ++hidden;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        EXPECT_GT(changed, 300) << "the box and its text are drawn";
        // Its frame is whole: the box is not cut at an edge.
        EXPECT_GE(right - left, 60);
        // The middle of the topmost and of the lowest changed row must have the frame's grey. A
        // box cut off at the top or bottom would show its fill or its text there instead.
        EXPECT_EQ(b[static_cast<std::size_t>(top) * bw + (left + right) / 2], 0xA0A0A0u);
        EXPECT_EQ(b[static_cast<std::size_t>(bottom) * bw + (left + right) / 2], 0xA0A0A0u);
        // Of the sizes listed, 260 by 180 is the one too narrow to demand a clear curve; there the
        // box only has to be whole.
        if (size.width >= 400) {
            EXPECT_EQ(hidden, 0) << "there is room beside the curve";
        }
    }

    const PictureSize size = WindowPictureSize(w);
    const int plainGlyphs = GlyphsDrawn(RenderPlot(w.surface, PictureFormat::Svg, size).bytes);
    const int boxedGlyphs = GlyphsDrawn(PlotPicture(w, PictureFormat::Svg, size).bytes);
    // Without spaces the three lines have 19 + 12 + 11 = 42 characters, so 40 more glyphs leave no
    // room for a missing line or number.
    EXPECT_GE(boxedGlyphs - plainGlyphs, 40) << "72.637 and the other numbers are on the picture";

    // A hidden box is not on the picture.
    box.visible = false;
    EXPECT_TRUE(ResultsBoxes(w).empty());
}

// Adds nothing of its own; it carries the WindowCase, so that the test below runs once for each
// entry of Windows.
class PlotExportFiles : public ::testing::TestWithParam<WindowCase> {};

// Every window in every format: the file is the window's drawing at the window's size, and
// exporting leaves the drawing as it was.
TEST_P(PlotExportFiles, EachFormatShowsTheDisplayList) {
    const WindowCase& c = GetParam();
    PlotSession t;
    const Drawn d;
    PlotWindow& w = DrawGraphIn(t, c, d);
    const PictureSize size = WindowPictureSize(w);
    ASSERT_GT(size.width, 100);
    // The item count and the revision are taken before the first export and compared after the
    // last, which shows any change the exports make to the drawing.
    const std::size_t items = w.surface.items.size();
    const unsigned long long revision = w.surface.revision;
    ScratchDir dir;

    ASSERT_TRUE(ExportPlot(t.s, w, dir.File("plot.svg")));
    pugi::xml_document svg;
    // Parsing proves the file is well-formed XML and gives a tree to count in: a window with three
    // curves must hold 2 * (3 + 1) = 8 paths.
    ASSERT_TRUE(svg.load_string(ReadAll(dir.File("plot.svg")).c_str()));
    // Each curve and the frame: a dot where it starts and the line through its points.
    EXPECT_EQ(DrawnPaths(svg.child("svg")), 2 * (c.curves + 1));
    EXPECT_EQ(svg.child("svg").attribute("width").as_string(), std::to_string(size.width) + "pt");
    EXPECT_FALSE(svg.child("svg").select_nodes("//*[local-name()='use']").empty())
        << "the texts are drawn";

    ASSERT_TRUE(ExportPlot(t.s, w, dir.File("plot.pdf")));
    const std::string pdf = ReadAll(dir.File("plot.pdf"));
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    // The page tree's count shows that the plot fills a single page, whose size the MediaBox below
    // gives in points.
    EXPECT_NE(pdf.find("/Count 1\n"), std::string::npos);
    EXPECT_NE(pdf.find("/MediaBox [ 0 0 " + std::to_string(size.width) + " " +
                       std::to_string(size.height) + " ]"),
              std::string::npos);
    // A font resource is there only if letters are stored as text; letters turned into outlines
    // would need none.
    EXPECT_NE(pdf.find("/Font"), std::string::npos) << "the texts are text";

    // The frame's left side, a black line from the zero line up, half way up.
    const DisplayList::Run* frame = nullptr;
    // The loop does not stop at a match, so `frame` ends up at the last black line in the list.
    for (const DisplayList::Run& run : w.surface.items.Runs()) {
        if (run.kind == DrawItem::Kind::Line && run.color == colors::Black) frame = &run;
    }
    ASSERT_NE(frame, nullptr);
    // A run holds no coordinates itself: `first` is its place in the point array shared by all
    // runs, and the next point ends its first segment.
    const PlotPoint a = w.surface.items.Points()[frame->first];
    const PlotPoint b = w.surface.items.Points()[frame->first + 1];
    const PlotSurface& s = w.surface;
    // Plot coordinates become pixels through their share of the scale: a point a quarter of the
    // way across lands at 200 in a picture 800 wide.
    const int fx = static_cast<int>(std::round((a.x - s.scaleLeft) / s.scaleWidth * size.width));
    const int fy =
        static_cast<int>(std::round(((a.y + b.y) / 2 - s.scaleTop) / s.scaleHeight * size.height));
    // The "@2x" in a name asks for twice the pixels each way, so the size and the probed positions
    // are multiplied by the same factor.
    for (const int scale : {1, 2}) {
        const std::string name = scale == 1 ? "plot.png" : "plot@2x.png";
        ASSERT_TRUE(ExportPlot(t.s, w, dir.File(name)));
        const std::string png = ReadAll(dir.File(name));
        // The first byte of a PNG is not a letter, so the name is looked for from the second byte
        // on.
        ASSERT_EQ(png.substr(1, 3), "PNG");
        // The width follows the 8-byte signature and the header chunk's length and type, 4 bytes
        // each, so it starts at byte 16 and the height at 20.
        EXPECT_EQ(BigEndian(png, 16), static_cast<std::uint32_t>(scale * size.width));
        EXPECT_EQ(BigEndian(png, 20), static_cast<std::uint32_t>(scale * size.height));
        // The corner must be painted white; a pixel left transparent would read as 0x000000 here.
        EXPECT_EQ(PixelOf(png, scale * size.width - 1, scale * size.height - 1), 0xFFFFFFu);
        EXPECT_EQ(PixelOf(png, scale * fx, scale * fy), 0x000000u) << name;
    }

    EXPECT_EQ(w.surface.items.size(), items);
    EXPECT_EQ(w.surface.revision, revision);
    EXPECT_TRUE(t.services.Dialogs().empty());
}

// Naming each run after its window makes a failure say which plot it concerns. The names have to
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, PlotExportFiles, ::testing::ValuesIn(Windows),
                         [](const auto& info) { return std::string(info.param.window); });

// Splits an exported table into rows of fields and leaves out the `#` lines. An empty field is
// kept, so "1,,2" gives three fields. Quotes have no special meaning, so a separator inside a
// field would split it.
std::vector<std::vector<std::string>> Table(const std::string& text, char separator) {
    std::vector<std::vector<std::string>> rows;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        // A last line without \r\n gives end = npos; the length is then far too large and substr
        // stops at the end of the text.
        const std::string line = text.substr(at, end - at);
        at = end == std::string::npos ? text.size() : end + 2;
        if (line.starts_with('#')) continue;
        std::vector<std::string> fields;
        std::size_t f = 0;
        for (;;) {
            const std::size_t next = line.find(separator, f);
            fields.push_back(line.substr(f, next - f));
            if (next == std::string::npos) break;
            f = next + 1;
        }
        rows.push_back(fields);
    }
    return rows;
}

// from_chars ignores the locale, so the decimal point is a point everywhere. Text that is no
// number gives 0.
double Number(const std::string& text) {
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

TEST(PlotExportData, TheCopiedAndSavedDataAreTheCurvesWithNamesAndUnits) {
    PlotSession t;
    const Drawn d;
    PlotWindow& w = DrawGraphIn(t, {"OvlPlot", 3}, d);
    const std::optional<std::string> copied = CopyPlotData(t.s, w);
    ASSERT_TRUE(copied.has_value());
    const auto rows = Table(*copied, '\t');
    ASSERT_EQ(rows.size(), 1u + d.x.Count());
    // The legends become column names, the unit in round brackets moves into square ones, and the
    // curve without a legend is called "Curve 3".
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Two Theta [\u00b0]", "measured [cps]",
                                                 "second [cps]", "Curve 3 [cps]"}));
    const CurveArray* columns[] = {&d.x, &d.y1, &d.y2, &d.y3};
    for (int i = 1; i <= d.x.Count(); ++i) {
        // Row 0 is the header and curves count from 1, so row i belongs to point i. The values are
        // compared exactly because the table must not lose digits.
        for (int c = 0; c < 4; ++c) EXPECT_EQ(Number(rows[i][c]), (*columns[c])(i)) << i << c;
    }

    ScratchDir dir;
    ASSERT_TRUE(SavePlotData(t.s, w, dir.File("ovl.csv")));
    const auto csv = Table(ReadAll(dir.File("ovl.csv")), ',');
    // Both forms must split into the same fields: only the separator differs between the copied
    // and the saved table.
    EXPECT_EQ(csv, rows);

    // A new drawing that is no graph (the window cleared) has no data of its own.
    Cls(w.surface);
    EXPECT_FALSE(CopyPlotData(t.s, w).has_value());
    // Dialogs() holds all dialogs of the session, so a count of one also shows that the copy and
    // the save above raised none.
    ASSERT_EQ(t.services.Dialogs().size(), 1u);
    EXPECT_NE(t.services.Dialogs()[0].line.find("shows no graph: there is no data to copy"),
              std::string::npos);
}

// An x column on an even step prints the step's decimals, whatever binary noise the sums that
// made it carry; one off any step prints each number's shortest round-trip text.
TEST(PlotExportData, XOnAStepPrintsTheStepsDecimals) {
    std::vector<double> accumulated{0};
    // Adding 0.1 three times gives 0.30000000000000004, the kind of noise that must not reach the
    // table.
    for (int i = 1; i < 5; ++i) accumulated.push_back(accumulated.back() + 0.1);
    std::vector<double> noisy(5);
    for (int i = 0; i < 5; ++i) noisy[i] = 13.5 + i * 0.25 - 5e-14;
    std::vector<double> across(5);
    // The third value is zero and has to print as "0", without a sign or a tiny remainder.
    for (int i = 0; i < 5; ++i) across[i] = -0.2 + i * 0.1;
    const struct {
        const char* what;
        std::vector<double> x;
        std::vector<std::string> text;
    } cases[] = {
        {"summed tenths", accumulated, {"0", "0.1", "0.2", "0.3", "0.4"}},
        {"quarters with noise", noisy, {"13.5", "13.75", "14", "14.25", "14.5"}},
        {"through zero", across, {"-0.2", "-0.1", "0", "0.1", "0.2"}},
        {"whole numbers", {10, 11, 12}, {"10", "11", "12"}},
        {"uneven", {0.1 + 0.2, 1, 5}, {"0.30000000000000004", "1", "5"}},
        {"one point", {0.1 + 0.2}, {"0.30000000000000004"}},
    };
    for (const auto& c : cases) {
        PlotData data;
        data.columns.push_back({"Omega", "\u00b0", "", c.x});
        // The same noisy number in every row of a second column: rounding to the step is for x
        // alone, so here all digits must survive.
        data.columns.push_back({"raw", "cps", "", std::vector<double>(c.x.size(), 0.1 + 0.2)});
        const auto rows = Table(CommaSeparatedData(data), ',');
        ASSERT_EQ(rows.size(), c.x.size() + 1) << c.what;
        for (std::size_t r = 0; r < c.x.size(); ++r) {
            EXPECT_EQ(rows[r + 1][0], c.text[r]) << c.what << r;
            EXPECT_EQ(rows[r + 1][1], "0.30000000000000004") << c.what << r;
        }
    }
}

// The `#` lines name the plot, its files and results, and each legend the short name leaves out;
// a spreadsheet that skips them reads the header of short names with units.
TEST(PlotExportData, TheTableSaysWhatItIsInCommentLines) {
    PlotSession t;
    Drawn d;
    t.s.DataFace().PeakNameBox.SetText("peak 7.xyp");
    PlotWindow& w = *static_cast<PlotWindow*>(t.s.windows.Find("OvlPlot"));
    PlotGraph(t.s, w, d.x, d.y1, d.y2, t.s.state.NoCurve, "Omega (\u00b0)",
              "Mean intensity profile.   FWHM = 10.069\u00b0, raw 4.855\u00b0", "2. Fit", "", 0);
    const std::string text = *CopyPlotData(t.s, w);
    // The first data row starts with x = 10 and a tab, so the cut falls right after the header.
    // The 10.069 in the legend does not match, as no tab follows its 10.
    const std::string head = text.substr(0, text.find("10\t"));
    // In the `#` lines a legend keeps its full text with runs of spaces closed up. The column name
    // is shorter: "2. Fit" loses its number, and the first legend ends at its first sentence.
    EXPECT_EQ(head, std::string("# ") + w.caption +
                        "\r\n# Peak file: peak 7.xyp\r\n"
                        "# Mean intensity profile. FWHM = 10.069\u00b0, raw 4.855\u00b0\r\n"
                        "# 2. Fit\r\n"
                        "Omega [\u00b0]\tMean intensity profile [cps]\tFit [cps]\r\n");
}

// With one curve asked for, the second and third slots get NoCurve, and the header must hold x and
// the measured curve alone.
TEST(PlotExportData, AConstantCurveIsNotDrawnSoNotListed) {
    PlotSession t;
    const Drawn d;
    PlotWindow& w = DrawGraphIn(t, {"OvlPlot", 1}, d);
    const auto rows = Table(*CopyPlotData(t.s, w), '\t');
    EXPECT_EQ(rows[0].size(), 2u);
}

// A bad target is a message, no file and no crash; the old file stays whole.
TEST(PlotExportFailures, BadTargetsAreToldAndWriteNothing) {
    PlotSession t;
    const Drawn d;
    PlotWindow& w = DrawGraphIn(t, {"RockPlot", 1}, d);
    ScratchDir dir;
    const std::string kept = dir.Write("kept.bmp", "old");
    struct Case {
        std::string path;
        // A part of the message that must appear: the list of allowed endings for a wrong
        // extension, or the file name when the place cannot be written.
        const char* says;
    } cases[] = {
        {kept, ".png, .svg or .pdf"},
        {dir.File("plot"), ".png, .svg or .pdf"},
        {dir.File("missing/plot.svg"), "plot.svg"},
        {dir.Path(), ".png, .svg or .pdf"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ExportPlot(t.s, w, c.path)) << c.path;
        // Takes only the dialogs since the last call, so each case must bring exactly one of its
        // own.
        const auto dialogs = t.services.TakeNewDialogs();
        ASSERT_EQ(dialogs.size(), 1u) << c.path;
        EXPECT_NE(dialogs[0].line.find(c.says), std::string::npos) << dialogs[0].line;
    }
    EXPECT_EQ(ReadAll(kept), "old");
    // A folder that does not exist is not created on the way to writing the file.
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));

    // Nothing was drawn in SymmPlot in this session, so there is no picture to export even though
    // the file name is a good one.
    EXPECT_FALSE(ExportPlot(t.s, t.s.windows.SymmPlot, dir.File("empty.png")));
    EXPECT_EQ(t.services.TakeNewDialogs().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir.File("empty.png")));

    // An absurd size is refused before any memory is asked for.
    EXPECT_FALSE(ExportPlot(t.s, w, dir.File("huge.png"), PictureSize{100000, 100000}));
    EXPECT_EQ(t.services.TakeNewDialogs().size(), 1u);
}

// The same plot gives the same bytes each time (no time stamps, no process-wide ids).
TEST(PlotExportRepeat, TheSamePlotGivesTheSameFile) {
    PlotSession t;
    const Drawn d;
    PlotWindow& w = DrawGraphIn(t, {"OvlPlot", 3}, d);
    ScratchDir dir;
    for (const char* ext : {".png", ".svg", ".pdf"}) {
        // Two exports of one unchanged window under different names: the bytes must not depend on
        // the file name or on how many exports came before.
        ASSERT_TRUE(ExportPlot(t.s, w, dir.File(std::string("a") + ext)));
        ASSERT_TRUE(ExportPlot(t.s, w, dir.File(std::string("b") + ext)));
        EXPECT_EQ(ReadAll(dir.File(std::string("a") + ext)),
                  ReadAll(dir.File(std::string("b") + ext)))
            << ext;
    }
}

}  // namespace
}  // namespace orivane
