/*
 * Reports the result of a finished demon tower run and offers the button to leave. showup() places
 * the panel, picks the wording by scene and stores the wave count, which the button later sends
 * with DEMONTOWER_LEAVE. The panel does not hide itself on that press; disappear() does so.
 */
#include "game/dungeons/view/DemonTowerFinishedPanel.hpp"

#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "game/dungeons/events.hpp"
#include "game/map/SceneManager.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 100;
constexpr int kTextWidth = 280;
constexpr int kSoloTower = 998;

} // namespace

DemonTowerFinishedPanel::DemonTowerFinishedPanel() {
    setName("demonTowerFinished");
    const Ref<DisplayObject> bg = placeSymbol(*this, "TaskFollowBg", 0, 0, kWidth, kHeight);
    bg->setAlpha(0.4);
    text_ = addLabel(*this, "",
                     {.x = 10,
                      .y = 8,
                      .width = kTextWidth,
                      .size = 13,
                      .align = TextAlign::Center,
                      .wrap = true,
                      .name = "text"});
    const double buttonWidth = 90;
    // The handler reads waves_ when pressed, not when built, so it sends the count of the latest
    // showup().
    addButton(*this, "离开副本",
              {.x = (kWidth - buttonWidth) / 2,
               .y = kHeight - 10 - 28,
               .width = buttonWidth,
               .height = 28,
               .name = "leave"},
              {this, [this] { bus().dispatchEvent(EventName::DEMONTOWER_LEAVE, static_cast<int>(waves_)); }});
    setVisible(false);
    bus().addWeakEventListener(EventName::SCREENSIZE_CHANGE, this, &DemonTowerFinishedPanel::centre);
}

void DemonTowerFinishedPanel::centre() {
    move((StageProxy::width() - kWidth) / 2, (StageProxy::height() - kHeight) / 2);
}

// Can be called again while the panel is up: text and wave count are simply replaced.
void DemonTowerFinishedPanel::showup(unsigned waves, unsigned exp, unsigned sprite, unsigned point) {
    centre();
    LayerManager::windowLayer()->addChild(this);
    setVisible(true);
    // The wording for scene 998 names only waves and merit, so exp and sprite go unused there; its
    // {1} is the merit, while in the other text {1} is the experience.
    if (baseSceneId(SceneManager::getInstance().currentId) == kSoloTower) {
        text_->setText(
            StringTool::changeTxt("诛魔阵活动结束，您抵御了{0}波攻击，共计获得{1}诛魔功勋", waves, point));
    } else {
        text_->setText(
            StringTool::changeTxt("诛魔阵活动结束，您抵御了{0}波攻击，共计获得{1}经验，{2}灵力和{3}诛魔功勋",
                                  waves, exp, sprite, point));
    }
    waves_ = waves;
}

void DemonTowerFinishedPanel::disappear() {
    setVisible(false);
    removeFromParent();
}

} // namespace korivan
