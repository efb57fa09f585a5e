#include "ui/windows/PopUpManager.hpp"

#include "display/Stage.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/windows/PopManage.hpp"
#include "ui/windows/WaitPopUps.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <typeindex>
#include <vector>

namespace korivan {
namespace {

struct OpenPopUp {
    Weak<Sprite> popUp;
    Weak<Sprite> shield;
    /// What had the keys before a modal pop-up took them, given back when it goes.
    Weak<InteractiveObject> focusBefore;
};

struct PopUpTable : Object, Single<PopUpTable> {
    void onClose(const NoPayload& /*payload*/, const EventFlow& flow) {
        PopUpManager::removePopUp(flow.currentTargetAs<Sprite>());
    }

    Ref<Sprite> layer;
    std::map<std::type_index, OpenPopUp> open;
    std::vector<Weak<Sprite>> keyHolders;
};

std::type_index classOf(const Sprite& popUp) {
    return typeid(popUp);
}

void removeShield(OpenPopUp& entry) {
    if (entry.shield) {
        entry.shield->removeFromParent();
    }
    entry.shield = nullptr;
}

Ref<Sprite> makeShield() {
    auto shield = make<Sprite>();
    shield->graphics().fillRect({0, 0, StageProxy::width(), StageProxy::height()}, 0x000000, 0);
    return shield;
}

} // namespace

Ref<Sprite> PopUpManager::layer() {
    const Ref<Sprite>& chosen = PopUpTable::getInstance().layer;
    return chosen ? chosen : LayerManager::ensureTopLayer();
}

void PopUpManager::setLayer(const Ref<Sprite>& layer) {
    PopUpTable::getInstance().layer = layer;
    WaitPopUps::provide();
}

Ref<Sprite> PopUpManager::find(const std::type_info& type) {
    const auto& open = PopUpTable::getInstance().open;
    const auto found = open.find(type);
    return found != open.end() ? found->second.popUp.lock() : nullptr;
}

bool PopUpManager::isPopUp(const DisplayObject& object) {
    return std::ranges::any_of(PopUpTable::getInstance().open, [&object](const auto& entry) {
        return entry.second.popUp.lock().get() == &object;
    });
}

void PopUpManager::show(const Ref<Sprite>& popUp, bool modal) {
    PopUpTable& table = PopUpTable::getInstance();
    OpenPopUp& entry = table.open[classOf(*popUp)];
    entry.popUp = popUp;
    removeShield(entry);
    if (modal) {
        const Ref<Sprite> shield = makeShield();
        entry.shield = shield;
        layer()->addChild(shield);
    }
    layer()->addChild(popUp);
    if (modal) {
        Stage& stage = Stage::getInstance();
        if (const Ref<InteractiveObject> before = stage.focus(); before && !popUp->contains(before)) {
            entry.focusBefore = before;
        }
        stage.setFocus(popUp);
    }
    centerPopUp(popUp);
    popUp->addEventListener(CLOSE, &table, &PopUpTable::onClose);
}

void PopUpManager::removePopUp(const Ref<Sprite>& popUp) {
    if (!popUp || !popUp->parent()) {
        return;
    }
    const Ref<Sprite> leaving = popUp;
    // A question that goes by itself, as an invitation whose time is up, may go just as a finger or the
    // mouse comes down on one of its buttons, from wherever it was. What takes no presses, as the wait of a
    // request, was nobody's goal: a press on its place after it goes is meant for what it uncovers.
    PopManage::guardPlaceOf(*leaving, leaving->mouseEnabled());
    PopUpTable& table = PopUpTable::getInstance();
    leaving->setTouchable(false);
    leaving->removeEventListener(CLOSE, &table, &PopUpTable::onClose);
    const auto entry = table.open.find(classOf(*leaving));
    Ref<InteractiveObject> focusBefore;
    if (entry != table.open.end() && entry->second.popUp == leaving.get()) {
        focusBefore = entry->second.focusBefore.lock();
        removeShield(entry->second);
        table.open.erase(entry);
    }
    // The keys that the pop-up held go back to the field they were typed into before it came, as the chat's
    // input; the focus of anything else stays where it is.
    Stage& stage = Stage::getInstance();
    const Ref<InteractiveObject> focus = stage.focus();
    const bool heldTheKeys = focus && leaving->contains(focus);
    leaving->removeFromParent();
    if (heldTheKeys || !focus) {
        stage.setFocus(focusBefore && focusBefore->isShown() ? focusBefore : nullptr);
    }
}

bool PopUpManager::hasModal() {
    const PopUpTable& table = PopUpTable::getInstance();
    for (const auto& [type, entry] : table.open) {
        const Ref<Sprite> popUp = entry.popUp.lock();
        if (entry.shield && popUp && popUp->isShown()) {
            return true;
        }
    }
    return std::ranges::any_of(table.keyHolders, [](const Weak<Sprite>& holder) {
        const Ref<Sprite> dialog = holder.lock();
        return dialog && dialog->isShown();
    });
}

void PopUpManager::holdKeysWhileShown(const Ref<Sprite>& dialog) {
    std::vector<Weak<Sprite>>& holders = PopUpTable::getInstance().keyHolders;
    std::erase_if(holders, [&](const Weak<Sprite>& holder) {
        const Ref<Sprite> held = holder.lock();
        return !held || held.get() == dialog.get();
    });
    holders.emplace_back(dialog);
}

void PopUpManager::centerPopUp(const Ref<DisplayObject>& popUp) {
    popUp->move(std::floor((StageProxy::width() - popUp->width()) / 2),
                std::floor((StageProxy::height() - popUp->height()) / 2));
}

void PopUpManager::setPopUpPosition(const Ref<DisplayObject>& popUp, double x, double y) {
    popUp->move(x, y);
}

} // namespace korivan
