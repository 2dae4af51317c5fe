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

// Pairs that can be read again only in part (the list moved or rewritten, a series step refused):
// a name the earlier pairs may hold is refused, never taken for a guess, and the filter stays
// while the names could not all be kept whole.
class ReadAgainInPart : public PairSource {
  public:
    ReadAgainInPart(std::vector<PairInput> pairs, int again)
        : pairs_(std::move(pairs)), again_(again) {}
    bool Next(PairInput& pair) override {
        if (next_ >= pairs_.size()) return false;
        pair = pairs_[next_++];
        return true;
    }
    std::unique_ptr<PairSource> Reopen() const override {
        if (again_ < 0) return nullptr;
        return std::make_unique<PairsOf>(
            std::vector<PairInput>(pairs_.begin(), pairs_.begin() + again_));
    }

  private:
    std::vector<PairInput> pairs_;
    int again_;  // how many pairs a reopened source gives; none at all when negative
    std::size_t next_ = 0;
};

TEST(FiledNames, APairTheEarlierPairsCannotBeReadAgainForIsRefused) {
    const std::vector<PairInput> pairs = {{"p.xyp", "/a/scan.oms", std::nullopt},
                                          {"p.xyp", "/b/other.oms", std::nullopt},
                                          {"p.xyp", "/c/scan.oms", std::nullopt},
                                          {"p.xyp", "/d/other.oms", std::nullopt}};
    const struct {
        const char* name;
        int again;
        std::vector<std::string> earlier;  // what each pair is given; "-" when it is filed
    } cases[] = {
        {"not read again", -1, {"-", "-", "", ""}},
        {"read again up to the first", 1, {"-", "-", "/a/scan.oms", ""}},
        {"read again up to the repeat", 2, {"-", "-", "/a/scan.oms", "/b/other.oms"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadAgainInPart source(pairs, c.again);
        FiledNames filed(pairs.size(), &source);
        for (std::size_t k = 0; k < pairs.size(); ++k)
            EXPECT_EQ(filed.Take(k, pairs[k].rock).value_or("-"), c.earlier[k]) << k;
    }
}

}  // namespace
}  // namespace orivane::test
