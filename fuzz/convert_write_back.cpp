// What `orivane convert` writes of a data file: each scan it would write, read back through the
// format table, gives the same points, header values and line count.
#include <sstream>

#include "ScanChecks.h"
#include "readers/ScanFormats.h"
#include "readers/TextScanWriter.h"
#include "readers/VendorScan.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    using namespace orivane;
    static const ScanHeader templateHeader = MakeTemplateHeader();
    std::istringstream in{std::string(fuzz::AsText(data, size))};
    const ScanFileRead read = ReadScanFile(in, templateHeader);
    if (!read.Ok()) return 0;
    for (const XyScan& scan : read.scans) {
        if (!UnwritableScanReason(scan).empty()) continue;
        std::istringstream back(WriteTextScan(scan));
        const ScanFileRead again = ReadScanFile(back, templateHeader);
        fuzz::Check(again.Ok() && again.format == "text" && again.scans.size() == 1,
                    "a written scan reads back as one text scan");
        const XyScan& b = again.scans.front();
        // Equal as numbers: every value written is finite, and a count of -0 reads back as 0.
        fuzz::Check(b.x == scan.x && b.y == scan.y, "a written scan reads back to the same points");
        fuzz::Check(b.header == scan.header, "a written scan reads back to the same header");
        fuzz::Check(b.dataLineCount == scan.dataLineCount,
                    "a written scan reads back to the same line count");
    }
    return 0;
}
