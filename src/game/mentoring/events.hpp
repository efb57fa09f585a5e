/// Bus events of masters and apprentices.
#pragma once

#include "base/Event.hpp"

#include <string>

namespace korivan {

// Becomes request 27003, where a result of 1 accepts the master's invitation and 0 refuses it.
struct ApprenticeAnswer {
    int id = 0;
    int result = 0;
};

// Becomes request 27022. The id is that of an apprentice or applicant, although the event's name
// speaks of a master.
struct ApprenticeEviction {
    int id = 0;
    // More than a yes or no: 0 and 1 expel without or with the book, and 2 turns an application
    // away.
    int book = 0;
};

namespace EventName {
inline constexpr Event<> SHOW_UI_MENTORING{"showUIMentoring"};
inline constexpr Event<> SHOW_UI_POTENTIAL_VIEW{"showUIPotentialView"};
/// This and the next two carry the other player's id.
inline constexpr Event<int> MENTORING_ADD_MASTER{"mentoring_add_master"};
inline constexpr Event<int> MENTORING_ACCEPT_ADD_MASTER{"mentoring_accept_add_master"};
inline constexpr Event<int> MENTORING_ADD_PRENTICE{"mentoring_add_prentice"};
inline constexpr Event<ApprenticeAnswer> MENTORING_AGREE_ADD_PRENTICE{"mentoring_agree_add_prentice"};
inline constexpr Event<> MENTORING_ASK_MY_MASTER_INFO{"mentoring_ask_my_master_info"};
inline constexpr Event<> MENTORING_ASK_MYSELF_INFO{"mentoring_ask_myself_info"};
inline constexpr Event<> MENTORING_LOAD_MASTER_LIST{"mentoring_load_master_list"};
// One reply brings apprentices and applicants together; their state text tells them apart.
inline constexpr Event<> MENTORING_LOAD_PRENTICE_LIST{"mentoring_load_prentice_list"};
/// The page.
inline constexpr Event<int> MENTORING_LOAD_POTENTIAL_LIST{"mentoring_load_potential_list"};
inline constexpr Event<> MENTORING_REPROT_GRADE{"mentoring_report_grade"};
/// Whether a parting book is used.
inline constexpr Event<int> MENTORING_QUIT_MASTER{"mentoring_quit_master"};
inline constexpr Event<ApprenticeEviction> MENTORING_EVICT_MASTER{"mentoring_evict_master"};
// Puts the player on the masters board; the next event takes the player off it.
inline constexpr Event<> MENTORING_REGISTER_TOP{"mentoring_register_top"};
inline constexpr Event<> MENTORING_CANCEL_TOP{"mentoring_cancel_top"};
// The name to look for on the masters board.
inline constexpr Event<std::string> MENTORING_SEARCH_MASTER{"mentoring_search_master"};
inline constexpr Event<> MENTORING_GRADUATE{"mentoring_graduate"};
} // namespace EventName

} // namespace korivan
