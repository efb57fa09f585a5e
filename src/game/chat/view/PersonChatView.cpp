/*
 * Runs one private conversation: a history, an input field, pickers, and a card for each of the
 * two roles. Received lines, notes and own lines are each appended to `user_->data` and then drawn
 * by `historyData`, which takes the last record, so every append needs its own call right after
 * it. Whatever the player sends, typed or picked, goes through `send`, which checks it, records it
 * and raises the event that carries it out. Details of the partner are requested by id, and the
 * answer fills the partner's card.
 */
#include "game/chat/view/PersonChatView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/DateUtil.hpp"
#include "display/Stage.hpp"
#include "game/chat/PersonModel.hpp"
#include "game/chat/chatMarkup.hpp"
#include "game/chat/sendingRules.hpp"
#include "game/chat/view/FacePanel.hpp"
#include "game/chat/view/MovePanel.hpp"
#include "game/chat/view/PersonTextField.hpp"
#include "game/chat/view/PlayerMenu.hpp"
#include "game/chat/view/ReplyPanel.hpp"
#include "game/chat/view/chatInput.hpp"
#include "game/friends/FriendController.hpp"
#include "game/friends/FriendModel.hpp"
#include "game/friends/events.hpp"
#include "game/guild/records.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/controls/UIScrollBar.hpp"
#include "ui/events.hpp"
#include "ui/messages/systemMessage.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/FriendHead.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

/// Wide enough for the face picker.
constexpr Point kSize{580, 410};
constexpr double kLineWidth = 305;
/// The lines, and the scroll bar beside them.
constexpr Rect kHistory{20, 50, kLineWidth + 25, 175};
constexpr Rect kInput{20, 280, 313, 66};
constexpr double kToolRowTop = 237;
constexpr double kCardLeft = 366;
constexpr double kCardWidth = 200;
constexpr double kCardHeight = 176;
constexpr unsigned kScrollSkin = 3;

constexpr std::size_t kNameLinkFields = 4;
/// A text on the wire has a 16-bit count of bytes.
constexpr std::size_t kMostBytes = 0xFFFF;
constexpr const char* kOwnColor = "38ff0c";
constexpr const char* kPartnerColor = "fff65e";

const PlayerBaseVo& self() {
    return ownRole();
}

// Escapes the name but takes the guild as finished markup, since the partner's guild is a link.
// The caller must therefore escape the guild's name itself.
std::string cardText(int realm, const std::string& name, int level, std::string_view guildHtml) {
    return fmt::format("{}{}\n等级：{}\n帮派：{}", chatMarkup::realmDot(realm), text::escapeMarkup(name),
                       level, guildHtml);
}

// The link's text is the guild id that `showPartnerInfo` wrote into the address, read back here as
// a number.
void askAboutGuild(const TextEvent& link) {
    CustomSocket::getInstance().sendMessage(40093, CCMD40093{.a_guildId = number::parseInt(link.text)});
}

} // namespace

PersonChatView::PersonChatView(const Ref<UserChatInfo>& user) : user_(user) {
    setName("privateChat");
    setSize(kSize.x, kSize.y);
    setImageTitle("private_chat_title");
    buildConversation();
    buildInput();
    buildCards();
    buildPickers();

    addEventListener(CLOSE_CONTAINER, this, &PersonChatView::onClosed);
    dispatcher.addWeakEventListener(ChatEvent::PERSONAL_CHAT_GET_USERINFO_BACK, this,
                                    &PersonChatView::showPartnerInfo);
    ownRole().addEventListener(PlayerBaseVo::SEX_CHANGE, this,
                               [this] { ownHead_->show(self().career, self().sex()); });
    // Requested last, because the answer needs the listener above and the card made by
    // `buildCards`.
    requestPartnerInfo();
}

int PersonChatView::id() const {
    return user_->id;
}

// Built anew for each call, so it carries the career and sex that `receive` may have updated.
ChatPartner PersonChatView::partner() const {
    return {user_->id, user_->name, user_->career, user_->sex};
}

