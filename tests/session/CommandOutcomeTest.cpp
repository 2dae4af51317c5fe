/*
 * Runs small commands through RunEvent on one Session and compares what each leaves in s.outcome:
 * the kind, the question behind it, and the title and text of its box. The cases share that
 * session, so a result left over from the case before would show up as a mismatch in the next.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "script/ScriptedServices.h"
#include "session/Session.h"

namespace orivane {
namespace {

using Kind = CommandOutcome::Kind;

// Each gesture starts from done; the first refusal or cancellation of its commands stands, with
// the box that said it; an internal failure is a refusal of its own.
TEST(CommandOutcome, EachGestureKeepsItsFirstStop) {
    ScriptedServices services;
    Session s(services);
    struct Case {
        const char* name;
        std::function<void()> command;
        Kind kind;
        QuestionId question;
        std::string title, text;
    };
    const std::vector<Case> cases = {
        {"asks and goes on", [&] { s.Input(QuestionId::Comment, "Comment?", "Comment", "x"); },
         Kind::Done, QuestionId::None, "", ""},
        {"refuses twice",
         [&] {
             s.Refuse(QuestionId::NotALimit, "first", "Limit");
             s.Refuse(QuestionId::FileError, "second", "File");
         },
         Kind::Refused, QuestionId::NotALimit, "Limit", "first"},
        {"cancelled at the latest box",
         [&] {
             // Cancelled is given only the question, so the expected "Log" and "Delete?" have to
             // come from the box that Message showed just before it.
             s.Message(QuestionId::DeleteLog, "Delete?", "Log", MsgButtons::OKCancel);
             s.Cancelled(QuestionId::DeleteLog);
         },
         Kind::Cancelled, QuestionId::DeleteLog, "Log", "Delete?"},
        {"refused at a question asked again",
         [&] {
             s.Message(QuestionId::InvalidCentre, "no curves", "Invalid center");
             s.RefusedAt(QuestionId::InvalidCentre);
         },
         Kind::Refused, QuestionId::InvalidCentre, "Invalid center", "no curves"},
        {"internal failure", [] { throw std::runtime_error("broken"); }, Kind::Refused,
         QuestionId::InternalError, "Orivane",
         "The command stopped on an internal error:\r\nbroken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // True is expected for the throwing command too: its exception must not leave RunEvent,
        // and its what() text, "broken", ends up in the outcome's text.
        EXPECT_TRUE(RunEvent(s, c.command));
        EXPECT_EQ(s.outcome.kind, c.kind);
        EXPECT_EQ(s.outcome.question, c.question);
        EXPECT_EQ(s.outcome.title, c.title);
        EXPECT_EQ(s.outcome.text, c.text);
    }
}

}  // namespace
}  // namespace orivane
