/*
 * Listens to the own role's record and turns each change into a coloured system message. An amount
 * is the difference between the new value and the `cur...` value that the record still holds when
 * the event fires. Experience needs more: a level-up event leaves the old level's limit in
 * `lastExpLim_`, and the next experience event adds it back in.
 */
#include "game/hud/GainLines.hpp"

#include "base/number.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/RoleManager.hpp"
#include "ui/messages/Message.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

struct Wording {
    const char* color;
    const char* gained;
    const char* lost;
};

constexpr Wording kExperience{"#00FF00", "获得经验：", "减去经验："};
constexpr Wording kSpirit{"#0066FF", "获得灵力：", "减少灵力："};
constexpr Wording kCultivation{"#0066FF", "获得修为：", "减少修为："};

/// In these scenes ordinary gains of experience are announced as larger.
struct SceneFactor {
    int sceneId;
    double factor;
};

constexpr SceneFactor kSceneFactors[] = {{120, 2}, {122, 2}, {123, 1.5}, {124, 1.5}, {126, 1.5}};

// Takes gains from 1 to 27999, except exactly 5000 and 10000, which are shown unscaled in every
// scene.
bool isOrdinaryGain(int gain) {
    return gain > 0 && gain < 28000 && gain != 5000 && gain != 10000;
}

// Changes the announced number only. A gain of 100 reads 150 in scene 123 and 200 in scene 120; a
// loss or a gain of 5000 stays as it is.
int shownExperience(int gain) {
    for (const SceneFactor& scene : kSceneFactors) {
        if (scene.sceneId == SceneManager::getInstance().currentId && isOrdinaryGain(gain)) {
            return number::toInt(gain * scene.factor);
        }
    }
    return gain;
}

// The sign picks the wording, so the number itself is printed without it. A change of 0 prints
// nothing.
void announce(const Wording& wording, std::int64_t change) {
    if (change != 0) {
        Message::systemShow(fmt::format("<font color='{}'>{}{}</font>", wording.color,
                                        change > 0 ? wording.gained : wording.lost, std::abs(change)));
    }
}

PlayerInfoVo& numbers() {
    return *RoleManager::getInstance().roleInfo;
}

void announceSpirit() {
    announce(kSpirit, number::toInt(numbers().lingli() - numbers().curLingli));
}

void announceCultivation() {
    // Widened before subtracting, so that the difference cannot overflow an `int`.
    announce(kCultivation, std::int64_t{numbers().xiuwei()} - numbers().curXiuWei);
}

} // namespace

void GainLines::init() {
    numbers().addEventListener(
        PlayerInfoVo::CHANGEEXPLIM, this,
        [this](const PlayerInfoVo::ExpLimChange& change) { lastExpLim_ = change.preExpLim; });
    numbers().addEventListener(PlayerInfoVo::CHANGEEXP, this, &GainLines::onExperience);
    numbers().addEventListener(PlayerInfoVo::CHANGE_LINGLI, this, [] { announceSpirit(); });
    numbers().addEventListener(PlayerInfoVo::CHANGE_XIUWEI, this, [] { announceCultivation(); });
}

void GainLines::onExperience() {
    // With a limit of 1000, going from 900 to 50 in the next level gives 50 + 1000 - 900 = 150
    // gained. The exchange resets the limit to 0, or the next gain would count it again.
    const double total = static_cast<double>(numbers().exp()) + std::exchange(lastExpLim_, 0);
    announce(kExperience, shownExperience(number::toInt(total - numbers().curExp)));
}

} // namespace korivan
