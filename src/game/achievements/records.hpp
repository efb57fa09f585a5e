/// The wire records of the achievements, their rewards, the titles and the god pearls.
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// One achievement's progress.
struct SCMD38000Item {
    Int32 a_id{};
    Int32 b_current{};
    Int32 c_total{};
    /// 1 when completed.
    Int8 d_complete{};
};
KORIVAN_RECORD(SCMD38000Item, a_id, b_current, c_total, d_complete);

/// The progress of all achievements, one list for each of the six categories.
struct SCMD38000 {
    std::vector<SCMD38000Item> a_taskArray{};
    std::vector<SCMD38000Item> b_equipArray{};
    std::vector<SCMD38000Item> c_testArray{};
    std::vector<SCMD38000Item> d_ancientArray{};
    std::vector<SCMD38000Item> e_godArray{};
    std::vector<SCMD38000Item> f_activeArray{};
};
KORIVAN_RECORD(SCMD38000, a_taskArray, b_equipArray, c_testArray, d_ancientArray, e_godArray, f_activeArray);

struct SCMD38001Item {
    Int32 a_id{};
};
KORIVAN_RECORD(SCMD38001Item, a_id);

/// The achievements completed lately.
struct SCMD38001 {
    std::vector<SCMD38001Item> a_recentArray{};
};
KORIVAN_RECORD(SCMD38001, a_recentArray);

/// One entry of a reward list.
struct SCMD38002Item {
    Int32 a_id{};
    Int8 b_complete{};
    Int8 c_rewards{};
};
KORIVAN_RECORD(SCMD38002Item, a_id, b_complete, c_rewards);

/// The achievement reward list.
struct SCMD38002 {
    std::vector<SCMD38002Item> a_treasureArray{};
};
KORIVAN_RECORD(SCMD38002, a_treasureArray);

/// Claims the reward of one entry.
struct CCMD38003 {
    /// 1 for the newcomer reward list, any other value for the achievement reward list.
    Int8 a_type{};
    Int32 b_id{};
};
KORIVAN_RECORD(CCMD38003, a_type, b_id);

struct SCMD38003 {
    Int8 a_type{};
    Int16 b_result{};
};
KORIVAN_RECORD(SCMD38003, a_type, b_result);

/// A worn pearl.
struct SCMD38004Item {
    Int32 a_id{};
    Int32 b_typeId{};
    /// The slot, 1 to 8.
    Int8 c_position{};
};
KORIVAN_RECORD(SCMD38004Item, a_id, b_typeId, c_position);

struct SCMD38004 {
    std::vector<SCMD38004Item> a_equiped{};
};
KORIVAN_RECORD(SCMD38004, a_equiped);

/// A pearl that sits in no slot.
struct SCMD38005Item {
    Int32 a_id{};
    Int32 b_typeId{};
};
KORIVAN_RECORD(SCMD38005Item, a_id, b_typeId);

struct SCMD38005 {
    std::vector<SCMD38005Item> a_unequip{};
};
KORIVAN_RECORD(SCMD38005, a_unequip);

/// Puts a pearl on (1) or takes it off (0).
struct CCMD38006 {
    Int32 a_id{};
    Int8 b_equip{};
};
KORIVAN_RECORD(CCMD38006, a_id, b_equip);

struct SCMD38006 {
    Int8 a_result{};
    /// 1 when the pearl was put on.
    Int8 b_equip{};
    Int32 c_id{};
    Int32 d_typeId{};
    Int8 e_position{};
};
KORIVAN_RECORD(SCMD38006, a_result, b_equip, c_id, d_typeId, e_position);

/// The own role has just completed an achievement.
struct SCMD38007 {
    Int32 a_id{};
};
KORIVAN_RECORD(SCMD38007, a_id);

/// One title.
struct SCMD38008Item {
    Int32 a_id{};
    Int32 b_time{};
    Int8 c_complete{};
    Int8 d_used{};
};
KORIVAN_RECORD(SCMD38008Item, a_id, b_time, c_complete, d_used);

/// The own role's titles.
struct SCMD38008 {
    std::vector<SCMD38008Item> a_achieveList{};
    std::vector<SCMD38008Item> b_normalList{};
    std::vector<SCMD38008Item> c_specialList{};
};
KORIVAN_RECORD(SCMD38008, a_achieveList, b_normalList, c_specialList);

/// Puts a title on; as request 38010, takes it off.
struct CCMD38009 {
    Int32 a_id{};
};
KORIVAN_RECORD(CCMD38009, a_id);

/// The outcome of putting a title on.
struct SCMD38009 {
    Int16 a_result{};
    Int32 b_id{};
};
KORIVAN_RECORD(SCMD38009, a_result, b_id);

/// The outcome of taking a title off.
struct SCMD38010 {
    Int16 a_result{};
    Int32 b_id{};
};
KORIVAN_RECORD(SCMD38010, a_result, b_id);

/// Claims a title.
struct CCMD38011 {
    Int32 a_id{};
};
KORIVAN_RECORD(CCMD38011, a_id);

/// The outcome of claiming a title.
struct SCMD38011 {
    Int16 a_result{};
    Int32 b_id{};
};
KORIVAN_RECORD(SCMD38011, a_result, b_id);

/// The newcomer reward list.
struct SCMD38014 {
    std::vector<SCMD38002Item> a_newArray{};
};
KORIVAN_RECORD(SCMD38014, a_newArray);

/// Another player now holds one of the own role's titles.
struct SCMD38015 {
    Int32 a_id{};
};
KORIVAN_RECORD(SCMD38015, a_id);

struct SCMD48016Item {
    Int32 a_id{};
};
KORIVAN_RECORD(SCMD48016Item, a_id);

/// Achievements whose item reward can now be claimed.
struct SCMD38016 {
    std::vector<SCMD48016Item> a_array{};
};
KORIVAN_RECORD(SCMD38016, a_array);

} // namespace korivan
