/*
 * Follows scene entries and the mute setting, and starts or stops the music to match. An entry
 * records the scene, stops the old track and leaves the start to a delayed call. `turnOn` is where
 * each track starts, and it looks the scene up in a play list that is kept apart from the
 * controller. The mute flag blocks both starting and stopping, so its order relative to those
 * calls matters.
 */
#include "core/BackgroundSoundController.hpp"

#include "base/SingleGuard.hpp"
#include "core/events.hpp"
#include "formats/Xml.hpp"
#include "platform/Audio.hpp"
#include "platform/Loop.hpp"

#include <algorithm>
#include <map>
#include <string>

namespace korivan {
namespace {

constexpr int kFullVolume = 100;
constexpr int kRepetitions = 10000;
/// The music starts this long after a scene entry at the latest.
constexpr int kEntryDelay = 5000;

/// Apart from the controller, because the list is read before the controllers take their places on the bus.
struct PlayList : Object, Single<PlayList> {
    std::map<int, std::string> trackOfResource;
};

// Without settings, music counts as switched on.
bool isMusicSwitchedOff() {
    const auto settings = playerSettings();
    return settings && settings->music <= 0;
}

double levelOf(int volume) {
    return static_cast<double>(volume) / kFullVolume;
}

} // namespace

BackgroundSoundController::BackgroundSoundController() {
    guardSingle(typeid(BackgroundSoundController));
}

void BackgroundSoundController::loadPlayList(const Xml& list) {
    for (const Xml& group : list.children()) {
        for (const Xml& scene : group.children()) {
            // Each scene of a group gets the group's track; an id that comes again takes the later
            // one.
            PlayList::getInstance().trackOfResource[scene.attrInt("id")] =
                "assets/sounds/" + group.attr("path");
        }
    }
}

void BackgroundSoundController::init() {
    dispatcher.addEventListener(EventName::INTOSCENE, this, &BackgroundSoundController::onIntoScene);
    dispatcher.addEventListener(EventName::SETTING_MUTE, this, &BackgroundSoundController::onSettingMute);
}

void BackgroundSoundController::turnOn() {
    const auto& tracks = PlayList::getInstance().trackOfResource;
    const auto track = tracks.find(index_);
    // The scene may have changed since the call was planned, so the latest `index_` decides.
    if (!start_ || isMute_ || track == tracks.end() || (isPlaying_ && currentIndex_ == index_)) {
        return;
    }
    turnOff();
    // If the track does not start, `isPlaying_` stays false and the next call tries again.
    if (Instances::require<Audio>().playMusic(track->second, kRepetitions, levelOf(volume_))) {
        currentIndex_ = index_;
        isPlaying_ = true;
        hasPlayed_ = true;
    }
}

void BackgroundSoundController::turnOff() {
    // While muted this does nothing, so a track must be stopped before the flag is set.
    if (isMute_ || !hasPlayed_) {
        return;
    }
    Instances::require<Audio>().stopMusic();
    isPlaying_ = false;
}

void BackgroundSoundController::setVolume(int volume) {
    volume_ = std::clamp(volume, 0, kFullVolume);
    // Before the first track the volume is only stored; `turnOn` passes it along later.
    if (hasPlayed_) {
        Instances::require<Audio>().setMusicVolume(levelOf(volume_));
    }
}

void BackgroundSoundController::onIntoScene(const IntoScene& scene) {
    // Recorded even with music switched off, so that unmuting later finds the right scene.
    index_ = scene.resId;
    if (!isMusicSwitchedOff()) {
        turnOff();
        Loop::getInstance().delay(kEntryDelay, {this, &BackgroundSoundController::onEntryDelayOver});
    }
}

void BackgroundSoundController::onEntryDelayOver() {
    // Asked again, because the setting may have changed during the delay.
    if (isMusicSwitchedOff()) {
        mute();
    } else {
        turnOn();
    }
}

void BackgroundSoundController::onSettingMute(bool muted) {
    if (muted) {
        // The other order would leave the track playing, as `turnOff` returns early once muted.
        // Likewise `turnOn` below needs the flag cleared first.
        turnOff();
        mute();
    } else {
        unmute();
        turnOn();
    }
}

} // namespace korivan
