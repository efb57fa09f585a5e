/*
 * Stands between the mail windows and the server: events from the windows become commands, and the
 * replies update MailModel and refresh the windows. init registers both sides, so nothing reacts
 * before it has run. Two values bridge the time between a command and its reply: unsent_ keeps the
 * letter for the case that it is refused, and the model's deleteNum keeps how many mails were to
 * go. The windows and the new mail marks are made on first use and then kept.
 */
#include "game/mail/MailController.hpp"

#include "core/CodeText.hpp"
#include "core/ConfigManager.hpp"
#include "display/Stage.hpp"
#include "display/art/format.hpp"
#include "display/text/TextField.hpp"
#include "game/bag/events.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/crossserver/crossServerShield.hpp"
#include "game/mail/MailModel.hpp"
#include "game/mail/events.hpp"
#include "game/mail/records.hpp"
#include "game/mail/view/MDetailContainer.hpp"
#include "game/mail/view/MItemNumView.hpp"
#include "game/mail/view/MailGMView.hpp"
#include "game/mail/view/MailView.hpp"
#include "game/mail/view/WriteMailView.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "platform/Desktop.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "resources/DelayloadedManager.hpp"
#include "resources/SourceCache.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/events.hpp"
#include "ui/messages/systemMessage.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/windows/Alert.hpp"

#include <algorithm>
#include <utility>

namespace korivan {
namespace {

constexpr char kMailPackage[] = "assets/ui/mail";
constexpr char kFeedbackSite[] = "tw_gm";
constexpr char kMailButton[] = "UI_mailBtn";
constexpr double kCountWidth = 40;
constexpr double kCountSize = 16;
constexpr int kRingDelay = 80;
/// The ring stands this far from the screen's top right corner.
constexpr Point kRingFromCorner{150, 10};

constexpr CodeText kSendResults[] = {
    {0, "发送失败"},
    {1, "信件发送成功"},
    {2, "标题不合法"},
    {3, "内容不合法"},
    {4, "发送多人时带附件"},
    {5, "无合法收件人"},
    {6, "部分发送失败"},
    {7, "发送信件需要50铜"},
    {8, "物品数量不足"},
    {9, "物品不存在"},
    {10, "物品不在背包"},
    {11, "该物品不能发送"},
    {12, "对方信件已满，无法接收！"},
    {13, "发信间隔不能小于5秒"},
    {14, "发送失败，Korivan大会不能发送邮件"},
};

// Code 1 is missing because onTaken deals with success before it looks here.
constexpr CodeText kTakeResults[] = {
    {0, "附件领取失败"},
    {2, "背包已满"},
    {3, "附件不存在"},
    {4, "物品不存在"},
};

constexpr int kDone = 1;
constexpr int kSentToSome = 6;

std::string ringUrl() {
    return artPackageUrl(ConfigManager::getInstance().root + "assets/mapAssets/effect/quanquan");
}

} // namespace

MailController::MailController() : model_(MailModel::getInstance()) {}

MailController::~MailController() = default;

void MailController::init() {
    listenToReplies();
    listenToWindows();
}

void MailController::listenToReplies() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(19001, this, &MailController::onSent);
    socket.addCmdListener(19003, this, &MailController::onDeleted);
    socket.addCmdListener(19004, this, &MailController::onPage);
    socket.addCmdListener(19005, this, &MailController::onNewMail);
    socket.addCmdListener(19006, this, &MailController::onTaken);
    // This reply is taken and dropped; nothing here depends on it.
    socket.addCmdListener(19007, this, [](const SCMD19007*) {});
    socket.addCmdListener(19008, this, &MailController::onReadDeleted);
    socket.addCmdListener(19010, this, &MailController::onFeedback);
}

void MailController::listenToWindows() {
    dispatcher.addEventListener(EventName::SHOW_UI_EMAIL, this, &MailController::openMailbox);
    dispatcher.addEventListener(EventName::SHOW_UI_WRITEMAIL, this, &MailController::openWriteMail);
    dispatcher.addEventListener(EventName::SHOW_UI_MAILGM, this, &MailController::openFeedback);
    dispatcher.addEventListener(EventName::SHOW_UI_MAIL_ITEMNUM, this, &MailController::openItemNum);
    // The answer comes back under the same command number and ends in onPage.
    dispatcher.addEventListener(EventName::MAIL_GET_PAGE, this, [](const MailPage& page) {
        send(19004, CCMD19004{.a_type = page.type, .b_page = page.page});
    });
    dispatcher.addEventListener(EventName::MAIL_GET_SINGLE, this,
                                [](int id) { send(19002, CCMD19002{.a_id = id}); });
    dispatcher.addEventListener(EventName::MAIL_DELETE, this, &MailController::deleteMails);
    dispatcher.addEventListener(EventName::MAIL_GET_ITEM, this,
                                [](int id) { send(19006, CCMD19006{.a_id = id}); });
    dispatcher.addEventListener(EventName::MAIL_WRITE, this, &MailController::writeMail);
    dispatcher.addEventListener(EventName::MAIL_TO_GM, this, [](const MailFeedback& letter) {
        send(19010, CCMD19010{.a_type = letter.type, .b_title = letter.title, .c_content = letter.content});
    });
    // The marks hold computed positions, so a new screen size would leave them in the wrong place.
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this, &MailController::placeMarks);
}

