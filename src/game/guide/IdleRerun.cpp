#include "game/guide/IdleRerun.hpp"

#include "game/quests/TaskController.hpp"
#include "game/quests/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"

namespace korivan {
namespace {

constexpr int kIdleMs = 20000;

} // namespace

IdleRerun::IdleRerun() {
    Scene::getInstance().addEventListener(MouseEvent::MOUSE_DOWN, this, &IdleRerun::onPlayerActs);
    dispatcher.addEventListener(EventName::WAYFINDING, this, &IdleRerun::onPlayerActs);
}

void IdleRerun::onPlayerActs() {
    if (ownRole().lev() <= kLastLevel) {
        wait_.start(kIdleMs, {this, [] { TaskController::getInstance().repeatTaskDataFresh(); }});
        return;
    }
    wait_.cancel();
    Scene::getInstance().removeEventListeners(this);
    dispatcher.removeEventListeners(this);
}

} // namespace korivan
