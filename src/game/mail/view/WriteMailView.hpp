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
    /// Opens it again with the receiver, subject, text, copper and item of a letter the server refused, so
    /// that nothing the player wrote or put in is lost. An item no longer in the bag is left out.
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
    void putBack(int id, int count);
    void sendMail();
    void empty();

    Ref<CustomComboBox> friends_;
    Ref<CustomUIScrollBar> text_;
    Ref<CustomTextInput> copper_;
    Ref<MailItem> slot_;
    int itemId_ = 0;
    int number_ = 0;
    /// While a refused letter's item is put back, with its count already chosen.
    bool puttingBack_ = false;
};

} // namespace korivan
