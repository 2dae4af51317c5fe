/*
 * Turns a plot window into a picture file, a CSV file or tab-separated text for copying.
 * SavePlotAs and SavePlotDataAs check that there is something to save, ask for a name and pass it
 * to ExportPlot and SavePlotData, which check again because they can also be called directly with
 * a path. Both kinds of file are written through Write, which reports a failure itself. The
 * results boxes serve twice: drawn into the picture and as notes above the table.
 */
#include "commands/plot/PlotExport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "commands/plot/PlotWindowDrawing.h"
#include "commands/plot/SaveName.h"
#include "export/DataTable.h"
#include "session/FileAccess.h"
#include "session/SafeFile.h"
#include "text/LineText.h"
#include "text/NewLine.h"
#include "text/PathText.h"

namespace orivane {
namespace {

constexpr const char* PictureTitle = "Save Plot As";
constexpr const char* DataTitle = "Save Data As";
// The double size travels only in the ending of the name: ExportPlot receives a path, not the
// chosen type, and takes the scale from it.
constexpr SaveType PictureTypes[] = {{"PNG image", ".png"},
                                     {"PNG image at twice the size", "@2x.png"},
                                     {"SVG drawing", ".svg"},
                                     {"PDF document", ".pdf"}};
constexpr SaveType DataTypes[] = {{"CSV table", ".csv"}};

std::string PlotName(const PlotWindow& w) {
    return w.caption.empty() ? w.Name() : w.caption;
}

bool Write(Session& s, const std::string& path, const std::string& bytes) {
    // An error of 0 means success; any other value is turned into the message's text and title.
    if (const int error = ReplaceFileContents(path, bytes); error != 0) {
        s.Refuse(QuestionId::PlotFileError, FileErrorText(error),
                 FileErrorTitle(error, path, FileOperation::Writing));
        return false;
    }
    return true;
}

// Named as the batch names its pictures: after the result files and the window,
// "textured rocking curve.OvlPlot.png"; the window's name alone before there are results.
std::string ProposedName(Session& s, const PlotWindow& w, const char* ending) {
    const std::string result = StripExtension(s.DataFace().CorrFileBox.Text());
    return (result.empty() ? w.Name() : result + "." + w.Name()) + ending;
}

// The `#` lines above a table: which plot, from which files, and the results the window's boxes
// show, so a saved table still says what it is once it is away from the program.
std::vector<std::string> DataNotes(Session& s, const PlotWindow& w) {
    // The plot's name is the first note; the test for more than one note below keeps a box line
    // from being joined to it.
    std::vector<std::string> notes{PlotName(w)};
    const auto& d = s.DataFace();
    for (const auto& [what, box] : {std::pair{"Peak file", &d.PeakNameBox},
                                    std::pair{"Rocking curve file", &d.RockNameBox}}) {
        const std::string name = TrimBlanks(box->Text());
        if (!name.empty()) notes.push_back(std::string(what) + ": " + name);
    }
    for (const PictureBox& box : ResultsBoxes(w)) {
        std::size_t start = 0;
        // CR and LF each end a piece, so a CR LF leaves an empty piece between them that is
        // dropped below. For "A", CR LF, "B" the starts are 0, 2 and 3; the last piece ends at the
        // text's size 4, start becomes 5 and the loop stops.
        while (start <= box.text.size()) {
            std::size_t end = box.text.find_first_of("\r\n", start);
            if (end == std::string::npos) end = box.text.size();
            const std::string line = TrimBlanks(box.text.substr(start, end - start));
            // A box wraps a long result: "Raw integral =" over "72.6371 cps.radians".
            if (!line.empty() && notes.size() > 1 &&
                (line.front() == '=' || notes.back().back() == '=')) {
                // The equals sign may stand on either side of the break. The example becomes the
                // single note "Raw integral = 72.6371 cps.radians".
                notes.back() += " " + line;
            } else if (!line.empty()) {
                notes.push_back(line);
            }
            start = end + 1;
        }
    }
    return notes;
}

}  // namespace

std::vector<PictureBox> ResultsBoxes(const PlotWindow& w) {
    std::vector<PictureBox> boxes;
    // A plot's results boxes are its text boxes of several lines (the peak's, the integral's,
    // the fit's).
    for (const auto& c : w.Controls()) {
        // A hidden or empty box is skipped here and so appears neither in the picture nor in the
        // notes.
        if (!c->multiLine || !c->visible || c->Text().empty()) continue;
        boxes.push_back(PictureBox{c->Text(), c->left, c->top, c->width, c->height, c->fontSize,
                                   c->foreColor, c->backColor});
    }
    return boxes;
}

Picture PlotPicture(const PlotWindow& w, PictureFormat format, const PictureSize& size) {
    return RenderPlot(w.surface, format, size, ResultsBoxes(w));
}

PictureSize WindowPictureSize(const PlotWindow& w) {
    PictureSize size;
    // A pixel is 15 twips at 96 dpi (1440 / 96), so 9000 twips give 600 pixels. The lower bound of
    // 1 keeps a collapsed window from asking for a picture without width or height.
    size.width = std::max(1, static_cast<int>(std::lround(ClientWidthTwips(w) / 15.0)));
    size.height = std::max(1, static_cast<int>(std::lround(ClientHeightTwips(w) / 15.0)));
    return size;
}

bool ExportPlot(Session& s, const PlotWindow& w, const std::string& path,
                std::optional<PictureSize> size) {
    const std::optional<PictureFormat> format = PictureFormatOf(path);
    if (!format) {
        s.Refuse(QuestionId::PictureName,
                 "Cannot save a plot as " + path + std::string(NewLine) +
                     "Give the file name the extension .png, .svg or .pdf",
                 PictureTitle);
        return false;
    }
    if (w.surface.items.empty()) {
        s.Refuse(QuestionId::NoPlotToSave, PlotName(w) + " shows no plot yet: nothing to save",
                 PictureTitle);
        return false;
    }
    PictureSize chosen = size.value_or(WindowPictureSize(w));
    // The scale from the file name replaces any scale in the size the caller passed; width and
    // height stay as given.
    chosen.scale = PictureScaleOf(path);
    // The picture is drawn completely in memory first, so a failed drawing leaves an existing file
    // at path untouched.
    const Picture picture = PlotPicture(w, *format, chosen);
    if (!picture.Ok()) {
        s.Refuse(QuestionId::PlotNotDrawn, "The plot could not be drawn: " + picture.failure,
                 PictureTitle);
        return false;
    }
    return Write(s, path, picture.bytes);
}

std::optional<std::string> CopyPlotData(Session& s, const PlotWindow& w) {
    // The test is on the graph's data, not on the drawing as in ExportPlot. The empty optional
    // tells the caller that the user already has a message.
    const PlotData* data = w.ShownData();
    if (data == nullptr) {
        s.Refuse(QuestionId::NoDataToCopy,
                 PlotName(w) + " shows no graph: there is no data to copy", "Copy Data");
        return std::nullopt;
    }
    return TabSeparatedData(*data, DataNotes(s, w));
}

// Writes comma-separated text whatever the extension of path; unlike ExportPlot it does not choose
// a format by the name.
bool SavePlotData(Session& s, const PlotWindow& w, const std::string& path) {
    const PlotData* data = w.ShownData();
    if (data == nullptr) {
        s.Refuse(QuestionId::NoDataToSave,
                 PlotName(w) + " shows no graph: there is no data to save", DataTitle);
        return false;
    }
    return Write(s, path, CommaSeparatedData(*data, DataNotes(s, w)));
}

bool IsDataTableName(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    // Makes the test independent of case: "Peak.CSV" passes, "peak.csv.png" does not. The lambda
    // takes unsigned char because std::tolower is undefined for negative values other than EOF.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".csv";
}

std::string SavePlotAs(Session& s, const PlotWindow& w) {
    // Tested before the dialog, so that nobody is asked to name a file that cannot be made.
    if (w.surface.items.empty()) {
        s.Refuse(QuestionId::NoPlotToSave, PlotName(w) + " shows no plot yet: nothing to save",
                 PictureTitle);
        return {};
    }
    const std::string path =
        ChooseSaveName(s, PictureTitle, PictureTypes, ProposedName(s, w, ".png"));
    // An empty path means no name was chosen; testing it first keeps ExportPlot from refusing it
    // with a message. The caller gets an empty string for this and for a failed export alike, and
    // otherwise the path written.
    if (path.empty() || !ExportPlot(s, w, path)) return {};
    return path;
}

std::string SavePlotDataAs(Session& s, const PlotWindow& w) {
    if (w.ShownData() == nullptr) {
        s.Refuse(QuestionId::NoDataToSave,
                 PlotName(w) + " shows no graph: there is no data to save", DataTitle);
        return {};
    }
    const std::string path = ChooseSaveName(s, DataTitle, DataTypes, ProposedName(s, w, ".csv"));
    // As in SavePlotAs, an empty result covers both no name and a failed write; SavePlotData has
    // already reported the latter.
    if (path.empty() || !SavePlotData(s, w, path)) return {};
    return path;
}

}  // namespace orivane
