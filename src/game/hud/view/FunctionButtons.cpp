/*
 * Turns presses on the HUD's buttons and second-row icons into dispatcher events or controller
 * calls that open or close the features' windows. The constructor first makes the row's icons,
 * then binds the buttons, then listens for private chats and level-ups. Those two events drive the
 * prompts: a waiting chat makes the friend button glow and changes what its next press opens, and
 * certain levels make the daily-target icon glow or add a notification. Some presses also clear
 * guide marks, which are shared with the HUD.
 */
#include "game/hud/view/FunctionButtons.hpp"

#include "core/GameDispatcher.hpp"
#include "game/achievements/events.hpp"
#include "game/arena/ArenaController.hpp"
#include "game/autofight/AutoMFController.hpp"
#include "game/autofight/events.hpp"
#include "game/bag/events.hpp"
#include "game/crossserver/crossServerShield.hpp"
#include "game/daily/DailyTaskController.hpp"
#include "game/daily/events.hpp"
#include "game/friends/events.hpp"
#include "game/hud/ActivityIcon.hpp"
#include "game/hud/events.hpp"
#include "game/hud/view/ButtomView.hpp"
#include "game/hud/view/GActivityPanelView.hpp"
#include "game/hud/view/GuideMarks.hpp"
#include "game/mail/events.hpp"
#include "game/map/events.hpp"
#include "game/mounts/HorseController.hpp"
#include "game/pets/PetController.hpp"
#include "game/pets/events.hpp"
#include "game/rankings/events.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/sealing/events.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/shell/tray/PopNotification.hpp"
#include "game/shops/events.hpp"
#include "game/skills/events.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/events.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/Reflection.hpp"
#include "ui/place.hpp"

namespace korivan {
namespace {

constexpr int kDailyTargetLevel = 11;
constexpr int kVipHintLevel = 35;
constexpr int kSealLevel = 48;
constexpr int kStrangersTab = 3;
constexpr int kFirstDailyPage = 1;

int ownLevel() {
    return ownRole().lev();
}

void togglePets() {
    // The pet and the mount window count as one here: if either is shown, the event carries false,
    // and it carries true only when both are closed.
    const bool isShown =
        PetController::getInstance().isPetWindowShown() || HorseController::getInstance().isHorseViewShown();
    bus().dispatchEvent(EventName::SHOW_UI_PET, !isShown);
}

void toggleForging() {
    // A true result means a window was just hidden, so the press ends there; going on would open
    // the window again at once.
    if (BuildController::getInstance().hideShownWindow()) {
        return;
    }
    bus().dispatchEvent(EventName::SHOW_UI_BUILD, {});
}

/// The ranking button; the cross-server contest keeps the rankings shut.
void popUIHandler16() {
    if (refusedByCrossServerShield()) {
        return;
    }
    bus().dispatchEvent(EventName::SHOW_UI_RANK, std::nullopt);
}

void openVipPage() {
    DailyTaskController::getInstance().openVipView();
}

// Pairs the name of a HUD part with what a tap on it does. A plain function pointer is enough
// because none of these actions needs the object; those that do are bound one by one in
// wireButtons.
struct Door {
    const char* button;
    void (*open)();
};

constexpr Door kDoors[] = {
    {"__btn_1_figure", [] { bus().dispatchEvent(EventName::SHOW_UI_FIGURE, {}); }},
    {"__btn_horseView", togglePets},
    {"__btn_2_bag", [] { bus().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Toggle); }},
    {"__btn_3_skill", [] { bus().dispatchEvent(EventName::SHOW_UI_SKILL); }},
    {"__btn_14_more", [] { bus().dispatchEvent(EventName::SETTING_VIEW); }},
    {"__btn_7_faction", [] { bus().dispatchEvent(EventName::SHOW_UI_GOODSBUILD, {}); }},
    {"__btn_buildView", toggleForging},
    {"__btn_9_mall", [] { bus().dispatchEvent(EventName::SHOW_UI_MALL, {}); }},
    {"UI_mailBtn", [] { bus().dispatchEvent(EventName::SHOW_UI_EMAIL); }},
    {"mapBtn", [] { bus().dispatchEvent(EventName::SHOW_UI_MAP); }},
};

} // namespace

FunctionButtons::FunctionButtons(ButtomView& hud, const Ref<GuideMarks>& marks) : hud_(&hud), marks_(marks) {
    // The icons come before the listeners because onLevelUp puts its glow on dailyTarget_, which
    // is empty until the row has been filled.
    fillSecondRow();
    wireButtons();
    bus().addWeakEventListener(EventName::FRIEND_PRIVATE_CHAT_FLASH_GLOW, this,
                               &FunctionButtons::onPrivateChat);
    bus().addWeakEventListener(EventName::ROLE_UP_LEVEL, this, &FunctionButtons::onLevelUp);
}

FunctionButtons::~FunctionButtons() = default;

void FunctionButtons::wireButtons() {
    for (const Door& door : kDoors) {
        // Looking up a part throws when the name is missing, so each name in the table must exist
        // in the HUD's art by the time this object is built.
        onTap(hud_->part(door.button), {this, [open = door.open] { open(); }});
    }
    onTap(hud_->part("__btn_11_friend"), {this, &FunctionButtons::openFriends});
    hud_->part("UI_pkAutoBtn")
        ->addEventListener(MouseEvent::MOUSE_DOWN, this, &FunctionButtons::openAutoFight);
}

