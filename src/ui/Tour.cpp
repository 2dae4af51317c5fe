/*
 * Replays a scenario in the real main window and carries out the tour's own lines between its
 * pieces. RunTour reads the script line by line, gathers ordinary lines into a piece, and runs
 * that piece through one ScriptInterpreter whenever a "#>" line or the end of the file is reached.
 * Tour::Direct then looks the line up in a table of directives, which photograph, resize or
 * rearrange windows. The services, session, frame and interpreter live for the whole replay, so
 * each piece continues from the state the previous one left.
 */
#include "ui/Tour.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QTimer>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "commands/startup/Program.h"
#include "script/ScriptInterpreter.h"
#include "script/ScriptRunner.h"
#include "script/TranscriptServices.h"
#include "ui/ChildWindow.h"
#include "ui/DisplayFailure.h"
#include "ui/GuideWindow.h"
#include "ui/MainFrame.h"
#include "ui/ProgramInfo.h"
#include "ui/QtServices.h"
#include "ui/WindowArrangement.h"

namespace orivane {

namespace {

// The runner's answers, with texts measured in the window's own font so that read-outs and
// results boxes are sized as in the program.
class TourServices : public TranscriptServices {
  public:
    using TranscriptServices::TranscriptServices;
    double TextWidthTwips(const std::string& text, double fontSize) override {
        return qt_.TextWidthTwips(text, fontSize);
    }
    double TextHeightTwips(double fontSize) override { return qt_.TextHeightTwips(fontSize); }

    // The next file dialog is shown as the program shows it, photographed to `path` and closed;
    // the script's answer then serves as the user's choice.
    void PhotographNextFileDialog(QWidget* parent, const QString& path) {
        qt_.SetDialogParent(parent);
        nextDialogPicture_ = path;
    }
    std::string OpenFile(const OpenFileRequest& request) override {
        if (!nextDialogPicture_.isEmpty()) {
            // The path is copied and the member cleared before the dialog opens, so one request
            // covers one dialog and the timer owns the path it saves to. The timer must be armed
            // first, because it has to fire while the modal dialog is up.
            const QString path = nextDialogPicture_;
            nextDialogPicture_.clear();
            // Long enough for the dialog to list the directory, which it does in the background.
            QTimer::singleShot(1500, [path] {
                // No modal widget means the dialog has already gone; then there is nothing to
                // photograph or close.
                if (QWidget* dialog = QApplication::activeModalWidget()) {
                    if (!dialog->grab().save(path)) {
                        std::cerr << "orivane --tour: cannot write " << path.toStdString() << '\n';
                    }
                    dialog->close();
                }
            });
            // The dialog's own result is dropped; the script's answer is fetched below, with or
            // without a picture.
            qt_.OpenFile(request);
        }
        return TranscriptServices::OpenFile(request);
    }

