/*
 * Builds small files of several instrument formats in memory and checks what the shared reader
 * makes of them: the format chosen, the scans, their intensities per second, and the notes or
 * reasons given. Helper functions assemble the XML, binary and zip contents, and the tables of
 * cases pass them through Read, which works out the format from the bytes alone. Readable files
 * must give known points, and damaged ones must be refused whole with a reason that names the
 * place. Other tests cover the unpacking limits of zip archives, text in other encodings, and
 * picking one scan of several. The last ones write a scan as text and read it back, so the vendor
 * readers, the text writer and the text reader must agree.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "readers/BrmlFormat.h"
#include "readers/RasxFormat.h"
#include "readers/RealDataFiles.h"
#include "readers/ScanFormats.h"
#include "readers/TextScanFormat.h"
#include "readers/TextScanWriter.h"
#include "readers/VendorScan.h"
#include "readers/ZipArchive.h"
#include "support/ScratchDir.h"

using namespace orivane;

namespace {

// Takes the path that detects the format, with no file name to help it, and returns all the scans
// of the file.
ScanFileRead Read(const std::string& bytes) {
    std::istringstream in(bytes);
    return ReadScanFile(in, MakeTemplateHeader());
}

// --- Made-up files --------------------------------------------------------------------------

std::string Xrdml(const std::string& version, const std::string& scans,
                  const std::string& beamPaths = "") {
    // The version becomes the end of the namespace address. The sample id and the comment entry
    // later show up in the scan's comment as "S-1, made up", so the round-trip test depends on
    // their wording. Beam paths go in before the scans.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<xrdMeasurements xmlns=\"http://www.xrdml.com/XRDMeasurement/" +
           version +
           "\">\n<sample><id>S-1</id></sample>\n"
           "<xrdMeasurement measurementType=\"Scan\"><comment><entry>made up</entry></comment>" +
           beamPaths + scans + "</xrdMeasurement></xrdMeasurements>\n";
}

// The points argument holds everything inside dataPoints: positions, counting times, factors and
// counts. A case can thus leave out or contradict any one of them.
std::string XrdmlScan(const std::string& axis, const std::string& points) {
    return "<scan scanAxis=\"" + axis + "\"><dataPoints>" + points + "</dataPoints></scan>";
}

// Binary fields, little-endian.
struct Bytes {
    // The bytes written so far; its size is also the offset of the next field, which the builders
    // save before reserving a block.
    std::string data;
    // Writes a field of fixed width: a shorter text is filled up with NUL bytes and a longer one
    // is cut. "RAW1.01" in a width of 8 gives seven characters and one NUL.
    Bytes& Text(const std::string& t, std::size_t width) {
        std::string f = t;
        f.resize(width, '\0');
        data += f;
        return *this;
    }
    template <typename T>
    Bytes& Put(T v) {
        // The type of the argument sets the width of the field, so callers spell it out: 2.0F
        // takes four bytes, 20.0 eight, std::uint16_t{48} two. The bytes are copied as the host
        // holds them, so they are little-endian on a little-endian host.
        char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        data.append(b, sizeof(T));
        return *this;
    }
    // Reserves a header block whose few meaningful fields are then set with At; the rest stays
    // zero.
    Bytes& Zeros(std::size_t n) {
        data.append(n, '\0');
        return *this;
    }
    // Writes a value at an offset already reserved.
    template <typename T>
    Bytes& At(std::size_t offset, T v) {
        // Overwrites without growing the string, so offset + sizeof(T) must not go past the bytes
        // already written. memcpy also allows offsets that are not aligned for the type.
        std::memcpy(data.data() + offset, &v, sizeof(T));
        return *this;
    }
};

// Points 10, 20, 30 counted 2 s each, from 20° in steps of 0.5°.
std::string RawVersion1() {
    // The range header starts at byte 4, after the tag, and takes 152 bytes, so the points start
    // at byte 156. Within it stand the number of points at +0, the step time at +4, the step at +8
    // and the start at +20. The counts 10, 20, 30 over 2 s should read as 5, 10, 15 per second.
    Bytes b;
    b.Text("RAW ", 4);
    const std::size_t at = b.data.size();
    b.Zeros(152);
    b.At(at, std::uint32_t{3}).At(at + 4, 2.0F).At(at + 8, 0.5F).At(at + 20, 20.0F);
    b.At(at + 24, -1e6F).At(at + 28, 0.0F).At(at + 32, 0.0F);
    for (float y : {10.0F, 20.0F, 30.0F}) b.Put(y);
    return b.data;
}

// The file of RawVersion1 with another step time.
std::string RawStepTime(float seconds) {
    std::string raw = RawVersion1();
    // Byte 8 is the step time: four bytes of tag, then four of the number of points. It must
    // follow any change of layout in RawVersion1.
    std::memcpy(raw.data() + 8, &seconds, sizeof seconds);
    return raw;
}

std::string RawVersion2() {
    // The file header is 4 + 2 + 250 = 256 bytes long. The range header after it takes 48 bytes
    // and states that length in its own first field, followed by the number of points at +2, the
    // step time at +8, the step at +12 and the start at +16.
    Bytes b;
    b.Text("RAW2", 4).Put(std::uint16_t{1}).Zeros(250);
    const std::size_t at = b.data.size();
    b.Zeros(48);
    b.At(at, std::uint16_t{48}).At(at + 2, std::uint16_t{3}).At(at + 8, 2.0F);
    b.At(at + 12, 0.5F).At(at + 16, 20.0F);
    for (float y : {10.0F, 20.0F, 30.0F}) b.Put(y);
    return b.data;
}

// `drive` is the stepping drive's code (0 coupled, 5 phi); phi starts at 20° too.
std::string RawVersion3(std::uint32_t steps = 3, std::uint8_t drive = 0) {
    // The file header takes 8 + 704 = 712 bytes and the range header 304, a length it states
    // itself. Three points are written whatever `steps` says, so a larger value makes a file that
    // declares more points than it holds.
    Bytes b;
    b.Text("RAW1.01", 8).Zeros(704);
    b.At(12, std::uint32_t{1});
    std::memcpy(b.data.data() + 326, "Sample3", 7);
    b.At(588, 0.2F);
    const std::size_t at = b.data.size();
    b.Zeros(304);
    b.At(at, std::uint32_t{304}).At(at + 4, steps).At(at + 16, 20.0).At(at + 176, 0.5);
    // The field at +32 is the start of phi. It is 20 for any drive but 0, so a phi scan starts at
    // the same number as 2theta and gives the same x values as the coupled scan.
    b.At(at + 8, 10.0).At(at + 32, drive == 0 ? 0.0 : 20.0);
    b.At(at + 192, 2.0F).At(at + 196, drive);
    for (float y : {10.0F, 20.0F, 30.0F}) b.Put(y);
    return b.data;
}

// A rocking curve: omega from 10° in steps of 0.5°, 2theta fixed at 41°; points of `datumSize`
// bytes, the count in the first four.
std::string RawVersion4(std::uint32_t datumSize = 4) {
    // Four parts follow each other: 61 bytes of file header, a range header of 160, a segment of
    // 64 and then the points. The scan's own axis stands in the range header, while the fixed
    // 2theta is known only from the segment.
    Bytes b;
    b.Text("RAW4.00", 8).Zeros(53);
    b.Put(std::uint32_t{160});
    // Points back at the length field just written, because the offsets in the range header count
    // from that field. The 156 zeros added next complete the 160 bytes it states.
    const std::size_t at = b.data.size() - 4;
    b.Zeros(156);
    std::memcpy(b.data.data() + at + 32, "Rocking Curve", 13);
    b.At(at + 72, 10.0).At(at + 80, 0.5).At(at + 88, std::uint32_t{3}).At(at + 92, 2.0F);
    // The size of a point and the length of the segments after the header: a reader needs the
    // second to find where the points begin.
    b.At(at + 136, datumSize).At(at + 140, std::uint32_t{64});
    const std::size_t s = b.data.size();
    b.Zeros(64);
    b.At(s, std::uint32_t{50}).At(s + 4, std::uint32_t{64});
    std::memcpy(b.data.data() + s + 12, "2Theta", 6);
    b.At(s + 56, 41.0);
    // Each count is followed by filler up to datumSize, so 8 gives four zero bytes after each
    // float. A size below 4 would wrap around, as the subtraction is unsigned.
    for (float y : {10.0F, 20.0F, 30.0F}) b.Put(y).Zeros(datumSize - 4);
    return b.data;
}

// Packs the entries with libzip into a scratch file and returns its bytes. The calls share one
// directory and one file name, so they must run one after another, which they do within a test
// program's single thread.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
    static const orivane::testing::ScratchDir dir("orivane-zip");
    const std::string path = dir.File("archive.zip");
    int error = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // An EXPECT rather than an ASSERT, because an ASSERT returns without a value and would not
    // compile in a function that returns a string.
    EXPECT_NE(z, nullptr);
    for (const auto& [name, content] : entries) {
        // The last argument 0 means libzip does not take over the buffer. It reads the content
        // only when the archive is closed, so `entries` has to stay alive until then; a copy made
        // inside the loop would be gone too early.
        zip_source_t* src = zip_source_buffer(z, content.data(), content.size(), 0);
        zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE);
    }
    // Closing is what writes the archive to disk, so the file can be read only after this line.
    zip_close(z);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    // Removing the file leaves nothing for the next call, which uses the same path.
    std::filesystem::remove(path);
    return out.str();
}

// A speed of 2 with the unit sec is a counting time of 2 s a point, so counts of 10, 20, 30 read
// as 5, 10, 15. Omega is the scanned axis, and the fixed 2theta of 41 goes to the header. Some
// cases edit this text by searching for its Speed and Step elements; if their spelling changed,
// the search would match nothing and the file would stay undamaged.
const char* const kConditions =
    "<?xml version=\"1.0\"?><MeasurementConditions><GeneralInformation>"
    "<SampleName>Film</SampleName></GeneralInformation><Axes>"
    "<Axis Name=\"Omega\" Unit=\"deg\" Position=\"20.5\"/>"
    "<Axis Name=\"TwoTheta\" Unit=\"deg\" Position=\"41\"/>"
    "<Axis Name=\"RS1\" Unit=\"mm\" Position=\"0.3\"/></Axes>"
    "<ScanInformation><AxisName>Omega</AxisName><Step>0.5</Step><Speed>2</Speed>"
    "<SpeedUnit>sec</SpeedUnit><IntensityUnit>counts</IntensityUnit></ScanInformation>"
    "</MeasurementConditions>";

std::string BrmlRawData(const std::string& points, const std::string& datums) {
    // Start and Length of a view pick the comma-separated fields of a Datum, counted from 0: the
    // time is field 0, 2theta and theta are fields 2 and 3, the count is field 4. The number of
    // points is passed apart from the rows so that the two can be made to disagree.
    return "<?xml version=\"1.0\"?><RawData><DataRoutes><DataRoute RouteFlag=\"Measured\">"
           "<ScanInformation VisibleName=\"Coupled TwoTheta/Theta\"><MeasurementPoints>" +
           points +
           "</MeasurementPoints><TimePerStep>2</TimePerStep><ScanAxes>"
           "<ScanAxisInfo AxisId=\"TwoTheta\"><Start>20</Start><Increment>0.5</Increment>"
           "</ScanAxisInfo></ScanAxes></ScanInformation>" +
           datums +
           "<DataViews><RawDataView Start=\"0\" Length=\"1\" LogicName=\"MeasuredTime\"/>"
           "<RawDataView Start=\"2\" Length=\"2\"><Varying><FieldDefinitions AxisId=\"TwoTheta\"/>"
           "<FieldDefinitions AxisId=\"Theta\"/></Varying></RawDataView>"
           "<RawDataView Start=\"4\" Length=\"1\"><Recording Category=\"Count\" "
           "LogicName=\"ScanCounter\"/></RawDataView></DataViews></DataRoute></DataRoutes>"
           "</RawData>";
}
// Each row was measured for 2 s, so 20, 40, 60 counts become 10, 20, 30 per second.
const char* const kDatums =
    "<Datum>2,1,20.0,10.0,20</Datum><Datum>2,1,20.5,10.25,40</Datum>"
    "<Datum>2,1,21.0,10.5,60</Datum>";

// A route of `points` planned rows with the views given; the axis named by FieldName alone, as
// some instruments write it.
std::string BrmlRoute(const std::string& scanName, const std::string& points,
                      const std::string& datums, const std::string& views) {
    // TimePerStep says 0.1 s here while the rows record their own times, 2 s in the good cases. A
    // count of 20 must therefore read as 10 per second; dividing by the planned time would give
    // 200. The views are an argument, so a case can describe more columns or a detector of several
    // channels.
    return "<?xml version=\"1.0\"?><RawData><DataRoutes><DataRoute RouteFlag=\"Measured\">"
           "<ScanInformation VisibleName=\"" +
           scanName + "\"><MeasurementPoints>" + points +
           "</MeasurementPoints><TimePerStep>0.1</TimePerStep><ScanAxes>"
           "<ScanAxisInfo AxisName=\"TwoTheta\"><Start>20</Start><Increment>0.5</Increment>"
           "</ScanAxisInfo></ScanAxes></ScanInformation>" +
           datums + "<DataViews>" + views + "</DataViews></DataRoute></DataRoutes></RawData>";
}
// Describes fields 0 to 3 of a row, so any further view given after it starts at field 4.
const char* const kTimeAndAxes =
    "<RawDataView Start=\"0\" Length=\"1\" LogicName=\"MeasuredTime\"/>"
    "<RawDataView Start=\"1\" Length=\"1\" LogicName=\"AbsorptionFactor\"/>"
    "<RawDataView Start=\"2\" Length=\"2\"><Varying><FieldDefinitions FieldName=\"TwoTheta\"/>"
    "<FieldDefinitions FieldName=\"Theta\"/></Varying></RawDataView>";
// Field 4 holds the count, and -9999 there stands for a row without a measurement.
const char* const kCounter =
    "<RawDataView Start=\"4\" Length=\"1\"><Recording Category=\"Count\" "
    "LogicName=\"ScanCounter\"><BlankingValue>-9999</BlankingValue></Recording></RawDataView>";
// Rows measured for 2 s at recorded positions a little off the nominal steps, omega 0.1° above
// half of 2theta.
const char* const kRecordedRows =
    "<Datum>2,1,20.001,10.1005,20</Datum><Datum>2,1,20.502,10.351,40</Datum>"
    "<Datum>2,1,21.003,10.6015,60</Datum>";

// --- Files that read --------------------------------------------------------------------------

struct GoodCase {
    const char* what;
    std::string bytes;
    const char* format;
    // The number of scans in the whole file; only the first has its points compared.
    std::size_t scans;
    // The y values are counts per second where the file gives a counting time, with attenuation
    // factors already multiplied in.
    std::vector<double> x, y;  // of the first scan
    ScanAxis axis;
    // Stays 0 where 2theta is the axis that moves or where none is given; a scan of another axis
    // puts its fixed 2theta here.
    double twoTheta;  // the header's " 2theta"
};

TEST(VendorFormats, EachVariantReadsToTheSamePoints) {
    // Only the two ends are given, so the step comes from the number of counts: three of them over
    // 20 to 21 give (21 - 20) / (3 - 1) = 0.5.
    const std::string positions =
        "<positions axis=\"2Theta\" unit=\"deg\"><startPosition>20</startPosition>"
        "<endPosition>21</endPosition></positions>";
    // The expected rates come from each file's own way of stating time. Times of 1, 2, 3 s for
    // counts 10, 20, 30 give 10 at each point. An attenuation factor of 2 on 20 counts in 1 s
    // gives 40. The RAS file states a step of 0.5 and a speed of 15 deg/min, which is 0.5 / 15 *
    // 60 = 2 s a point, so its middle point, 10 counts with a factor of 2, gives 10. The single
    // row of the 1-D detector spreads its three channels over 2theta, from 20 in steps of 0.5.
    const GoodCase cases[] = {
        {"XRDML 1.0 intensities, start and end, common counting time",
         Xrdml("1.0", XrdmlScan("2Theta",
                                positions + "<commonCountingTime>2</commonCountingTime>"
                                            "<intensities unit=\"counts\">10 20 30</intensities>")),
         "XRDML",
         1,
         {20, 20.5, 21},
         {5, 10, 15},
         ScanAxis::TwoTheta,
         0},
        {"XRDML 2.1 counts, list of positions, counting times",
         Xrdml("2.1", XrdmlScan("2Theta",
                                "<positions axis=\"2Theta\"><listPositions>20 20.5 21"
                                "</listPositions></positions><countingTimes>1 2 3</countingTimes>"
                                "<counts unit=\"counts\">10 20 30</counts>")),
         "XRDML",
         1,
         {20, 20.5, 21},
         {10, 10, 10},
         ScanAxis::TwoTheta,
         0},
        {"XRDML omega scan at a fixed 2theta, with beam attenuation",
         Xrdml("2.0", XrdmlScan("Omega",
                                "<positions axis=\"2Theta\"><commonPosition>41</commonPosition>"
                                "</positions><positions axis=\"Omega\"><startPosition>10"
                                "</startPosition><endPosition>11</endPosition></positions>"
                                "<commonCountingTime>1</commonCountingTime>"
                                "<beamAttenuationFactors>1 2 1</beamAttenuationFactors>"
                                "<counts unit=\"counts\">10 20 30</counts>")),
         "XRDML",
         1,
         {10, 10.5, 11},
         {10, 40, 30},
         ScanAxis::Omega,
         41},
        {"XRDML coupled scan gives its 2theta values",
         Xrdml("1.5", XrdmlScan("Omega-2Theta",
                                "<positions axis=\"2Theta\"><startPosition>40</startPosition>"
                                "<endPosition>42</endPosition></positions><positions "
                                "axis=\"Omega\"><startPosition>20</startPosition><endPosition>21"
                                "</endPosition></positions><intensities unit=\"counts\">1 2 3"
                                "</intensities>")),
         "XRDML",
         1,
         {40, 41, 42},
         {1, 2, 3},
         ScanAxis::Coupled,
         0},
        {"XRDML of two scans (a map)",
         Xrdml("1.5", XrdmlScan("2Theta", positions + "<intensities>1 2 3</intensities>") +
                          XrdmlScan("2Theta", positions + "<intensities>4 5 6</intensities>")),
         "XRDML",
         2,
         {20, 20.5, 21},
         {1, 2, 3},
         ScanAxis::TwoTheta,
         0},
        {"RAW version 1",
         RawVersion1(),
         "Bruker RAW",
         1,
         {20, 20.5, 21},
         {5, 10, 15},
         ScanAxis::Coupled,
         0},
        {"RAW version 2",
         RawVersion2(),
         "Bruker RAW",
         1,
         {20, 20.5, 21},
         {5, 10, 15},
         ScanAxis::Coupled,
         0},
        {"RAW version 3",
         RawVersion3(),
         "Bruker RAW",
         1,
         {20, 20.5, 21},
         {5, 10, 15},
         ScanAxis::Coupled,
         0},
        {"RAW version 3 phi scan, named by its stepping drive",
         RawVersion3(3, 5),
         "Bruker RAW",
         1,
         {20, 20.5, 21},
         {5, 10, 15},
         ScanAxis::Phi,
         20},
        {"RAW version 4 rocking curve",
         RawVersion4(),
         "Bruker RAW",
         1,
         {10, 10.5, 11},
         {5, 10, 15},
         ScanAxis::Omega,
         41},
        {"UXD counts alone, two ranges",
         "_FILEVERSION=2\r\n_SAMPLE='S'\r\n; range 1\r\n_DRIVE='THETA'\r\n_STEPTIME=2\r\n"
         "_STEPSIZE=0.5\r\n_START=10\r\n_2THETA=41\r\n_COUNTS\r\n 10 20\r\n 30\r\n; range 2\r\n"
         "_DRIVE='COUPLED'\r\n_START=40\r\n_COUNTS\r\n 1 2\r\n",
         "Bruker UXD",
         2,
         {10, 10.5, 11},
         {5, 10, 15},
         ScanAxis::Omega,
         41},
        {"UXD 3: a data marker with a value, a comment line before the points",
         "_FILEVERSION = 3\r\n_DRIVE = COUPLED\r\n_STEPTIME = 2\r\n_2THETACOUNTS = 1\r\n"
         "; 2THETA\tCnt2_D1\t\r\n20\t10\t\r\n20.5\t20\t\r\n21\t30\t\r\n",
         "Bruker UXD",
         1,
         {20, 20.5, 21},
         {5, 10, 15},
         ScanAxis::Coupled,
         0},
        {"UXD text dump of a RAW pole figure: keys, then points, a range after a blank line",
         "_RANGE_CNT = 2\n_STEPPING_DRIVE1 = KHI\n\n; ( Data for Range number 0 )\n_STEPS = 3\n"
         "_OMEGA = 20.5\n_TWOTHETA = 41\n_KHI = 0\n_PHI = 0\n_STEPTIME = 2\n"
         "_STEPPING_DRIVE = PHI\n0\t10\n1\t20\n2\t30\n\n; ( Data for Range number 1 )\n"
         "_KHI = 5\n0\t1\n1\t2\n2\t3\n",
         "Bruker UXD",
         2,
         {0, 1, 2},
         {5, 10, 15},
         ScanAxis::Phi,
         41},
        {"RAS of two blocks, attenuation in the third column",
         "*RAS_DATA_START\n*RAS_HEADER_START\n*MEAS_SCAN_AXIS_X \"Omega\"\n"
         "*MEAS_SCAN_STEP \"0.5\"\n*MEAS_SCAN_SPEED \"15\"\n*MEAS_SCAN_SPEED_UNIT \"deg/min\"\n"
         "*MEAS_DATA_COUNT \"3\"\n*MEAS_COND_AXIS_NAME-0 \"2-Theta\"\n"
         "*MEAS_COND_AXIS_POSITION-0 \"41.0\"\n*RAS_HEADER_END\n*RAS_INT_START\n"
         "10 10 1\n10.5 10 2\n11 30 1\n*RAS_INT_END\n*RAS_HEADER_START\n"
         "*MEAS_SCAN_AXIS_X \"2-Theta/Omega\"\n*RAS_HEADER_END\n*RAS_INT_START\n1 2\n"
         "*RAS_INT_END\n*RAS_DATA_END\n",
         "Rigaku RAS",
         2,
         {10, 10.5, 11},
         {5, 10, 15},
         ScanAxis::Omega,
         41},
        {"RASX of one scan",
         Zip({{"Data0/Profile0.txt", "10\t10\t1\r\n10.5\t20\t1\r\n11\t30\t1\r\n"},
              {"Data0/MesurementConditions0.xml", kConditions}}),
         "Rigaku RASX",
         1,
         {10, 10.5, 11},
         {5, 10, 15},
         ScanAxis::Omega,
         41},
        {"BRML of one route",
         Zip({{"Experiment0/RawData0.xml", BrmlRawData("3", kDatums)}}),
         "Bruker BRML",
         1,
         {20, 20.5, 21},
         {10, 20, 30},
         ScanAxis::Coupled,
         0},
        {"BRML rows at their recorded positions, the axes named by FieldName",
         Zip({{"Experiment0/RawData0.xml", BrmlRoute("Coupled TwoTheta/Theta", "3", kRecordedRows,
                                                     std::string(kTimeAndAxes) + kCounter)}}),
         "Bruker BRML",
         1,
         {20.001, 20.502, 21.003},
         {10, 20, 30},
         ScanAxis::Coupled,
         0},
        {"BRML scan stopped after two of its four rows",
         Zip({{"Experiment0/RawData0.xml",
               BrmlRoute("Coupled TwoTheta/Theta", "4",
                         "<Datum>2,1,20,10,20</Datum><Datum>2,1,20.5,10.25,40</Datum>"
                         "<Datum>0,0,21,10.5,-9999</Datum><Datum>0,0,21.5,10.75,-9999</Datum>",
                         std::string(kTimeAndAxes) + kCounter)}}),
         "Bruker BRML",
         1,
         {20, 20.5},
         {10, 20},
         ScanAxis::Coupled,
         0},
        {"BRML frame of a 1-D detector: its channels over 2theta",
         Zip({{"Experiment0/RawData0.xml",
               BrmlRoute("PSD fixed", "1", "<Datum>2,1,20,40,60</Datum>",
                         "<RawDataView Start=\"0\" Length=\"1\" LogicName=\"MeasuredTime\"/>"
                         "<RawDataView Start=\"2\" Length=\"3\"><Recording Category=\"Count\" "
                         "LogicName=\"Counter1D\"/></RawDataView>")}}),
         "Bruker BRML",
         1,
         {20, 20.5, 21},
         {10, 20, 30},
         ScanAxis::TwoTheta,
         0},
        {"a text file that begins with RAW stays text",
         "RAW data\r\n1 2\r\n3 4\r\n",
         "text",
         1,
         {1, 3},
         {2, 4},
         ScanAxis::Unknown,
         0},
    };
    // The rows differ in format and layout but mostly share their numbers, so a slip in one
    // reader's offset, step or time shows up as a different point.
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ScanFileRead read = Read(c.bytes);
        // The asserts on success and on the sizes come before front() and the indexed loop, which
        // would otherwise reach past the end of a vector.
        ASSERT_TRUE(read.Ok()) << FailureText(read.failure);
        EXPECT_EQ(read.format, c.format);
        ASSERT_EQ(read.scans.size(), c.scans);
        const XyScan& s = read.scans.front();
        ASSERT_EQ(s.x.size(), c.x.size());
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            EXPECT_DOUBLE_EQ(s.x[i], c.x[i]) << "x " << i;
            EXPECT_DOUBLE_EQ(s.y[i], c.y[i]) << "y " << i;
        }
        // The axis is compared in a common form, whatever the format calls it: THETA in a UXD file
        // and Omega in XRDML both give Omega.
        EXPECT_EQ(s.info.axis, c.axis);
        EXPECT_DOUBLE_EQ(s.header.values[TwoThetaSlot], c.twoTheta);
        // The third column must be all zeros: the attenuation factors that RAS and RASX keep in
        // their third column go into y and are not passed on.
        EXPECT_EQ(s.third, std::vector<double>(c.x.size(), 0.0));
    }
}

// --- Files that are refused -------------------------------------------------------------------

struct BadCase {
    const char* what;
    std::string bytes;
    // Matched as a substring, so a case can leave out the parts of the message it does not test,
    // such as the name of the format.
    const char* reason;  // a part of the failure's text
};

TEST(VendorFormats, DamagedFilesAreRefusedWithTheirReason) {
    // A whole file that would read, so that cutting it in half is the only cause of its failure.
    const std::string good =
        Xrdml("1.5", XrdmlScan("2Theta",
                               "<positions axis=\"2Theta\"><startPosition>20</startPosition>"
                               "<endPosition>21</endPosition></positions>"
                               "<intensities>1 2 3</intensities>"));
    const std::string raw3 = RawVersion3();
    std::string unknownRaw = raw3;
    // Replaces just the seven characters of the version and leaves the NUL after them. The file
    // still has the look of a binary RAW file, so it has to be refused by name, not read as text.
    unknownRaw.replace(0, 7, "RAW9.99");
    // Cutting two bytes from the RAW file leaves its last float incomplete, and 400 bytes end
    // inside the 712 of its file header. A last line without a line end is accepted only when it
    // can be shown to be whole: "1.02 2" after "1.00 231.0" has fewer decimals than the line
    // before, so it is refused although the declared count of 2 agrees. Rows not measured may
    // stand at the end of a BRML scan but not before a measured one. The UTF-16 string gives its
    // length, 7, because it contains NUL bytes.
    const BadCase cases[] = {
        {"XRDML cut short", good.substr(0, good.size() / 2), "ends before its elements are closed"},
        {"XRDML positions and counts disagree",
         Xrdml("2.0", XrdmlScan("2Theta",
                                "<positions axis=\"2Theta\"><listPositions>1 2"
                                "</listPositions></positions><counts>1 2 3</counts>")),
         "positions hold 2 values but the counts 3"},
        {"XRDML counts that are not numbers",
         Xrdml("2.0", XrdmlScan("2Theta",
                                "<positions axis=\"2Theta\"><startPosition>1"
                                "</startPosition><endPosition>2</endPosition>"
                                "</positions><counts>1 x2 3</counts>")),
         "value 2 (\"x2\") is not a number"},
        {"XRDML scan without an axis",
         Xrdml("2.0", "<scan><dataPoints><counts>1 2</counts></dataPoints></scan>"),
         "names no scan axis"},
        {"XRDML without positions of its scan axis",
         Xrdml("2.0", XrdmlScan("Omega",
                                "<positions axis=\"2Theta\"><commonPosition>4"
                                "</commonPosition></positions><counts>1 2</counts>")),
         "no positions of the scan axis Omega"},
        {"XRDML counting time of 0",
         Xrdml("2.0", XrdmlScan("2Theta",
                                "<positions axis=\"2Theta\"><startPosition>1"
                                "</startPosition><endPosition>2</endPosition>"
                                "</positions><commonCountingTime>0"
                                "</commonCountingTime><counts>1 2</counts>")),
         "not a time above 0"},
        {"RAW cut short in its points", raw3.substr(0, raw3.size() - 2), "range 1 is cut short"},
        {"RAW declaring vast point counts", RawVersion3(0xFFFFFFFFU), "range 1 declares"},
        {"RAW cut short in its header", raw3.substr(0, 400), "header is cut short"},
        {"RAW of an unknown version", unknownRaw, "unknown RAW version \"RAW9.99\""},
        {"UXD of a non-numeric count", "_FILEVERSION=2\n_STEPSIZE=1\n_COUNTS\n1 2 y\n",
         "line 4: value 3 (\"y\") is not a number"},
        {"UXD whose declared count disagrees",
         "_FILEVERSION=2\n_STEPCOUNT=5\n_2THETACOUNTS\n1 2\n2 3\n", "_STEPCOUNT says 5"},
        {"UXD dump whose declared count disagrees", "_RANGE_CNT=1\n_STEPS=4\n1 2\n2 3\n",
         "_STEPS says 4"},
        {"UXD with numbers before any keyword", "1 2\n_DRIVE=PHI\n", "numbers before any keyword"},
        {"RAS whose declared count disagrees",
         "*RAS_DATA_START\n*RAS_HEADER_START\n*MEAS_SCAN_AXIS_X \"Omega\"\n"
         "*MEAS_DATA_COUNT \"4\"\n*RAS_HEADER_END\n*RAS_INT_START\n1 2\n2 3\n*RAS_INT_END\n",
         "block 1: the header declares 4 points but 2 follow"},
        {"RAS cut short in a profile",
         "*RAS_DATA_START\n*RAS_HEADER_START\n*MEAS_SCAN_AXIS_X \"Omega\"\n*RAS_HEADER_END\n"
         "*RAS_INT_START\n1 2\n",
         "ends inside a profile"},
        {"RAS without a scan axis",
         "*RAS_DATA_START\n*RAS_HEADER_START\n*RAS_HEADER_END\n*RAS_INT_START\n1 2\n"
         "*RAS_INT_END\n",
         "names no scan axis"},
        {"RASX profile without its conditions", Zip({{"Data0/Profile0.txt", "1\t2\t1\r\n"}}),
         "no entry Data0/MeasurementConditions0.xml"},
        {"BRML whose point count disagrees",
         Zip({{"Experiment0/RawData0.xml", BrmlRawData("5", kDatums)}}),
         "MeasurementPoints says 5 but 3 Datum follow"},
        {"BRML without points", Zip({{"Experiment0/RawData0.xml", BrmlRawData("0", "")}}),
         "holds no Datum"},
        {"BRML with broken XML",
         Zip({{"Experiment0/RawData0.xml", BrmlRawData("3", kDatums).substr(0, 200)}}),
         "Experiment0/RawData0.xml: the XML ends before"},
        {"BRML with a measured row after an unmeasured one",
         Zip({{"Experiment0/RawData0.xml",
               BrmlRoute("Coupled TwoTheta/Theta", "3",
                         "<Datum>2,1,20,10,20</Datum><Datum>0,0,20.5,10.25,-9999</Datum>"
                         "<Datum>2,1,21,10.5,60</Datum>",
                         std::string(kTimeAndAxes) + kCounter)}}),
         "Datum 2 holds no measurement but Datum 3 after it does"},
        {"BRML of no measured row",
         Zip({{"Experiment0/RawData0.xml",
               BrmlRoute("Coupled TwoTheta/Theta", "1", "<Datum>0,0,20,10,-9999</Datum>",
                         std::string(kTimeAndAxes) + kCounter)}}),
         "no Datum of the data route was measured"},
        {"a zip of something else", Zip({{"readme.txt", "hello"}}), "holds no known data file"},
        // What a file states of its scans: their counts, ranges, counting times and factors.
        {"XRDML counting time of a hundredth of a femtosecond",
         Xrdml("2.0", XrdmlScan("2Theta",
                                "<positions axis=\"2Theta\"><startPosition>1"
                                "</startPosition><endPosition>2</endPosition></positions>"
                                "<countingTimes>1 1e-45</countingTimes><counts>1 2</counts>")),
         "point 2: a counting time of 1e-45 s a point is not one an instrument sets"},
        {"XRDML attenuation factor of 0",
         Xrdml("2.0", XrdmlScan("2Theta",
                                "<positions axis=\"2Theta\"><startPosition>1"
                                "</startPosition><endPosition>2</endPosition></positions>"
                                "<beamAttenuationFactors>1 0</beamAttenuationFactors>"
                                "<counts>1 2</counts>")),
         "point 2: an attenuation factor of 0 is not one an attenuator gives"},
        {"UTF-16 cut inside a character", std::string("\xFF\xFE<\0?\0x", 7),
         "odd number of bytes (7): the file is cut short"},
        {"UXD step time that is no number", "_FILEVERSION=2\n_STEPTIME=nan\n_2THETACOUNTS\n1 2\n",
         "_STEPTIME \"nan\" is not a number"},
        {"UXD step time below zero", "_FILEVERSION=2\n_STEPTIME=-1\n_2THETACOUNTS\n1 2\n",
         "_STEPTIME: a counting time of -1 s a point"},
        {"UXD step time of a hundredth of a femtosecond",
         "_FILEVERSION=2\n_STEPTIME=1e-45\n_2THETACOUNTS\n1 2\n",
         "_STEPTIME: a counting time of 1e-45 s a point"},
        {"UXD whose last line, without a line end, has no count to show it whole",
         "_FILEVERSION=2\n_2THETACOUNTS\n1.00 231\n1.02 2", "it may be cut short"},
        {"UXD cut inside its last number, which the count cannot show",
         "_FILEVERSION=2\n_STEPCOUNT=2\n_2THETACOUNTS\n1.00 231.0\n1.02 2",
         "line 5: the file's last line has no line end and is not written as the line before"},
        {"UXD dump cut between its ranges", "_RANGE_CNT=2\n_STEPS=2\n1 2\n2 3\n",
         "_RANGE_CNT says 2 ranges but 1 follow"},
        {"RAS cut in the header of its second block",
         "*RAS_DATA_START\n*RAS_HEADER_START\n*MEAS_SCAN_AXIS_X \"Omega\"\n*RAS_HEADER_END\n"
         "*RAS_INT_START\n1 2\n*RAS_INT_END\n*RAS_HEADER_START\n*MEAS_SCAN_AXIS_X \"Om",
         "ends after the header of block 2, before its profile"},
        {"RAS cut after its first block",
         "*RAS_DATA_START\n*RAS_HEADER_START\n*MEAS_SCAN_AXIS_X \"Omega\"\n*RAS_HEADER_END\n"
         "*RAS_INT_START\n1 2\n*RAS_INT_END\n",
         "ends without *RAS_DATA_END"},
        {"RAS attenuation factor of 1e308",
         "*RAS_DATA_START\n*RAS_HEADER_START\n*MEAS_SCAN_AXIS_X \"Omega\"\n*RAS_HEADER_END\n"
         "*RAS_INT_START\n1 2 1\n2 3 1e308\n*RAS_INT_END\n*RAS_DATA_END\n",
         "block 1: line 7: an attenuation factor of 1e+308 is not one an attenuator gives"},
        {"RAS speed that is no number",
         "*RAS_DATA_START\n*RAS_HEADER_START\n*MEAS_SCAN_AXIS_X \"Omega\"\n"
         "*MEAS_SCAN_STEP \"1\"\n*MEAS_SCAN_SPEED \"NaN\"\n*MEAS_SCAN_SPEED_UNIT \"deg/min\"\n"
         "*RAS_HEADER_END\n*RAS_INT_START\n1 2\n2 3\n*RAS_INT_END\n*RAS_DATA_END\n",
         "the scan speed \"NaN\" is not a number"},
        {"RAS speed below zero",
         "*RAS_DATA_START\n*RAS_HEADER_START\n*MEAS_SCAN_AXIS_X \"Omega\"\n"
         "*MEAS_SCAN_STEP \"1\"\n*MEAS_SCAN_SPEED \"-1\"\n*MEAS_SCAN_SPEED_UNIT \"deg/min\"\n"
         "*RAS_HEADER_END\n*RAS_INT_START\n1 2\n2 3\n*RAS_INT_END\n*RAS_DATA_END\n",
         "needs a speed and a step above 0 (it gives a speed of -1 deg/min)"},
        {"RAS step time of a hundredth of a femtosecond",
         "*RAS_DATA_START\n*RAS_HEADER_START\n*MEAS_SCAN_AXIS_X \"Omega\"\n"
         "*MEAS_SCAN_SPEED \"1e-45\"\n*MEAS_SCAN_SPEED_UNIT \"sec\"\n"
         "*RAS_HEADER_END\n*RAS_INT_START\n1 2\n2 3\n*RAS_INT_END\n*RAS_DATA_END\n",
         "the scan speed 1e-45 sec gives a counting time of 1e-45 s a point"},
        {"RAS whose points run elsewhere than its header states",
         "*RAS_DATA_START\n*RAS_HEADER_START\n*MEAS_SCAN_AXIS_X \"Omega\"\n"
         "*MEAS_SCAN_START \"1\"\n*MEAS_SCAN_STOP \"9\"\n*MEAS_SCAN_STEP \"1\"\n"
         "*RAS_HEADER_END\n*RAS_INT_START\n1 2\n2 3\n*RAS_INT_END\n*RAS_DATA_END\n",
         "the points run from 1 to 2 but the header states a scan from 1 to 9"},
        {"RASX speed that is no number",
         Zip({{"Data0/Profile0.txt", "10\t10\t1\r\n10.5\t20\t1\r\n"},
              {"Data0/MesurementConditions0.xml",
               std::regex_replace(kConditions, std::regex("<Speed>2</Speed>"),
                                  "<Speed>abc</Speed>")}}),
         "Data0/Profile0.txt: the scan speed \"abc\" is not a number"},
        {"RASX whose profile holds fewer points than its count",
         Zip({{"Data0/Profile0.txt", "10\t10\t1\r\n10.5\t20\t1\r\n"},
              {"Data0/MesurementConditions0.xml",
               std::regex_replace(kConditions, std::regex("<Step>"),
                                  "<DataCount>5</DataCount><Step>")}}),
         "the header declares 5 points but 2 follow"},
        {"RASX profile cut inside its last line",
         Zip({{"Data0/Profile0.txt", "10\t10\t1\r\n10.5\t20\t1\r\n11\t3"},
              {"Data0/MesurementConditions0.xml", kConditions}}),
         "line 3: the last line has no line end and is not written as the line before it"},
        {"RAW step time below zero", RawStepTime(-1.0F), "range 1: a counting time of -1 s"},
        {"RAW step time that is no number", RawStepTime(std::numeric_limits<float>::quiet_NaN()),
         "range 1: a counting time of nan s"},
        {"BRML time per step below zero",
         Zip({{"Experiment0/RawData0.xml",
               std::regex_replace(BrmlRawData("3", kDatums), std::regex("<TimePerStep>2"),
                                  "<TimePerStep>-1")}}),
         "TimePerStep: a counting time of -1 s"},
        {"Rigaku ASC of counts alone",
         "*TYPE\t=  Raw\n*START\t=  10.000\n*STOP\t=  10.100\n*STEP\t=  0.020\n"
         "*COUNT\t=  6\n*BEGIN\n  120  130  140  150\n  160  170\n*END\n",
         "a Rigaku ASC file, whose counts stand at positions its header states, is not read"},
        {"Rigaku ASC cut in its header", "*TYPE\t=  Raw\n*START\t=  10.000\n*STO",
         "a Rigaku ASC file"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Read sees only the bytes. A damaged file must therefore still be recognised as its own
        // format, since the text reader would otherwise take it and might return points.
        const ScanFileRead read = Read(c.bytes);
        ASSERT_FALSE(read.Ok());
        // The vendor formats share this one fault; what went wrong is told apart by the text
        // alone.
        EXPECT_EQ(read.failure.fault, ScanFault::Unreadable);
        // Nothing read before the damage may be handed out, not even the complete first block of a
        // RAS file whose second block is cut.
        EXPECT_TRUE(read.scans.empty());
        EXPECT_NE(FailureText(read.failure).find(c.reason), std::string::npos)
            << FailureText(read.failure);
    }
}

// A file's text in another form reads to the points of its plain form: counts split by a CDATA
// section, a document type with declarations of its own, UTF-16 with or without its byte order
// mark, a last line without a line end that the range's count shows whole.
TEST(VendorFormats, OtherFormsOfAFilesTextReadToTheSamePoints) {
    // Four counts from 20 to 21.5, again a step of 0.5; the number of points tells this file from
    // the UXD one in the check at the end.
    const std::string xrdml =
        Xrdml("2.0", XrdmlScan("2Theta",
                               "<positions axis=\"2Theta\"><startPosition>20</startPosition>"
                               "<endPosition>21.5</endPosition></positions>"
                               "<counts>1 2 3 4</counts>"));
    // Widens each character to two bytes by adding a zero byte, before it for big-endian and after
    // it for little-endian. This is right only for ASCII text, which the XML here is. The braces
    // build a string of two characters, one of them NUL.
    const auto utf16 = [](const std::string& text, bool bigEndian) {
        std::string bytes;
        for (char c : text) bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
        return bytes;
    };
    // Ends without a line end on purpose. The declared count of 2 is reached and the last line is
    // written with the same decimals as the one before, so it can be taken as whole.
    const std::string uxd = "_FILEVERSION=3\n_STEPCOUNT=2\n_2THETACOUNTS\n1.00 231.0\n1.02 240.0";
    struct Form {
        const char* what;
        std::string plain, other;
    };
    // The blanks inside the CDATA section belong to the text, so the pieces "1 2", " 3 " and "4"
    // join to the same four numbers; a reader that took only the first piece would find two. The
    // document type goes right after the XML declaration, the one place where the pattern matches.
    // The big-endian form has no byte order mark and must be known by its zero bytes.
    const Form forms[] = {
        {"XRDML counts split by a CDATA section", xrdml,
         std::regex_replace(xrdml, std::regex("1 2 3 4"), "1 2<![CDATA[ 3 ]]>4")},
        {"XRDML with a document type of its own declarations", xrdml,
         std::regex_replace(xrdml, std::regex("\\?>\n"),
                            "?>\n<!DOCTYPE xrdMeasurements [<!ENTITY e \"x\">]>\n")},
        {"XRDML in UTF-16 with its byte order mark", xrdml, "\xFF\xFE" + utf16(xrdml, false)},
        {"XRDML in UTF-16, big-endian, without a mark", xrdml, utf16(xrdml, true)},
        {"UXD whose last line has no line end", uxd + "\n", uxd},
    };
    for (const Form& f : forms) {
        SCOPED_TRACE(f.what);
        const ScanFileRead plain = Read(f.plain), other = Read(f.other);
        ASSERT_TRUE(plain.Ok()) << FailureText(plain.failure);
        ASSERT_TRUE(other.Ok()) << FailureText(other.failure);
        EXPECT_EQ(other.format, plain.format);
        ASSERT_EQ(other.scans.size(), 1U);
        EXPECT_EQ(other.scans.front().x, plain.scans.front().x);
        EXPECT_EQ(other.scans.front().y, plain.scans.front().y);
        // Comparing the two forms alone would pass if both lost the same points, so the number is
        // also checked against what was written: 2 for the UXD text, 4 for the XML.
        EXPECT_EQ(other.scans.front().y.size(), f.plain == uxd + "\n" ? 2U : 4U);
    }
}

// The real RASX file packed again with a damaged entry: a profile cut short at a line end or
// inside its last number, or conditions whose speed is no number.
TEST(VendorFormats, ARealRasxPackedAgainDamagedIsRefused) {
    REQUIRE_REAL_DATA();
    std::string error, profile, conditions;
    const std::string bytes = RealDataBytes("RM20220915Si01.rasx");
    const std::unique_ptr<ZipArchive> zip = ZipArchive::Open(bytes, error);
    ASSERT_NE(zip, nullptr) << error;
    // The archive holds the entry under this spelling, and the reader must find it so; its message
    // about an absent entry spells the name differently.
    const std::string conditionsName = "Data0/MesurementConditions0.xml";
    ASSERT_TRUE(zip->Read("Data0/Profile0.txt", profile, error)) << error;
    ASSERT_TRUE(zip->Read(conditionsName, conditions, error)) << error;
    // Packs just the two entries the reader needs, each of which a case can replace.
    const auto packed = [&](const std::string& p, const std::string& c) {
        return Zip({{"Data0/Profile0.txt", p}, {conditionsName, c}});
    };
    // The undamaged entries are packed and read first. This shows that packing them again does no
    // harm, so the failures below come from the damage alone.
    const ScanFileRead whole = Read(packed(profile, conditions));
    ASSERT_TRUE(whole.Ok()) << FailureText(whole.failure);
    EXPECT_EQ(whole.scans.front().x.size(), 2151U);
    // The first cut ends just after a line end, about a sixth of the way in, so each remaining
    // line is whole and only the declared count of 2151 against 367 lines shows the loss. The
    // second takes off the last five characters, the line end among them, so the final line itself
    // gives it away. The speed is replaced whatever value the real file has.
    const BadCase cases[] = {
        {"the profile cut short at a line end",
         packed(profile.substr(0, profile.find('\n', profile.size() / 6) + 1), conditions),
         "Data0/Profile0.txt: the header declares 2151 points but 367 follow"},
        {"the profile cut inside its last number",
         packed(profile.substr(0, profile.size() - 5), conditions),
         "line 2151: the last line has no line end"},
        {"a speed that is no number",
         packed(profile, std::regex_replace(conditions, std::regex("<Speed>[^<]*</Speed>"),
                                            "<Speed>abc</Speed>")),
         "the scan speed \"abc\" is not a number"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ScanFileRead read = Read(c.bytes);
        ASSERT_FALSE(read.Ok());
        EXPECT_NE(FailureText(read.failure).find(c.reason), std::string::npos)
            << FailureText(read.failure);
    }
}

TEST(VendorFormats, ZipEntriesAreUnpackedOnlyWithinTheirBounds) {
    // Two megabytes of zeros pack into a few kilobytes.
    const std::string bomb = Zip({{"Data0/Profile0.txt", std::string(2 << 20, '0')}});
    EXPECT_LT(bomb.size(), 20000U);
    std::string error, out;
    ZipLimits limits;
    // One MiB, half of what the entry needs, so the limit for a single entry stops the read; the
    // message gives it as 1024 KiB.
    limits.maxEntryBytes = 1 << 20;
    auto zip = ZipArchive::Open(bomb, error, limits);
    ASSERT_NE(zip, nullptr) << error;
    EXPECT_FALSE(zip->Read("Data0/Profile0.txt", out, error));
    EXPECT_NE(error.find("unpacks to more than 1024 KiB"), std::string::npos) << error;
    // A refused read must leave no partial content in the caller's string.
    EXPECT_TRUE(out.empty());

    // Now the entry of 2 MiB fits its own limit of 4, and the total of 3 MiB is what counts. The
    // first read uses 2 of it, and the second, of the same entry, would bring the sum to 4. The
    // total therefore adds up over the reads of one opened archive, repeated ones included.
    limits.maxEntryBytes = 4 << 20;
    limits.maxTotalBytes = 3 << 20;
    // Opened again because the limits are handed over on opening and the sum of unpacked bytes
    // belongs to the archive object.
    zip = ZipArchive::Open(bomb, error, limits);
    ASSERT_NE(zip, nullptr);
    EXPECT_TRUE(zip->Read("Data0/Profile0.txt", out, error)) << error;
    EXPECT_FALSE(zip->Read("Data0/Profile0.txt", out, error));
    EXPECT_NE(error.find("the zip archive unpacks to more than"), std::string::npos) << error;

    // A zip archive keeps its directory at the end, closed by a record of at least 22 bytes, so
    // losing the last 30 makes it impossible to open.
    const std::string cut = bomb.substr(0, bomb.size() - 30);
    EXPECT_EQ(ZipArchive::Open(cut, error), nullptr);
    EXPECT_NE(error.find("zip archive"), std::string::npos);
}

TEST(VendorFormats, ReadScanPicksOneScanOfAFile) {
    const std::string positions =
        "<positions axis=\"2Theta\"><startPosition>20</startPosition><endPosition>21"
        "</endPosition></positions>";
    const std::string two =
        Xrdml("1.5", XrdmlScan("2Theta", positions + "<intensities>1 2 3</intensities>") +
                         XrdmlScan("2Theta", positions + "<intensities>4 5 6</intensities>"));
    std::istringstream in(two);
    // The last argument counts scans from 0, so 1 picks the second scan, whose counts are 4, 5, 6.
    const ScanRead second = ReadScan(in, MakeTemplateHeader(), 1);
    ASSERT_TRUE(second.Ok());
    EXPECT_EQ(second.scan.y, (std::vector<double>{4, 5, 6}));
    // The first read has used up its stream, so the second gets a new one over the same bytes.
    std::istringstream again(two);
    const ScanRead third = ReadScan(again, MakeTemplateHeader(), 2);
    EXPECT_FALSE(third.Ok());
    // Index 2 is past the two scans there are. The message counts from 1, as a user would, and so
    // speaks of scan 3.
    EXPECT_EQ(FailureText(third.failure), "the file holds no scan 3");
}

}  // namespace

namespace {

TEST(VendorFormats, ConvertedTextReadsBackToTheSameScan) {
    // The values are chosen to be hard to write as text: a negative angle, one as small as
    // 0.00001, and counts over 3 s, such as 1/3 and 100000/3, that have no finite decimal form.
    // The listed angles are unevenly spaced, so the text has to carry each one.
    const std::string omega = Xrdml(
        "2.0",
        XrdmlScan("Omega",
                  "<positions axis=\"2Theta\"><commonPosition>41.68</commonPosition>"
                  "</positions><positions axis=\"Omega\"><listPositions>-0.1 0 0.00001 3"
                  "</listPositions></positions><commonCountingTime>3</commonCountingTime>"
                  "<counts>1 2 100000 7</counts>"),
        "<incidentBeamPath><divergenceSlit name=\"Fixed slit 1/4\xC2\xB0\"/></incidentBeamPath>");
    // The RAW files add a rocking curve, whose fixed 2theta must survive in the header, and a
    // coupled scan that has none.
    const std::string samples[] = {omega, RawVersion4(), RawVersion1()};
    for (const std::string& bytes : samples) {
        const ScanFileRead read = Read(bytes);
        ASSERT_TRUE(read.Ok()) << FailureText(read.failure);
        const XyScan& scan = read.scans.front();
        const std::string text = WriteTextScan(scan);
        const ScanRead back = ReadTextScan(text, MakeTemplateHeader());
        ASSERT_TRUE(back.Ok()) << text;
        // Exact equality, not nearness: the writer has to print enough digits for each double to
        // come back as the same value, and not in a form the text reader refuses.
        EXPECT_EQ(back.scan.x, scan.x) << text;
        EXPECT_EQ(back.scan.y, scan.y) << text;
        // Compares the complete header, comment included, so a value the writer leaves out or a
        // keyword the reader does not find shows up here.
        EXPECT_EQ(back.scan.header, scan.header) << text;
        EXPECT_EQ(back.scan.dataLineCount, scan.dataLineCount);
    }
    // The checks above only say that both sides agree. These compare with the file's own
    // statements, to catch a value lost before the text was written.
    const ScanRead back =
        ReadTextScan(WriteTextScan(Read(omega).scans.front()), MakeTemplateHeader());
    EXPECT_DOUBLE_EQ(back.scan.header.values[TwoThetaSlot], 41.68);
    // The slit's opening comes from its name: "1/4°" is read as a fraction and gives 0.25.
    EXPECT_DOUBLE_EQ(back.scan.header.values[IncidentSlot], 0.25);
    EXPECT_EQ(back.scan.header.comment.substr(0, 10), "S-1, made ");
}

}  // namespace

namespace {

// What a reader skips or cannot place is said in the scan's description, never left unsaid.
TEST(VendorFormats, PartsNotReadAreNamed) {
    // Each file here reads without failure but holds something the reader does not use, and the
    // note must say what it was.
    const struct {
        const char* what;
        std::string bytes;
        // The complete note, not a part of it, as it is compared for equality.
        const char* note;
    } cases[] = {
        {"UXD data lines of more columns than angle and intensity",
         "_FILEVERSION=2\n_DRIVE=COUPLED\n_2THETACOUNTS\n20 1 7\n21 2 8\n",
         "2 values after the intensities of the data lines not read"},
        {"BRML route recording a temperature beside the counter",
         Zip({{"Experiment0/RawData0.xml",
               BrmlRoute("Coupled TwoTheta/Theta", "3",
                         "<Datum>2,1,20,10,20,40</Datum><Datum>2,1,20.5,10.25,40,40</Datum>"
                         "<Datum>2,1,21,10.5,60,41</Datum>",
                         std::string(kTimeAndAxes) + kCounter +
                             "<RawDataView Start=\"5\" Length=\"1\"><Recording "
                             "Category=\"Temperature\" LogicName=\"ActualTemperature\"/>"
                             "</RawDataView>")}}),
         "the ActualTemperature column not read"},
        {"BRML rows behind an absorber",
         Zip({{"Experiment0/RawData0.xml",
               BrmlRoute("Coupled TwoTheta/Theta", "2",
                         "<Datum>2,1,20,10,20</Datum><Datum>2,88,20.5,10.25,40</Datum>",
                         std::string(kTimeAndAxes) + kCounter)}}),
         "absorption factors other than 1 not applied"},
        {"BRML scan of 1-D frames at each step",
         Zip({{"Experiment0/RawData0.xml",
               BrmlRoute("Coupled TwoTheta/Theta", "2",
                         "<Datum>2,1,20,10,20,5</Datum><Datum>2,1,20.5,10.25,40,5</Datum>",
                         std::string(kTimeAndAxes) +
                             "<RawDataView Start=\"4\" Length=\"2\"><Recording "
                             "Category=\"Count\" LogicName=\"Counter1D\"/></RawDataView>")}}),
         "only the first of the detector's 2 channels a point read"},
        {"XRDML 2theta scan whose omega moves too",
         Xrdml("2.1", XrdmlScan("2Theta",
                                "<positions axis=\"2Theta\"><startPosition>40</startPosition>"
                                "<endPosition>42</endPosition></positions><positions "
                                "axis=\"Omega\"><startPosition>20</startPosition><endPosition>21"
                                "</endPosition></positions><counts>1 2 3</counts>")),
         "the Omega positions, which move, not read"},
        {"RAW 4 points of 8 bytes", RawVersion4(8),
         "the last 4 bytes of each 8-byte point not read"},
        {"RASX profile of more columns than angle, intensity and attenuation",
         Zip({{"Data0/Profile0.txt", "10\t10\t1\t5\r\n10.5\t20\t1\t5\r\n"},
              {"Data0/MesurementConditions0.xml", kConditions}}),
         "2 values after the attenuation factors of the profile not read"},
        {"RAS profile of more columns than angle, intensity and attenuation",
         "*RAS_DATA_START\n*RAS_HEADER_START\n*MEAS_SCAN_AXIS_X \"Omega\"\n*RAS_HEADER_END\n"
         "*RAS_INT_START\n1 2 1 9\n2 3 1 9\n*RAS_INT_END\n*RAS_DATA_END\n",
         "2 values after the attenuation factors of the profile not read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScanFileRead read = Read(c.bytes);
        ASSERT_TRUE(read.Ok()) << FailureText(read.failure);
        const XyScan& scan = read.scans.front();
        // Exactly one note: what the reader does use must not be reported as left out. The assert
        // also guards front() below.
        ASSERT_EQ(scan.info.notes.size(), 1U);
        EXPECT_EQ(scan.info.notes.front(), c.note);
        // The note must also reach the description, which is where a user gets to see it.
        EXPECT_NE(DescribeScan(scan).find(c.note), std::string::npos) << DescribeScan(scan);
    }
}

// The counting time a scan speed gives is said to four significant digits in the scan's
// description (the scan choice lists it so).
TEST(VendorFormats, TheCountingTimeIsDescribedRounded) {
    // Built by hand, without a file, so the counting time is the only thing that changes from one
    // turn of the loop to the next.
    XyScan scan;
    scan.x = {1, 2};
    scan.y = {3, 4};
    // Four significant digits, not four decimals: 5.983396 becomes 5.983 and 1234.56 becomes 1235.
    // Trailing zeros are dropped, so 1 and 0.6 stay short.
    for (const auto& [time, text] :
         std::vector<std::pair<double, std::string>>{{5.983396075889407, ", 5.983 s a point"},
                                                     {1, ", 1 s a point"},
                                                     {0.6, ", 0.6 s a point"},
                                                     {1234.56, ", 1235 s a point"}}) {
        scan.info.countingTime = time;
        // Matches the end of the description, so the counting time has to come last in a scan
        // without notes.
        EXPECT_TRUE(DescribeScan(scan).ends_with(text)) << DescribeScan(scan);
    }
}

// dtheta is omega - 2theta/2 of a coupled scan that records both; other scans keep the template's.
TEST(VendorFormats, ACoupledScanGivesItsThetaOffset) {
    // The offset is the same at both ends: 19.75 - 40 / 2 = -0.25 and 20.75 - 42 / 2 = -0.25.
    const std::string coupled = Xrdml(
        "2.1", XrdmlScan("2Theta-Omega",
                         "<positions axis=\"2Theta\"><startPosition>40</startPosition>"
                         "<endPosition>42</endPosition></positions><positions axis=\"Omega\">"
                         "<startPosition>19.75</startPosition><endPosition>20.75</endPosition>"
                         "</positions><counts>1 2 3</counts>"));
    // The same 2theta range with omega standing still. Here 19.75 - 40 / 2 would hold at the first
    // point only, so no offset is taken from it.
    const std::string fixedOmega = Xrdml(
        "2.1",
        XrdmlScan("2Theta",
                  "<positions axis=\"2Theta\"><startPosition>40</startPosition>"
                  "<endPosition>42</endPosition></positions><positions axis=\"Omega\">"
                  "<commonPosition>19.75</commonPosition></positions><counts>1 2 3</counts>"));
    // Each row records theta 0.1 above half of its 2theta, as in 10.1005 - 20.001 / 2 = 0.1. The
    // value must come from the recorded positions, as the nominal start and increment name 2theta
    // alone.
    const std::string brml =
        Zip({{"Experiment0/RawData0.xml", BrmlRoute("Coupled TwoTheta/Theta", "3", kRecordedRows,
                                                    std::string(kTimeAndAxes) + kCounter)}});
    const struct {
        const char* what;
        std::string bytes;
        // 0 is the template's own value, expected where the scan is not coupled or records no
        // omega.
        double dtheta;
    } cases[] = {{"XRDML 2theta-omega scan", coupled, -0.25},
                 {"XRDML 2theta scan at a fixed omega", fixedOmega, 0},
                 {"BRML coupled rows recording theta", brml, 0.1},
                 {"RAW 3 coupled scan without omega positions", RawVersion3(), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScanFileRead read = Read(c.bytes);
        ASSERT_TRUE(read.Ok()) << FailureText(read.failure);
        EXPECT_DOUBLE_EQ(read.scans.front().header.values[DThetaSlot], c.dtheta);
        // convert writes it, and the text reads back to it.
        const ScanRead back = ReadTextScan(WriteTextScan(read.scans.front()), MakeTemplateHeader());
        // A vendor file and its converted text must give the same offset, the template's 0
        // included.
        EXPECT_DOUBLE_EQ(back.scan.header.values[DThetaSlot], c.dtheta);
    }
}

}  // namespace
