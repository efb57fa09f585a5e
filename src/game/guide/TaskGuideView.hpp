/// Loads the level tips from the application's own files. It has nothing on the screen.
#pragma once

#include "base/EventDispatcher.hpp"

namespace korivan {

struct HttpResponse;

/// Raises `EventName::TASK_GUIDE_CREATE_COMPLETE` on itself once the tips are in the model. A file that is
/// missing or unreadable leaves the run without tips.
class TaskGuideView : public EventDispatcher {
public:
    TaskGuideView();

private:
    void onLoaded(const HttpResponse& response);
};

} // namespace korivan
