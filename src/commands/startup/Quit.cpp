/*
 * Ends the session, at once when UnstoredResults is empty, otherwise only after a Yes.
 */
#include "commands/startup/Quit.h"

namespace orivane {

void QuitCommand(Session& s) {
    // OffsetPeakCommand, for one, fills this text; StoreOffsetPeakCommand clears it once its file
    // is completely written.
    if (!s.state.UnstoredResults.empty()) {
        const MsgResult answer =
            s.Message(QuestionId::QuitUnstored,
                      "The results of " + s.state.UnstoredResults + " are not stored. Quit anyway?",
                      "Quit", MsgButtons::YesNo, MsgIcon::Question);
        // Anything but Yes counts as a refusal.
        if (answer != MsgResult::Yes) {
            s.Cancelled(QuestionId::QuitUnstored);
            return;
        }
    }
    s.EndProgram();
}

}  // namespace orivane
