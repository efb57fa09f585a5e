/*
 * Builds the room in four steps and then runs it on events. Arriving lines are stacked in a scroll
 * pane that keeps the newest MAX_COUNT, and each line asks for a new stacking when its height
 * changes. Typed text is filtered, sent and cleared from the input. The member list and the
 * speakers' names both lead to one shared menu, which acts on the id stored in
 * currentClickedUserID_. The link handler, the menu and the buttons hand their work on as events,
 * so the window does little itself.
 */
#include "game/guild/view/GuildChatWindow.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "display/Stage.hpp"
#include "game/chat/chatMarkup.hpp"
#include "game/chat/inputPanels.hpp"
#include "game/chat/sendingRules.hpp"
#include "game/friends/events.hpp"
#include "game/guild/GuildChatController.hpp"
#include "game/guild/events.hpp"
#include "game/guild/records.hpp"
#include "game/guild/view/GuildChatMessage.hpp"
#include "game/guild/view/GuildMemberListCellRenderer.hpp"
#include "game/items/events.hpp"
#include "game/mentoring/events.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/teams/events.hpp"
#include "game/trade/events.hpp"
#include "net/send.hpp"
#include "platform/Desktop.hpp"
#include "ui/controls/UIScrollBar.hpp"
#include "ui/messages/systemMessage.hpp"
#include "ui/navigation/CustomDownMenu.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomList.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr Point kSize{560, 420};
constexpr double kLineWidth = 300;
// The pane is 20 wider than a line, which leaves room beside the text. Its height of 204 is also
// the limit at which restack starts to scroll.
constexpr Rect kLines{20, 46, kLineWidth + 20, 204};
constexpr double kToolRowTop = 262;
constexpr Rect kInput{20, 300, 292, 64};
constexpr double kRightLeft = 352;
constexpr double kRightWidth = 194;
constexpr unsigned kScrollSkin = 3;
constexpr double kMemberRowHeight = 30;
// An item link has four fields split by commas: the kind, the goods, the player and the type.
constexpr std::size_t kNameLinkFields = 4;
constexpr int kItemLink = 2;
/// The menu opens above or to the left of the pointer when it would not fit below or to the right of
/// these.
constexpr double kMenuFloor = 580;
constexpr double kMenuWall = 1000;
// Below this level a player may ask for a master, and from it on he may take a prentice, so the
// two menu entries exclude each other.
constexpr int kMasterLevel = 60;
/// A face's code is this long; the caret goes after it.
constexpr int kFaceCodeLength = 5;

// A label's position is the index that onMenuChoice switches on, so labels and cases must change
// together; 拜师申请, for one, is 7.
const char* const friendContextMenuData[] = {"发送私聊", "组队邀请",   "发起交易", "查看资料", "帮派邀请",
                                             "加为好友", "加入黑名单", "拜师申请", "收徒邀请", "复制名字"};

} // namespace

GuildChatWindow::GuildChatWindow() {
    setName("guildChatWindow");
    setSize(kSize.x, kSize.y);
    setImageTitle("guildChatTitle");
    buildLines();
    buildInput();
    buildMembers();
    buildMenu();
    // A click that reaches the window closes the face panel. The face button stops its own click,
    // or the panel would close in the same tap that opened it.
    addEventListener(MouseEvent::CLICK, this, [this] { faces_->setVisible(false); });
}

void GuildChatWindow::buildLines() {
    placeSymbol(*this, "commonTxtBg1", 14, 40, 332, 216);
    textContainer_ = make<CustomVScrollPane>(kLines.width, kLines.height, kScrollSkin);
    textContainer_->setName("lines");
    textContainer_->move(kLines.topLeft());
    textContainer_->setContent(make<ScrollPaneContent>());
    textContainer_->addedStageWheelEventListener();
    textContainer_->verticalScrollBar()->setVisible(false);
    // Links that a line did not keep for itself bubble up to here; taps on a speaker's name never
    // arrive.
    textContainer_->addEventListener(TextEvent::LINK, this, &GuildChatWindow::onLink);
    addChild(textContainer_);
}