  private:
    QtServices qt_;
    QString nextDialogPicture_;
};

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The resident memory now and its high-water mark, as the kernel reports them.
std::string MemoryNow() {
    std::ifstream status("/proc/self/status");
    std::string line;
    std::string found;
    while (std::getline(status, line)) {
        for (const char* key : {"VmRSS:", "VmHWM:"}) {
            // Searching backwards from position 0 can match only there, so this tests whether the
            // line begins with the key.
            if (line.rfind(key, 0) != 0) continue;
            std::istringstream fields(line.substr(std::string(key).size()));
            long kilobytes = 0;
            fields >> kilobytes;
            // The third letter tells the keys apart: R in VmRSS, H in VmHWM. Adding 512 rounds to
            // the nearest megabyte: 1535 kB gives 1MB, 1536 kB gives 2MB.
            found += std::string(found.empty() ? "" : " ") + (key[2] == 'R' ? "resident" : "peak") +
                     "=" + std::to_string((kilobytes + 512) / 1024) + "MB";
        }
    }
    return found.empty() ? "unknown" : found;
}

// Brings the widgets up to the model, then lets Qt lay out and paint. Handling one event can post
// another, so several rounds run; the fixed count keeps this from waiting endlessly on a window
// that keeps posting events.
void Settle(MainFrame& frame) {
    frame.SyncAll();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

class Tour {
  public:
    // The tour's own lines of the transcript (SNAP, MEMORY) go to `out`.
    Tour(MainFrame& frame, Session& session, TourServices& services, QString outDir,
         std::ostream& out)
        : frame_(frame),
          session_(session),
          services_(services),
          outDir_(std::move(outDir)),
          out_(out) {}

    // Carries out one of the tour's own lines; false when it cannot.
    bool Direct(const std::vector<std::string>& words);

  private:
    using Line = std::vector<std::string>;
    // A tour line's first word, how many words it takes (its own included) and what it does.
    struct Directive {
        std::string_view name;
        std::size_t fewestWords;
        std::size_t mostWords;
        bool (Tour::*run)(const Line&);
    };
    // The largest std::size_t, so the upper bound in Direct holds for a line of any length.
    static constexpr std::size_t kAnyNumber = static_cast<std::size_t>(-1);
    static const Directive kDirectives[];

    bool Snap(const Line& words) {
        QWidget* target = &frame_;
        // The directive itself is words[0], the picture's name words[1] and the optional window
        // words[2].
        if (words.size() >= 3) {
            ChildWindow* child = frame_.Child(words[2]);
            if (child == nullptr) return Fail("no window " + words[2]);
            // Grabbing would render a hidden window as well, so it has to be refused explicitly.
            if (child->subWindow()->isHidden()) return Fail(words[2] + " is not shown");
            target = child->subWindow();
        }
        return Photograph(*target, words[1]);
    }

    bool Browse(const Line& words) {
        services_.PhotographNextFileDialog(&frame_, PicturePath(words[1]));
        // Written when the tour line is read, before any dialog opens; the picture itself is taken
        // later, inside OpenFile.
        out_ << "SNAP " << words[1] << " (the next file dialog)\n";
        return true;
    }

    bool Guide(const Line& words) {
        GuideWindow::Show(&frame_);
        Settle(frame_);
        // The guide is looked up among the application's top-level windows, and the first visible
        // one is photographed. Finding none after Show counts as a guide that is not installed.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* guide = dynamic_cast<GuideWindow*>(top);
            if (guide == nullptr || !guide->isVisible()) continue;
            if (!Photograph(*guide, words[1])) return false;
            // Closed again so that the guide does not stay open over the rest of the tour.
            guide->close();
            return true;
        }
        return Fail("the user guide is not installed");
    }

    bool Arrange(const Line& words) {
        if (words[1] == "tile") {
            frame_.area()->tileSubWindows();
        } else if (words[1] == "cascade") {
            CascadeWindows(*frame_.area());
        } else {
            return Fail("windows are arranged by tile or cascade");
        }
        return true;
    }

    bool Memory(const Line& words) {
        out_ << "MEMORY " << words[1] << ' ' << MemoryNow() << '\n';
        return true;
    }

    bool Frame(const Line& words) {
        // RunTour shows the frame maximised, so it is made normal before it is given a size.
        frame_.showNormal();
        frame_.resize(std::stoi(words[1]), std::stoi(words[2]));
        // The resize has to reach the layout before the client size is reported, or the report
        // could carry the old size.
        Settle(frame_);
        frame_.ReportClientSize();
        return true;
    }

    bool Size(const Line& words) {
        ChildWindow* child = frame_.Child(words[1]);
        if (child == nullptr) return Fail("no window " + words[1]);
        // The size applies to the subwindow, title bar and border included, not to the content
        // alone.
        child->subWindow()->resize(std::stoi(words[2]), std::stoi(words[3]));
        return true;
    }

    bool State(const Line& words) {
        ChildWindow* child = frame_.Child(words[1]);
        if (child == nullptr) return Fail("no window " + words[1]);
        QMdiSubWindow* sub = child->subWindow();
        if (words[2] == "maximised") {
            sub->showMaximized();
        } else if (words[2] == "normal") {
            sub->showNormal();
        } else {
            return Fail("a window's state is maximised or normal");
        }
        return true;
    }

    // Works on the session's window list instead of the widgets; the next Settle syncs the frame
    // with it.
    bool Front(const Line& words) {
        Window* w = session_.windows.Find(words[1]);
        if (w == nullptr) return Fail("no window " + words[1]);
        session_.windows.BringToFront(*w);
        return true;
    }

    QString PicturePath(const std::string& name) const {
        return outDir_ + "/" + QString::fromStdString(name) + ".png";
    }

    bool Photograph(QWidget& target, const std::string& name) const {
        const QString path = PicturePath(name);
        // Qt picks the image format from the .png ending that PicturePath adds.
        if (!target.grab().save(path)) return Fail("cannot write " + path.toStdString());
        out_ << "SNAP " << name << '\n';
        return true;
    }

    // Returns false so that a directive can report and give up in one return statement.
    static bool Fail(const std::string& why) {
        std::cerr << "orivane --tour: " << why << '\n';
        return false;
    }

    MainFrame& frame_;
    Session& session_;
    TourServices& services_;
    QString outDir_;
    std::ostream& out_;
};

// The word counts include the directive's name: "size WINDOW W H" takes exactly 4. A new directive
// needs a method of the same signature and a row here.
const Tour::Directive Tour::kDirectives[] = {
    {"snap", 2, kAnyNumber, &Tour::Snap}, {"browse", 2, 2, &Tour::Browse},
    {"guide", 2, 2, &Tour::Guide},        {"arrange", 2, 2, &Tour::Arrange},
    {"memory", 2, 2, &Tour::Memory},      {"frame", 3, 3, &Tour::Frame},
    {"size", 4, 4, &Tour::Size},          {"state", 3, 3, &Tour::State},
    {"front", 2, 2, &Tour::Front},
};

bool Tour::Direct(const std::vector<std::string>& words) {
    // Whatever the script has just changed must be on the screen before a directive photographs or
    // measures it.
    Settle(frame_);
    for (const Directive& d : kDirectives) {
        // The emptiness test comes first, since a bare "#>" yields no words. The bounds checked
        // here let the directives index their words without checking again. A known name with the
        // wrong number of words falls through to the same failure as an unknown one.
        if (!words.empty() && words[0] == d.name && words.size() >= d.fewestWords &&
            words.size() <= d.mostWords) {
            return (this->*d.run)(words);
        }
    }
    return Fail("unknown tour line");
}

}  // namespace

int RunTour(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: orivane --tour SCRIPT OUTDIR\n";
        return ScriptFaulty;
    }
    std::ifstream file(argv[2], std::ios::binary);
    if (!file) {
        std::cerr << "orivane --tour: cannot read " << argv[2] << '\n';
        return ScriptFaulty;
    }
    // Qt is shown the program name only, so the tour's arguments are not read as Qt options.
    // QApplication keeps a reference to this count, which must therefore outlive it.
    int qtArgc = 1;
    // The guard covers just the construction of QApplication and is released right after it.
    std::optional<DisplayFailureGuard> guard(std::in_place);
    QApplication app(qtArgc, argv);
    guard.reset();
    SetUpApplication();
    const QString outDir = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(outDir);

