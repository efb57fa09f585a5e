#include "game/shell/PanelKeys.hpp"

#include "display/Sprite.hpp"
#include "display/Stage.hpp"
#include "display/text/TextField.hpp"
#include "game/bag/events.hpp"
#include "game/crossserver/SerGymkSingleManager.hpp"
#include "game/guild/events.hpp"
#include "game/hud/rideFightingMount.hpp"
#include "game/map/events.hpp"
#include "game/pets/events.hpp"
#include "game/quests/events.hpp"
#include "game/rankings/events.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/workshop/events.hpp"
#include "platform/Input.hpp"
#include "ui/events.hpp"
#include "ui/windows/PopUpManager.hpp"

namespace korivan {
namespace {

/// By the event's target, since the field that took the key may have given up the focus already; and
/// whatever has the focus, a dialog in front takes the keys.
bool isTakenElsewhere(const KeyboardEvent& event) {
    const Ref<Sprite> popUps = PopUpManager::layer();
    return event.targetAs<TextField>() != nullptr ||
           (popUps && popUps->contains(event.targetAs<DisplayObject>())) || PopUpManager::hasModal();
}

constexpr int kRideKey = 'Z';

/// A championship bout is fought on foot.
bool inChampionshipArena() {
    const SerGymkSingleManager* championship = SerGymkSingleManager::existing();
    return championship != nullptr && championship->state == SerGymkSingleManager::kInBoutArena;
}

} // namespace

void PanelKeys::init() {
    Stage::getInstance().addEventListener(KeyboardEvent::KEY_DOWN, this, &PanelKeys::keyDownHandler);
}

void PanelKeys::keyDownHandler(const KeyboardEvent& event) {
    if (event.isRepeat || isTakenElsewhere(event) || ownRole().hp() <= 0) {
        return;
    }
    switch (event.keyCode) {
    case KeyCode::SPACE: dispatcher.dispatchEvent(EventName::PRESS_SPACE); break;
    case KeyCode::ENTER:
        // The input that gets the focus must not take this key as well.
        event.preventDefault();
        dispatcher.dispatchEvent(EventName::CHAT_INPUT_FOCUS);
        break;
    case 'B': dispatcher.dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Toggle); break;
    case 'C': dispatcher.dispatchEvent(EventName::SHOW_UI_FIGURE, FigureOpening::Toggle); break;
    case 'M': dispatcher.dispatchEvent(EventName::SHOW_UI_MAP); break;
    case 'Q': dispatcher.dispatchEvent(EventName::SHOW_UI_TASK, std::nullopt); break;
    case 'P': dispatcher.dispatchEvent(EventName::SHOW_UI_PET, true); break;
    case 'R': dispatcher.dispatchEvent(EventName::SHOW_UI_GOODSBUILD, std::nullopt); break;
    case 'O': dispatcher.dispatchEvent(EventName::SHOW_UI_FACTION); break;
    case 'L': dispatcher.dispatchEvent(EventName::SHOW_UI_RANK, std::nullopt); break;
    case kRideKey:
        if (!inChampionshipArena()) {
            rideFightingMount();
        }
        break;
    default: break;
    }
}

} // namespace korivan
