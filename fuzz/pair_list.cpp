// The CSV list of peak and omega-scan pairs that `orivane analyze` reads.
#include "FuzzCheck.h"
#include "batch/PairList.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    using namespace orivane;
    const std::string path = fuzz::Scratch().Write("pairs.csv", fuzz::AsText(data, size));
    std::vector<PairInput> pairs;
    std::string error;
    if (!ReadPairList(path, pairs, error)) fuzz::Check(!error.empty(), "a refused list says why");
    return 0;
}
