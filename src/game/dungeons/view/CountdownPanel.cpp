/*
 * Shows how many seconds remain before the monsters attack, with a link that walks the player to
 * the rope. start() attaches the panel to the window layer, places it and fills in the text, and
 * stop() detaches it again. While it exists, bus events for the screen size and for the notices'
 * row place it anew. Both the link and the button first end click targeting and auto-fighting.
 */
#include "game/dungeons/view/CountdownPanel.hpp"

#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "game/scene/Scene.hpp"
#include "game/shell/events.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 100;
constexpr int kTextWidth = 280;
constexpr int kStopShort = 2;
/// Between the panel and the row of the scrolling notices.
constexpr double kStripGap = 6;

// {0} takes the seconds. The name after "event:" must match the one that the constructor's text
// handler tests, or the link does nothing.
constexpr const char* kTemplate =
    "<font color='#FFFFFF'>怪物{0}秒后开始攻击，请保护<font color='#FFCC00'><a href='event:dt'>缚魔索</a></font>"
    "的安全！诛魔阵红蓝药包无效，找开天城南神婆购买天山雪莲与聪灵果！</font>";

void stopTargeting() {
    Scene& scene = Scene::getInstance();
    scene.cancelClickTarget();
    scene.stopAutoFight();
}

} // namespace

CountdownPanel::CountdownPanel() {
    setName("demonTowerCountdown");
    const Ref<DisplayObject> bg = placeSymbol(*this, "TaskFollowBg", 0, 0, kWidth, kHeight);
    bg->setAlpha(0.4);
    text_ = addHtmlLabel(*this, "",
                         {.x = 10, .y = 8, .width = kTextWidth, .size = 13, .wrap = true, .name = "text"},
                         {this, [this](const TextEvent& event) {
                              if (event.text == "dt") {
                                  walkToRope();
                              }
                          }});
    const double buttonWidth = 70;
    setCloseButton(addButton(*this, "确定",
                             {.x = (kWidth - buttonWidth) / 2,
                              .y = kHeight - 5 - 28,
                              .width = buttonWidth,
                              .height = 28,
                              .name = "ok"},
                             {this, &CountdownPanel::close}));
    setVisible(false);
    bus().addWeakEventListener(EventName::SCREENSIZE_CHANGE, this, &CountdownPanel::centre);
    // The notices' row moves with the chat and the tray's requests.
    bus().addWeakEventListener(EventName::CHAT_RISE_CHANGE, this, &CountdownPanel::centre);
    bus().addWeakEventListener(EventName::REQUEST_ROW_CHANGE, this, &CountdownPanel::centre);
}

/// In the middle of the screen, or just under the row where the scrolling notices pass, which would run
/// through its words, or else just above it.
void CountdownPanel::centre() {
    const double x = (StageProxy::width() - kWidth) / 2;
    double y = (StageProxy::height() - kHeight) / 2;
    // Null while the panel is detached; x and y are then taken as stage coordinates.
    const Ref<DisplayObjectContainer> layer = parent();
    const Rect strip = Message::stripArea();
    // The strip is compared in stage coordinates, so the panel's corners at a given top are
    // converted from the layer's own.
    const auto onStage = [&](double top) {
        const Point from = layer ? layer->localToGlobal({x, top}) : Point(x, top);
        const Point to =
            layer ? layer->localToGlobal({x + kWidth, top + kHeight}) : Point(x + kWidth, top + kHeight);
        return Rect{from.x, from.y, to.x - from.x, to.y - from.y};
    };
    if (onStage(y).intersects(strip)) {
        const auto local = [&](double stageY) {
            return layer ? layer->globalToLocal({0, stageY}).y : stageY;
        };
        const double under = local(strip.bottom() + kStripGap);
        // With a stage 300 high and an unshifted layer, the panel first spans 100 to 200. A strip
        // from 180 to 210 cuts it; under is 216, which would end at 316, so the panel goes above,
        // at 180 - 6 - 100 = 74.
        y = onStage(under).bottom() <= StageProxy::height() ? under
                                                            : local(strip.top() - kStripGap) - kHeight;
    }
    move(x, y);
}

// The seconds are written into the text once; the panel runs no clock of its own.
void CountdownPanel::start(int seconds) {
    seconds_ = seconds;
    // Attached before centre(), which needs the parent to convert between layer and stage.
    LayerManager::windowLayer()->addChild(this);
    centre();
    setVisible(true);
    text_->setHtmlText(StringTool::changeTxt(kTemplate, seconds));
}

void CountdownPanel::stop() {
    seconds_ = kDefaultSeconds;
    setVisible(false);
    removeFromParent();
}

void CountdownPanel::walkToRope() {
    stopTargeting();
    Scene::getInstance().roleMove(kRope, kStopShort);
}

// Only hides the panel: it stays in the layer and keeps its seconds until stop() or the next
// start().
void CountdownPanel::close() {
    stopTargeting();
    setVisible(false);
}

} // namespace korivan
