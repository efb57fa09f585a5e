/// A role as the stand-in keeps it. It lasts as long as the server, so references to it stay good.
#pragma once

#include "game/role/records.hpp"
#include "standin/Slots.hpp"

#include <array>
#include <cstddef>
#include <string>

namespace korivan::standin {

class GameServer;
struct Account;

/// Where a new role begins.
inline constexpr int kFirstScene = 101;

/// The careers that role creation offers, in its order. Players whom the stand-in makes up (champions,
/// rankings, passers-by) are of these, so that no window names a career that a player cannot choose.
inline constexpr std::array<int, 3> kOfferedCareers{1, 4, 3};

/// One of the offered careers for any whole number, in turn.
constexpr int offeredCareer(std::size_t number) {
    return kOfferedCareers.at(number % kOfferedCareers.size());
}

/// What a player chooses at role creation.
struct NewRole {
    std::string name = "云无涯";
    int career = 1;
    int sex = 1;
    int realm = 1;
    int serverId = 1;
};

/// The record of a role that has just been created.
SCMD13001 firstRecordOf(int roleId, const NewRole& choice);

/// The pet that those who see a role see follow it, as the scene's records of players carry it.
struct FollowerLook {
    /// 0 while no pet is out.
    int state = 0;
    int id = 0;
    std::string name{};
    int urlId = 0;
    int grow = 0;
    int quality = 0;
};

class Role {
public:
    Role(GameServer& home, Account& owner, int id, const NewRole& choice);
    Role(const Role&) = delete;
    Role& operator=(const Role&) = delete;

    int id() const { return record.d_id; }
    const std::string& name() const { return record.n_name; }
    int level() const { return record.j_level; }
    int sceneId() const { return record.a_mapId; }
    bool isOnline() const;

    /// Sends a reply to the role's player; nothing while they are away.
    void push(int command, RecordView reply = {}) const;

    /// A feature's own state of this role: `role.state<Bag>()`.
    template <class T>
    T& state() {
        return slots_.get<T>(*this);
    }

    GameServer& server;
    Account& account;
    const int serverId;
    /// Place, level, health, money and the rest: the one copy, which every feature reads and writes.
    SCMD13001 record;
    /// What those who see the role see it carry over its head (the escort cart's look), 0 for nothing.
    int carriedLook = 0;
    FollowerLook follower{};
    /// The team mark over its head: 0 for none, 1 for a team's leader, 2 for a member.
    int teamMark = 0;
    /// The PK group of the camp that it fights in, above the team marks, or 0: the next scene entries tell
    /// it to the role's client, and the others see it in the place of the team mark. A feature that puts the
    /// role into a camp sets it before it moves the role.
    int pkGroup = 0;

private:
    Slots slots_;
};

} // namespace korivan::standin
