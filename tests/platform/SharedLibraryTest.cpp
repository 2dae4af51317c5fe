/*
 * Checks a wrapper that opens a shared library by name and looks up functions in it, with the C
 * maths library as the one that loads. Failures are told by a false or null result together with a
 * message in the caller's string, so both are checked. LoadCalls fills a struct of function
 * pointers through a binder and hands it out by Get.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/SharedLibrary.h"

namespace orivane {
namespace {

TEST(SharedLibrary, BindsTheLibrarysFunction) {
    std::string error;
    const SharedLibrary maths("libm.so.6", error);
    ASSERT_TRUE(maths.Loaded()) << error;
    double (*cosine)(double) = nullptr;
    ASSERT_TRUE(maths.Bind(cosine, "cos", error)) << error;
    EXPECT_EQ(cosine(0.5), std::cos(0.5));
    EXPECT_TRUE(error.empty());
}

TEST(SharedLibrary, SaysWhatIsMissing) {
    std::string error;
    const SharedLibrary absent("liborivane-absent.so.9", error);
    EXPECT_FALSE(absent.Loaded());
    EXPECT_EQ(error.rfind("liborivane-absent.so.9 cannot be loaded: ", 0), 0u) << error;
    // Starts out non-null, so the null check shows that a failed Bind clears the pointer.
    double (*f)(double) = [](double x) { return x; };
    EXPECT_FALSE(absent.Bind(f, "cos", error));
    EXPECT_EQ(f, nullptr);

    error.clear();
    const SharedLibrary maths("libm.so.6", error);
    EXPECT_FALSE(maths.Bind(f, "orivane_no_such_function", error));
    EXPECT_EQ(error, "libm.so.6 has no function orivane_no_such_function");
}

// A library's calls come all or not at all.
TEST(SharedLibrary, LoadsCallsWholeOrNotAtAll) {
    struct Maths {
        double (*cosine)(double);
        double (*other)(double);
    };
    // The && stops at the first failed lookup, so the error names that function.
    const auto bind = [](const char* second) {
        return [second](const SharedLibrary& library, Maths& m, std::string& error) {
            return library.Bind(m.cosine, "cos", error) && library.Bind(m.other, second, error);
        };
    };
    std::string error;
    const auto whole = LoadCalls<Maths>("libm.so.6", bind("sin"));
    const Maths* maths = whole.Get(error);
    ASSERT_NE(maths, nullptr) << error;
    EXPECT_EQ(maths->other(0.5), std::sin(0.5));

    const auto part = LoadCalls<Maths>("libm.so.6", bind("orivane_no_such_function"));
    EXPECT_EQ(part.Get(error), nullptr);
    // cos was bound before the second lookup failed, so null here means the half-filled struct was
    // reset.
    EXPECT_EQ(part.calls.cosine, nullptr);
    EXPECT_EQ(error, "libm.so.6 has no function orivane_no_such_function");
}

}  // namespace
}  // namespace orivane
