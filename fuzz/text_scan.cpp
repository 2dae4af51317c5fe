// The program's own text format, which takes any file no instrument's format recognises.
#include <sstream>

#include "ScanChecks.h"
#include "readers/TextScanFormat.h"
#include "support/TextScanLineByLine.h"

// Reads each input three ways, from memory, from a stream and with a line-by-line reference
// reader, and requires the results to agree. The in-memory result is the yardstick: it is checked
// by itself first, then the other two are compared with it. Each read starts from the same
// template header. The first line alone then goes through the comment and keyword functions, whose
// results are not compared.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    using namespace orivane;
    // Built on the first input and shared by the later ones; const keeps one input from altering
    // the next one's start.
    static const ScanHeader templateHeader = MakeTemplateHeader();
    const std::string_view bytes = fuzz::AsText(data, size);
    const ScanRead read = ReadTextScan(bytes, templateHeader);
    fuzz::CheckScan(read.scan);
    // Read from a stream, as an opened file is, the answer is the same.
    std::istringstream in{std::string(bytes)};
    const ScanRead streamed = ReadTextScan(in, templateHeader);
    fuzz::Check(fuzz::SameValues(streamed.scan.x, read.scan.x) &&
                    fuzz::SameValues(streamed.scan.y, read.scan.y) &&
                    streamed.failure.fault == read.failure.fault,
                "the stream and the bytes read alike");
    // The one-pass reader answers as the line-by-line reader it replaced.
    std::istringstream again{std::string(bytes)};
    const ScanRead reference = orivane::reference::ReadTextScanLineByLine(again, templateHeader);
    fuzz::Check(fuzz::SameValues(reference.scan.x, read.scan.x) &&
                    fuzz::SameValues(reference.scan.y, read.scan.y) &&
                    fuzz::SameValues(reference.scan.third, read.scan.third) &&
                    reference.scan.headerLines == read.scan.headerLines &&
                    reference.scan.header == read.scan.header &&
                    reference.scan.dataLineCount == read.scan.dataLineCount &&
                    reference.scan.dataEndLine == read.scan.dataEndLine &&
                    reference.scan.numberLinesAfterEnd == read.scan.numberLinesAfterEnd &&
                    reference.scan.thirdNotNumberLine == read.scan.thirdNotNumberLine &&
                    reference.failure.fault == read.failure.fault &&
                    reference.failure.line == read.failure.line,
                "the one-pass and the line-by-line reader read alike");
    // With no line end, end is npos and substr takes the whole input; "ab\ncd" gives end 2 and the
    // line "ab".
    const std::size_t end = bytes.find('\n');
    CommentOfFirstLine(std::string(bytes.substr(0, end)));
    ScanHeader header = templateHeader;
    SearchKeywords(std::string(bytes.substr(0, end)), header);
    return 0;
}
