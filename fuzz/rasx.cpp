// The RASX reader (a zip of XML and text) on any bytes.
#include "ScanChecks.h"
#include "readers/RasxFormat.h"
#include "readers/VendorScan.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    using namespace orivane;
    static const ScanHeader templateHeader = MakeTemplateHeader();
    const std::string_view bytes = fuzz::AsText(data, size);

    const ScanFileRead read = ReadRasx(bytes, templateHeader);
    fuzz::CheckFileRead(read);
    for (const XyScan& scan : read.scans) DescribeScan(scan);
    FailureText(read.failure);
    return 0;
}
