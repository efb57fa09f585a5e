/*
 * Checks when scene music and effects start, how loud they are and when they stay silent. A scene
 * is entered by an event on the controller's own dispatcher, and its track then waits for
 * showScene() or for the timer that advance() drives. What reached the audio harness is read from
 * its lists of started tracks and effects, so a repeated start shows as well as a missing one.
 */
#include "base/SingleGuard.hpp"
#include "core/BackgroundSoundController.hpp"
#include "core/CustomSoundManager.hpp"
#include "core/events.hpp"
#include "formats/Xml.hpp"
#include "harness/ClientTest.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kTown = "assets/sounds/001.mp3";
constexpr const char* kField = "assets/sounds/002.mp3";

// Empty settings stand for the time before they have arrived.
struct StoredSettings : Object, ISettingSource {
    std::optional<SettingInfo> currentSettings() const override { return settings; }

    std::optional<SettingInfo> settings;
};

class GameSound : public ClientTest {
public:
    GameSound() {
        Instances::provide<ISettingSource>(stored);
        // Scene 200 is listed under both tracks; entering it is expected to start the second.
        BackgroundSoundController::loadPlayList(Xml::parse(R"(<sounds>
            <sound path="001.mp3"><item id="100"/><item id="101"/><item id="200"/></sound>
            <sound path="002.mp3"><item id="200"/></sound></sounds>)"));
    }

    void enter(int resId) { music.dispatcher.dispatchEvent(EventName::INTOSCENE, {.resId = resId}); }
    void showScene() {
        music.setStart(true);
        music.turnOn();
    }

    Ref<StoredSettings> stored = make<StoredSettings>();
    // Member initialisers run before the constructor's body, so the controller already exists when
    // the settings source is provided and the play list is loaded.
    BackgroundSoundController& music = BackgroundSoundController::getInstance();
};

TEST_F(GameSound, MusicStartsWithTheScenesPictureOrAfterFiveSeconds) {
    enter(100);
    advance(6000);
    EXPECT_EQ(audio.music, "") << "nothing plays before the first scene has been shown";
    showScene();

    enter(101);
    EXPECT_EQ(audio.music, "");
    showScene();
    advance(6000);
    // The track starts anew for the second scene although it is the same one. The wait of six
    // seconds adds no third start, since the picture came first.
    EXPECT_THAT(audio.startedTracks, ElementsAre(kTown, kTown));

    enter(200);
    advance(4999);
    EXPECT_EQ(audio.music, "");
    // At 5000 ms the timer starts the track by itself; the picture that follows must not start it
    // again.
    advance(1);
    showScene();
    EXPECT_THAT(audio.startedTracks, ElementsAre(kTown, kTown, kField));

    // A scene without a track silences the music, and the wait brings nothing back.
    enter(999);
    advance(6000);
    EXPECT_EQ(audio.music, "");
    EXPECT_THAT(
        [] { make<BackgroundSoundController>(); },
        testing::ThrowsMessage<TryInstanceASinglableError>(testing::StrEq(
            "BackgroundSoundController不允许通过new方式创建实例，请使用getInstance()获得该对象的实例。")));
}

TEST_F(GameSound, TheMusicVolumeHoldsForTheTracksToCome) {
    music.setVolume(90);
    enter(100);
    showScene();
    EXPECT_DOUBLE_EQ(audio.musicVolume, 0.9);
    music.setVolume(20);
    // The volume is set as a percentage, 20 for 0.2, and must outlast the stop and the new start.
    music.turnOff();
    music.turnOn();
    EXPECT_DOUBLE_EQ(audio.musicVolume, 0.2);
}

TEST_F(GameSound, MutedMusicWaitsForThePlayer) {
    stored->settings = SettingInfo{.music = 0};
    music.mute();
    enter(100);
    showScene();
    advance(6000);
    EXPECT_THAT(audio.startedTracks, IsEmpty());

    // Lifting the mute starts the waiting track at once, without a new scene. While muted,
    // turnOn() has no effect.
    music.dispatcher.dispatchEvent(EventName::SETTING_MUTE, false);
    EXPECT_EQ(audio.music, kTown);
    music.dispatcher.dispatchEvent(EventName::SETTING_MUTE, true);
    music.turnOn();
    EXPECT_EQ(audio.music, "");
}

TEST_F(GameSound, EffectsFollowTheirVolumeSetting) {
    auto& effects = CustomSoundManager::getInstance();
    EXPECT_FALSE(effects.play(CustomSoundName::LEVEL_UP)) << "the settings have not arrived";

    stored->settings = SettingInfo{.soundEffect = 80};
    EXPECT_TRUE(effects.play(CustomSoundName::LEVEL_UP));
    EXPECT_DOUBLE_EQ(audio.lastEffectVolume, 0.8);
    EXPECT_FALSE(effects.play("noSuchSound"));

    stored->settings->soundEffect = 0;
    // The controller's dispatcher carries the changed settings to the effects too. At volume 0
    // play() reports false and nothing reaches the audio, so the list still holds the first effect
    // alone.
    music.dispatcher.dispatchEvent(EventName::SETTING_CHANGED, *stored->settings);
    EXPECT_FALSE(effects.play(CustomSoundName::ATTACK));
    EXPECT_THAT(audio.effects, ElementsAre("sd8"));
}

} // namespace
} // namespace korivan::test
