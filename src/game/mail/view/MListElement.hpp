/// One row of the mailbox: tick box, kind, read state, subject, time and attachment.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomCheckBox;
class CustomTextfield;
class MailPicItem;
class MailVo;

class MListElement : public Sprite {
public:
    static constexpr Event<> SELECT{"mlistElementSelect"};

    MListElement(double width, double height);

    /// Shows the very record of the page.
    void setProperty(const Ref<MailVo>& mail);
    /// Takes the attachment off the mail and the row.
    void resetMail();
    void forget();
    bool selected() const { return selected_; }
    void setSelected(bool selected);
    const Ref<MailVo>& vo() const { return vo_; }
    const Ref<CustomCheckBox>& checkBox() const { return checkBox_; }

private:
    void onTick();
    void onPress(const MouseEvent& event);
    void takeAttachment();
    void showLook();

    double width_;
    double height_;
    Ref<MailVo> vo_;
    bool selected_ = false;
    bool hovered_ = false;
    Ref<DisplayObject> overLook_;
    Ref<DisplayObject> selectedLook_;
    Ref<CustomCheckBox> checkBox_;
    Ref<CustomTextfield> kind_;
    Ref<Sprite> readState_;
    Ref<CustomTextfield> title_;
    Ref<CustomTextfield> time_;
    Ref<MailPicItem> slot_;
};

} // namespace korivan
