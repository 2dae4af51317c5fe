// The BRML reader on an archive built from the input: each part (parts split at "----" lines)
// one RawData entry of the first experiment.
#include "ScanChecks.h"
#include "ZipOfEntries.h"
#include "readers/BrmlFormat.h"
#include "readers/VendorScan.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    using namespace orivane;
    static const ScanHeader templateHeader = MakeTemplateHeader();
    const std::vector<std::string_view> parts = fuzz::Parts(fuzz::AsText(data, size), 3);
    std::vector<std::pair<std::string, std::string_view>> entries;
    for (std::size_t i = 0; i < parts.size(); ++i)
        entries.emplace_back("Experiment0/RawData" + std::to_string(i) + ".xml", parts[i]);
    const std::string zip = fuzz::ZipOfEntries(entries);
    const ScanFileRead read = ReadBrml(zip, templateHeader);
    fuzz::CheckFileRead(read);
    for (const XyScan& scan : read.scans) DescribeScan(scan);
    return 0;
}