void FunctionButtons::fillSecondRow() {
    // The seal icon is made at any level but kept out of the row; it goes in below when the role
    // is already at level 48, or later through addSealButton.
    sealButton_ = makeRowIcon("PkTuLong_Btn", {this, [] { bus().dispatchEvent(EventName::SHOW_SEAL_VIEW); }});
    dailyTarget_ = makeRowIcon("TaskDailyBtn", {this, &FunctionButtons::openDailyTarget});

    GActivityPanelView& row = GActivityPanelView::getInstance();
    row.onSetActivity(dailyTarget_, GActivityPanelView::kDailyTargetSlot);
    row.onSetActivity(makeRowIcon("Checkvip", {this, &FunctionButtons::openLoginReward}),
                      GActivityPanelView::kLoginRewardSlot);
    row.onSetActivity(makeRowIcon("RankBtn", {this, [] { popUIHandler16(); }}),
                      GActivityPanelView::kRankSlot);
    row.onSetActivity(makeRowIcon("AchievementBtn", {this, &FunctionButtons::popUIAchieveHandler}),
                      GActivityPanelView::kAchievementSlot);
    row.onSetActivity(ArenaController::getInstance().entranceIcon().as<DisplayObject>(),
                      GActivityPanelView::kArenaSlot);
    if (ownLevel() >= kSealLevel) {
        addSealButton();
    }
}

Ref<DisplayObject> FunctionButtons::makeRowIcon(const char* symbol, const Callback<>& onPress) {
    // The icon carries its symbol's name, and it acts when the mouse goes down rather than on a
    // tap as most of the bar's buttons do.
    const Ref<DisplayObject> icon = AssetManagement::scaleDisPlay(Reflection::createInstance(symbol));
    icon->setName(symbol);
    icon->addEventListener(MouseEvent::MOUSE_DOWN, this, [onPress] { onPress(); });
    return icon;
}

void FunctionButtons::popUIAchieveHandler() {
    bus().dispatchEvent(EventName::SHOW_UI_ACHIEVEMENT, "open_achievement");
}

void FunctionButtons::addSealButton() {
    GActivityPanelView::getInstance().onSetActivity(sealButton_, GActivityPanelView::kSealSlot);
}

void FunctionButtons::openFriends() {
    // Reading the sender also clears it, so a waiting chat redirects one press only: with sender 7
    // waiting, the first press stops the glow and opens tab 3, and the next one opens the ordinary
    // friend window.
    if (std::exchange(waitingSender_, 0) != 0) {
        hud_->friendFlashEffect.endGlow();
        bus().dispatchEvent(EventName::SHOW_UI_RECOUNT_FRIEND, kStrangersTab);
    } else {
        bus().dispatchEvent(EventName::SHOW_UI_FRIEND, {});
    }
}

void FunctionButtons::openAutoFight() {
    AutoMFController& autoFight = AutoMFController::getInstance();
    if (autoFight.isHangViewOpen()) {
        autoFight.closePanel();
    } else {
        bus().dispatchEvent(EventName::SHOW_UI_HANG);
    }
    // Whether the press opened or closed the panel, a guide arrow still standing at this button is
    // taken away, and the auto-fight controller is then asked to add its own. With no arrow up,
    // nothing is added.
    if (marks_->removeHangArrow()) {
        autoFight.addHangArrow();
    }
}

void FunctionButtons::openLoginReward() {
    marks_->hideBonusTip();
    DailyTaskController::getInstance().openLoginReward();
}

void FunctionButtons::openDailyTarget() {
    bus().dispatchEvent(EventName::TASK_OPEN_DAILY_WINDOW, kFirstDailyPage);
    dailyTargetGlow_.endGlow();
}

void FunctionButtons::onPrivateChat(int senderId) {
    hud_->friendFlashEffect.beginGlow(hud_->part("__btn_11_friend"));
    // One sender is kept at a time, so a later chat replaces an earlier one. An id of 0 would read
    // as nothing waiting in openFriends.
    waitingSender_ = senderId;
    bus().dispatchEvent(EventName::FRIEND_STRANGER_FLASH, senderId);
}

void FunctionButtons::onLevelUp() {
    const int level = ownLevel();
    // The glow starts on the level-up that lands on 11 and stops at the next one, for example on
    // reaching 12, unless a press on the icon has stopped it before.
    if (level == kDailyTargetLevel) {
        dailyTargetGlow_.beginGlow(dailyTarget_);
    } else if (level > kDailyTargetLevel) {
        dailyTargetGlow_.endGlow();
    }
    // Tested for equality, so the hint comes with the level-up that lands on 35 and is not
    // repeated at 36 and beyond.
    if (level == kVipHintLevel) {
        NotificationsManager::getInstance().addPopNotify(make<PopNotification>(
            "\n   <a href='event:1'><font color='#00FF33'><u>点击进入VIP界面！</u></font></a>",
            NotificationCallback(this, [] { openVipPage(); })));
    }
}

} // namespace korivan
