/// The wire records of the hot spring, double cultivation and trade runs.
#pragma once

#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

// The hot spring.

/// Launches an action at another bather.
struct CCMD12052 {
    static constexpr int kHug = 1;
    static constexpr int kFlyingKiss = 2;
    static constexpr int kPeep = 3;

    Int32 a_receiverID{};
    Int8 b_action{};
};
KORIVAN_RECORD(CCMD12052, a_receiverID, b_action);

struct SCMD12052 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD12052, a_result);

/// Whether the event is open, and for how long still.
struct SCMD12053 {
    static constexpr int kOpen = 1;

    Int8 a_countDownStat{};
    Int32 b_springCountDownSec{};
};
KORIVAN_RECORD(SCMD12053, a_countDownStat, b_springCountDownSec);

/// Enters the hot spring.
struct CCMD12054 {
    Int8 a_springState{}; ///< always 1
};
KORIVAN_RECORD(CCMD12054, a_springState);

struct SCMD12054 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD12054, a_result);

/// One action's uses left.
struct HotSpringActionNode {
    Int8 a_ID{};
    Int8 b_limitTimes{};
};
KORIVAN_RECORD(HotSpringActionNode, a_ID, b_limitTimes);

struct SCMD12055 {
    Int32 a_cdCount{};
    std::vector<HotSpringActionNode> b_actions;
};
KORIVAN_RECORD(SCMD12055, a_cdCount, b_actions);

/// Someone in the hot spring has performed an action.
struct SCMD12056 {
    Int32 a_launcherID{};
    std::string b_launcherName;
    Int32 c_receiverID{};
    std::string d_receiverName;
    Int8 e_action{};
};
KORIVAN_RECORD(SCMD12056, a_launcherID, b_launcherName, c_receiverID, d_receiverName, e_action);

/// The answer to leaving, which goes without a body.
struct SCMD12057 {
    static constexpr int kLeft = 1;

    Int8 a_result{};
};
KORIVAN_RECORD(SCMD12057, a_result);

struct SCMD12058 {
    Int8 a_lotusBroadcast{};
};
KORIVAN_RECORD(SCMD12058, a_lotusBroadcast);

/// A lotus's tile: one that has gone, or an element of the flowers to place.
struct SCMD12059 {
    Int16 a_coordinateX{};
    Int16 b_coordinateY{};
};
KORIVAN_RECORD(SCMD12059, a_coordinateX, b_coordinateY);

struct SCMD12060 {
    std::vector<SCMD12059> a_reflashLotuse;
};
KORIVAN_RECORD(SCMD12060, a_reflashLotuse);

/// Gathers the lotus of that tile.
struct CCMD12063 {
    Int16 a_coordinateX{};
    Int16 b_coordinateY{};
};
KORIVAN_RECORD(CCMD12063, a_coordinateX, b_coordinateY);

struct SCMD12063 {
    static constexpr int kGathering = 1;

    Int16 a_result{};
};
KORIVAN_RECORD(SCMD12063, a_result);

/// A player's hot-spring stage has changed.
struct SCMD12065 {
    Int32 a_id{};
    Int8 b_stat{};
};
KORIVAN_RECORD(SCMD12065, a_id, b_stat);

// Double cultivation.

/// Searches the players who may be invited by name.
struct CCMD13041 {
    std::string playerName;
};
KORIVAN_RECORD(CCMD13041, playerName);

struct CCMD13042 {
    Int32 a_id{};
};
KORIVAN_RECORD(CCMD13042, a_id);

/// How invitations are to be answered, 1 to 4.
struct CCMD13043 {
    Int8 a_type{};
};
KORIVAN_RECORD(CCMD13043, a_type);

struct CCMD13045 {
    static constexpr int kAccept = 1;
    static constexpr int kRefuse = 2;

    Int32 a_id{};
    Int8 b_type{};
};
KORIVAN_RECORD(CCMD13045, a_id, b_type);

struct CCMD13046 {
    static constexpr int kStart = 1;
    static constexpr int kStop = 2;

    Int32 a_id{};
    Int8 b_type{};
    Int16 c1_x{};
    Int16 c2_y{};
};
KORIVAN_RECORD(CCMD13046, a_id, b_type, c1_x, c2_y);

/// I have arrived.
struct CCMD13053 {
    Int32 a_id{};
};
KORIVAN_RECORD(CCMD13053, a_id);

/// A player who may be invited.
struct CultivationPlayerNode {
    Int32 a_id{};
    std::string b_name;
    Int16 c_lv{};
    Int8 d_profession{};
};
KORIVAN_RECORD(CultivationPlayerNode, a_id, b_name, c_lv, d_profession);

struct SCMD13040 {
    std::vector<CultivationPlayerNode> a_list;
};
KORIVAN_RECORD(SCMD13040, a_list);

struct SCMD13041 {
    std::vector<CultivationPlayerNode> a_list;
};
KORIVAN_RECORD(SCMD13041, a_list);

/// Where the walking side goes and whom the waiting side waits for.
struct SCMD13042 {
    Int8 a1_result{};
    Int32 a2_inviterId{};
    Int32 b_sceneId{};
    Int16 c_x{};
    Int16 d_y{};
    Int16 e1_x{};
    Int16 e2_y{};
    Int32 f1_inviteeId{};
    Int32 f2_inviteeSceneId{};
    Int16 f3_inviteeX{};
    Int16 f4_inviteeY{};
};
KORIVAN_RECORD(SCMD13042, a1_result, a2_inviterId, b_sceneId, c_x, d_y, e1_x, e2_y, f1_inviteeId,
               f2_inviteeSceneId, f3_inviteeX, f4_inviteeY);

/// An invitation to this player.
struct SCMD13044 {
    Int32 a_sponsor_id{};
    std::string b_sponsor_name;
};
KORIVAN_RECORD(SCMD13044, a_sponsor_id, b_sponsor_name);

struct SCMD13045 {
    Int8 a1_result{};
    Int32 a2_inviterId{};
    Int32 b_sceneId{};
    Int16 c_x{};
    Int16 d_y{};
    Int16 e1_x{};
    Int16 e2_y{};
    Int32 f1_inviteeId{};
    Int32 f2_inviteeSceneId{};
    Int16 f3_inviteeX{};
    Int16 f4_inviteeY{};
};
KORIVAN_RECORD(SCMD13045, a1_result, a2_inviterId, b_sceneId, c_x, d_y, e1_x, e2_y, f1_inviteeId,
               f2_inviteeSceneId, f3_inviteeX, f4_inviteeY);

struct SCMD13043 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD13043, a_result);

struct SCMD13046 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD13046, a_result);

struct SCMD13053 {
    static constexpr int kArrived = 1;

    Int8 a_result{};
};
KORIVAN_RECORD(SCMD13053, a_result);

// Trade runs.

/// Today's runs and the caravan colour.
struct SCMD30700 {
    Int8 a_runtradeTimes{};
    Int8 b_carColor{};
};
KORIVAN_RECORD(SCMD30700, a_runtradeTimes, b_carColor);

struct SCMD30701 {
    static constexpr int kTaken = 1;

    Int8 a_result{};
    Int8 b_carColor{};
};
KORIVAN_RECORD(SCMD30701, a_result, b_carColor);

/// The double-reward period: 0 none, 1 running.
struct SCMD30702 {
    Int8 a_result{};
    Int32 b_time{};
};
KORIVAN_RECORD(SCMD30702, a_result, b_time);

} // namespace korivan
