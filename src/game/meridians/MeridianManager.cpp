/*
 * Joins server replies with the static meridian table and publishes the result. The table has to
 * be loaded through createJMXML first, or names, top levels and requirements come out blank. Both
 * setters build their records through recordOf and store them before they dispatch, so listeners
 * can also read the new state from the fields.
 */
#include "game/meridians/MeridianManager.hpp"

#include "core/CodeText.hpp"
#include "formats/Xml.hpp"

namespace korivan {
namespace {

constexpr int kTopLevel = 17;

constexpr CodeText kEffectTypes[] = {
    {1, "气血上限"}, {2, "防御上限"}, {3, "法力上限"}, {4, "命中上限"},
    {5, "暴击上限"}, {6, "躲闪上限"}, {7, "攻击上限"}, {8, "全抗上限"},
};

} // namespace

void MeridianManager::createJMXML(const std::vector<Xml>& items) {
    for (const Xml& item : items) {
        const MeridianInfoVO meridian = MeridianInfoVO::parse(item);
        // A repeated id replaces the earlier entry.
        merInfoList_[meridian.id] = meridian;
    }
}

MeridianInfoVO MeridianManager::infoOf(int id) const {
    const auto found = merInfoList_.find(id);
    return found == merInfoList_.end() ? MeridianInfoVO{} : found->second;
}

std::string MeridianManager::effectType(int id) {
    return textOfCode(kEffectTypes, id);
}

Meridian25030 MeridianManager::recordOf(const SCMD25030& reply) const {
    const MeridianInfoVO info = infoOf(reply.b_mId);
    // Requirements are those of the level to come: at level 0 row 1 is read, at 16 row 17, and at
    // 17 they stay zero.
    const MeridianLevelVO next =
        reply.c_currLev < kTopLevel ? info.rowOf(reply.c_currLev + 1) : MeridianLevelVO{};
    return {.playerId = reply.a_playerId,
            .meridianId = reply.b_mId,
            .meridianName = info.name,
            .meridianLev = reply.c_currLev,
            .meridianMaxLev = info.maxLevel,
            .currEffect = reply.f_effect,
            .nextEffect = reply.g_nextEffect,
            .upStepTime = reply.h_stepTime,
            .linggen = reply.d_linggen,
            .breach = reply.e_breach,
            .stRoleLev = next.stRoleLev,
            .stLingli = next.stLingli,
            .desc = info.desc};
}

void MeridianManager::setMerdianDetail(const SCMD25020& reply) {
    Meridian25020 list;
    for (const SCMD25030& element : reply.mer_array) {
        const Meridian25030 meridian = recordOf(element);
        // The first record is taken provisionally and any later one in training replaces it:
        // remaining times of 0, 30, 0 and 20 end with the fourth. An empty reply leaves the former
        // record in place.
        if (list.arr.empty() || meridian.upStepTime > 0) {
            mer25030 = meridian;
        }
        list.arr.push_back(meridian);
    }
    m25020 = list;
    dispatchEvent(BACKSHOWDETAILINFO, list);
}

void MeridianManager::setSigleMeridian(const SCMD25030& reply) {
    const Meridian25030 meridian = recordOf(reply);
    mer25030 = meridian;
    dispatchEvent(BACKSINGLEINFO, meridian);
}

} // namespace korivan
