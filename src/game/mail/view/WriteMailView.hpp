/// The write-mail window: receiver, subject, text and one stack of bag items, sent for 50 copper.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomComboBox;
class CustomTextInput;
class CustomUIScrollBar;
class MailItem;
struct IconContainerEvent;
struct OutgoingMail;

class WriteMailView : public PopContainer {
public:
    static constexpr int kPostage = 50;

    WriteMailView();

    /// Shows it when hidden; hides and empties it when shown.
    void openWindow();
    void setIsPop(bool shown) override;
    /// Opens it again with the receiver, subject, text and copper of a letter the server refused, so that
    /// nothing the player wrote is lost; the item, if any, stays in the bag to be put in again.
    void reopenWith(const OutgoingMail& letter);

    Ref<CustomTextInput> txtReceiver;
    Ref<CustomTextInput> txtTitle;

    /// What the mail carries: the item and its count, 0 and 0 for nothing.
    int attachedItem() const { return itemId_; }
    int attachedCount() const { return number_; }

private:
    void placeSideTabs();
    void fillFriends();
    void chooseFriend();
    void onPutIn(const IconContainerEvent& event);
    void dropAttachment();
    void setAttachedCount(int count);
    void sendMail();
    void empty();

    Ref<CustomComboBox> friends_;
    Ref<CustomUIScrollBar> text_;
    Ref<CustomTextInput> copper_;
    Ref<MailItem> slot_;
    int itemId_ = 0;
    int number_ = 0;
};

} // namespace korivan
