// A data file as the program opens one: the format table recognises it by its first bytes or its
// zip entries and hands it to that format's reader, the text format last.
#include <sstream>

#include "ScanChecks.h"
#include "readers/ScanFormats.h"
#include "readers/VendorScan.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    using namespace orivane;
    static const ScanHeader templateHeader = MakeTemplateHeader();
    const std::string bytes(fuzz::AsText(data, size));
    std::istringstream in(bytes);
    const ScanFileRead read = ReadScanFile(in, templateHeader);
    fuzz::CheckFileRead(read);
    for (const XyScan& scan : read.scans) DescribeScan(scan);
    // The second scan, as the scan choice asks for one: the same answer, or none.
    std::istringstream again(bytes);
    const ScanRead second = ReadScan(again, templateHeader, 1);
    fuzz::CheckScan(second.scan);
    fuzz::Check(read.scans.size() > 1 || !second.Ok(), "a second scan only where the file has one");
    return 0;
}
