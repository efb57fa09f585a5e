/// The reading pane beside the mailbox: one mail with its sender, subject, text, money and attachment, and
/// the buttons that take, answer and delete it.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomTextfield;
class CustomUIScrollBar;
class MailPicItem;
class MailVo;
struct TextEvent;

class MDetailContainer : public Sprite {
public:
    static constexpr double kWidth = 400;
    static constexpr double kHeight = 430;

    MDetailContainer();

    /// The very record of the page, which the pane changes once its attachment has been taken.
    void setProperty(const Ref<MailVo>& mail);
    void clear();
    const Ref<MailVo>& mail() const { return mail_; }

private:
    void takeAttachment();
    void reply();
    void deleteMail();
    void afterGetItemHandler(int id);
    void followLink(const TextEvent& event);

    Ref<MailVo> mail_;
    std::string linkAddress_;
    Ref<CustomTextfield> sender_;
    Ref<CustomTextfield> title_;
    Ref<CustomUIScrollBar> content_;
    Ref<CustomTextfield> gold_;
    Ref<CustomTextfield> copper_;
    Ref<MailPicItem> slot_;
};

} // namespace korivan
