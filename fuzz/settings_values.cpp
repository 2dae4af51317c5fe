// The radius and the divergence (or illuminated length) of a settings file, whatever they hold:
// start-up keeps each value the entry rules accept as written and sets each other one to its
// default, and the folders and file names read with them stand.
#include <limits>
#include <string>

#include "FuzzCheck.h"
#include "commands/modes/EntryRanges.h"
#include "commands/settings/Settings.h"
#include "script/ScriptedServices.h"
#include "session/Session.h"
#include "text/LineText.h"

namespace {

// A value as one field of the settings file's second line: no comma or line end inside it.
std::string Field(std::string_view text) {
    std::string field;
    for (char c : text) {
        if (c != ',' && c != '\n' && c != '\r') field += c;
    }
    return field;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    using namespace orivane;
    // The first byte chooses fixed slits or an illuminated length; the rest up to the first line
    // end is the radius, after it the divergence.
    if (size == 0) return 0;
    const bool slits = (data[0] & 1U) != 0;
    const std::string_view rest = fuzz::AsText(data + 1, size - 1);
    const std::size_t cut = rest.find('\n');
    const std::string radius = TrimBlanks(Field(rest.substr(0, cut)));
    const std::string divergence =
        cut == std::string_view::npos ? std::string() : TrimBlanks(Field(rest.substr(cut + 1)));
    const std::string path =
        fuzz::Scratch().Write("Orivane.ini", "/data/in,  /data/out\r\n" + radius + ",  " +
                                                 divergence + "\r\npeak12b.xyp,  scan7.oms\r\n");
    ScriptedServices services;
    Session s{services};
    auto& d = s.DataFace();
    d.FixedSlitsOption.SetSelectedQuietly(slits);
    d.IniFileBox.SetText(path);
    if (!GetIniSettings(s)) return 0;
    CheckSettingsEntries(s);
    const double unbounded = std::numeric_limits<double>::infinity();
    const bool radiusAccepted =
        CheckEntry(radius, 0, unbounded, " mm").state == EntryState::Accepted;
    const bool divergenceAccepted = (slits ? CheckEntry(divergence, 0, 90, "\u00b0")
                                           : CheckEntry(divergence, 0, unbounded, " mm"))
                                        .state == EntryState::Accepted;
    fuzz::Check(d.DiffRadBox.Text() == (radiusAccepted ? radius : DefaultRadiusText),
                "a radius the rules accept is kept, any other is the default");
    fuzz::Check(
        d.DivergenceLengthBox.Text() == (divergenceAccepted ? divergence : DefaultDivergenceText),
        "a divergence the rules accept is kept, any other is the default");
    fuzz::Check(d.InputDirBox.Text() == "/data/in" && d.OutputDirBox.Text() == "/data/out" &&
                    d.PeakNameBox.Text() == "peak12b.xyp" && d.RockNameBox.Text() == "scan7.oms",
                "the folders and file names stand");
    fuzz::Check(services.Dialogs().size() ==
                    static_cast<std::size_t>(!radiusAccepted) + (divergenceAccepted ? 0U : 1U),
                "each refused value is reported, and only those");
    return 0;
}
