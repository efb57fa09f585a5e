/*
 * Fills in the starting record of a new role from the player's choices and sends replies to
 * whoever plays the role. The record is built once, in the constructor.
 */
#include "standin/Role.hpp"

#include "standin/GameServer.hpp"

namespace korivan::standin {

SCMD13001 firstRecordOf(int roleId, const NewRole& choice) {
    SCMD13001 record;
    record.d_id = roleId;
    record.n_name = choice.name;
    record.m_career = choice.career;
    record.i_sex = choice.sex;
    record.z0_zhenying = choice.realm;

    record.a_mapId = kFirstScene;
    record.b_x = 12;
    record.c_y = 22;

    record.j_level = 1;
    record.l_exp_lim = 100;
    // Current value and limit are set together, so the role starts with full health and, below,
    // full mana.
    record.e_hp = record.f_hp_lim = 500;
    record.g_mp = record.h_mp_lim = 200;
    record.z5_lingli = std::string("0");

    record.o0_maxAttack = 60;
    record.o1_minAttack = 45;
    record.p_avoid = 20;
    record.q_liliang = record.r0_tizhi = record.r_minjie = record.s_zhili = 10;
    record.t_mingzhong = 90;
    record.u_tuobi = 8;
    record.v_baoji = 5;
    record.zz1_fightingValueArr = {{.a_type = 1, .b_value = 320}};

    record.z4_ranger = 2;
    record.z6_speed = 160;
    record.z7_attackSpeed = 800;
    record.zb_pkMode = 1;

    record.z1_jin = 500;
    record.z2_yin = 200;
    record.z3_tong = 50'000;
    record.z3a_lockCopper = 10'000;
    return record;
}

Role::Role(GameServer& home, Account& owner, int id, const NewRole& choice)
    : server(home), account(owner), serverId(choice.serverId), record(firstRecordOf(id, choice)) {}

// An account plays one role at a time, so a role is also away while its account plays another.
bool Role::isOnline() const {
    return account.playing == this;
}

// A reply to an absent role is dropped, not kept for later.
void Role::push(int command, RecordView reply) const {
    if (isOnline()) {
        server.send(account.connection, command, reply);
    }
}

} // namespace korivan::standin