void PersonChatView::buildConversation() {
    const std::string header =
        fmt::format("您正在与   <a href='event:{}'><font color='#FFF654'><u>{}</u></font></a>   聊天",
                    chatMarkup::playerTarget(partner()), text::escapeMarkup(user_->name));
    addHtmlLabel(*this, header, {.x = 22, .y = 17}, {this, &PersonChatView::openPlayerMenu});

    placeSymbol(*this, "commonTxtBg1", 14, 44, 342, 187);
    history_ = make<CustomVScrollPane>(kHistory.width, kHistory.height, kScrollSkin);
    history_->move(kHistory.topLeft());
    history_->setContent(make<ScrollPaneContent>());
    history_->addedStageWheelEventListener();
    history_->addEventListener(TextEvent::LINK, this, &PersonChatView::openPlayerMenu);
    addChild(history_);

    addFriendLink_ = addHtmlLabel(
        *this, "<a href='event:add'><u>加为好友</u></a>",
        {.x = 284, .y = kToolRowTop + 5, .color = 0x38FF0C, .name = "addFriendLink"},
        {this, [this] { dispatcher.dispatchEvent(EventName::FRIEND_ADD_FRIEND, {id(), user_->name, 1}); }});
    FriendModel::getInstance().addEventListener(FriendModel::UPDATE_FRIEND, this,
                                                &PersonChatView::showAddFriendLink);
    // The listener reports later changes only, so the present state is looked up once here.
    showAddFriendLink();
}

void PersonChatView::showAddFriendLink() {
    addFriendLink_->setVisible(!FriendModel::getInstance().hasFriend(id()));
}

void PersonChatView::buildInput() {
    placeSymbol(*this, "commonTxtBg1", 14, 275, 342, 76);
    input_ = chatInput::addField(*this, kInput);
    input_->setMultiline(true);
    input_->setWordWrap(true);
    input_->addEventListener(KeyboardEvent::KEY_DOWN, this, [this](const KeyboardEvent& event) {
        if (chatInput::takesEnter(event)) {
            onSend();
        }
    });

    UIScrollBar* const bar = place<UIScrollBar>(*this, kInput.right() + 2, kInput.y).get();
    bar->setSize(ScrollBar::kThickness, kInput.height);
    bar->setScrollTarget(input_);
    bar->setVisible(false);
    // `maxScrollV` counts from 1, and 1 means that the whole text fits, so the bar shows only when
    // there is something to scroll.
    input_->addEventListener(TextField::SCROLL, this,
                             [this, bar] { bar->setVisible(input_->maxScrollV() > 1); });

    addButton(*this, "关闭", {.x = 180, .y = 359}, {this, [this] { setIsPop(false); }});
    addButton(*this, "发 送", {.x = 273, .y = 359}, {this, &PersonChatView::onSend});
    const auto minimiseButton = placeSymbol(*this, "personalChatMinBtn", kSize.x - 70, 3);
    minimiseButton->setName("minimise");
    onTap(minimiseButton, {this, &PersonChatView::minimise});
}

void PersonChatView::buildCards() {
    const auto addCard = [this](double top, int career, int sex) {
        placeSymbol(*this, "commonBg1", kCardLeft, top, kCardWidth, kCardHeight);
        placeSymbol(*this, "personalHeadLine", kCardLeft + 10, top + 92, kCardWidth - 20);
        return place<FriendHead>(*this, kCardLeft + (kCardWidth - FriendHead::kSize) / 2, top + 10, career,
                                 sex);
    };
    const auto textUnder = [](double top) {
        return LabelSpec{.x = kCardLeft + 16,
                         .y = top + 100,
                         .width = kCardWidth - 26,
                         .size = 15,
                         .wrap = true,
                         .leading = 4};
    };
    constexpr double kPartnerTop = 38;
    // The partner's card spans 38 to 214, so the own card starts at 219 and ends at 395, within
    // the window's height of 410.
    constexpr double kOwnTop = kPartnerTop + kCardHeight + 5;

    partnerHead_ = addCard(kPartnerTop, user_->career, user_->sex);
    partnerHead_->setName("partnerHead");
    partnerHead_->setButtonMode(true);
    onTap(partnerHead_, {this, [this] { dispatcher.dispatchEvent(EventName::SHOW_OTHER_PLAYER, id()); }});
    // This text, which says that the partner is not online, stands until `showPartnerInfo`
    // replaces it.
    partnerCard_ = addHtmlLabel(*this, "对方不在线", textUnder(kPartnerTop),
                                {this, [](const TextEvent& link) { askAboutGuild(link); }});

    ownHead_ = addCard(kOwnTop, self().career, self().sex());
    ownHead_->setName("ownHead");
    ownCard_ = addHtmlLabel(*this, "", textUnder(kOwnTop));
    showOwnCard();
    // The window may stay open, or be kept minimised, while the role levels or joins a guild.
    ownRole().addEventListener(LiveThingVo::CHANGELEV, this, &PersonChatView::showOwnCard);
    ownRole().addEventListener(PlayerBaseVo::BANGNAME_CHANGE, this, &PersonChatView::showOwnCard);
}

