/// Bus events of the mail.
#pragma once

#include "base/Event.hpp"

#include <string>
#include <vector>

namespace korivan {

struct MailDraft {
    std::string sender{};
    std::string title{};
};

struct MailFeedback {
    int type = 0;
    std::string title{};
    std::string content{};
};

struct MailPage {
    int type = 0;
    int page = 0;
};

struct OutgoingMail {
    std::string name{};
    std::string title{};
    std::string content{};
    int itemId = 0;
    int itemNum = 0;
    int copperNum = 0;
};

namespace EventName {
inline constexpr Event<> SHOW_UI_EMAIL{"showUIEmail"};
inline constexpr Event<> SHOW_UI_MAILGM{"show_ui_mailgm"};
/// The sender is the player to write to.
inline constexpr Event<MailDraft> SHOW_UI_WRITEMAIL{"show_ui_writemail"};
/// The largest count.
inline constexpr Event<int> SHOW_UI_MAIL_ITEMNUM{"show_ui_mail_itemnum"};
inline constexpr Event<MailFeedback> MAIL_TO_GM{"mail_to_gm"};
inline constexpr Event<MailPage> MAIL_GET_PAGE{"mail_get_page"};
/// The mail's id.
inline constexpr Event<int> MAIL_GET_SINGLE{"mail_get_single"};
/// The mail's id.
inline constexpr Event<int> MAIL_GET_ITEM{"mail_get_item"};
/// The mail's id.
inline constexpr Event<int> MAIL_AFTER_GET_ITEM{"mail_after_get_item"};
/// The mails' ids.
inline constexpr Event<std::vector<int>> MAIL_DELETE{"MAIL_BATCH_DELETE"};
inline constexpr Event<OutgoingMail> MAIL_WRITE{"mail_write"};
inline constexpr Event<> MAIL_WRITE_CANCELITEM{"mail_write_cancelItem"};
inline constexpr Event<int> MAIL_SET_ITEMNUM{"mail_set_itemnum"};
} // namespace EventName

} // namespace korivan