// Makes the window if there is none yet, so even a reply handler that calls this can create it.
// Code that must not do so tests mailView_ itself, as onNewMail does.
const Ref<MailView>& MailController::mailView() {
    return madeOnce(mailView_);
}

void MailController::openMailbox() {
    if (refusedByCrossServerShield()) {
        return;
    }
    DelayloadedManager& packages = DelayloadedManager::getInstance();
    if (!packages.has(kMailPackage)) {
        // This method is its own callback: once the package is there it runs from the top again,
        // and the shield is asked a second time because its answer may have changed during the
        // load.
        packages.initComponent(kMailPackage, {this, &MailController::openMailbox}, true);
        return;
    }
    mailView()->openWindow();
}

// The draft's sender goes into the receiver field, which makes the letter an answer to that
// sender. The content field is not set here.
void MailController::openWriteMail(const MailDraft& draft) {
    if (ServerGymkManager::getInstance().shielded()) {
        return;
    }
    madeOnce(writeMailView_);
    writeMailView_->txtReceiver->setText(draft.sender);
    writeMailView_->txtTitle->setText(draft.title);
    writeMailView_->openWindow();
}

// A configured site replaces the built-in window. A missing entry and an empty one both lead to
// the window.
void MailController::openFeedback() {
    const std::optional<std::string> site = ConfigManager::getInstance().website(kFeedbackSite);
    if (site && !site->empty()) {
        Instances::require<Browser>().open(*site);
        return;
    }
    madeOnce(mailGM_)->openWindow();
}

void MailController::openItemNum(int most) {
    if (!itemNumView_) {
        itemNumView_ = make<MItemNumView>();
    }
    itemNumView_->setMaxNum(most);
    itemNumView_->openWindow();
}

// The letter has to be stored before the command goes out, because onSent takes it from there. The
// copy keeps the item number as it was entered; only the command is capped at kMostItems.
void MailController::writeMail(const OutgoingMail& mail) {
    unsent_ = mail;
    send(19001, CCMD19001{.a_receiver = mail.name,
                          .b_title = mail.title,
                          .c_content = mail.content,
                          .d_itemId = mail.itemId,
                          .e_itemNum = std::min(mail.itemNum, CCMD19001::kMostItems),
                          .f_copperNum = mail.copperNum});
}

void MailController::deleteMails(const std::vector<int>& ids) {
    // onDeleted lowers the total by this count, so it must be set for each request.
    model_.deleteNum = static_cast<int>(ids.size());
    send(19003, CCMD19003{.a_idList = ids});
}

void MailController::onSent(const SCMD19001& reply) {
    toastResult(kSendResults, reply.a_result);
    // Taking the letter out also empties unsent_, so a later reply cannot bring an old letter
    // back. A refusal such as 7, too little copper, reopens the window with everything the player
    // wrote.
    std::optional<OutgoingMail> letter = std::exchange(unsent_, std::nullopt);
    // Sent, or sent to some of its receivers: a second send would reach those twice.
    if (reply.a_result == kDone || reply.a_result == kSentToSome || !letter || !writeMailView_) {
        return;
    }
    writeMailView_->reopenWith(*letter);
}

void MailController::onDeleted(const SCMD19003& reply) {
    if (reply.a_result != kDone) {
        Alert::show("删除邮件失败");
        return;
    }
    // With 12 mails and 5 deleted the total becomes 7. The floor of 0 keeps it valid if the total
    // was out of date.
    model_.totalNum = std::max(0, model_.totalNum - model_.deleteNum);
    mailView()->deleteAndReLoad();
}

// A full mailbox caps the total at kFull and leaves the new mail marks standing. Any smaller total
// takes them down, and a negative one counts as 0.
void MailController::onPage(const SCMD19004& reply) {
    if (reply.b_totalNum >= MailModel::kFull) {
        model_.totalNum = MailModel::kFull;
    } else {
        model_.totalNum = std::max<int>(0, reply.b_totalNum);
        removeMarks();
    }
    model_.currentPage = reply.c_currentPage;
    model_.setMailList(reply.d_mailList);
    // Without this the detail pane would go on showing a mail that is no longer listed.
    if (model_.mailList().empty()) {
        mailView()->detailContainer->clear();
    }
}

