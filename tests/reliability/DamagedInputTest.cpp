// Damaged inputs through the whole program: each class of damage that once gave a stored result
// of no meaning now fails its pair with the reason, and stores nothing.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "reliability/ProgramRun.h"
#include "support/ScratchDir.h"

namespace orivane::testing {
namespace {

namespace fs = std::filesystem;

// Builds damaged copies of scan and instrument files in memory, runs the real program on each, and
// checks its exit status, its output and, for analysis, the absence of result files. Both tests
// are table driven: a row holds the bytes to write and the text the output must contain, and the
// loop gives each row its own scratch folder. The analysis rows start from the shared sample
// scans, taken apart by Lines, changed, and joined again by ScanLines::Text. The conversion rows
// edit raw bytes directly, and rows without a reason must convert like the unedited file.
const std::string Share = ORIVANE_SHARE_DIR;

// Binary mode keeps CR LF as it stands. A file that cannot be opened gives an empty string, not an
// error.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of a scan, header and data apart.
struct ScanLines {
    // The entries of angles and intensities with the same index form one data line, so both must
    // keep the same length.
    std::vector<std::string> header, angles, intensities;
    std::string Text() const {
        std::string text;
        for (const std::string& h : header) text += h + "\r\n";
        for (std::size_t i = 0; i < angles.size(); ++i) {
            // An empty intensity leaves the angle and one blank before the line end, which is how
            // the cut line is made.
            text += angles[i] + (intensities[i].empty() ? " " : " " + intensities[i]) + "\r\n";
        }
        return text;
    }
};

// A line counts as data when it starts with a digit or a minus sign and holds a blank; all others
// go to the header, which Text writes first.
ScanLines Lines(const std::string& path) {
    std::istringstream in(ReadWhole(path));
    ScanLines scan;
    for (std::string line; std::getline(in, line);) {
        // getline leaves the CR of a CR LF ending; it is dropped here because Text adds it again.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t blank = line.find(' ');
        const bool data =
            !line.empty() && (std::isdigit(static_cast<unsigned char>(line[0])) || line[0] == '-');
        if (!data || blank == std::string::npos) {
            scan.header.push_back(line);
            continue;
        }
        // Only the first blank splits the line: "12.5 340" gives the angle "12.5" and the
        // intensity "340".
        scan.angles.push_back(line.substr(0, blank));
        scan.intensities.push_back(line.substr(blank + 1));
    }
    return scan;
}

struct Damage {
    std::string what;
    std::string reason;  // a part of the failed pair's reason
    std::string rock;    // the omega scan's bytes
    // The name "rock.crc" also makes the input folder the output folder.
    std::string rockName;
    std::string settings;  // the settings file's bytes, empty for none
    // Appended to the end of the analyze command line.
    std::vector<std::string> extraArgs;
};

TEST(DamagedInput, EachClassFailsItsPairWithTheReasonAndStoresNothing) {
    const std::string peak = ReadWhole(Share + "/textured peak.xyp");
    const std::string rockPath = Share + "/textured rocking curve.xyp";
    const std::string rock = ReadWhole(rockPath);

    ScanLines field = Lines(rockPath);
    field.intensities[40] = "23(7.0";
    ScanLines cut = Lines(rockPath);
    // Keeps the first 100 data lines; the last of them then loses its intensity, so the file ends
    // right after an angle.
    cut.angles.resize(100);
    cut.intensities.resize(100);
    cut.intensities.back().clear();
    ScanLines huge = Lines(rockPath);
    // Rounding to a whole number keeps the angle in plain digits: 14.5 becomes 14500000. The
    // intensities stay as they were.
    for (std::string& a : huge.angles) a = std::to_string(std::lround(std::stod(a) * 1e6));

    std::vector<Damage> damages = {
        {"a field with text after its digits",
         "holds text where a number should be",
         field.Text(),
         "rock.xyp",
         "",
         {}},
        {"a line cut after its angle", "lacks a number", cut.Text(), "rock.xyp", "", {}},
        {"omega angles a million times too large",
         "No diffractometer takes this scan",
         huge.Text(),
         "rock.xyp",
         "",
         {}},
        {"a displacement beyond the radius",
         "The displacement must lie between",
         rock,
         "rock.xyp",
         "",
         {"--displacement", "1e6"}},
        {"a settings file with a radius of -200",
         "The radius must be greater than 0 mm",
         rock,
         "rock.xyp",
         "-200,  0.68",
         {}},
        {"an omega scan named as its result",
         "would be replaced by the result file",
         rock,
         "rock.crc",
         "",
         {}},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        ScratchDir dir;
        const std::string in = dir.Path() + "/in";
        // The omega scan named as its result lies in the output folder itself.
        const std::string out = damage.rockName == "rock.crc" ? in : dir.Path() + "/out";
        fs::create_directories(in);
        fs::create_directories(out);
        dir.Write("in/peak.xyp", peak);
        dir.Write("in/" + damage.rockName, damage.rock);
        // The list holds one pair, the peak scan first and then the omega scan, named relative to
        // the folder they share with it.
        dir.Write("in/list.csv", "peak.xyp," + damage.rockName + "\r\n");
        if (!damage.settings.empty()) {
            // RunProgram points XDG_CONFIG_HOME at the config folder of the work directory, so the
            // program finds this file there. The damaged text is its second line, between the
            // folders and the file names.
            dir.Write("config/orivane/Orivane.ini",
                      in + ",  " + out + "\r\n" + damage.settings + "\r\npeak.xyp,  rock.xyp\r\n");
        }
        std::vector<std::string> args = {ORIVANE_PROGRAM,  "analyze", "--pairs",
                                         in + "/list.csv", "--out",   out};
        args.insert(args.end(), damage.extraArgs.begin(), damage.extraArgs.end());
        const ProgramEnd end = RunProgram({args, dir.Path()});
        // RunProgram gives 126 or 127 when the child cannot be started and -1 when it did not
        // exit, so 1 means the program itself reported the failure.
        EXPECT_EQ(end.status, 1) << end.output;
        EXPECT_NE(end.output.find(",failed,"), std::string::npos) << end.output;
        EXPECT_NE(end.output.find(damage.reason), std::string::npos) << end.output;
        // Looks in the fixed out folder, not in `out`: for the scan named as its result, `out` is
        // the input folder, where rock.crc is the input itself.
        EXPECT_FALSE(fs::exists(dir.Path() + "/out/rock.crc"));
        EXPECT_FALSE(fs::exists(out + "/rock.inf"));
    }
}

// Damaged copies of real instruments' files through `orivane convert`: a copy whose scans do not
// agree with what the file states of itself fails with the file and the reason and writes
// nothing; a copy only written in another form converts to the same text as the file itself.
TEST(DamagedInput, ConvertRefusesVendorFilesThatAreNotWholeAndReadsOtherForms) {
    const fs::path real = fs::path(ORIVANE_SOURCE_DIR) / ".." / "shared" / "realdata";
    if (!fs::is_directory(real)) GTEST_SKIP() << "no real data files in " << real.string();
    const std::string uxd = ReadWhole((real / "BT86_.UXD").string());
    const std::string ras = ReadWhole((real / "inas_layer_radial_002_004.ras").string());
    const std::string raw = ReadWhole((real / "BT86.raw").string());
    const std::string xrdml = ReadWhole((real / "empyrean.xrdml").string());
    // Changes the first occurrence only. `from` must occur in the text, or replace throws
    // std::out_of_range and the test fails.
    const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    struct Copy {
        std::string what, name, bytes;
        std::string reason;  // empty: converted to the same text as `plain`
        // The unedited file's bytes, left empty for copies that must be refused.
        std::string plain;
    };
    std::string utf16 = "\xFF\xFE";
    // The braces make a string of two characters, the byte and a zero, which is little-endian
    // UTF-16 for ASCII text: 'A' becomes 41 00. The mark FF FE stands ahead of it.
    for (char c : uxd) utf16 += std::string{c, '\0'};
    // The position just after the opening intensities tag. The first 12 characters stay plain, the
    // next 30 go into the CDATA section and the rest resumes at 12 + 30 = 42, so the XML text
    // content is unchanged.
    const std::size_t counts = xrdml.find('>', xrdml.find("<intensities")) + 1;
    const std::string split = xrdml.substr(0, counts + 12) + "<![CDATA[" +
                              xrdml.substr(counts + 12, 30) + "]]>" + xrdml.substr(counts + 42);
    const std::vector<Copy> copies = {
        {"a UXD file cut inside a number", "cut.uxd", uxd.substr(0, uxd.rfind("31\n40.00")),
         "it may be cut short", ""},
        {"a UXD step time that is no number", "time.uxd",
         replaced(uxd, "_STEPTIME=0.500000", "_STEPTIME=nan"), "_STEPTIME \"nan\" is not a number",
         ""},
        {"a RAS file cut in its second block's header", "cut.ras",
         ras.substr(0, ras.rfind("*MEAS_SCAN_START")), "ends after the header of block 2", ""},
        {"a RAS attenuation factor of 1e308", "atten.ras",
         replaced(ras, "26.5040 45.4986 1.0000", "26.5040 45.4986 1e308"),
         "an attenuation factor of 1e+308", ""},
        {"a RAW file whose version reads \"RAW \"", "old.raw", "RAW " + raw.substr(4),
         "range 1 is cut short", ""},
        {"a Rigaku ASC file of counts alone", "counts.asc",
         "*TYPE\t=  Raw\n*START\t=  10.000\n*STEP\t=  0.020\n*COUNT\t=  4\n*BEGIN\n"
         "  120  130  140  150\n*END\n",
         "a Rigaku ASC file", ""},
        {"a UXD file in UTF-16", "wide.uxd", utf16, "", uxd},
        {"XRDML counts split by a CDATA section", "split.xrdml", split, "", xrdml},
        {"XRDML with a document type of its own", "typed.xrdml",
         replaced(xrdml, "?>", "?>\n<!DOCTYPE xrdMeasurements [<!ENTITY e \"x\">]>"), "", xrdml},
    };
    for (const Copy& copy : copies) {
        SCOPED_TRACE(copy.what);
        ScratchDir dir;
        const std::string path = dir.Write(copy.name, copy.bytes);
        const ProgramEnd end =
            RunProgram({{ORIVANE_PROGRAM, "convert", "-o", "-", path}, dir.Path()});
        if (!copy.reason.empty()) {
            EXPECT_EQ(end.status, 1) << end.output;
            // Standard output and error share one pipe, so a message at position 0 also shows that
            // no converted text came before it.
            EXPECT_EQ(end.output.find(path + ": "), 0U) << end.output;
            EXPECT_NE(end.output.find(copy.reason), std::string::npos) << end.output;
            continue;
        }
        // The same extension as the copy, under another name, so that the two runs differ only in
        // the bytes they read.
        const std::string plainPath =
            dir.Write("plain" + fs::path(copy.name).extension().string(), copy.plain);
        const ProgramEnd plain =
            RunProgram({{ORIVANE_PROGRAM, "convert", "-o", "-", plainPath}, dir.Path()});
        EXPECT_EQ(end.status, 0) << end.output;
        EXPECT_EQ(plain.status, 0) << plain.output;
        EXPECT_EQ(end.output, plain.output);
    }
}

}  // namespace
}  // namespace orivane::testing
