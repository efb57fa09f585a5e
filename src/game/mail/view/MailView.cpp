/*
 * Runs the mailbox window. The tabs and the pager set tab_ and page_ and then call askForPage,
 * which raises MAIL_GET_PAGE; the answer arrives when MailModel raises UPDATE_MAIL, and onPage
 * refills the rows and the page text. So page_ runs ahead of what is shown until the answer comes,
 * while totalPages_ is worked out from the model's totalNum. Choosing a row fills the reading pane
 * at the right, and ticks are kept in the mail records as well as in the boxes.
 */
#include "game/mail/view/MailView.hpp"

#include "core/GameDispatcher.hpp"
#include "display/events.hpp"
#include "game/mail/MailModel.hpp"
#include "game/mail/events.hpp"
#include "game/mail/view/MDetailContainer.hpp"
#include "game/mail/view/MList.hpp"
#include "game/mail/view/MListElement.hpp"
#include "net/send.hpp"
#include "ui/messages/Message.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/PopManage.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kWidth = 400;
constexpr double kHeight = 430;
constexpr int kSideStyle = 25;
constexpr Rect kSideButton{10, 14, 60, 57};
constexpr double kSideGap = 65;
constexpr Point kTabs{80, 6};
/// Five tabs end clear of the close button.
constexpr double kTabWidth = 55;
constexpr Point kListAt{82, 52};
constexpr double kRowWidth = 308;
constexpr double kRowHeight = 50;
constexpr double kRowGap = 4;
constexpr double kPagerY = 278;

constexpr const char* kTabLabels[] = {"全部", "系统", "私人", "已读", "未读"};

} // namespace

MailView::MailView() {
    setName("mailWindow");
    setSize(kWidth, kHeight);
    setImageTitle("title_name_xinjian");
    placeSideTabs();
    tabs_ = place<CustomTabBar>(*this, kTabs.x, kTabs.y, 0, 2, 0, false);
    std::vector<TabEntry> entries;
    for (const char* label : kTabLabels) {
        entries.push_back({label, kTabWidth});
    }
    tabs_->setTab(entries);
    tabs_->setName("mailTabs");
    tabs_->addEventListener(CustomTabBar::TAB_CHANGE, this, &MailView::changeTab);
    placeSymbol(*this, "m_view_bg", kListAt.x - 2, kListAt.y - 2);
    // The list gets as many rows as a page has mails. Four rows of 50 with gaps of 4 take 212, so
    // the list ends at 264, above the pager at 278.
    list_ = place<MList>(*this, kListAt.x, kListAt.y, kPageSize, kRowWidth, kRowHeight, kRowGap);
    list_->addEventListener(MList::MLIST_ITEM_CLICK, this, &MailView::showSelected);
    placePager();
    addButton(*this, "全选", {.x = 90, .y = 320, .width = 90, .name = "tickAll"}, {this, &MailView::tickAll});
    addButton(*this, "删除", {.x = 190, .y = 320, .width = 90, .name = "deleteTicked"},
              {this, &MailView::deleteTicked});
    addButton(*this, "删除已读", {.x = 290, .y = 320, .width = 96, .name = "deleteRead"},
              {this, [] { send(19008); }});
    detailContainer = place<MDetailContainer>(*this, kWidth, 0);
    MailModel::getInstance().addEventListener(MailModel::UPDATE_MAIL, this, &MailView::onPage);
    GameDispatcher::getInstance().addWeakEventListener(EventName::MAIL_AFTER_GET_ITEM, this,
                                                       &MailView::afterGetItem);
    addEventListener(CLOSE_CONTAINER, this, [this] { detailContainer->clear(); });
    addEventListener(OPEN_CONTAINER, this, [this] {
        // tab_ already holds this index, so if setting it raises TAB_CHANGE, changeTab drops the
        // event and opening the window asks for one page, not two.
        tabs_->setIndex(tab_);
        requestLoadDatas();
    });
}

void MailView::placeSideTabs() {
    placeSymbol(*this, "role_title_bg", 6, 6);
    const char* pictures[] = {"btn_name_shoujian", "btn_name_fajian"};
    for (int side = 0; side < 2; ++side) {
        const auto button =
            place<CustomButton>(*this, kSideButton.x, kSideButton.y + kSideGap * side, kSideStyle,
                                pictures[side], kSideButton.width, kSideButton.height);
        button->setName(side == 0 ? "inboxTab" : "writeTab");
        button->setLabel("");
        button->setSelected("Button_OverSkin250", side == 0);
        // The inbox button stands for this window and needs no listener. The other one closes the
        // mailbox first and then opens the writing window with an empty draft.
        if (side == 1) {
            button->addEventListener(MouseEvent::MOUSE_DOWN, this, [this] {
                setIsPop(false);
                GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_WRITEMAIL, MailDraft{});
            });
        }
    }
}

