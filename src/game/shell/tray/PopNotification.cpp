#include "game/shell/tray/PopNotification.hpp"

#include "core/GameDispatcher.hpp"
#include "game/quests/TaskVO.hpp"
#include "game/quests/events.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr Point kIgnoreBoxPlace{0, 72};
constexpr double kIgnoreBoxWidth = 125;

/// How far the lowest pop's top stands above the foot of the screen, and the next ones' above it.
constexpr int kFirstRise = 100;
constexpr int kRisePerPlace = 105;
/// The column stands at the left, over the chat box (also with the bottom bar raised) and under the quest
/// tracker: at the right it would lie on the bottom bar's menu and the shortcut slots.
constexpr int kAboveChat = 118;
constexpr double kLeftMargin = 4;
constexpr double kSlideSeconds = 0.5;

double riseOf(int place) {
    return AssetManagement::getHeight(kRisePerPlace * (place - 1) + kFirstRise + kAboveChat);
}

} // namespace

PopNotification::PopNotification(std::string_view html, NotificationCallback onPress) {
    if (const Ref<DisplayObject> background = Reflection::createInstance("_tooltipPanel")) {
        addChild(background);
    }
    txt = addHtmlLabel(*this, "<a href='event:1'>" + std::string(html) + "</a>",
                       {.x = 8, .y = 30, .width = 230, .wrap = true});
    txt->setSelectable(false);
    setButtonMode(true);
    setCallback(std::move(onPress));
    addEventListener(ADDED_TO_STAGE, this, &PopNotification::onFirstShown);
    GameDispatcher::getInstance().addWeakEventListener(EventName::SCREENSIZE_CHANGE, this,
                                                       &PopNotification::slideIn);
    AssetManagement::scaleDisPlay(*this);
}

void PopNotification::createIgonre() {
    if (!igonre) {
        igonre = addCheckBox(*this, "不再提示", kIgnoreBoxPlace);
        igonre->setWidth(kIgnoreBoxWidth);
    }
}

void PopNotification::onFirstShown() {
    removeEventListener(ADDED_TO_STAGE, this, &PopNotification::onFirstShown);
    const auto place =
        std::ranges::count(NotificationsManager::getInstance().notifyList(), NotificationKind::TextPop,
                           [](const Ref<INotification>& held) { return held->kind(); });
    dh_ = riseOf(static_cast<int>(place));
    slideIn();
}

void PopNotification::slideIn() {
    if (isOnStage()) {
        move(AssetManagement::getWidth(kLeftMargin), StageProxy::height());
        slideToPlace();
    }
}

void PopNotification::reOrderHandler(int place) {
    // From the same foot as when the pops came, so that the lowest does not rise onto the quest tracker.
    dh_ = riseOf(place);
    slideToPlace();
}

Rect PopNotification::restingBounds() const {
    if (dh_ == 0 || !isOnStage()) {
        return {};
    }
    return {x(), StageProxy::height() - dh_, width(), height()};
}

void PopNotification::slideToPlace() {
    Tween::to(this, kSlideSeconds, {.y = StageProxy::height() - dh_});
}

void PopNotification::onClickHandler(const MouseEvent& event) {
    if (igonre && igonre->contains(event.targetAs<DisplayObject>())) {
        igonre->setSelected(true);
        dispatchEvent(CLOSE, this);
        announceProcessed();
        return;
    }
    dispatchEvent(CLOSE, this);
    NotificationBase::onClickHandler(event);
    walkToQuestTarget();
}

void PopNotification::walkToQuestTarget() {
    const Ref<TaskVO> quest = std::exchange(taskVo, nullptr);
    if (quest && !quest->taskTips.empty()) {
        const TaskTipVO& target = *quest->taskTips.front();
        GameDispatcher::getInstance().dispatchEvent(
            EventName::FIND_ELEMENT,
            FindVo{.type = FindVo::kNpc, .sceneId = target.sceneId, .npcId = target.id});
    }
}

} // namespace korivan
