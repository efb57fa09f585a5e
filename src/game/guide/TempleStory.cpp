/*
 * Reacts to entering the temple scene with two story lines, a minute apart, and a prompt whose
 * button starts auto-fight.
 */
#include "game/guide/TempleStory.hpp"

#include "core/events.hpp"
#include "game/autofight/AutoMFController.hpp"
#include "game/autofight/events.hpp"
#include "game/map/SceneCommon.hpp"
#include "platform/Loop.hpp"
#include "ui/messages/BigMessage.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {
namespace {

constexpr int kTempleScene = 909;
constexpr int kLineSeconds = 3;
constexpr int kSecondLineMs = 60000;
constexpr std::string_view kFirstLine = "为了了解自己的使命，只身进入轮回神殿";
constexpr std::string_view kSecondLine =
    "马招弟：徒弟，这是您灵魂深处的关于前世的记忆，您的前世，是三皇手下最强大的五位勇士之一！";

void tell(std::string_view line) {
    BigMessage::getInstance().Show(line, kLineSeconds, BigMessage::PURPLE);
}

} // namespace

TempleStory::TempleStory() {
    dispatcher.addEventListener(EventName::INTOSCENE, this, &TempleStory::onIntoScene);
}

void TempleStory::onIntoScene(const IntoScene& scene) {
    if (baseSceneId(scene.id) != kTempleScene) {
        return;
    }
    tell(kFirstLine);
    // Counted from the entry, not from the end of the first line. The callback does not check the
    // scene, so the line appears wherever the player is by then, and the prompt below does not
    // wait for it.
    Loop::getInstance().delay(kSecondLineMs, {this, [] { tell(kSecondLine); }});
    Alert::show("使用挂机可轻松自动完成打怪！", "温馨提示", Alert::kNotice,
                {this, &TempleStory::startAutoFight}, {}, "开始挂机");
}

void TempleStory::startAutoFight() {
    // The data is requested before the event that starts the fight.
    AutoMFController::getInstance().requestMissingData();
    dispatcher.dispatchEvent(EventName::AOTO_FIGHT);
}

} // namespace korivan
