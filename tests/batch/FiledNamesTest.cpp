// The names a run has filed: a later omega scan of an earlier filed one's name is refused naming
// it, whatever the compact store guesses, and nothing else is.
#include <gtest/gtest.h>

#include "batch/FiledNames.h"
#include "batch/PairList.h"

namespace orivane::test {
namespace {

TEST(FiledNames, ALaterNameOfAnEarlierFiledPairIsRefusedAndNoOther) {
    // 600 pairs of distinct names but for four of the same name: the 3rd (not filed: it failed),
    // the 10th, the 400th and the 500th, the last after names are kept whole.
    std::vector<PairInput> pairs;
    pairs.reserve(600);
    for (int k = 0; k < 600; ++k)
        pairs.push_back({"p.xyp", "/in/" + std::to_string(k) + "/scan" + std::to_string(k) + ".oms",
                         std::nullopt});
    pairs[400].rock = "/other/scan10.xyp";
    pairs[3].rock = "/third/scan10.oms";
    pairs[500].rock = "/fourth/scan10.oms";
    const PairsOf source(pairs);
    const struct {
        const char* name;
        std::size_t count;  // the run's size the store is made for
        const PairSource* source;
    } cases[] = {
        {"sized to the run", 600, &source},
        // A store made for one pair guesses every name seen: each guess is checked exactly.
        {"every name guessed", 1, &source},
        {"names kept whole", 600, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FiledNames filed(c.count, c.source);
        std::vector<std::size_t> refused;
        for (std::size_t k = 0; k < pairs.size(); ++k) {
            if (k == 3) continue;  // failed before filing
            const std::optional<std::string> earlier = filed.Take(k, pairs[k].rock);
            if (!earlier) continue;
            refused.push_back(k);
            EXPECT_EQ(*earlier, pairs[10].rock) << k;
        }
        EXPECT_EQ(refused, (std::vector<std::size_t>{400, 500}));
    }
}

}  // namespace
}  // namespace orivane::test
