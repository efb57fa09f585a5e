/*
 * Follows the voice login and the rooms through two callbacks of the native voice service. Status
 * messages move `loginState`, while room entries fill the slots that `roomOf` reads. The rest of
 * the game reports through `setData`, which the callbacks use as well. The user id and the
 * service's readiness may arrive in either order, and the camp's name may come before or after its
 * room.
 */
#include "game/session/ext/VoiceController.hpp"

#include "base/text.hpp"
#include "core/BackgroundSoundController.hpp"
#include "game/role/ownRole.hpp"
#include "game/session/ext/nativeServices.hpp"
#include "ui/messages/Message.hpp"

#include <fmt/format.h>

namespace korivan {

void VoiceController::init() {
    nativeService<IVoiceService>().subscribe({this, &VoiceController::onAneStatus},
                                             {this, &VoiceController::setRoomHash});
}

// The fourth field is a fixed 0: id 12, name A, career 3, sex 1 and realm 2 give "12&A&3&0&1&2".
std::string VoiceController::ownUserID() {
    const PlayerBaseVo& role = ownRole();
    return fmt::format("{}&{}&{}&0&{}&{}", role.id, role.name(), role.career, role.sex(), role.realm);
}

void VoiceController::setRealmName(const std::string& name) {
    VoiceController& voice = getInstance();
    voice.realmName_ = name;
    // Without camp entries the slot is left alone, and `recordRoom` fills it once the matching
    // entry comes. Otherwise a name that is not listed blanks the slot, so the former camp's room
    // is not kept.
    if (!voice.campRooms_.empty()) {
        const auto listed = voice.campRooms_.find(name);
        voice.rooms_[kCampRoom] = listed != voice.campRooms_.end() ? listed->second : std::string();
    }
}

void VoiceController::setData(int type, const VoiceData& data) {
    switch (type) {
    case plus_login: logIn(data.userID); break;
    case plus_room:
        isEnterRoom_ = true;
        currentRoomID = data.roomId;
        break;
    case plus_start:
    case plus_user_start: BackgroundSoundController::getInstance().turnOff(); break;
    case plus_stop:
    case plus_user_stop: BackgroundSoundController::getInstance().turnOn(); break;
    default: break;
    }
}

void VoiceController::logIn(const std::string& userID) {
    if (userID.empty()) {
        return;
    }
    // The id is kept even before the service is ready. `onAneStatus` then passes it in again, and
    // only that second call raises `loginState` from 0 to 1.
    userID_ = userID;
    if (loginState == kInitialised) {
        loginState = kUserHandedOver;
    }
}

void VoiceController::onAneStatus(const NativeStatus& status) {
    if (status.code == "init_success") {
        loginState = kInitialised;
        setData(plus_login, {.userID = userID_});
    } else if (status.code == "send_toast_tips") {
        Message::show(status.level);
    }
}

void VoiceController::setRoomHash(const std::string& entry) {
    const std::vector<std::string> parts = text::split(entry, "|");
    if (parts.size() < 2) {
        return;
    }
    recordRoom(parts[0], parts[1]);
    // Covers a slot written straight into `currentRoomID`: the next valid entry marks the room as
    // entered, and the flag keeps later entries from doing so again.
    if (currentRoomID != kNoRoom && !isEnterRoom_) {
        setData(plus_room, {.roomId = currentRoomID});
    }
}

void VoiceController::recordRoom(const std::string& roomId, const std::string& name) {
    if (name == "世界") {
        rooms_[kWorldRoom] = roomId;
    } else if (name == "门派") {
        rooms_[kGuildRoom] = roomId;
    } else if (name != "国家") {
        // Any name but the three fixed ones counts as a camp. All camps are kept, since the own
        // one may be named later.
        campRooms_[name] = roomId;
        if (name == realmName_) {
            rooms_[kCampRoom] = roomId;
        }
    }
}

std::string VoiceController::roomOf(int slot) const {
    const auto room = rooms_.find(slot);
    return room != rooms_.end() ? room->second : std::string();
}

} // namespace korivan
