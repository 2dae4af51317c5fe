// The RAS reader on any bytes, as though the file were recognised.
#include "ScanChecks.h"
#include "readers/RasFormat.h"
#include "readers/VendorScan.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    using namespace orivane;
    static const ScanHeader templateHeader = MakeTemplateHeader();
    const std::string_view bytes = fuzz::AsText(data, size);
    IsRas(bytes);
    const ScanFileRead read = ReadRas(bytes, templateHeader);
    fuzz::CheckFileRead(read);
    for (const XyScan& scan : read.scans) DescribeScan(scan);
    FailureText(read.failure);
    return 0;
}
