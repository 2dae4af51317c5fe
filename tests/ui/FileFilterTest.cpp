/*
 * Checks the turning of description|patterns pairs into the filter string of Qt's file dialogs,
 * entries joined by two semicolons.
 */
#include <gtest/gtest.h>

#include "ui/FileFilter.h"

namespace orivane {
namespace {

TEST(FileFilter, BecomesQtNameFiltersThatMatchAnyCase) {
    struct Case {
        const char* filter;
        const char* expected;
    };
    // Each letter becomes a class of both cases, so xyp gives [xX][yY][pP]; *.* becomes a plain *,
    // which also matches names without a dot.
    const Case cases[] = {
        {"X-ray data ( *.xyp; *.tts; *.raw )|*.xyp; *.tts; *.raw|All (*.*)|*.*",
         "X-ray data ( *.xyp; *.tts; *.raw ) (*.[xX][yY][pP] *.[tT][tT][sS] *.[rR][aA][wW]);;"
         "All (*.*) (*)"},
        {"Output files (*.crc)|*.crc|All (*.*)|*.*",
         "Output files (*.crc) (*.[cC][rR][cC]);;All (*.*) (*)"},
        // A description without its pattern list shows every file.
        {"Anything", "Anything (*)"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToQtNameFilters(c.filter), c.expected) << c.filter;
    }
}

}  // namespace
}  // namespace orivane