void GuildChatWindow::buildInput() {
    faces_ = makeFacePanel();
    // Subtracting the panel's own bottom edge sets it just above the tool row: with a bottom of
    // 120 it goes to y 140 and ends at 260.
    faces_->move(14, kToolRowTop - 2 - faces_->localBounds().bottom());
    faces_->setVisible(false);
    faces_->addEventListener(FaceEvent::INSERT_FACE, this, [this](const std::string& faceName) {
        // The caret is read before the text and the focus change, as both the insertion and the
        // new caret are counted from it.
        const int at = inputTextField_->caretIndex();
        inputTextField_->replaceText(at, at, faceName);
        Stage::getInstance().setFocus(inputTextField_.get());
        // With the caret at 3 the face ends at 8. The limit keeps the caret inside the text if the
        // field ends sooner.
        const int caret = std::min(at + kFaceCodeLength, inputTextField_->length());
        inputTextField_->setSelection(caret, caret);
    });
    const auto faceButton = placeSymbol(*this, "FaceIcon", 20, kToolRowTop);
    faceButton->setName("FaceIcon");
    faceButton->addEventListener(MouseEvent::CLICK, this, [this](const MouseEvent& tap) {
        tap.stopPropagation();
        faces_->setVisible(!faces_->visible());
        // The panel joins the window only on a tap, after the constructor's controls, so it is
        // drawn over them.
        addChild(faces_);
    });

    // The two glow buttons share one place, and setGlowBlocked shows one of them at a time. At the
    // start glowing is allowed, so the button to block it is the visible one.
    blockGlow_ = addButton(*this, "屏蔽闪烁", {.x = 150, .y = kToolRowTop - 4, .width = 90, .height = 30},
                           {this, [this] { setGlowBlocked(true); }});
    allowGlow_ = addButton(*this, "允许闪烁", {.x = 150, .y = kToolRowTop - 4, .width = 90, .height = 30},
                           {this, [this] { setGlowBlocked(false); }});
    allowGlow_->setVisible(false);
    addButton(*this, "最小化", {.x = 250, .y = kToolRowTop - 4, .width = 80, .height = 30},
              {this, &GuildChatWindow::minimise});

    placeSymbol(*this, "commonTxtBg1", 14, 294, 332, 76);
    inputTextField_ = add<CustomTextfield>(false);
    inputTextField_->setName("input");
    inputTextField_->setType(TextFieldType::INPUT);
    inputTextField_->setSelectable(true);
    inputTextField_->setMouseEnabled(true);
    inputTextField_->setMultiline(true);
    inputTextField_->setWordWrap(true);
    inputTextField_->setMaxChars(kMostTyped);
    inputTextField_->setSize(kInput.width, kInput.height);
    inputTextField_->move(kInput.topLeft());
    // Enter sends the line. The field is multiline, so the key's default action is prevented to
    // keep a line break out of the text.
    inputTextField_->addEventListener(KeyboardEvent::KEY_DOWN, this, [this](const KeyboardEvent& key) {
        if (key.keyCode == KeyCode::ENTER) {
            key.preventDefault();
            key.stopPropagation();
            sendLine();
        }
    });
    inputBar_ = place<UIScrollBar>(*this, kInput.right() + 4, kInput.y);
    inputBar_->setSize(ScrollBar::kThickness, kInput.height);
    inputBar_->setScrollTarget(inputTextField_);
    inputBar_->setVisible(false);
    // The bar appears only when the typed text has more lines than the field can show, that is,
    // when it can scroll past its first line.
    inputTextField_->addEventListener(TextField::SCROLL, this,
                                      [this] { inputBar_->setVisible(inputTextField_->maxScrollV() > 1); });

    addButton(*this, "发 送", {.x = 263, .y = 376}, {this, &GuildChatWindow::sendLine});
    const auto minimiseButton = placeSymbol(*this, "personalChatMinBtn", kSize.x - 70, 3);
    minimiseButton->setName("minimise");
    onTap(minimiseButton, {this, &GuildChatWindow::minimise});
}

void GuildChatWindow::buildMembers() {
    placeSymbol(*this, "commonBg1", kRightLeft, 40, kRightWidth, 136);
    placeSymbol(*this, "guildNotice", kRightLeft + 8, 46);
    noticeText_ = addHtmlLabel(*this, "",
                               {.x = kRightLeft + 10,
                                .y = 74,
                                .width = kRightWidth - 20,
                                .size = 14,
                                .wrap = true,
                                .name = "notice"});

    placeSymbol(*this, "guildChatOnlineMember", kRightLeft + 8, 184);
    onlineNumText_ =
        addLabel(*this, "( 0/0 )",
                 {.x = kRightLeft + 110, .y = 186, .size = 14, .color = 0x38FF0C, .name = "onlineNum"});
    allMembersList_ = place<CustomList>(*this, kRightLeft, 212);
    allMembersList_->setName("members");
    allMembersList_->setSize(kRightWidth, 158 + 40);
    allMembersList_->setRowHeight(kMemberRowHeight);
    allMembersList_->setCellRenderer<GuildMemberListCellRenderer>();
    // A pick only raises the event with the member's id; buildMenu listens for that event and
    // opens the menu.
    allMembersList_->addEventListener(ListEvent::ITEM_CLICK, this, [](const ListEvent& pick) {
        bus().dispatchEvent(EventName::GUILD_CHAT_SHOW_MENU, pick.item.as<GuildChattingMember>().a_id);
    });
}

