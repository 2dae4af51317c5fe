#include <gtest/gtest.h>

#include <string>

#include "script/TranscriptServices.h"
#include "session/Session.h"
#include "text/NewLine.h"

namespace orivane {
namespace {

// A session open all day keeps the output window's latest reports, in whole lines, and no more
// than its limit; a host that prints each dialog as it comes keeps none of them.
TEST(LongSession, OutputAndDialogsStayBounded) {
    std::ostringstream transcript;
    TranscriptServices services(transcript);
    Session s(services);
    const std::string report(70, 'r');
    std::size_t largest = 0;
    for (int i = 0; i < 19999; ++i) {
        s.AppendOutput(std::to_string(i) + " " + report);
        if (i % 7 == 0) s.TextOut("part of a line, ");
        if (i % 100 == 0) {
            services.QueueButton(MsgResult::OK);
            s.Message(QuestionId::None, "report " + std::to_string(i), "Title");
        }
        largest = std::max(largest, s.windows.Output.Text.Text().size());
    }
    const std::string& text = s.windows.Output.Text.Text();
    EXPECT_LE(largest, Session::OutputTextLimit + report.size() + 32);
    EXPECT_GE(text.size(), Session::OutputTextLimit / 2);
    // The oldest lines went whole; the newest is the last appended.
    EXPECT_TRUE(text.ends_with("19998 " + report + NewLine));
    EXPECT_NE(text.front(), '\n');
    const std::size_t firstEnd = text.find(NewLine);
    const std::string first = text.substr(0, firstEnd);
    EXPECT_TRUE(first.ends_with(report)) << first;
    EXPECT_TRUE(services.Dialogs().empty());
    EXPECT_NE(transcript.str().find("MSGBOX title=Title | text=report 19900"), std::string::npos);

    // Below the limit nothing is dropped.
    s.ClearOutput();
    s.AppendOutput("kept");
    EXPECT_EQ(s.windows.Output.Text.Text(), "kept" + std::string(NewLine));
}

}  // namespace
}  // namespace orivane
