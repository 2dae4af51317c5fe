// The binary RAW reader on any bytes, as though the file were recognised.
#include "ScanChecks.h"
#include "readers/BrukerRawFormat.h"
#include "readers/VendorScan.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    using namespace orivane;
    static const ScanHeader templateHeader = MakeTemplateHeader();
    const std::string_view bytes = fuzz::AsText(data, size);
    IsBrukerRaw(bytes);
    const ScanFileRead read = ReadBrukerRaw(bytes, templateHeader);
    fuzz::CheckFileRead(read);
    for (const XyScan& scan : read.scans) DescribeScan(scan);
    FailureText(read.failure);
    return 0;
}