void MailController::onNewMail(const SCMD19005& reply) {
    if (reply.a_result != kDone) {
        return;
    }
    // This call makes the field if needed, which is why the lines below can use mailNum_ directly.
    mailNum()->setText(std::to_string(reply.b_num));
    const Ref<Sprite> layer = LayerManager::uiLayer();
    if (layer && !mailNum_->parent()) {
        layer->addChild(mailNum_);
    }
    // Comes after the field has been added, since placeMarks skips a number without a parent. If
    // there is no layer yet, the number is merely kept with its new text.
    placeMarks();
    if (mailView_ && mailView_->isPop()) {
        mailView_->requestLoadDatas();
    }
}

void MailController::onTaken(const SCMD19006& reply) {
    if (reply.a_result != kDone) {
        Alert::show(textOfCode(kTakeResults, reply.a_result));
        return;
    }
    // The event carries the mail's id, so a listener can tell which mail has lost its attachment.
    // PACK_REFRESH follows because the items are now in the bag.
    dispatcher.dispatchEvent(EventName::MAIL_AFTER_GET_ITEM, static_cast<int>(reply.b_id));
    raiseSystemMessage("附件提取成功！");
    dispatcher.dispatchEvent(EventName::PACK_REFRESH);
}

void MailController::onReadDeleted(const SCMD19008& reply) {
    if (reply.a_result == kDone) {
        mailView()->deleteReadedAndReLoad();
    }
}

void MailController::onFeedback(const SCMD19010& reply) {
    // Only 0 is a failure here, whereas the other replies count only kDone as success.
    Alert::show(reply.a_result == 0 ? "发送失败" : "您对游戏的反馈意见已发送成功");
}

const Ref<TextField>& MailController::mailNum() {
    if (!mailNum_) {
        mailNum_ = make<TextField>();
        mailNum_->setName("mailNum");
        TextFormat format;
        format.size = AssetManagement::getHeight(kCountSize);
        format.color = 0xFFFF00;
        format.bold = true;
        format.align = TextAlign::Center;
        mailNum_->setDefaultTextFormat(format);
        mailNum_->setWidth(kCountWidth);
        mailNum_->setHeight(AssetManagement::getHeight(kCountSize * 1.5));
        // The number lies over the corner of the mail button and must not catch the clicks meant
        // for it.
        mailNum_->setMouseEnabled(false);
    }
    return mailNum_;
}

// Built at the first call. The other methods for the marks test quanMC_ instead, so that hiding,
// placing or removing never creates the ring.
const Ref<BitmapMovieClip>& MailController::quanMC() {
    if (!quanMC_) {
        quanMC_ = makeScaled<BitmapMovieClip>();
        quanMC_->setMovieClipData(SourceCache::getInstance().getMovieClipData(ringUrl()));
        quanMC_->setDelay(kRingDelay);
        quanMC_->setMouseEnabled(false);
    }
    return quanMC_;
}

// Hidden marks keep their parent and their position, unlike those taken down by removeMarks.
void MailController::setMarksVisible(bool visible) {
    if (quanMC_) {
        quanMC_->setVisible(visible);
    }
    if (mailNum_) {
        mailNum_->setVisible(visible);
    }
}

// The ring depends on the stage width alone: at 1280 it stands at x 1130, y 10. The number follows
// the mail button, and without a parent it has no coordinates to be placed in.
void MailController::placeMarks() {
    const Stage& stage = Stage::getInstance();
    if (quanMC_) {
        quanMC_->move(stage.stageWidth() - kRingFromCorner.x, kRingFromCorner.y);
    }
    if (!mailNum_ || !mailNum_->parent()) {
        return;
    }
    // If the button is not on the stage, the number stays where it was.
    const Ref<DisplayObject> button = stage.getDescendantByName(kMailButton);
    if (!button) {
        return;
    }
    // The button's origin is carried over into the coordinates of the number's parent. The bounds
    // are in the button's own, unscaled coordinates, hence the factor scaleX. With the origin at x
    // 500, a right edge of 60 and a scale of 1.5, the edge is at 590; the field, 40 wide, starts
    // at 570 and is centred on it. Vertically it is centred on the origin.
    const Point corner = mailNum_->parent()->globalToLocal(button->localToGlobal());
    const Rect bounds = button->getBounds(*button);
    mailNum_->move(corner.x + bounds.right() * button->scaleX() - kCountWidth / 2,
                   corner.y - mailNum_->height() / 2);
}

// The marks leave the screen, but the objects are kept, so onNewMail can put the same number field
// back.
void MailController::removeMarks() {
    if (quanMC_ && quanMC_->parent() == LayerManager::uiLayer()) {
        quanMC_->stop();
        quanMC_->parent()->removeChild(quanMC_);
    }
    if (mailNum_ && mailNum_->parent()) {
        mailNum_->parent()->removeChild(mailNum_);
    }
}

} // namespace korivan