void GuildChatWindow::buildMenu() {
    friendContextMenu_ = make<CustomDownMenu>();
    friendContextMenu_->setName("guildChatMenu");
    friendContextMenu_->setBtn({std::begin(friendContextMenuData), std::end(friendContextMenuData)});
    friendContextMenu_->addEventListener(CustomDownMenu::DOWN_MENU_CHANGE, this,
                                         &GuildChatWindow::onMenuChoice);
    // The menu from the list gets no timer, unlike the one from a speaker's name.
    dispatcher.addWeakEventListener(EventName::GUILD_CHAT_SHOW_MENU, this,
                                    [this](int id) { openMenu(id, false); });
}

void GuildChatWindow::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (shown) {
        setCenter(true);
    }
}

// The message is filled before its listeners are added, so the closing restack is what places it
// for the first time. Later changes of height come through RESIZED.
void GuildChatWindow::AddChatText(const SCMD40079& line) {
    const auto message = textContainer_->content()->add<GuildChatMessage>(kLineWidth);
    message->addMessage(line);
    message->addEventListener(GuildChatMessage::NAME_LINK, this, &GuildChatWindow::openMenuForSpeaker);
    message->addEventListener(GuildChatMessage::RESIZED, this, &GuildChatWindow::restack);
    lines_.push_back(message);
    // The 31st line pushes out the oldest. It must leave both the pane and lines_, or restack
    // would go on counting its height.
    if (lines_.size() > MAX_COUNT) {
        lines_.front()->dispose();
        textContainer_->content()->removeChild(lines_.front());
        lines_.pop_front();
    }
    restack();
}

// Places the lines from the top by their present heights: 20, 40 and 20 put them at 0, 20 and 60
// with a content height of 80. All are placed again, since any one of them may have grown.
void GuildChatWindow::restack() {
    double y = 0;
    for (const Ref<GuildChatMessage>& line : lines_) {
        line->setY(y);
        y += line->height();
    }
    textContainer_->content()->setHeight(y);
    // The pane is updated with the new height before the bar is asked for its greatest position.
    textContainer_->update();
    const Ref<ScrollBar>& bar = textContainer_->verticalScrollBar();
    // Once the lines have overflowed, the bar stays for good, even if they shrink again. While
    // they overflow, every restack jumps to the newest line, also for a reader who had scrolled
    // up.
    if (y > kLines.height) {
        linesOverflowed_ = true;
        bar->setScrollPosition(bar->maxScrollPosition());
    }
    bar->setVisible(linesOverflowed_);
}

void GuildChatWindow::GetGuildChatAllData(const SCMD40080& reply) {
    // The notice is shown in an HTML label, so its markup is escaped and appears as plain
    // characters.
    noticeText_->setHtmlText(text::escapeMarkup(reply.b_message));
    allMembersList_->setRows(reply.c_allMembers);
}

void GuildChatWindow::SetOnlinePlayerNum(int online, int total) {
    onlineNumText_->setText(fmt::format("( {}/{} )", online, total));
}

// Block words are taken out first and the ends trimmed after, so spaces left at the ends by the
// filter go too. If nothing remains, nothing is sent and the field keeps what was typed. The focus
// returns to the input either way.
void GuildChatWindow::sendLine() {
    const std::string typed = inputTextField_->text();
    const std::string content = chatMarkup::typedText(text::trim(withoutBlockWords(typed)));
    if (!content.empty()) {
        send(40079, CCMD40079{.a_color = kCurrentColor, .b_content = content});
        inputTextField_->setText("");
    }
    Stage::getInstance().setFocus(inputTextField_.get());
}

// Hides the window and then raises the event for the icon; the lines stay in the pane.
void GuildChatWindow::minimise() {
    setIsPop(false);
    dispatcher.dispatchEvent(EventName::GUILD_CHAT_SHOW_ICON);
}

void GuildChatWindow::setGlowBlocked(bool blocked) {
    blockGlow_->setVisible(!blocked);
    allowGlow_->setVisible(blocked);
    dispatcher.dispatchEvent(EventName::GUILD_CHAT_SET_ICON, blocked ? 1 : 0);
}

