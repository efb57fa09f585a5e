#include "harness/windowOpenings.hpp"

#include "core/GameDispatcher.hpp"
#include "game/autofight/events.hpp"
#include "game/bag/events.hpp"
#include "game/chat/events.hpp"
#include "game/hud/events.hpp"
#include "game/map/events.hpp"
#include "game/meridians/events.hpp"
#include "game/pets/events.hpp"
#include "game/practice/events.hpp"
#include "game/quests/events.hpp"
#include "game/role/events.hpp"
#include "game/skills/events.hpp"

#include <optional>

namespace korivan::test {
namespace {

template <class Payload, class... Given>
void raise(Event<Payload> event, Given&&... payload) {
    GameDispatcher::getInstance().dispatchEvent(event, std::forward<Given>(payload)...);
}

} // namespace

const std::vector<WindowOpening>& everyWindowOpening() {
    static const std::vector<WindowOpening> openings{
        {"none", [] {}},
        {"bag", [] { raise(EventName::SHOW_UI_BAG, BagOpening::Show); }},
        {"character", [] { raise(EventName::SHOW_UI_FIGURE, FigureOpening::Open); }},
        {"acupoints", [] { raise(EventName::SHOW_MERDIAN__VIEW); }},
        {"skills", [] { raise(EventName::SHOW_UI_SKILL); }},
        {"quests", [] { raise(EventName::SHOW_UI_TASK, std::optional<int>()); }},
        {"map", [] { raise(EventName::SHOW_UI_MAP); }},
        {"warehouse", [] { raise(EventName::SHOW_UI_WAREHOUSE); }},
        {"autoFight", [] { raise(EventName::SHOW_UI_HANG); }},
        {"practice", [] { raise(EventName::SHOW_UI_OFFLINE); }},
        {"settings", [] { raise(EventName::SETTING_VIEW); }},
        {"horn", [] { raise(ChatEvent::SHOW_UI_HORN); }},
        {"petShop", [] { raise(EventName::PET_OPEN_SHOP, std::optional<int>()); }},
    };
    return openings;
}

} // namespace korivan::test
