#include "analysis/texture/GeometryModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orivane {
namespace {

TEST(KFac, IsOneAtTheSymmetricPosition) {
    for (double theta : {0.1, 0.4, 0.8, 1.2}) EXPECT_DOUBLE_EQ(KFac(2 * theta, theta), 1.0);
}

}  // namespace
}  // namespace orivane
