#include "game/shell/tray/PopNotification.hpp"

#include "core/GameDispatcher.hpp"
#include "display/Tween.hpp"
#include "game/quests/TaskVO.hpp"
#include "game/quests/events.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr Point kIgnoreBoxPlace{0, 72};
constexpr double kIgnoreBoxWidth = 125;

/// How far a pop's top stands above the foot of the screen. The pops stand at the left, over the chat box
/// (also with the bottom bar raised) and under the quest tracker: at the right they would lie on the bottom
/// bar's menu and the shortcut slots. There is room for one between the two, so they all rest in that one
/// place, the newest in front and the others waiting under it for their turn.
constexpr int kRise = 100 + 118;
constexpr double kLeftMargin = 4;
constexpr double kSlideSeconds = 0.5;

double rise() {
    return AssetManagement::getHeight(kRise);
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
    dh_ = rise();
    slideIn();
}

void PopNotification::slideIn() {
    if (isOnStage()) {
        move(AssetManagement::getWidth(kLeftMargin), StageProxy::height());
        slideToPlace();
    }
}

void PopNotification::reOrderHandler(int /*place*/) {
    // Every place of the column is the one above the chat.
    dh_ = rise();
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