    // Each object here refers to ones declared above it, so the order also makes destruction run
    // safely backwards.
    TourServices services(std::cout);
    Session session(services);
    ViewContext context(session);
    MainFrame frame(context);
    WireEvents(session);
    ShowFrameMaximized(frame);
    ScriptInterpreter interpreter(session, services, std::cout);
    Tour tour(frame, session, services, outDir, std::cout);

    // The runner takes the lines between two tour lines as one piece; it keeps its place (line
    // numbers, the pointer, the queued answers) from one piece to the next.
    std::string chunk;
    std::string line;
    int status = ScriptFinished;
    // Runs the gathered lines and empties the chunk. The stream holds its own copy of the text,
    // and the test for a start line is made before the clearing.
    const auto runChunk = [&]() -> int {
        std::istringstream piece(chunk);
        // Looks for "start" at the beginning of a line: the second test covers the chunk's first
        // line, the first one the others. After a tour line the chunk reads "#\nstart...", which
        // the first test finds.
        const bool starts =
            chunk.find("\nstart") != std::string::npos || chunk.rfind("start", 0) == 0;
        chunk.clear();
        const int s = interpreter.Run(piece);
        // These two statuses stop the tour; any other becomes ScriptFinished, and the caller asks
        // the session itself whether the program has ended.
        if (s == ScriptFaulty || s == ScriptDialogsStuck) return s;
        // The window whose loading started the program is shown in front when its loading ends.
        if (starts) session.windows.BringToFront(session.windows.DataFace);
        return ScriptFinished;
    };
    while (std::getline(file, line)) {
        // The file is read in binary mode, so the CR of a CR LF line end is still there.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("#>", 0) != 0) {
            chunk += line + "\n";
            continue;
        }
        // The tour line stays in the piece as a comment, so that line numbers match the file.
        if ((status = runChunk()) != ScriptFinished) return status;
        // Once the program has ended, the remaining lines are left unread and the tour counts as
        // finished.
        if (session.Ended()) return ScriptFinished;
        chunk = "#\n";
        // Dropping the two characters of "#>" and splitting at blanks makes "#>snap a" and "#>
        // snap a" equal.
        if (!tour.Direct(Words(line.substr(2)))) return ScriptFaulty;
    }
    // Runs what follows the last tour line, or the whole script when it has none.
    status = runChunk();
    Settle(frame);
    return status;
}

}  // namespace orivane
