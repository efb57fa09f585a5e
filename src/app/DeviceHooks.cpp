#include "app/DeviceHooks.hpp"

#include "core/BackgroundSoundController.hpp"
#include "core/GameDispatcher.hpp"
#include "display/Stage.hpp"
#include "display/events.hpp"
#include "display/text/TextField.hpp"
#include "game/hud/events.hpp"
#include "game/hud/view/PhaseView.hpp"
#include "game/scene/Scene.hpp"
#include "game/session/view/ExitAchieve.hpp"
#include "game/session/view/ExitShow.hpp"
#include "platform/DeviceWindow.hpp"
#include "platform/Loop.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/PopUpManager.hpp"
#include "ui/windows/closeTopWindow.hpp"

namespace korivan {
namespace {

constexpr double kBackgroundFrameRate = 6;

/// Lets go of the player chosen in the world, and so of the frame that shows them. False when nobody is
/// chosen.
bool letTheChosenPlayerGo() {
    const PhaseView* const frame = PhaseView::existing();
    if (frame == nullptr || !frame->isShown() || frame->playID == 0) {
        return false;
    }
    if (Scene* const scene = Scene::existing(); scene != nullptr && scene->clickTarget()) {
        scene->cancelClickTarget();
    }
    // The frame may show someone whom the scene no longer holds as its target.
    if (frame->isShown()) {
        GameDispatcher::getInstance().dispatchEvent(EventName::HIDE_ELEMENT_PANEL);
    }
    return true;
}

} // namespace

void DeviceHooks::init() {
    Stage::getInstance().addEventListener(KeyboardEvent::KEY_DOWN, this, &DeviceHooks::onKeyDown);
    Loop::getInstance().addEventListener(Loop::ACTIVATE, this, &DeviceHooks::onActivate);
    Loop::getInstance().addEventListener(Loop::DEACTIVATE, this, &DeviceHooks::onDeactivate);
}

void DeviceHooks::onKeyDown(const KeyboardEvent& event) {
    if (event.keyCode == KeyCode::BACK) {
        event.preventDefault();
        showExitDialog();
    } else if (event.keyCode == KeyCode::ESCAPE) {
        event.preventDefault();
        // A key held down repeats, but the player pressed it once: it closes one thing.
        if (!event.isRepeat) {
            onEscape();
        }
    } else if (event.keyCode == KeyCode::ENTER) {
        onEnter();
    } else if (event.keyCode == KeyCode::MENU || event.keyCode == KeyCode::SEARCH) {
        event.preventDefault();
    }
}

void DeviceHooks::onEscape() {
    Stage& stage = Stage::getInstance();
    // A text being typed gives up its caret and the key goes on to what is in front, the field's own panel
    // as a rule, so that one press closes it; only where nothing could be closed is leaving the field all.
    const auto field = stage.focus().as<TextField>();
    const bool leftAField = field && field->isEditable();
    if (leftAField) {
        stage.setFocus(nullptr);
    }
    // A question in front is answered no, as its no button would; one with no way out but its own answer
    // keeps the key, and the windows under it stay as they are.
    if (const Ref<Alert> question = PopUpManager::getWindow<Alert>(); question && question->isOnStage()) {
        question->answerNo();
        return;
    }
    for (const Ref<Sprite>& dialog : {exitachieve_.as<Sprite>(), exitshow_.as<Sprite>()}) {
        if (dialog && dialog->isOnStage()) {
            dialog->removeFromParent();
            return;
        }
    }
    if (closeTopWindow() || leftAField) {
        return;
    }
    // A choice in the world is let go before the player is asked whether to leave it.
    if (!letTheChosenPlayerGo()) {
        showExitDialog();
    }
}

void DeviceHooks::onEnter() {
    // A text being typed keeps its Enter; a question with two answers is answered only by a tap.
    if (const auto field = Stage::getInstance().focus().as<TextField>(); field && field->isEditable()) {
        return;
    }
    if (const Ref<Alert> alert = PopUpManager::getWindow<Alert>(); alert && alert->isOnStage()) {
        alert->pressOnlyButton();
    }
}

void DeviceHooks::showExitDialog() {
    if (!addscene) {
        if (!exitshow_) {
            exitshow_ = make<ExitShow>();
        }
        exitshow_->show();
        return;
    }
    if (const Ref<ExitShow> earlier = std::exchange(exitshow_, nullptr)) {
        earlier->removeFromParent();
    }
    if (!exitachieve_) {
        exitachieve_ = makeScaled<ExitAchieve>();
    }
    exitachieve_->show();
}

void DeviceHooks::onActivate() {
    Instances::require<DeviceWindow>().lockLandscape();
    Loop::getInstance().setFrameRate(Loop::kDefaultFrameRate);
    if (addscene) {
        BackgroundSoundController::getInstance().turnOn();
    }
}

void DeviceHooks::onDeactivate() {
    Loop::getInstance().setFrameRate(kBackgroundFrameRate);
    BackgroundSoundController::getInstance().turnOff();
}

} // namespace korivan
