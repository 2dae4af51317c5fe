// The CSV list of peak and omega-scan pairs that `orivane analyze` reads.
#include "FuzzCheck.h"
#include "batch/PairList.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    using namespace orivane;
    const std::string path = fuzz::Scratch().Write("pairs.csv", fuzz::AsText(data, size));
    const PairsRead read = ReadPairList(path);
    if (!read.Ok()) return 0;
    for (const PairInput& pair : read.pairs)
        fuzz::Check(!pair.peak.empty() && !pair.rock.empty(), "a pair names both of its files");
    return 0;
}
