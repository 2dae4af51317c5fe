#pragma once

#include <QHash>
#include <functional>

#include "session/Session.h"
#include "session/UserGesture.h"

class QWidget;

namespace orivane {

class ControlView;
class SessionRecorder;

// What every widget of the window layer shares: the session, the guard that keeps model-to-widget
// syncing from feeding back into the model, and the gate through which user gestures reach it.
class ViewContext {
  public:
    // With a recorder (the session's services), every gesture passes through it, so that the
    // session can be recorded as a scenario.
    explicit ViewContext(Session& session, SessionRecorder* recorder = nullptr)
        : session_(session), recorder_(recorder) {}
    ViewContext(const ViewContext&) = delete;
    ViewContext& operator=(const ViewContext&) = delete;

    Session& session() { return session_; }
    SessionRecorder* recorder() { return recorder_; }

    // While a guard lives, widgets are being brought up to the model: their signals are not the
    // user's and must not reach the model.
    class SyncGuard {
      public:
        explicit SyncGuard(ViewContext& c) : c_(c) { ++c_.syncDepth_; }
        ~SyncGuard() { --c_.syncDepth_; }
        SyncGuard(const SyncGuard&) = delete;
        SyncGuard& operator=(const SyncGuard&) = delete;

      private:
        ViewContext& c_;
    };
    bool Syncing() const { return syncDepth_ > 0; }

    // True while a command runs (it may be waiting in a modal dialog): the user's gestures wait
    // for it, one command at a time.
    bool CommandRunning() const { return commandDepth_ > 0; }
    // Whether a widget may pass a gesture on now.
    bool AcceptsGestures() const {
        return !Syncing() && !CommandRunning() && !closing_ && !session_.Ended();
    }
    // The windows are being taken down: what their widgets see now is no gesture of the user.
    void Close() { closing_ = true; }
    bool Closing() const { return closing_; }

    // Performs a gesture of the user when the widgets accept one. Returns false when it was not
    // run or the program has ended.
    bool Gesture(const UserGesture& gesture);
    // Runs an action of the window's own menus as a command; one that a recording replays
    // (Save Plot As) tells the recorder itself.
    bool Gesture(const std::function<bool()>& action);
    // Runs a program entry (the start-up) as a command.
    bool Program(const std::function<void()>& entry);

    // Which control a widget shows, so that a focus change can tell the program's boxes from
    // anything else.
    void Register(QWidget* widget, ControlView* view) { views_.insert(widget, view); }
    void Unregister(QWidget* widget) { views_.remove(widget); }
    ControlView* ViewOf(const QWidget* widget) const {
        return views_.value(const_cast<QWidget*>(widget), nullptr);
    }

  private:
    class CommandScope;

    Session& session_;
    SessionRecorder* recorder_ = nullptr;
    int syncDepth_ = 0;
    int commandDepth_ = 0;
    bool closing_ = false;
    QHash<QWidget*, ControlView*> views_;
};

}  // namespace orivane
