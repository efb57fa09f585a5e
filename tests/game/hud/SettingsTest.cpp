/*
 * Drives the settings window and the record behind it: nine bytes go in as message 34000, taps and
 * drags change them, and message 34001 must bring the whole record back. The window sends its
 * changes on closing, while the costume event sends at once. The last two tests go through a
 * restart and a new login instead, and look at what the game holds afterwards.
 */
#include "HudFixture.hpp"
#include "core/BackgroundSoundController.hpp"
#include "core/CustomSoundManager.hpp"
#include "core/events.hpp"
#include "game/hud/ShortListManage.hpp"
#include "game/hud/events.hpp"
#include "game/hud/records.hpp"
#include "game/hud/view/SettingView.hpp"
#include "harness/WithStandIn.hpp"
#include "ui/widgets/CustomSlider.hpp"

namespace korivan::test {
namespace {

class SettingsWindow : public HudFixture {
protected:
    void toggleWindow() { bus().dispatchEvent(EventName::SETTING_VIEW); }
    void store(const Bytes& fields) { server.pushBody(34000, fields); }
    Bytes saved() { return server.expect(34001).body(); }
    double slider(const char* name) const { return screen.get<CustomSlider>(name)->value(); }
    // Plays an effect as a probe: the result is false both when all sound is muted and when the
    // effects slider stands at zero.
    static bool effectsSound() { return CustomSoundManager::getInstance().play(CustomSoundName::TEAM); }

    // The distance starts from the slider's present value: 80.5 from 0 is 0.805 of the track to
    // the right, -1 from 50 is 0.51 of it to the left. Each move is measured from the point first
    // pressed, so the steps add up no error.
    void slide(const std::string& name, double percent) {
        const Point from = player.locate(name + "/knob");
        const double distance = (percent - slider(name.c_str())) / 100 * CustomSlider::kTrackLength;
        player.press(from);
        constexpr int kSteps = 40;
        for (int step = 1; step <= kSteps; ++step) {
            player.moveTo(from + Point(distance * step / kSteps, 0));
        }
        player.release();
    }
};

TEST_F(SettingsWindow, SavesTheWholeRecordWhenItCloses) {
    // The 2 and the 0xFF are there to be normalised: the save below returns them as 1 and 0.
    store({2, 0, 0xFF, 1, 0, 70, 20, 1, 0});
    EXPECT_EQ(BackgroundSoundController::getInstance().getVolume(), 70);
    toggleBar();
    player.tap("__btn_14_more");
    EXPECT_TRUE(screen.shows("用户中心"));
    EXPECT_FALSE(screen.shows("切换账号"));
    player.tapText("保存");
    EXPECT_EQ(saved(), (Bytes{1, 0, 0, 1, 0, 70, 20, 1, 0}));

    toggleWindow();
    player.tapText("显示玩家").tapText("隐藏特效").tapText("其他设置").tapText("关闭传闻消息");
    screen.shot("hud-settings");
    // Bytes 0, 1 and 4 have changed by now, but they may only leave together, when the window
    // closes.
    server.expectNone(34001);
    toggleWindow();
    EXPECT_EQ(saved(), (Bytes{0, 1, 0, 1, 1, 70, 20, 1, 0}));
    toggleWindow();
    EXPECT_TRUE(screen.shows("打开特效"));
    EXPECT_FALSE(screen.shows("关闭传闻消息"));
}

TEST_F(SettingsWindow, TheCostumeToggleSavesQuietly) {
    store({0, 0, 0, 0, 0, 50, 50, 0, 1});
    // Listens only after the record is in, so that its arrival cannot be counted as a change.
    Heard changes(bus(), EventName::SETTING_CHANGED);
    bus().dispatchEvent(EventName::SHIZHUANG_SHOWUP, true);
    EXPECT_EQ(saved(), (Bytes{0, 0, 0, 0, 0, 50, 50, 1, 1}));
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(SettingsWindow, MutingActsAtOnceAndASliderReleasedWhileMutedKeepsItsValue) {
    store({0, 0, 0, 0, 0, 70, 20, 0, 0});
    Heard mutes(bus(), EventName::SETTING_MUTE);
    toggleWindow();
    EXPECT_TRUE(effectsSound());
    player.tapText("静音");
    EXPECT_FALSE(effectsSound());
    EXPECT_EQ(slider("musicSlider"), 0);

    slide("musicSlider", 80.5);
    EXPECT_EQ(slider("musicSlider"), 80);
    EXPECT_EQ(BackgroundSoundController::getInstance().getVolume(), 80);
    // Moving the music slider ended the mute for both sounds, and the effects come back at 50, not
    // at the stored 20.
    EXPECT_EQ(slider("effectSlider"), 50);
    slide("effectSlider", -1);
    EXPECT_FALSE(effectsSound());
    slide("musicSlider", -1);
    EXPECT_EQ(mutes.all, (std::vector{true, false, true}));
    toggleWindow();
    EXPECT_EQ(saved(), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(SettingsWindow, NothingOverwritesSettingsThatHaveNotArrived) {
    toggleWindow();
    toggleWindow();
    bus().dispatchEvent(EventName::SHIZHUANG_SHOWUP, true);
    server.expectNone(34001);

    toggleWindow();
    // The record arrives while the window is already open; closing it must send these values and
    // not those the window opened with.
    store({1, 1, 1, 1, 1, 30, 40, 1, 1});
    toggleWindow();
    EXPECT_EQ(saved(), (Bytes{1, 1, 1, 1, 1, 30, 40, 1, 1}));
}

class StoredSettings : public WithStandIn {};

TEST_F(StoredSettings, AreBackAfterANewLogin) {
    GameDispatcher::getInstance().dispatchEvent(EventName::SETTING_VIEW);
    player.tapText("隐藏玩家").tapText("保存");
    advance(200);
    restart();
    enterWorld();
    EXPECT_TRUE(playerSettings().value().hideOtherPlayerAndPet);
    advance(4000);
    screen.shot("hud-first-sight");
}

TEST_F(StoredSettings, SoAreTheShortcutsAsTheBarLeftThem) {
    const auto heldIn = [](int slot) {
        const auto entry = ShortListManage::getInstance().getShortCut(slot);
        return entry ? entry->shortTypeID : 0;
    };
    advance(1000);
    const int health = heldIn(3);
    const int mana = heldIn(4);
    // Zero means an empty slot, and two equal items would hide whether the swap took place.
    ASSERT_TRUE(health != 0 && mana != 0 && mana != health);
    // Widget names count from 1 and slots from 0, so this swaps slots 3 and 4. Pulling "__short_4"
    // off the bar then empties slot 3, which leaves (0, health).
    player.drag("__short_4", "__short_5");
    player.dragBy("__short_4", {-200, -40});
    advance(200);
    restart();
    enterWorld();
    advance(1000);
    EXPECT_EQ(std::pair(heldIn(3), heldIn(4)), std::pair(0, health));
}

} // namespace
} // namespace korivan::test
