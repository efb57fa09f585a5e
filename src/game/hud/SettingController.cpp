/*
 * Keeps one record of the player's settings between the server, the sound players and the settings
 * window. `load` asks for it, and `onLoaded` fills `settingInfo_`, sets the volumes and sends
 * `SETTING_LOADED`. Until then the record is empty, and `save`, `mute` and the costume switch do
 * nothing. Every later change ends in `save`, which replaces the whole record and sends all of it
 * to the server.
 */
#include "game/hud/SettingController.hpp"

#include "core/BackgroundSoundController.hpp"
#include "core/CustomSoundManager.hpp"
#include "core/events.hpp"
#include "game/hud/events.hpp"
#include "game/hud/records.hpp"
#include "game/hud/view/SettingView.hpp"
#include "net/CustomSocket.hpp"
#include "ui/AssetManagement.hpp"

namespace korivan {
namespace {

constexpr int kUnmutedVolume = 54;

// A flag is on for any value above 0, and a negative volume becomes 0. `buildDirect` is the
// reverse of its field: 0 on the wire makes it true.
SettingInfo settingsOf(const SCMD34000& reply) {
    return {.hideOtherPlayerAndPet = reply.a_hideOtherPlayer > 0,
            .hideSkillEffect = reply.b_hideSkillEffect > 0,
            .disableFriendInvite = reply.c_disableFriend > 0,
            .disableTeamInvite = reply.d_disableTeam > 0,
            .disableLegend = reply.e_disableLegend > 0,
            .music = std::max<int>(reply.f_music, 0),
            .soundEffect = std::max<int>(reply.g_soundEffect, 0),
            .showupModule = reply.h_showupModule > 0,
            .buildDirect = reply.j_showBuildDirect <= 0};
}

int flag(bool on) {
    return on ? 1 : 0;
}

// The counterpart of `settingsOf`, and has to change along with it. `j_showBuildDirect` is turned
// round again here, so that a record sent and loaded back stays the same.
CCMD34001 requestOf(const SettingInfo& settings) {
    return {.a_hideOtherPlayer = flag(settings.hideOtherPlayerAndPet),
            .b_hideSkillEffect = flag(settings.hideSkillEffect),
            .c_disableFriend = flag(settings.disableFriendInvite),
            .d_disableTeam = flag(settings.disableTeamInvite),
            .e_disableLegend = flag(settings.disableLegend),
            .f_music = settings.music,
            .g_soundEffect = settings.soundEffect,
            .h_showupModule = flag(settings.showupModule),
            .j_showBuildDirect = flag(!settings.buildDirect)};
}

} // namespace

void SettingController::init() {
    Instances::provide<ISettingSource>(this);
    view_ = makeScaled<SettingView>();

    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(34000, this, &SettingController::onLoaded);
    // What was saved stays current, whatever the server answers.
    socket.addCmdListener(34001, this, [] {});
    // Later listeners read the new record from here, so this one has to be among the first.
    dispatcher.addEventListener(EventName::SETTING_CHANGED, this, &SettingController::save);
    dispatcher.addEventListener(EventName::SHIZHUANG_SHOWUP, this, &SettingController::onCostumeToggled);
    dispatcher.addEventListener(EventName::SETTING_VIEW, this, &SettingController::toggleWindow);
}

void SettingController::load() {
    CustomSocket::getInstance().sendMessage(34000);
}

void SettingController::onLoaded(const SCMD34000& reply) {
    const SettingInfo settings = settingsOf(reply);
    // Stored before `SETTING_LOADED` goes out, so a listener that asks for the current settings
    // already gets these.
    settingInfo_ = settings;

    BackgroundSoundController& music = BackgroundSoundController::getInstance();
    music.setVolume(settings.music);
    // Music has a mute state beside its volume, and both must agree: a stored 0 mutes it, and
    // anything above lifts an earlier mute.
    if (settings.music > 0) {
        music.unmute();
    } else {
        music.mute();
    }
    CustomSoundManager::getInstance().setVolume(settings.soundEffect);
    dispatcher.dispatchEvent(EventName::SETTING_LOADED, settings);
}

// Sends no `SETTING_CHANGED` itself, so being a listener of that event cannot make it call itself.
void SettingController::save(const SettingInfo& record) {
    if (settingInfo_) {
        settingInfo_ = record;
        CustomSocket::getInstance().sendMessage(34001, requestOf(record));
    }
}

// Turning the sound back on gives both volumes 54, whatever they were before.
void SettingController::mute(bool on) {
    // Works on a copy, since `save` is the one place that replaces the held record after loading.
    if (std::optional<SettingInfo> record = settingInfo_) {
        record->music = record->soundEffect = on ? 0 : kUnmutedVolume;
        CustomSoundManager::getInstance().setVolume(record->soundEffect);
        save(*record);
    }
}

void SettingController::onCostumeToggled(bool showup) {
    if (std::optional<SettingInfo> record = settingInfo_) {
        record->showupModule = showup;
        save(*record);
    }
}

void SettingController::toggleWindow() {
    view_->togglePop();
}

} // namespace korivan
