/*
 * Turns a sound's symbol into playback at the effect volume. The bytes are fetched on the first
 * use and stay in `sounds_`, so a repeated sound skips the lookup. The volume follows each
 * settings change heard on the bus.
 */
#include "core/CustomSoundManager.hpp"

#include "core/GameDispatcher.hpp"
#include "core/events.hpp"
#include "display/art/SymbolSpace.hpp"
#include "platform/Audio.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kFullVolume = 100;

} // namespace

void CustomSoundManager::init() {
    GameDispatcher::getInstance().addEventListener(
        EventName::SETTING_CHANGED, this,
        [this](const SettingInfo& settings) { volume_ = settings.soundEffect; });
}

bool CustomSoundManager::play(std::string_view name) {
    const auto settings = playerSettings();
    // A volume that was set or heard from the bus wins; with neither, and no settings yet, 0 keeps
    // the sound silent.
    const double volume = volume_.value_or(settings ? settings->soundEffect : 0);
    if (volume <= 0) {
        return false;
    }
    auto sound = sounds_.find(name);
    if (sound == sounds_.end()) {
        std::optional<Bytes> file = SymbolSpace::getInstance().soundData(name);
        if (!file) {
            return false;
        }
        sound = sounds_.emplace(name, std::move(*file)).first;
    }
    // 50 plays at 0.5, and anything above 100 is held to 1.
    return Instances::require<Audio>().playEffect(sound->first, sound->second,
                                                  std::min(volume / kFullVolume, 1.0));
}

} // namespace korivan