void PersonChatView::showOwnCard() {
    ownCard_->setHtmlText(
        cardText(self().realm, self().name(), self().lev(), text::escapeMarkup(self().bangName())));
}

void PersonChatView::buildPickers() {
    const auto faces = make<FacePanel>();
    faces->addEventListener(FaceEvent::INSERT_FACE, this, [this](const std::string& faceName) {
        chatInput::insertAtCaret(*input_, faceName);
    });
    addPicker(faces, "FaceIcon", 18);

    // An action or a quick reply goes out by itself, and leaves what has been typed.
    const auto actions = make<MovePanel>(user_->name);
    actions->addEventListener(FaceEvent::INSERT_MOVE, this,
                              [this](const EmoteAction& emote) { send(emote.otherAction, emote.action); });
    addPicker(actions, "personalChatMoveBtn", 60);

    const auto replies = make<ReplyPanel>();
    replies->addEventListener(FaceEvent::INSERT_REPLY, this, [this](const std::string& tips) { send(tips); });
    addPicker(replies, "personalChatReplyBtn", 126);

    // Closes the pickers on a click anywhere in the window. A click inside a picker bubbles up to
    // here as well, so making a choice also closes it.
    addEventListener(MouseEvent::CLICK, this, &PersonChatView::hidePickers);
}

void PersonChatView::addPicker(const Ref<Sprite>& picker, std::string_view buttonSymbol, double buttonX) {
    // Puts the picker's lower edge at 235, just above the tool row, whatever its height: one whose
    // bounds end at 150 is moved to y = 85.
    picker->move(14, kToolRowTop - 2 - picker->localBounds().bottom());
    picker->setVisible(false);
    addChild(picker);
    pickers_.push_back(picker);

    const auto button = placeSymbol(*this, buttonSymbol, buttonX, kToolRowTop);
    button->setName(std::string(buttonSymbol));
    button->addEventListener(MouseEvent::CLICK, this, [this, picker](const MouseEvent& tap) {
        // Without this the click would bubble up to the window, and `hidePickers` would at once
        // close the picker that is being opened.
        tap.stopPropagation();
        picker->setVisible(!picker->visible());
        addChild(picker);
    });
}

void PersonChatView::hidePickers() {
    for (const Ref<Sprite>& picker : pickers_) {
        picker->setVisible(false);
    }
}

// Tells each line whether the window is shown, and on showing catches up on what is still unknown.
// The partner's details are requested again at each opening until an answer has come.
void PersonChatView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    for (const Ref<PersonTextField>& line : lines_) {
        line->playPersonal(shown);
    }
    if (!shown) {
        return;
    }
    // Cleared on showing, so that a plain close later on removes the chat head.
    isMinimised_ = false;
    if (!hasPartnerInfo_) {
        requestPartnerInfo();
    }
    // Whether the partner is a friend: asked as the other readers of the friend list ask.
    if (!FriendModel::getInstance().friendLoad) {
        // The namespace has to be named, because the member function `send` hides the free one
        // inside this class.
        korivan::send(14000);
    }
}

void PersonChatView::minimise() {
    // Set before the window hides, so that `onClosed` finds it and leaves the chat head alone.
    isMinimised_ = true;
    setIsPop(false);
    FriendController::getInstance().addChatHead(partner());
}

void PersonChatView::onClosed() {
    if (!isMinimised_) {
        FriendController::getInstance().removeChatHead(id());
    }
}

// Records and draws a line that has come in; an empty one is ignored. The parameter `id` hides the
// method of the same name here, which is why the partner's id is read from `user_`.
void PersonChatView::receive(int id, int career, int sex, const std::string& name,
                             const std::string& content) {
    if (content.empty()) {
        return;
    }
    user_->data.push_back({DateUtil::getNowDateString(), id, career, sex, name, kPartnerColor, content});
    // The partner's line tells how the partner looks now: since the chat began, the partner may have changed
    // sex at the soothsayer's.
    if (id == user_->id && career > 0 && sex > 0 && (career != user_->career || sex != user_->sex)) {
        user_->career = career;
        user_->sex = sex;
        partnerHead_->show(career, sex);
    }
    historyData();
}

