/*
 * Shows an icon for the unlock preview that `TaskGuideModel::previewAt` picks for the role's
 * level, and opens the claim window when it is tapped. Message 30078 brings the claim states and
 * sets off the load of the preview table; the icon needs both, so it is refreshed after each. A
 * claim goes out as 30079, and only its successful reply marks the rank as done and moves the icon
 * on. Changes of level or screen size also rebuild the icon.
 */
#include "game/guide/UnlockPreviews.hpp"

#include "core/CodeText.hpp"
#include "game/guide/TaskGuideModel.hpp"
#include "game/guide/events.hpp"
#include "game/guide/records.hpp"
#include "game/guide/view/TaskLockGuider.hpp"
#include "game/guide/view/guideIcons.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/effects/LootItemEffectHelper.hpp"
#include "game/shell/tray/EquipNotification.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/treasures/events.hpp"
#include "net/CustomSocket.hpp"
#include "resources/LocalCacheManager.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include <algorithm>
#include <utility>

namespace korivan {
namespace {

constexpr const char* kTableFile = "assets/config/unpack/lockGuider.xml";
constexpr int kTreasureRank = 13;
constexpr int kFirstTreasure = 32000;

/// Left of the gift icon.
constexpr Point kIconFromTopRight{168, 76};

constexpr CodeText kClaimTexts[] = {
    {SCMD30079::kClaimed, "领取成功！"},
    {SCMD30079::kDataError, "数据异常！"},
    {SCMD30079::kLevelTooLow, "等级不符合"},
    {SCMD30079::kBagFull, "背包已满，请去开天城南神婆处卖掉无用的装备再领取！"},
};

Ref<Sprite> makeIcon(const LockGuiderVo& preview, const PlayerBaseVo& role) {
    constexpr double kCaptionWidth = 60;
    constexpr std::uint32_t kGreen = 0x00FF00;
    constexpr std::uint32_t kCream = 0xFFF0C8;
    // A level equal to the preview's counts as reached, as in `previewAt`. That method compares
    // the server's level and this line the file's, so the two sources have to agree.
    const bool isClaimable = preview.level <= role.lev();
    auto icon = make<Sprite>();
    icon->setName("unlockPreviewIcon");
    icon->setButtonMode(true);
    // Taps then land on the icon itself, not on its picture or caption.
    icon->setMouseChildren(false);
    placeSymbol(*icon, "grideBg");
    // 0 means no picture for this career; the icon then keeps only its background and caption.
    if (const int picture = preview.pictureFor(role.career); picture != 0) {
        addSlotPicture(*icon, {}, picture);
    }
    addLabel(*icon, isClaimable ? "可领取" : "功能预告",
             {.x = (kItemSlotSide - kCaptionWidth) / 2,
              .y = kItemSlotSide,
              .width = kCaptionWidth,
              .size = 13,
              .color = isClaimable ? kGreen : kCream,
              .align = TextAlign::Center});
    return AssetManagement::scaleDisPlay(icon);
}

} // namespace

UnlockPreviews::UnlockPreviews() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(30078, this, &UnlockPreviews::onStates);
    socket.addCmdListener(30079, this, &UnlockPreviews::onClaimed);
    dispatcher.addEventListener(EventName::TASK_LOCK_GUIDER_SEND_LEVEL_DONE, this, &UnlockPreviews::claim);
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this, &UnlockPreviews::refreshIcon);
    ownRole().addEventListener(LiveThingVo::CHANGELEV, this, &UnlockPreviews::refreshIcon);
}

void UnlockPreviews::onStates(const SCMD30078& reply) {
    // Also true for an empty list. When nothing is left to claim, the model stays as it is and the
    // table is not requested.
    if (std::ranges::none_of(reply.a_array, [](const SCMD30078Node& state) { return state.b_done == 0; })) {
        return;
    }
    TaskGuideModel& model = TaskGuideModel::getInstance();
    // Empties the previews as well as the states, so a repeated reply replaces the data instead of
    // adding to it. The refresh below therefore finds no preview and takes the old icon down until
    // the table is back.
    model.initLockGuiderArray();
    model.addLockGuiderDone(reply.a_array);
    refreshIcon();
    LocalCacheManager& cache = LocalCacheManager::getInstance();
    cache.addEventListener(LocalCacheManager::COMPLETE, this, &UnlockPreviews::onTableLoaded);
    cache.loadFile(kTableFile);
}

void UnlockPreviews::onTableLoaded(const LocalCacheEvent& file) {
    // The cache reports other files through the same event, so the listener stays until this one
    // arrives.
    if (file.url == kTableFile) {
        LocalCacheManager::getInstance().removeEventListeners(this);
        TaskGuideModel::getInstance().parseLockGuiderXml(file.data.xml);
        refreshIcon();
    }
}

// Nothing changes locally at this point; the state waits for `onClaimed`.
void UnlockPreviews::claim(int rank) {
    CustomSocket::getInstance().sendMessage(30079, CCMD30079{rank});
}

void UnlockPreviews::onClaimed(const SCMD30079& reply) {
    toastResult(kClaimTexts, reply.a_result);
    if (reply.a_result != SCMD30079::kClaimed) {
        return;
    }
    // The window exists only after the icon's first tap, and a reply must not depend on it.
    if (taskLockGuider_) {
        if (!taskLockGuider_->goodsList().empty()) {
            // The items and their position are read before `clear` is called on the window, so the
            // effect starts from the reward slot.
            const Point from = taskLockGuider_->localToGlobal(TaskLockGuider::kFirstRewardSlot);
            LootItemEffectHelper::addItem(taskLockGuider_->goodsList(), from.x, from.y);
        }
        taskLockGuider_->clear();
    }
    // Marked before the refresh, so that `previewAt` already passes over this rank and the icon
    // shows the next preview or disappears.
    TaskGuideModel::getInstance().updateLockGuiderDone(reply.b_rank);
    refreshIcon();
    // Only this rank also announces the first treasure and tells the treasure code.
    if (reply.b_rank == kTreasureRank) {
        NotificationsManager::getInstance().addPopNotify(
            make<EquipNotification>(std::vector{kFirstTreasure}));
        dispatcher.dispatchEvent(EventName::SUBWEAPON_TASKSUC);
    }
}

void UnlockPreviews::refreshIcon() {
    // The icon is rebuilt each time, not updated. With no preview to show, `icon_` simply stays
    // empty.
    if (const Ref<Sprite> old = std::exchange(icon_, nullptr)) {
        old->removeFromParent();
    }
    const PlayerBaseVo& role = ownRole();
    if (const LockGuiderVo* const preview = TaskGuideModel::getInstance().previewAt(role.lev())) {
        icon_ = makeIcon(*preview, role);
        // Measured from the right edge, which is why a resize calls this method. On a stage 1280
        // wide, with the offset unscaled, x is 1280 - 168 = 1112.
        icon_->move(StageProxy::width() - AssetManagement::getWidth(kIconFromTopRight.x),
                    AssetManagement::getHeight(kIconFromTopRight.y));
        onTap(icon_, {this, &UnlockPreviews::toggleWindow});
        LayerManager::giftLayer()->addChild(icon_);
    }
}

void UnlockPreviews::toggleWindow() {
    if (!taskLockGuider_) {
        // Made on the first tap and kept for later ones.
        taskLockGuider_ = makeScaled<TaskLockGuider>();
    }
    // The contents are filled in only before opening, so a tap on an open window does not reload
    // them.
    if (!taskLockGuider_->isPop()) {
        taskLockGuider_->setGuider();
    }
    taskLockGuider_->onClickWinIconHandler();
}

} // namespace korivan
