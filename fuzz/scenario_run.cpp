// Scenario scripts run, not only parsed: the input as a scenario through the headless session and
// the runner, from start-up through every gesture and query it asks for. A script must end with
// one of the runner's exit statuses, never crash or hang.
//
// A script writes and reads files by the names it types, chooses and answers, so each run is
// confined to a fresh folder inside the scratch folder: it is the working directory, HOME, the
// settings and data folders, and the installation folder (holding the sample data). Every name
// the program makes up itself starts from one of these. A line that could name anything outside
// is left out of the script: one holding a "/" that does not continue a name (an absolute path),
// "..", "~" or a backslash. The fuzzer runs as root; it must never touch the machine's files.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "script/ScriptError.h"
#include "script/ScriptLine.h"
#include "script/ScriptRunner.h"

namespace {

namespace fs = std::filesystem;
using namespace orivane;

// Lines run from one input: a script long enough for the whole main path twice over, short
// enough that a run stays well inside the fuzzer's one-second timeout.
constexpr int MaxLines = 60;
// The largest picture side an export may ask for: larger ones only cost time and memory (the
// program's own limit is far above what a one-second run can draw).
constexpr int MaxExportSide = 1024;

bool NameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// Whether a line names nothing outside the run's folder.
bool Confined(std::string_view line) {
    if (line.find("..") != std::string_view::npos || line.find('~') != std::string_view::npos ||
        line.find('\\') != std::string_view::npos) {
        return false;
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '/' && (i == 0 || !NameCharacter(line[i - 1]))) return false;
    }
    return true;
}

bool Affordable(std::string_view line) {
    // The volume fraction's uncertainty draws its Monte Carlo sample on every integration once
    // asked for: seconds under the sanitizers. Its parts have tests of their own.
    if (line.find("UncertaintyCheck") != std::string_view::npos) return false;
    try {
        const std::optional<ScriptCommand> c = ParseScriptLine(line);
        return !c || c->verb != ScriptVerb::Export ||
               (c->width <= MaxExportSide && c->height <= MaxExportSide);
    } catch (const ScriptError&) {
        return true;  // the runner refuses it itself
    }
}

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The run's folder and what start-up finds there; the environment points into it for good.
struct RunFolder {
    std::string path = fuzz::Scratch().File("run");
    std::string peak = FileBytes(fs::path(ORIVANE_SOURCE_DIR) / "data" / "textured peak.xyp");
    std::string rock =
        FileBytes(fs::path(ORIVANE_SOURCE_DIR) / "data" / "textured rocking curve.xyp");
    std::string home;  // where the fuzzer runs, to return to

    RunFolder() {
        fuzz::Check(!fuzz::Scratch().Path().empty(), "a scratch folder is made");
        fuzz::Check(!peak.empty() && !rock.empty(), "the sample data are read");
        home = fs::current_path().string();
        setenv("HOME", path.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (path + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (path + "/data").c_str(), 1);
        setenv("ORIVANE_INSTALL_DIR", (path + "/install/").c_str(), 1);
        setenv("TMPDIR", path.c_str(), 1);
    }

    // Empties the folder and lays out what a fresh installation holds.
    void Renew() const {
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, ec);
        fs::remove_all(path, ec);
        fuzz::Scratch().Write("run/install/textured peak.xyp", peak);
        fuzz::Scratch().Write("run/install/textured rocking curve.xyp", rock);
        fs::create_directories(path + "/config", ec);
        fs::create_directories(path + "/data", ec);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static const RunFolder folder;
    std::string_view text = fuzz::AsText(data, size);
    std::string script;
    int lines = 0;
    while (!text.empty() && lines < MaxLines) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (Confined(line) && Affordable(line)) {
            script.append(line);
            script += '\n';
            ++lines;
        }
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }

    folder.Renew();
    fuzz::Check(chdir(folder.path.c_str()) == 0, "the run's folder is entered");
    std::istringstream in(script);
    std::ostringstream transcript;
    const int status = RunScript(in, transcript);
    fuzz::Check(chdir(folder.home.c_str()) == 0, "the fuzzer's folder is entered again");
    fuzz::Check(status == ScriptFinished || status == ScriptFaulty ||
                    status == ScriptDialogsStuck || status == ScriptAnswersUnused,
                "a script ends with one of the runner's statuses");
    return 0;
}
