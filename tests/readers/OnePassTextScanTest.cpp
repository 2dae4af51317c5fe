// The one-pass reader of the text format against the line-by-line reader it replaced: the same
// scan, counts and failure, from the bytes in memory and from a stream however it delivers them,
// over generated files and mutations of them and of the real file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "RealDataFiles.h"
#include "readers/TextLines.h"
#include "readers/TextScanFormat.h"
#include "support/TextScanLineByLine.h"

namespace orivane {
namespace {

// A stream that hands out at most `step` bytes a read, so that lines, CR LF pairs and cut long
// lines fall across the reader's blocks.
class TrickleBuffer : public std::streambuf {
  public:
    // A step of 0 would make xsgetn return nothing while bytes remain, so callers pass at least 1.
    TrickleBuffer(std::string bytes, std::size_t step) : bytes_(std::move(bytes)), step_(step) {}

  protected:
    // Returns fewer bytes than asked although more remain, and 0 only at the end. With 6 bytes, a
    // step of 4 and a request for 100, the calls give 4, 2 and then 0.
    std::streamsize xsgetn(char* out, std::streamsize n) override {
        const std::size_t got =
            std::min({static_cast<std::size_t>(n), step_, bytes_.size() - pos_});
        std::memcpy(out, bytes_.data() + pos_, got);
        pos_ += got;
        return static_cast<std::streamsize>(got);
    }
    // No get area is ever set, so a peek at a single character comes here and must leave pos_
    // where it is.
    int_type underflow() override {
        return pos_ < bytes_.size() ? traits_type::to_int_type(bytes_[pos_]) : traits_type::eof();
    }
    // The inherited uflow would advance a get area that does not exist; this one moves pos_
    // instead. to_int_type turns a 0xFF byte into 255, which keeps it apart from eof.
    int_type uflow() override {
        return pos_ < bytes_.size() ? traits_type::to_int_type(bytes_[pos_++]) : traits_type::eof();
    }