// Opens the view of a linked item. "2,1001,55,3" asks for goods 1001 of player 55 with type 3; a
// link with another first field or another number of fields is ignored.
void GuildChatWindow::onLink(const TextEvent& link) {
    const std::vector<std::string> fields = text::split(link.text, ",");
    if (fields.size() != kNameLinkFields || number::parseInt(fields[0]) != kItemLink) {
        return;
    }
    dispatcher.dispatchEvent(EventName::VIEW_GOOD, {.goodsID = number::parseInt(fields[1]),
                                                    .playerID = number::parseInt(fields[2]),
                                                    .type = number::parseInt(fields[3]),
                                                    .sitPoint = Stage::getInstance().pointer()});
}

// A tap on one's own name does nothing. This check covers only names in the lines, not picks from
// the member list.
void GuildChatWindow::openMenuForSpeaker(const ChatPartner& speaker) {
    if (speaker.id != ownRole().id) {
        openMenu(speaker.id, true);
    }
}

// Stores the id before the menu is shown, because a choice brings only an index. The menu is taken
// off and added again, which puts it above the window's other children.
void GuildChatWindow::openMenu(int id, bool autoClose) {
    currentClickedUserID_ = id;
    friendContextMenu_->removeThis();
    const Point pointer = Stage::getInstance().pointer();
    const Point size(friendContextMenu_->width(), friendContextMenu_->height());
    Point at = pointer;
    // Fit is judged in stage coordinates. With the pointer at y 500 there are 80 left, so a menu
    // 100 high opens at y 400. Only then is the point converted for the window.
    if (kMenuFloor - pointer.y < size.y) {
        at.y -= size.y;
    } else if (kMenuWall - pointer.x < size.x) {
        at.x -= size.x;
    }
    friendContextMenu_->move(globalToLocal(at));
    addChild(friendContextMenu_);
    if (autoClose) {
        friendContextMenu_->setTimer();
    }
}

void GuildChatWindow::onMenuChoice(int index) {
    const int id = currentClickedUserID_;
    // Null when the controller has no member of this id, as can be with a speaker from an older
    // line.
    const GuildChattingMember* const member = GuildChatController::getInstance().GetMemberData(id);
    // Runs an action that needs the member's record, and quietly skips it when there is none.
    // Choices that need only the id do not pass through here and work without a record.
    const auto named = [member](auto act) {
        if (member != nullptr) {
            act(*member);
        }
    };
    switch (index) {
    case 0:
        named([](const GuildChattingMember& each) {
            bus().dispatchEvent(
                ChatEvent::CREATE_PRIVATE_CHAT,
                {.id = each.a_id, .name = each.d_name, .career = each.b_career, .sex = each.c_sex});
        });
        break;
    case 1: bus().dispatchEvent(EventName::CCMD_24006, {.id = id}); break;
    case 2:
        named([](const GuildChattingMember& each) {
            bus().dispatchEvent(EventName::CCMD_18000, {each.a_id, each.d_name});
        });
        break;
    case 3: bus().dispatchEvent(EventName::SHOW_OTHER_PLAYER, id); break;
    case 4:
        named([](const GuildChattingMember& each) {
            bus().dispatchEvent(EventName::GUILD_INVITE, each.d_name);
        });
        break;
    case 5:
        named([](const GuildChattingMember& each) {
            bus().dispatchEvent(EventName::FRIEND_ADD_FRIEND, {each.a_id, each.d_name, 1});
        });
        break;
    case 6: bus().dispatchEvent(EventName::FRIEND_ADD_BLACK, id); break;
    case 7:
        // At level 59 the request goes out; at 60 the player gets the message instead. The next
        // case tests the same limit the other way round.
        if (ownRole().lev() >= kMasterLevel) {
            raiseSystemMessage("您等级超过59级，不能拜人为师！");
        } else {
            bus().dispatchEvent(EventName::MENTORING_ADD_MASTER, id);
        }
        break;
    case 8:
        if (ownRole().lev() < kMasterLevel) {
            raiseSystemMessage("您等级未到60级，不能为人师，快去练级哦(*^__^*) ");
        } else {
            bus().dispatchEvent(EventName::MENTORING_ADD_PRENTICE, id);
        }
        break;
    case 9:
        named([](const GuildChattingMember& each) { Instances::require<Clipboard>().setText(each.d_name); });
        break;
    default: break;
    }
}

} // namespace korivan
