/// Events of the novice guidance.
#pragma once

#include "base/Event.hpp"

#include <string>

namespace korivan {

struct FreeGuide {
    int step = 0;
    int id = 0;
};

namespace EventName {
inline constexpr Event<FreeGuide> FREE_GUIDE{"free_guide"};
/// The index of the guide target that a window has just made.
inline constexpr Event<int> GUIDE_SHOW{"gudie_show"};
inline constexpr Event<> HIDE_STAGE_GUIDE{"hide_stage_guide"};
/// The quest's id.
inline constexpr Event<int> TASK_GUIDER_INFO{"task_guider_info"};
/// The operation guide's text to open. The empty name is an ordinary one.
inline constexpr Event<int> TASK_GUIDER_FOR_HANG{""};
inline constexpr Event<> TASK_LOCK_GUIDER_LEVEL{"task_lock_guider_level"};
/// The rank of the preview claimed.
inline constexpr Event<int> TASK_LOCK_GUIDER_SEND_LEVEL_DONE{"task_lock_guider_send_level_done"};
/// The gift's level.
inline constexpr Event<int> NEWER_GIFT_REQUEST_SEND{"newer_gift_request_send"};
inline constexpr Event<> SHOW_GROW_KNOWLEDGE{"show_grow_knowledge"};
/// The handbook link tapped.
inline constexpr Event<std::string> GROWUP_TEXTEVENT_CHANGE{"growUp_textEvent_change"};
/// Raised by a guide view on itself.
inline constexpr Event<> NOVICE_GUIDE_CREATE_COMPLETE{"novice_guide_create_complete"};
/// Raised by a guide view on itself.
inline constexpr Event<> TASK_GUIDE_CREATE_COMPLETE{"task_guide_create_complete"};
} // namespace EventName

} // namespace korivan
