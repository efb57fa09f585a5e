/// The player last viewed. The fields mean what those of `SCMD13004` mean.
#pragma once

#include "base/Instances.hpp"

#include <limits>
#include <string>
#include <vector>

namespace korivan {

// A forward declaration is enough, as `setInfo` takes the record by reference.
struct SCMD13004;

// One instance serves every viewing, so code that keeps a reference sees the next player's values
// after the next `setInfo`.
class OtherPlayer : public Object, public Single<OtherPlayer> {
public:
    /// Overwrites everything, and hands the fight values to their model.
    void setInfo(const SCMD13004& record);

    // Stays 0 until a player has been viewed; `PhaseController` tests this before it empties the
    // equipment shown.
    int id = 0;
    int HP = 0;
    int maxHP = 0;
    int MP = 0;
    int maxMP = 0;
    int sex = 0;
    int level = 0;
    int zhiye = 0; ///< The career.
    std::string name;
    int maxAttack = 0;
    int minAttack = 0;
    int avoid = 0;
    int liliang = 0;
    int tizhi = 0;
    int minjie = 0;
    int zhili = 0;
    int mingzhong = 0;
    int duobi = 0;
    int baoji = 0;
    int bangID = 0;
    std::string bangName;
    int zhenying = 0; ///< The camp.
    // Not a number until the first record arrives. Such a value is unequal even to itself, so test
    // it with `std::isnan`.
    double lingli = std::numeric_limits<double>::quiet_NaN();
    int horseTypeId = 0;
    int horseId = 0;
    int yisu = 0;
    int pkMode = 0;
    std::string chenghao;
    std::string peiou;
    std::string guangzhi;
    int zuie = 0;
    int rongyu = 0;
    int xiuwei = 0;
    int jingjieLevel = 0;
    int fengkang = 0;
    int huokang = 0;
    int shuikang = 0;
    int leikang = 0;
    int tukang = 0;
    int vipLev = 0;
    // The ids that `charmTitleIds` takes from the record.
    std::vector<int> charmTitle;
    int qixuePearl = 0;
    int faliPearl = 0;
    int gongjiPearl = 0;
    int fangyuPearl = 0;
    int shanduoPearl = 0;
    int mingzhongPearl = 0;
    int baojiPearl = 0;
    int kangxingPearl = 0;
    // The total alone; the values by category are in `FightValueModel::otherFightValueAttributes`.
    int fightingValue = 0;
    int intimacy = 0;
    int subweaponFamiliar = 0;
    int medal = 0;
    int medal1 = 0;
    int medal2 = 0;
    int medal3 = 0;
    int medal4 = 0;
    int magicWeaponId = 0;
    int strap = 0;
};

} // namespace korivan
