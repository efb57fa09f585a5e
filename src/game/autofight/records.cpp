/*
 * Copies the auto-fight settings field by field between the wire records and `HangSetVO`, the form
 * the settings window works with. `hangSettingsOf` unpacks reply 26002 and keeps its lists as long
 * as they came; `saveRequestOf` packs request 26004 and brings its four lists to fixed lengths. A
 * new setting has to be added to both, or it is lost in one direction.
 */
#include "game/autofight/records.hpp"

namespace korivan {
namespace {

// Takes the list by value, so the settings themselves stay unchanged. A longer list is cut at the
// end and a shorter one filled up with zeros: {7, 9} at length 5 becomes {7, 9, 0, 0, 0}.
std::vector<int> withLength(std::vector<int> values, std::size_t length) {
    values.resize(length);
    return values;
}

} // namespace

HangSetVO hangSettingsOf(const SCMD26002& reply) {
    HangSetVO settings;
    // The reply has no such field: the flag is set because a reply has come.
    settings.isSet = true;
    settings.skillList = reply.b0_skillList;
    settings.arenaSkillList = reply.b1_arenaSkillList;
    // Lands in `leavingTime`, which the form shows in its radius field; `hangTime` is not filled
    // from the reply.
    settings.leavingTime = reply.c1_hangtime;
    settings.equipQuality = reply.d_eqipList;
    settings.otherQuality = reply.e_otherList;
    settings.aotuSkill = reply.a_useskill;
    settings.pickGoods = reply.f_goods;
    settings.qixuePage = reply.g_qixue;
    settings.faliPage = reply.h_fali;
    settings.repairEquip = reply.i_repair;
    settings.hpEat = reply.j_hpEat;
    settings.hpNum = reply.k_hpNum;
    settings.mpEat = reply.l_mpEat;
    settings.mpNum = reply.m_mpNum;
    settings.relive = reply.n_relive;
    settings.reliveType = reply.o_reliveType;
    settings.baby = reply.p_bayeEat;
    settings.exp = reply.q_expEat;
    settings.expType = reply.r_expType;
    settings.hpStyle = reply.s_hpStyle;
    settings.mpStyle = reply.t_mpStyle;
    settings.autoHangTaskMonster = reply.u_autoTaskMonster;
    return settings;
}

CCMD26004 saveRequestOf(const HangSetVO& settings) {
    CCMD26004 request;
    request.b0_skillList = withLength(settings.skillList, HangSetVO::kSkillSlots);
    request.b1_arenaSkillList = withLength(settings.arenaSkillList, HangSetVO::kSkillSlots);
    request.c_hangtime = settings.leavingTime;
    request.d_eqipList = withLength(settings.equipQuality, HangSetVO::kQualityGrades);
    request.e_otherList = withLength(settings.otherQuality, HangSetVO::kQualityGrades);
    request.a_useskill = settings.aotuSkill;
    request.f_goods = settings.pickGoods;
    request.g_qixue = settings.qixuePage;
    request.h_fali = settings.faliPage;
    request.i_repair = settings.repairEquip;
    request.j_hpEat = settings.hpEat;
    request.k_hpNum = settings.hpNum;
    request.l_mpEat = settings.mpEat;
    request.m_mpNum = settings.mpNum;
    request.n_relive = settings.relive;
    request.o_reliveType = settings.reliveType;
    request.p_bayeEat = settings.baby;
    request.q_expEat = settings.exp;
    request.r_expType = settings.expType;
    request.s_hpStyle = settings.hpStyle;
    request.t_mpStyle = settings.mpStyle;
    request.u_autoTaskMonster = settings.autoHangTaskMonster;
    return request;
}

} // namespace korivan
