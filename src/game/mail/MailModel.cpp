/*
 * Replaces the stored page with a fresh list built from the wire entries, sorts it and only then
 * announces it, so a listener of UPDATE_MAIL reads the finished order.
 */
#include "game/mail/MailModel.hpp"

#include "game/mail/records.hpp"

#include <algorithm>

namespace korivan {

void MailModel::setMailList(const std::vector<SCMDMail>& page) {
    mailList_.clear();
    for (const SCMDMail& entry : page) {
        // New records each time: del starts false again, and a mark or change made on the previous
        // page is not carried over.
        const auto mail = make<MailVo>();
        mail->id = entry.a_id;
        mail->type = entry.b_type;
        mail->status = entry.c_status;
        mail->timeStamp = entry.d_timeStamp;
        mail->sender = entry.e_sender;
        mail->title = entry.f_title;
        mail->content = entry.g_content;
        mail->goodsId = entry.h_goodsId;
        mail->goodsTypeId = entry.i_goodsTypeId;
        mail->goodsNum = entry.j_goodsNum;
        mail->goldNum = entry.k_goldNum;
        mail->copperNum = entry.l_copperNum;
        mailList_.push_back(mail);
    }
    // Unread is 2 and read is 1, so the higher status leads; mails equal in status and time keep
    // the order of the page.
    std::ranges::stable_sort(mailList_, [](const Ref<MailVo>& a, const Ref<MailVo>& b) {
        return a->status != b->status ? a->status > b->status : a->timeStamp > b->timeStamp;
    });
    dispatchEvent(UPDATE_MAIL);
}

std::vector<Ref<MailVo>> MailModel::delMailList() const {
    std::vector<Ref<MailVo>> marked;
    std::ranges::copy_if(mailList_, std::back_inserter(marked),
                         [](const Ref<MailVo>& mail) { return mail->del; });
    return marked;
}

} // namespace korivan
