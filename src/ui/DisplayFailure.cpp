/*
 * Holds back Qt's messages while a guard lives, in file-wide state that the handler and the guard
 * share. A fatal message ends the process at once; otherwise the guard's end plays the held ones
 * back in order. As there is one such state, guards must not overlap.
 */
#include "ui/DisplayFailure.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "script/ScriptRunner.h"

namespace orivane {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QtMessageHandler qtHandler = nullptr;
std::vector<HeldMessage> heldMessages;

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, QByteArray(context.category ? context.category : ""), text});
        return;
    }
    std::string reason;
    for (const HeldMessage& m : heldMessages) {
        // The first platform message that has text gives the reason; later ones do not replace it.
        if (reason.empty() && m.category.startsWith("qt.qpa"))
            reason = m.text.trimmed().toStdString();
    }
    while (!reason.empty() && reason.back() == '.') reason.pop_back();
    std::fprintf(stderr,
                 "orivane: the window needs a display, and none could be opened%s%s%s.\n"
                 "Without a display, `orivane --script FILE` replays a scenario and "
                 "`orivane analyze PEAK ROCK` analyses a pair; `orivane --help` lists more.\n",
                 reason.empty() ? "" : " (", reason.c_str(), reason.empty() ? "" : ")");
    std::fflush(stderr);
    // _Exit runs no destructors and need not flush streams, hence the flush above; returning from
    // a fatal message would let Qt abort.
    std::_Exit(ScriptFaulty);
}

}  // namespace

DisplayFailureGuard::DisplayFailureGuard() {
    qtHandler = qInstallMessageHandler(HoldOrFail);
}

DisplayFailureGuard::~DisplayFailureGuard() {
    // The earlier handler must be back first: replayed messages would otherwise come to HoldOrFail
    // and grow the vector this loop walks.
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage& m : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
    heldMessages.clear();
}

}  // namespace orivane
