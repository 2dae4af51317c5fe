#include "ui/ViewContext.h"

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

bool ViewContext::Gesture(const std::function<bool()>& gesture) {
    if (!AcceptsGestures()) return false;
    CommandScope scope(*this);
    return gesture();
}

bool ViewContext::Program(const std::function<void()>& entry) {
    if (session_.Ended()) return false;
    CommandScope scope(*this);
    return RunEvent(session_, entry);
}

}  // namespace orivane
