// The RASX reader on an archive built from the input: the measurement conditions, "----", the
// profile, and optionally "----" and a second scan's conditions and profile.
#include "ScanChecks.h"
#include "ZipOfEntries.h"
#include "readers/RasxFormat.h"
#include "readers/VendorScan.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    using namespace orivane;
    static const ScanHeader templateHeader = MakeTemplateHeader();
    const std::vector<std::string_view> parts = fuzz::Parts(fuzz::AsText(data, size), 4);
    std::vector<std::pair<std::string, std::string_view>> entries;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string n = std::to_string(i / 2);
        entries.emplace_back(i % 2 == 0 ? "Data" + n + "/MesurementConditions" + n + ".xml"
                                        : "Data" + n + "/Profile" + n + ".txt",
                             parts[i]);
    }
    const std::string zip = fuzz::ZipOfEntries(entries);
    const ScanFileRead read = ReadRasx(zip, templateHeader);
    fuzz::CheckFileRead(read);
    for (const XyScan& scan : read.scans) DescribeScan(scan);
    return 0;
}
