/// The attachment slot of a mailbox row and of the reading pane: one icon for what a mail carries, whose
/// item tooltip is asked for while the pointer is over it.
#pragma once

#include "base/EventDispatcher.hpp"
#include "ui/icons/SingleIconSlot.hpp"

namespace korivan {

class MailVo;
struct SCMD15000;

class MailPicItem : public SingleIconSlot {
public:
    static constexpr double kSize = 40;
    static constexpr char kLoadingTips[] = "资料加载中......";

    explicit MailPicItem(std::string name);

    /// The item if there is one, else the ingots, else the copper, else nothing.
    void showAttachment(const Ref<MailVo>& mail);
    /// Empties the slot and forgets the mail.
    void forget();
    const Ref<MailVo>& mail() const { return mail_; }
    void dispose() override;

private:
    void loadTips();
    void stopLoading();
    void onDetail(const SCMD15000& reply);

    Ref<MailVo> mail_;
    ListenerHandle tipListener_;
};

} // namespace korivan