  private:
    std::string bytes_;
    std::size_t step_;
    // Shared by block and single-character reads, so the two can be mixed without losing or
    // repeating a byte. It never passes bytes_.size(), which keeps the subtraction in xsgetn from
    // wrapping.
    std::size_t pos_ = 0;
};

bool SameDoubles(const std::vector<double>& a, const std::vector<double>& b) {
    // Comparing bytes lets a NaN match itself and tells -0 from 0. Empty vectors are settled first
    // because their data() may be null, which memcmp must not be given.
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

// Every part of the answer, the doubles bit for bit.
::testing::AssertionResult SameRead(const ScanRead& got, const ScanRead& want) {
    const XyScan& a = got.scan;
    const XyScan& b = want.scan;
    // Names the first group that differs, in the order of the chain below, and stays null when all
    // agree. The failure comes first, so a different fault or line is reported ahead of the points
    // that differ because of it.
    const char* differs = nullptr;
    if (got.failure.fault != want.failure.fault || got.failure.line != want.failure.line)
        differs = "failure";
    else if (a.headerLines != b.headerLines)
        differs = "header lines";
    else if (a.header.comment != b.header.comment ||
             std::memcmp(a.header.values.data(), b.header.values.data(),
                         sizeof(double) * a.header.values.size()) != 0)
        differs = "header";
    else if (a.dataLineCount != b.dataLineCount || a.firstDataLine != b.firstDataLine ||
             a.dataEndLine != b.dataEndLine || a.numberLinesAfterEnd != b.numberLinesAfterEnd ||
             a.thirdNotNumberLine != b.thirdNotNumberLine)
        differs = "counts";
    else if (!SameDoubles(a.x, b.x) || !SameDoubles(a.y, b.y) || !SameDoubles(a.third, b.third))
        differs = "points";
    if (differs == nullptr) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the " << differs << " differ";
}

ScanRead LineByLine(const std::string& bytes) {
    std::istringstream in(bytes);
    // Starts from the same template header as the reads it is compared with, so a header value
    // that no line sets cannot count as a difference.
    return reference::ReadTextScanLineByLine(in, MakeTemplateHeader());
}

// The step shapes only the stream read. Both checks are EXPECTs, so a failure from memory does not
// hide one from the stream, and the two messages tell which path went wrong.
void ExpectAlike(const std::string& bytes, std::size_t step) {
    const ScanRead want = LineByLine(bytes);
    // Only the start of the file goes into the message; a difference further on has to be found by
    // running the case again.
    const std::string shown = bytes.substr(0, 300);
    EXPECT_TRUE(SameRead(ReadTextScan(std::string_view(bytes), MakeTemplateHeader()), want))
        << "from memory: " << shown;
    TrickleBuffer trickle(bytes, step);
    std::istream in(&trickle);
    EXPECT_TRUE(SameRead(ReadTextScan(in, MakeTemplateHeader()), want))
        << "from a stream by " << step << ": " << shown;
}

// Pieces of lines as data files and damaged files hold them.
const std::vector<std::string>& Pieces() {
    // Built once, on the first call. No piece is empty, since Mutate takes a piece's first byte,
    // and none holds a CR or LF, so lines in a generated file end only where LineEnd puts an end.
    // The NUL is built by count because the literal "\0" would convert to an empty string.
    static const std::vector<std::string> pieces = {"-15.001",
                                                    "1000",
                                                    "0",
                                                    "-0",
                                                    "+1",
                                                    "1d3",
                                                    "1E+5",
                                                    "1e400",
                                                    "-1e-400",
                                                    "1,5",
                                                    ".5",
                                                    "-.",
                                                    "0x10",
                                                    "nan",
                                                    "inf",
                                                    "abc",
                                                    "2theta = 28.44",
                                                    " I: 0.5",
                                                    "R=",
                                                    "theta",
                                                    "dtheta 3",
                                                    "SET_0001 Si 111",
                                                    "c comment",
                                                    "Corundum",
                                                    "\xC2\xB0",
                                                    "\xB0",
                                                    std::string(1, '\0'),
                                                    "\x1B",
                                                    "  ",
                                                    " ",
                                                    "\t",
                                                    "\t\t",
                                                    "-",
                                                    ".",
                                                    ",",
                                                    "12",
                                                    "1 2",
                                                    "1\t2",
                                                    "7 8 9",
                                                    "1 2 x",
                                                    "1 2 3 4",
                                                    "\xEF\xBB\xBF",
                                                    "1 \t2",
                                                    "9999999999999999999999",
                                                    "1.5e",
                                                    "- 1"};
    return pieces;
}

std::string LineEnd(std::mt19937& random) {
    // Five draws in eight give CR LF, and the other three ends get one each, so a single file
    // often mixes them.
    switch (random() % 8) {
        case 0:
            return "\r";
        case 1:
            return "\n";
        case 2:
            return "\n\r";
        default:
            return "\r\n";
    }
}

std::string GeneratedFile(std::mt19937& random) {
    std::string bytes;
    // From 0 to 3 header lines, each a single piece. Together with 0 lines below this can give an
    // empty file, which the readers must also agree on.
    const int headerLines = static_cast<int>(random() % 4);
    for (int i = 0; i < headerLines; ++i)
        bytes += Pieces()[random() % Pieces().size()] + LineEnd(random);
    const int lines = static_cast<int>(random() % 40);
    for (int i = 0; i < lines; ++i) {
        // About one line in six is 1 to 4 pieces run together with nothing between them, so "12"
        // and ".5" make "12.5" and "1.5e" and "12" make "1.5e12".
        if (random() % 6 == 0) {
            const int parts = 1 + static_cast<int>(random() % 4);
            for (int k = 0; k < parts; ++k) bytes += Pieces()[random() % Pieces().size()];
        } else {
            const char sep = random() % 3 == 0 ? '\t' : ' ';
            bytes += std::string(random() % 3, ' ') + std::to_string(-15.0 + 0.001 * i) + sep +
                     std::to_string(random() % 5000);
            // The third column can be any piece, so it may be a number, text, blanks or several
            // fields.
            if (random() % 3 == 0) bytes += sep + Pieces()[random() % Pieces().size()];
        }
        // Half of the files end without a line end after their last line.
        if (i + 1 < lines || random() % 2 == 0) bytes += LineEnd(random);
    }
    return bytes;
}

void Mutate(std::string& bytes, std::mt19937& random) {
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < changes; ++i) {
        // May equal the size, the place just past the last byte: insert then appends, erase
        // removes nothing, and the overwrite below is skipped by its own check.
        const std::size_t at = bytes.empty() ? 0 : random() % (bytes.size() + 1);
        const std::string piece = random() % 2 == 0
                                      ? std::string(1, static_cast<char>(random() % 256))
                                      : Pieces()[random() % Pieces().size()];
        switch (random() % 3) {
            case 0:
                bytes.insert(at, piece);
                break;
            case 1:
                // Removes 0 to 7 bytes, fewer when the end is nearer, so it can join two lines or
                // split a CR LF pair.
                bytes.erase(at, random() % 8);
                break;
            default:
                // Overwrites a single byte, so only the first byte of a longer piece is used and
                // the length stays the same.
                if (at < bytes.size()) bytes[at] = piece[0];
        }
    }
}

TEST(OnePassTextScan, ReadsGeneratedAndMutatedFilesAsTheLineByLineReader) {
    std::mt19937 random(20);
    for (int i = 0; i < 4000; ++i) {
        std::string bytes = GeneratedFile(random);
        // Steps of 1 to 7 bytes are shorter than most lines, so numbers and CR LF pairs are split
        // between reads. The file is compared before and after it is damaged.
        ExpectAlike(bytes, 1 + random() % 7);
        Mutate(bytes, random);
        ExpectAlike(bytes, 1 + random() % 7);
    }
}

TEST(OnePassTextScan, ReadsTheRealFileAndItsMutationsAsTheLineByLineReader) {
    REQUIRE_REAL_DATA();
    const std::string real = RealDataBytes("MnPcTheta.txt");
    // A step of 1 MiB leaves a read limited mainly by what the reader asks for; the mutated copies
    // below come in steps of up to 4096 bytes.
    ExpectAlike(real, 1 << 20);
    std::mt19937 random(20);
    for (int i = 0; i < 200; ++i) {
        // Each round starts from the undamaged bytes, so changes do not pile up beyond the four
        // that Mutate makes at most.
        std::string bytes = real;
        Mutate(bytes, random);
        ExpectAlike(bytes, 1 + random() % 4096);
    }
}

// Lines longer than a line keeps, with each kind of line end falling at every place around the
// cut and around the reader's blocks.
TEST(OnePassTextScan, LongLinesAreCutAsTheLineByLineReaderCutsThem) {
    for (const std::string end : {"\r", "\n", "\r\n"}) {
        for (const std::size_t length : {MaxLineBytes - 1, MaxLineBytes, MaxLineBytes + 1,
                                         3 * MaxLineBytes + 5, 5 * MaxLineBytes}) {
            // The header and data lines are both exactly length bytes without their end, so the
            // lengths just below, at and above MaxLineBytes test the cut itself.
            const std::string header = "h" + std::string(length - 1, 'x');
            const std::string data = "1 " + std::string(length - 2, '2');
            // The short "3 4" line shows whether reading resumes at the right place after a long
            // line, and the last long line meets the end of the file with no line end.
            const std::string bytes = header + end + data + end + "3 4" + end + data;
            ExpectAlike(bytes, 1 << 20);
            ExpectAlike(bytes, 4093);
        }
    }
    // A file larger than the reader's blocks, whose CR LF pairs fall across them.
    std::string big = "large\r\n";
    // Lines run from 8 to 13 bytes with their ends, so the CR LF pairs drift against any fixed
    // block size. The whole text is about 411,000 bytes.
    for (int i = 0; i < 32767; ++i)
        big += std::to_string(i) + ".25 " + std::to_string(i % 97) + "\r\n";
    // The first step is larger than the file. The other two lie 1 and 3 bytes above a power of
    // two, so the edges of successive reads shift against blocks of such a size.
    for (const std::size_t step : {std::size_t{1} << 20, std::size_t{65537}, std::size_t{4099}})
        ExpectAlike(big, step);
}

}  // namespace
}  // namespace orivane
