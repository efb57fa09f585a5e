/*
 * Serves both wait interfaces with the single `Loading` that `PopUpManager` keeps for its class. A
 * request and an art load that overlap therefore share one pop-up, and both closing methods make
 * the same call.
 */
#include "ui/windows/WaitPopUps.hpp"

#include "base/Instances.hpp"
#include "ui/messages/Message.hpp"
#include "ui/windows/Loading.hpp"
#include "ui/windows/PopUpManager.hpp"

namespace korivan {

void WaitPopUps::provide() {
    const auto popUps = make<WaitPopUps>();
    Instances::provide<IWaitPopUp>(popUps);
    Instances::provide<ILoadingPopUp>(popUps);
}

void WaitPopUps::openWaitPopUp(bool withShield, std::string_view text) {
    const Ref<Loading> loading = PopUpManager::createPopUp<Loading>(withShield);
    // An empty text leaves a reused pop-up its present words, whereas `openLoadingPopUp` sets
    // whatever it is given.
    if (!text.empty()) {
        loading->setText(text);
    }
}

void WaitPopUps::closeWaitPopUp() {
    Loading::removeOpen();
}

Ref<DisplayObject> WaitPopUps::openLoadingPopUp(bool modal, std::string_view text) {
    const Ref<Loading> loading = PopUpManager::createPopUp<Loading>(modal);
    loading->setText(text);
    return loading;
}

void WaitPopUps::setLoadingProgress(double loaded, double total) {
    // Progress that arrives with no pop-up open is dropped rather than opening one.
    if (const Ref<Loading> loading = PopUpManager::getWindow<Loading>()) {
        loading->setProgress(loaded, total);
    }
}

void WaitPopUps::closeLoadingPopUp() {
    Loading::removeOpen();
}

void WaitPopUps::showLoadingFailure(std::string_view text) {
    Message::show(text);
}

} // namespace korivan
