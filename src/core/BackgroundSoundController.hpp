/// Plays the looping music track of the scene that the player is in.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class Xml;
struct IntoScene;

class BackgroundSoundController final : public Controller, public Single<BackgroundSoundController> {
public:
    static constexpr int DEFAULT_VALUE = 50;

    /// Only through `getInstance()`.
    BackgroundSoundController();

    /// Adds the tracks of a music list. It does not create the controller.
    static void loadPlayList(const Xml& list);

    /// Allows music at all; set once the first scene's picture has loaded.
    void setStart(bool start) { start_ = start; }

    /// Starts the current scene's track from its beginning, unless it is playing or music is off.
    void turnOn();
    void turnOff();

    /// From 0 to 100. It also holds for the tracks to come.
    void setVolume(int volume);
    int getVolume() const { return volume_; }

    /// These only set the flag; they neither stop nor start a track.
    void mute() { isMute_ = true; }
    void unmute() { isMute_ = false; }

protected:
    void init() override;

private:
    void onIntoScene(const IntoScene& scene);
    void onEntryDelayOver();
    void onSettingMute(bool muted);

    int volume_ = DEFAULT_VALUE;
    /// The map resources of the scene entered last and of the track started last.
    int index_ = 0;
    int currentIndex_ = 0;
    bool isPlaying_ = false;
    bool isMute_ = false;
    bool start_ = false;
    bool hasPlayed_ = false;
};

} // namespace korivan
