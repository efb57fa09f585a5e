/// The state of voice chat, which the chat window consults and the native voice service feeds.
#pragma once

#include "core/Controller.hpp"

#include <map>
#include <string>

namespace korivan {

struct NativeStatus;

struct VoiceData {
    std::string userID{};
    int roomId = 0;
};

class VoiceController : public Controller, public Single<VoiceController> {
public:
    // The types of `setData`.
    static constexpr int plus_login = 1;
    static constexpr int plus_room = 2;
    static constexpr int plus_start = 3;
    static constexpr int plus_stop = 4;
    static constexpr int plus_play = 5;
    static constexpr int plus_roomList = 6;
    static constexpr int plus_stopVoice = 7;
    static constexpr int plus_user_start = 8;
    static constexpr int plus_user_stop = 9;

    // The values of `loginState`.
    static constexpr int kNotInitialised = -1;
    static constexpr int kInitialised = 0;
    static constexpr int kUserHandedOver = 1;

    // The slots of the rooms, which are the values of `currentRoomID`.
    static constexpr int kNoRoom = -1;
    static constexpr int kWorldRoom = 1;
    static constexpr int kCampRoom = 2;
    static constexpr int kGuildRoom = 3;

    /// The own role's id for the voice service: `setData(plus_login, {.userID = ownUserID()})`.
    static std::string ownUserID();
    /// The name of the own camp.
    static void setRealmName(const std::string& name);

    void setData(int type, const VoiceData& data = {});
    void onAneStatus(const NativeStatus& status);
    /// Takes a room id, "|" and the name of a channel or camp.
    void setRoomHash(const std::string& entry);

    const std::string& userID() const { return userID_; }
    bool isEnterRoom() const { return isEnterRoom_; }
    /// The service knows the player, who is in a room.
    bool canTalk() const { return loginState >= kUserHandedOver && isEnterRoom_; }
    /// Empty while the service has listed no room for the slot.
    std::string roomOf(int slot) const;

    int loginState = kNotInitialised;
    int currentRoomID = kNoRoom;

protected:
    void init() override;

private:
    void logIn(const std::string& userID);
    void recordRoom(const std::string& roomId, const std::string& name);

    std::string userID_;
    std::string realmName_;
    std::map<int, std::string> rooms_;
    std::map<std::string, std::string> campRooms_;
    bool isEnterRoom_ = false;
};

} // namespace korivan
