/// Keeps the own role current from the server's updates, and feeds the buff bar.
#pragma once

#include "core/Controller.hpp"
#include "game/role/records.hpp"

namespace korivan {

class RoleController : public Controller, public Single<RoleController> {
public:
    /// Shows the icon of the mount ridden; type 0 is on foot. Does nothing unless `isMount` is set.
    void addBuffItem(int mountType, int level, bool isMount);
    /// A level of 0 removes the icon.
    void addIntimacyBuff(int id, int level);
    /// Any flag but 1 removes the icon.
    void addSiegeHostBuff(int id, int flag);

protected:
    void init() override;

private:
    void onExperience(const SCMD13002& reply);
    void onLevelUp(const SCMD13003& reply);
    void onChangeFlag(const SCMD13005& reply);
    void onSpirit(const SCMD13006& reply);
    void onSkillBuffs(const SCMD13013& reply);
    void onItemBuffs(const SCMD13013& reply);
    void onCurrencyChange(const SCMD13017& reply);
    void onScores(const SCMD13018& reply);

    void showItemBuff(int id, int level);
    void removeItemBuff(int id);

    int mountOnBar_ = 0;
};

} // namespace korivan