void MailView::placePager() {
    const char* buttons[] = {"btn_pageFirst", "btn_pagePrev", "btn_pageNext", "btn_pageLast"};
    const double xs[] = {110, 150, 300, 340};
    for (int index = 0; index < 4; ++index) {
        const auto button = placeSymbol(*this, buttons[index], xs[index], kPagerY);
        button->setName(buttons[index]);
        // A press at either end is dropped without a request: on page 1 the first two buttons do
        // nothing, and on the last page, or while totalPages_ is still 0, the last two do nothing.
        onTap(button, {this, [this, index] {
                           switch (index) {
                           case 0:
                               if (page_ > 1) {
                                   turnTo(1);
                               }
                               break;
                           case 1:
                               if (page_ > 1) {
                                   turnTo(page_ - 1);
                               }
                               break;
                           case 2:
                               if (page_ < totalPages_) {
                                   turnTo(page_ + 1);
                               }
                               break;
                           default:
                               if (page_ < totalPages_) {
                                   turnTo(totalPages_);
                               }
                               break;
                           }
                       }});
    }
    pageText_ =
        addLabel(*this, "1/1",
                 {.x = 190, .y = kPagerY + 4, .width = 100, .align = TextAlign::Center, .name = "pageText"});
}

void MailView::openWindow() {
    setIsPop(!isPop());
}

void MailView::setIsPop(bool shown) {
    // Other containers are removed before this one opens. An already open window skips this, so it
    // is neither removed nor centred again.
    if (shown && !isPop()) {
        PopManage::getInstance().removeAllContainer();
        PopContainer::setIsPop(true);
        setCenter();
        return;
    }
    PopContainer::setIsPop(shown);
}

void MailView::requestLoadDatas() {
    page_ = 1;
    askForPage();
}

void MailView::deleteAndReLoad() {
    detailContainer->clear();
    selectAll_ = false;
    // The model's totalNum must already be the count after the delete, as nothing is subtracted
    // here. On page 3 with 9 mails, deleting one leaves 8, which is two pages, so page_ falls to
    // 2.
    totalPages_ = pagesFor(MailModel::getInstance().totalNum);
    if (totalPages_ <= 1) {
        page_ = 1;
    } else if (page_ > totalPages_) {
        page_ = totalPages_;
    }
    askForPage();
}

void MailView::deleteReadedAndReLoad() {
    detailContainer->clear();
    selectAll_ = false;
    // The first page exists whatever is left, so the page count is not needed here; onPage renews
    // it when the answer comes.
    page_ = 1;
    askForPage();
}

void MailView::changeTab(int index) {
    if (index == tab_) {
        return;
    }
    tab_ = index;
    // Each filter has its own number of pages, so the old page number means nothing under the new
    // tab. Both fields must be set before askForPage, which reads them.
    page_ = 1;
    askForPage();
}

void MailView::askForPage() {
    GameDispatcher::getInstance().dispatchEvent(EventName::MAIL_GET_PAGE, {.type = tab_, .page = page_});
}

void MailView::onPage() {
    const MailModel& model = MailModel::getInstance();
    totalPages_ = pagesFor(model.totalNum);
    list_->setDataProvider(model.mailList());
    // An empty box reads "1/1" although totalPages_ stays 0.
    pageText_->setText(std::to_string(page_) + "/" + std::to_string(std::max(totalPages_, 1)));
}

void MailView::showSelected() {
    if (const Ref<MListElement>& row = list_->selectedElement()) {
        detailContainer->setProperty(row->vo());
    }
}

void MailView::turnTo(int page) {
    page_ = page;
    askForPage();
}

// The button flips its own flag and does not look at single ticks: after one mail is ticked by
// hand, the first press still ticks them all. The flag returns to false after a delete.
void MailView::tickAll() {
    selectAll_ = !selectAll_;
    for (const Ref<MListElement>& row : list_->elements()) {
        // Rows without a parent or a mail are passed over. The record is written along with the
        // box, because setProperty sets the box from the record whenever a row is filled.
        if (row->parent() && row->vo()) {
            row->checkBox()->setSelected(selectAll_);
            row->vo()->del = selectAll_;
        }
    }
}

void MailView::deleteTicked() {
    const std::vector<Ref<MailVo>> ticked = MailModel::getInstance().delMailList();
    // One mail with an attachment stops the whole batch, and nothing is deleted. An empty
    // selection passes this test and is caught by the next one.
    if (std::ranges::any_of(ticked, [](const Ref<MailVo>& mail) { return mail->hasAttachment(); })) {
        Message::show("所选邮件中包含有附件的邮件，请收取后再删除！");
        return;
    }
    if (ticked.empty()) {
        Message::show("请选择要删除的邮件！");
        return;
    }
    // The ids are copied into the callback, so the answer applies to the mails ticked now even if
    // the page is refilled while the question stands.
    std::vector<int> ids;
    for (const Ref<MailVo>& mail : ticked) {
        ids.push_back(mail->id);
    }
    Alert::show("是否删除所选邮件？", "删除邮件", Alert::kYesNo,
                {this, [ids] { GameDispatcher::getInstance().dispatchEvent(EventName::MAIL_DELETE, ids); }});
}

void MailView::afterGetItem(int id) {
    for (const Ref<MListElement>& row : list_->elements()) {
        if (row->parent() && row->vo() && row->vo()->id == id) {
            // vo() returns a reference to the row's own field, which setProperty assigns; a Ref of
            // its own keeps the record steady throughout. A mail that is not on the shown page
            // leaves the rows as they are.
            const Ref<MailVo> mail = row->vo();
            row->resetMail();
            row->setProperty(mail);
            return;
        }
    }
}

// Rounds up, and takes a negative total as 0. With four a page, 9 mails give 12 / 4 = 3 pages, 8
// give 11 / 4 = 2, and 0 gives 3 / 4 = 0.
int MailView::pagesFor(int total) {
    return (std::max(total, 0) + kPageSize - 1) / kPageSize;
}

} // namespace korivan
