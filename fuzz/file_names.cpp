// The names of data files: numbered and time-stamped series, extensions, paths and the names of
// an omega scan's background scans. The first line of the input is the name; the search of a
// time-stamped series steps from it a few minutes either way through an empty directory.
#include "FuzzCheck.h"
#include "analysis/texture/SideBackgroundNames.h"
#include "commands/selection/FileNames.h"
#include "commands/selection/SeriesSearch.h"
#include "readers/ScanFormats.h"
#include "script/ScriptedServices.h"
#include "session/Session.h"
#include "text/PathText.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    using namespace orivane;
    const std::string_view text = fuzz::AsText(data, size);
    const std::size_t end = text.find('\n');
    const std::string name(text.substr(0, end));
    const int span = end == std::string_view::npos || end + 1 >= text.size()
                         ? 1
                         : static_cast<int>(static_cast<unsigned char>(text[end + 1]) % 7) - 3;

    std::int32_t number = 0;
    std::string letters;
    const std::string stem = ParseFileName(name, number, letters);
    fuzz::Check(name.starts_with(stem), "the stem begins the name");
    InScrollRange(number);
    const std::string withExtension = AddDefaultExtension(name, "xyp");
    fuzz::Check(withExtension.starts_with(name), "an extension is only ever added");
    FileNumber(name);

    std::string directory = "/kept", file;
    SplitPath(name, directory, file);
    fuzz::Check(name.ends_with(file), "the file name ends the path");
    fuzz::Check(name.ends_with(InstrumentExtension(name)), "an extension ends the name");
    IsSeriesScanName(name);
    NamedSideBackgrounds(name);

    static ScriptedServices services;
    static Session s{services};
    // The search takes a file's name within its directory; a path in it would send the search
    // into whatever directory it names, out of the empty one.
    NextSeriesFile(s, file, fuzz::Scratch().Path(), ".tts", span);
    return 0;
}
