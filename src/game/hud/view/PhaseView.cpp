/*
 * Shows the selected player in a frame and turns a tap on that frame into a menu of actions on the
 * player. The public fields and the setters are filled from outside, and the words on the skin are
 * separate from the fields, so a selection has to supply both. openMenu() copies the fields into
 * menuTarget_, and the menu's actions take the player from that copy instead of the live
 * selection. Choices leave as events on bus(), apart from copying the name and looking at details.
 * showDetails() also serves showIDPlayer(), which needs no open menu.
 */
#include "game/hud/view/PhaseView.hpp"

#include "base/number.hpp"
#include "core/CodeText.hpp"
#include "core/GameDispatcher.hpp"
#include "display/text/TextField.hpp"
#include "game/chat/events.hpp"
#include "game/friends/events.hpp"
#include "game/guild/events.hpp"
#include "game/leisure/events.hpp"
#include "game/mail/events.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/mentoring/events.hpp"
#include "game/role/PhaseController.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/sync/events.hpp"
#include "game/teams/events.hpp"
#include "game/trade/events.hpp"
#include "platform/Desktop.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/systemMessage.hpp"
#include "ui/navigation/CustomDownMenu.hpp"
#include "ui/place.hpp"

#include <algorithm>

namespace korivan {
namespace {

// The values are the entry numbers that the menu reports to onMenuChoice(), so they must run from
// 0 without gaps and match the labels: kCopyName is 5 and the label at index 5 is "复制名字". An entry
// added or moved here has to be added or moved there as well.
enum Choice {
    kJoinTeam,
    kInviteToGuild,
    kBlacklist,
    kAskToBeApprentice,
    kInviteAsApprentice,
    kCopyName,
    kWriteMail,
    kFollow,
    kCultivateTogether,
    kShowDetails,
    kTrade,
    kBefriend,
    kInviteToTeam,
    kChat,
};

/// In the order of `Choice`.
constexpr const char* kChoiceLabels[] = {"申请入队", "帮派邀请", "加入黑名单", "拜师申请", "收徒邀请",
                                         "复制名字", "发送信件", "跟随",       "邀请双修", "查看资料",
                                         "发起交易", "加为好友", "组队邀请",   "发送私聊"};

constexpr CodeText kRealmSigns[] = {{1, "人"}, {2, "仙"}, {3, "妖"}, {PlayerBaseVo::kNewcomerRealm, "新"}};

// A master needs at least this level and an apprentice must be below it. The messages in
// askToBeApprentice() and inviteAsApprentice() spell out 55 and 54 in their text, so a new value
// here means rewording them too.
constexpr int kMasterLevel = 55;
/// Above this level the players on a battlefield cannot be looked at.
constexpr int kLastLevelToSeeFighters = 49;
/// The values of `isDart` while the role carries a pearl or a war flag.
constexpr int kFirstBurden = 8;
constexpr int kLastBurden = 15;
constexpr int kOrdinaryFriend = 1;

} // namespace

PhaseView::PhaseView() : skin_(placeSymbol<Sprite>(*this, "show_phase_bg")) {
    // The container itself takes no mouse input, which leaves the skin as the tap target. With the
    // skin's children shut out as well, a tap on the name or the portrait counts as a tap on the
    // skin.
    setMouseEnabled(false);
    skin_->setMouseChildren(false);
    skin_->setButtonMode(true);
    onTap(skin_, {this, &PhaseView::openMenu});
    AssetManagement::scaleDisPlay(*this);

    menu_ = make<CustomDownMenu>();
    menu_->setBtn({std::begin(kChoiceLabels), std::end(kChoiceLabels)});
    menu_->addEventListener(CustomDownMenu::DOWN_MENU_CHANGE, this, &PhaseView::onMenuChoice);
}

PhaseView::~PhaseView() = default;

void PhaseView::init() {
    bus().addEventListener(EventName::CHANGE_NAME, this, &PhaseView::onRenamed);
}

// The ratio is held between 0 and 1 before scaling, so a value above its limit gives a full bar
// and a negative one an empty bar. Rounding goes down: 50 of 200 gives 0.25 * 101 = 25.25, thus
// 25. The test on the limit also keeps out a division by zero.
int PhaseView::barWidth(double value, double limit) {
    return limit > 0 ? number::floor(std::clamp(value / limit, 0.0, 1.0) * kBarWidth) : 0;
}

void PhaseView::setName(std::string_view name) {
    skin_->child<TextField>("__phaseName")->setText(name);
}

void PhaseView::setLV(int level) {
    skin_->child<TextField>("__phaseLV")->setText(std::to_string(level));
}

void PhaseView::setEXP(int width) {
    skin_->child("__phaseHP")->setWidth(std::clamp(width, 0, kBarWidth));
}

void PhaseView::setMP(int width) {
    skin_->child("__phaseMP")->setWidth(std::clamp(width, 0, kBarWidth));
}

// The sign's present text is passed as the fallback, which is how an unknown realm leaves it
// alone. country_ takes the new number even then, so country() and the sign can differ.
void PhaseView::setCountry(int realm) {
    country_ = realm;
    const auto sign = skin_->child<TextField>("__county");
    sign->setText(textOfCode(kRealmSigns, realm, sign->text()));
}

void PhaseView::setRoleIcon(const std::string& url) {
    const auto holder = skin_->child<Sprite>("__roleIcon");
    // The previous portrait goes first; otherwise pictures would pile up in the holder with each
    // selection.
    holder->removeChildren();
    holder->add<PicLoadingContent>(url);
}

// The selection and the menu's copy are checked separately, because the menu may still be open for
// a player who is no longer selected. Without the second check, choices that send a name, such as
// a guild invitation or a letter, would use the old one.
void PhaseView::onRenamed(const PlayerRenaming& renaming) {
    if (renaming.id == playID) {
        playName = renaming.name;
        setName(renaming.name);
    }
    if (renaming.id == menuTarget_.id) {
        menuTarget_.name = renaming.name;
    }
}

// The skin's bounds pass first through the skin's own matrix and then through this view's, which
// brings them into the parent's coordinates. Starting from the skin leaves an open menu out of the
// result.
Rect PhaseView::place() const {
    return matrix().transformRect(skin_->matrix().transformRect(skin_->localBounds()));
}

Point PhaseView::menuPlace() const {
    // Under the ▼, as a list that drops from it, wherever the chat, the strip or the frame stand: a player
    // finds each entry where they found it before. Only the screen's edges move it, as little as keeps it
    // whole on the screen.
    const Rect button = skin_->child("__listBtn")->getBounds(*this);
    const Rect menu = menu_->localBounds();
    // The screen's corners are brought into this view's coordinates, since the button's bounds and
    // the returned point are in them too.
    const Point topLeft = globalToLocal({0, 0});
    const Point bottomRight = globalToLocal({StageProxy::width(), StageProxy::height()});
    // The right edge is applied first and the left edge last, so a menu wider than the screen
    // keeps its left side visible. With a button at 700, a right edge at 800 and a menu 150 wide,
    // x becomes min(700, 650) = 650. The next line treats top and bottom in the same way.
    const double x = std::max(topLeft.x, std::min(button.x, bottomRight.x - menu.width));
    const double y = std::max(topLeft.y, std::min(button.bottom(), bottomRight.y - menu.height));
    return {x, y};
}

void PhaseView::openMenu() {
    // The menu is the player's until they choose, leave it or let its time run out. The world goes on
    // meanwhile: the selection may be lost, refreshed or moved to another fighter, and the entries still
    // mean the player who was shown when it opened.
    menuTarget_ = {.id = playID, .name = playName, .level = playLevel, .career = career, .sex = sex};
    menu_->removeThis();
    menu_->openOver(*this, menuPlace());
    menu_->setTimer();
}

// Works from menuTarget_, never from playID or playName, so the action reaches the player for whom
// the menu was opened. An index outside the enum does nothing.
void PhaseView::onMenuChoice(int index) {
    const MenuTarget& target = menuTarget_;
    switch (index) {
    case kJoinTeam: bus().dispatchEvent(EventName::CCMD_24002, target.id); break;
    case kInviteToGuild: bus().dispatchEvent(EventName::GUILD_INVITE, target.name); break;
    case kBlacklist: bus().dispatchEvent(EventName::FRIEND_ADD_BLACK, target.id); break;
    case kAskToBeApprentice: askToBeApprentice(); break;
    case kInviteAsApprentice: inviteAsApprentice(); break;
    case kCopyName: Instances::require<Clipboard>().setText(target.name); break;
    case kWriteMail: bus().dispatchEvent(EventName::SHOW_UI_WRITEMAIL, {.sender = target.name}); break;
    case kFollow: follow(); break;
    case kCultivateTogether: bus().dispatchEvent(EventName::INVITE_CULTIVATION_PLAYER, target.id); break;
    case kShowDetails: showDetails(target.id); break;
    case kTrade: bus().dispatchEvent(EventName::CCMD_18000, {.id = target.id, .name = target.name}); break;
    case kBefriend:
        bus().dispatchEvent(EventName::FRIEND_ADD_FRIEND,
                            {.id = target.id, .name = target.name, .type = kOrdinaryFriend});
        break;
    case kInviteToTeam: bus().dispatchEvent(EventName::CCMD_24006, {.id = target.id}); break;
    case kChat:
        bus().dispatchEvent(
            ChatEvent::CREATE_PRIVATE_CHAT,
            {.id = target.id, .name = target.name, .career = target.career, .sex = target.sex});
        break;
    default: break;
    }
}

// The other player's level is tested before the own one, so just one message appears when both
// fail. With a target of level 60, an own level of 54 sends the request and 55 is turned down. The
// target's level is the one noted at selection and may have risen since.
void PhaseView::askToBeApprentice() const {
    if (menuTarget_.level < kMasterLevel) {
        raiseSystemMessage("对方等级未到55级，不能拜他为师！");
    } else if (ownRole().lev() >= kMasterLevel) {
        raiseSystemMessage("您等级超过54级，不能拜人为师！");
    } else {
        bus().dispatchEvent(EventName::MENTORING_ADD_MASTER, menuTarget_.id);
    }
}

// The mirror of askToBeApprentice(): here the own role must have reached kMasterLevel and the
// target must still be below it. An own level of 55 and a target of 54 pass.
void PhaseView::inviteAsApprentice() const {
    if (menuTarget_.level >= kMasterLevel) {
        raiseSystemMessage("对方等级超过54级，不能收他为徒！");
    } else if (ownRole().lev() < kMasterLevel) {
        raiseSystemMessage("您等级未到55级，不能为人师，快去练级哦(*^__^*) ");
    } else {
        bus().dispatchEvent(EventName::MENTORING_ADD_PRENTICE, menuTarget_.id);
    }
}

void PhaseView::follow() const {
    // Both ends belong to the range: 8 and 15 block following, 7 and 16 do not.
    if (ownRole().isDart >= kFirstBurden && ownRole().isDart <= kLastBurden) {
        Message::show("头上有内丹或战旗，无法跟随");
    } else {
        bus().dispatchEvent(EventName::FLOW_TEAM_MATE, menuTarget_.id);
    }
}

void PhaseView::showIDPlayer(int id) {
    // Set before showDetails() is called, because that returns at once for any other kind of
    // target.
    typeID = kPlayer;
    // Without a parent the frame is not on display, so there is no visible selection to preserve
    // and the id may become the current one.
    if (!parent()) {
        playID = id;
    }
    showDetails(id);
}

// Gives up without a message when the target is not a player, or on a battlefield when the own
// level is 50 or more. The limit looks at the own role's level, not at that of the player being
// viewed.
void PhaseView::showDetails(int id) const {
    const bool isOnBattlefield = SceneManager::getInstance().sceneKind() == SceneKind::kBattlefield;
    if ((isOnBattlefield && ownRole().lev() > kLastLevelToSeeFighters) || typeID != kPlayer) {
        return;
    }
    // The own role has its own figure window, so nothing is requested from PhaseController for it.
    if (id == ownRole().id) {
        bus().dispatchEvent(EventName::SHOW_UI_FIGURE, {});
        return;
    }
    auto& viewer = PhaseController::getInstance();
    viewer.sendMsssage13004(id);
    viewer.sendMsssage15011(id);
}

} // namespace korivan
