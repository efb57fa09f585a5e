/// The page of the mailbox last received, with the mail count that came with it.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"
#include "game/mail/MailVo.hpp"

#include <vector>

namespace korivan {

struct SCMDMail;

class MailModel : public EventDispatcher, public Single<MailModel> {
public:
    /// A page has been stored.
    static constexpr Event<> UPDATE_MAIL{"update_mail"};
    /// A mailbox holds no more.
    static constexpr int kFull = 50;

    /// Unread before read, newest first within each.
    const std::vector<Ref<MailVo>>& mailList() const { return mailList_; }
    void setMailList(const std::vector<SCMDMail>& page);
    /// The mails of the page chosen for deletion, in list order.
    std::vector<Ref<MailVo>> delMailList() const;

    int totalNum = 0;
    int currentPage = 0;
    /// How many mails the last delete request named.
    int deleteNum = 0;

private:
    std::vector<Ref<MailVo>> mailList_;
};

} // namespace korivan