void PersonChatView::systemInfo(const std::string& text) {
    // Only the colour, the text and the `msg` mark are set; the other fields of the record keep
    // their defaults.
    user_->data.push_back({.nameColor = kPartnerColor, .content = text, .msg = true});
    historyData();
}

void PersonChatView::setAutoInput(std::string_view text) {
    chatInput::replaceAll(*input_, text);
}

/// Shows the newest line of the conversation.
void PersonChatView::historyData() {
    // The oldest line goes before a new one is added, so the display never holds more than
    // `MAX_COUNT`. Lines are added nowhere else, so testing for equality is enough. Only the
    // display is trimmed: the record stays in `user_->data`.
    if (lines_.size() == MAX_COUNT) {
        lines_.front()->dispose();
        history_->content()->removeChild(lines_.front());
        lines_.pop_front();
    }
    const auto line = history_->content()->add<PersonTextField>(kLineWidth);
    line->addMessage(user_->data.back());
    // `setIsPop` tells only the lines that exist when it runs, so a new one has to be told the
    // present state here.
    line->playPersonal(isPop());
    // A line may change its height after it has been stacked, which moves all the lines below it.
    line->addEventListener(PersonTextField::RESIZED, this, &PersonChatView::restack);
    lines_.push_back(line);
    restack();
}

// Stacks the lines from the top without gaps: heights of 20 and 40 give positions 0 and 20 and a
// content height of 60. Every call ends with the history scrolled to its newest line.
void PersonChatView::restack() {
    double y = 0;
    for (const Ref<PersonTextField>& line : lines_) {
        line->setY(y);
        y += line->height();
    }
    history_->content()->setHeight(y);
    // The pane must take in the new content height before the bar is asked for its end, or the
    // position would be that of the old range.
    history_->update();
    const Ref<ScrollBar>& bar = history_->verticalScrollBar();
    bar->setScrollPosition(bar->maxScrollPosition());
}

// The field is cleared only when the line went out, so a refused text can be corrected and sent
// again.
void PersonChatView::onSend() {
    if (send(input_->text())) {
        input_->setText("");
    }
}

bool PersonChatView::send(const std::string& typed, const std::optional<std::string>& shownInstead) {
    chatInput::focus(*input_);
    // Both checks below look at the finished content, not at what was typed, since each of these
    // steps may change the length.
    const std::string content = chatMarkup::typedText(text::trim(withoutBlockWords(typed)));
    if (content.empty()) {
        return false;
    }
    // `size` counts bytes, not characters. A Chinese character takes three bytes in UTF-8, so
    // 21,845 of them make 65,535 and still pass, and one more is refused.
    if (content.size() > kMostBytes) {
        raiseSystemMessage("消息太长，无法发送！");
        return false;
    }
    user_->data.push_back({.time = DateUtil::getNowDateString(),
                           .id = self().id,
                           .name = self().name(),
                           .nameColor = kOwnColor,
                           .content = shownInstead.value_or(content)});
    // Drawn before the event is raised, so a note that a listener adds at once through
    // `systemInfo` stands below the line it is about.
    historyData();
    dispatchEvent(ChatEvent::CHAT_PRIVATE, {id(), content});
    return true;
}

void PersonChatView::requestPartnerInfo() {
    dispatcher.dispatchEvent(ChatEvent::PERSONAL_CHAT_REQUEST_USERINFO, id());
}

// Every open conversation hears this event, so an answer about another partner is dropped. The
// name on the card comes from `user_`, and the level, realm and guild come from the answer.
void PersonChatView::showPartnerInfo(const ChatPartnerInfo& info) {
    if (info.id != id()) {
        return;
    }
    hasPartnerInfo_ = true;
    const std::string guild =
        fmt::format("<a href='event:{}'><u>{}</u></a>", info.guildId, text::escapeMarkup(info.guildName));
    partnerCard_->setHtmlText(cardText(info.realm, user_->name, info.level, guild));
}

// Serves the link in the header and the links in the lines. A target that does not split into
// exactly four fields at its commas is ignored, so `playerOfTarget` is never given a shorter list.
void PersonChatView::openPlayerMenu(const TextEvent& link) {
    const std::vector<std::string> fields = text::split(link.text, ",");
    if (fields.size() != kNameLinkFields) {
        return;
    }
    // The menu is made at the first use and then kept for later links.
    if (!menu_) {
        menu_ = makeScaled<PlayerMenu>(PlayerMenu::Owner::PrivateChat);
    }
    menu_->open(chatMarkup::playerOfTarget(fields), Stage::getInstance().pointer());
}

} // namespace korivan
