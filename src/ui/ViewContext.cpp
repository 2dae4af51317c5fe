/*
 * Lets the user's commands into the session one at a time: a CommandScope keeps commandDepth_
 * raised while one runs, so that AcceptsGestures turns away gestures arriving meanwhile, and
 * lowers it even when an exception leaves the call.
 */
#include "ui/ViewContext.h"

#include "script/SessionRecorder.h"

namespace orivane {

class ViewContext::CommandScope {
  public:
    explicit CommandScope(ViewContext& c) : c_(c) { ++c_.commandDepth_; }
    ~CommandScope() { --c_.commandDepth_; }
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

  private:
    ViewContext& c_;
};

bool ViewContext::Gesture(const UserGesture& gesture) {
    if (!AcceptsGestures()) return false;
    CommandScope scope(*this);
    return recorder_ != nullptr ? recorder_->Perform(session_, gesture)
                                : Perform(session_, gesture);
}

bool ViewContext::Gesture(const std::function<bool()>& action) {
    if (!AcceptsGestures()) return false;
    CommandScope scope(*this);
    return action();
}

// Syncing, closing or a running command does not hold the entry back; only an ended session does.
bool ViewContext::Program(const std::function<void()>& entry) {
    if (session_.Ended()) return false;
    CommandScope scope(*this);
    if (recorder_ != nullptr) recorder_->BeginStartup();
    const bool running = RunEvent(session_, entry);
    if (recorder_ != nullptr && running && !session_.Ended()) recorder_->EndStartup();
    return running;
}

}  // namespace orivane
