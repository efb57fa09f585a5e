/// The own player's numbers: experience, attributes, money and scores, announced on the record itself.
#pragma once

#include "base/EventDispatcher.hpp"

#include <limits>

namespace korivan {

struct VipVo {
    /// 0 none, 1 the monthly card, 2 the quarterly, 3 the half-year card.
    int vipLevel = 0;
    /// When the status ends, in seconds of the server's clock.
    int vipRemainTime = 0;
};

class PlayerInfoVo : public EventDispatcher {
public:
    struct ExpLimChange {
        int preExpLim = 0;
    };

    /// Raised before the new limit is stored.
    static constexpr Event<ExpLimChange> CHANGEEXPLIM{"changeExpLim"};
    static constexpr Event<> CHANGEEXP{"changeExp"};
    static constexpr Event<> PROPERTY_UPDATE{"property_update"};
    static constexpr Event<> CHANGE_JIN{"changeJin"};
    static constexpr Event<> CHANGE_YIN{"changeYin"};
    static constexpr Event<> CHANGE_TONG{"changeTong"};
    static constexpr Event<> CHANGE_LOCK_COPPER{"changLockCopper"};
    static constexpr Event<> CHANGE_JIFEN{"change_jifen"};
    static constexpr Event<> CHANGE_LINGLI{"chamgelingli"};
    static constexpr Event<> CHANGE_XIUWEI{"changexiuwei"};
    static constexpr Event<> CHANGE_JINGJI_SCORE{"change_jingji_score"};
    static constexpr Event<> CHANGE_RONGYU{"changeRongYu"};
    static constexpr Event<> CHANGE_GONGXUN{"CHANGE_GONGXUN"};
    static constexpr Event<> CHANGE_VIPLEV{"changeVIPLev"};

    int palyerId = 0;
    /// The scene that the role is in at login.
    int lastSceneId = 0;
    /// Strength, agility, intelligence and constitution.
    int liliang = 0;
    int minjie = 0;
    int zhili = 0;
    int tizhi = 0;
    /// The shortest time between two attacks, in milliseconds.
    int attackSpeed = 0;
    int fightingValue = 0;
    /// The cultivation realm.
    int xiuweijingjie = 0;
    int prestigeScore = 0;
    /// The pearl levels of health, mana, attack, defence, evasion, hit, critical strike and resistance.
    int qixuePearl = 0;
    int faliPearl = 0;
    int gongjiPearl = 0;
    int fangyuPearl = 0;
    int shanduoPearl = 0;
    int mingzhongPearl = 0;
    int baojiPearl = 0;
    int kangxingPearl = 0;

    /// Experience, spirit power and cultivation before their last change, for the gain messages.
    int curExp = 0;
    double curLingli = std::numeric_limits<double>::quiet_NaN();
    int curXiuWei = 0;

    int exp() const { return exp_; }
    void setExp(int value);
    int expLim() const { return expLim_; }
    void setExpLim(int value);
    /// Spirit power; not a number until it is known.
    double lingli() const { return lingli_; }
    void setLingli(double value);
    /// Cultivation points.
    int xiuwei() const { return xiuwei_; }
    void setXiuwei(int value);

    // The combat attributes and the money are announced on every set, changed or not.
    int maxAttack() const { return maxAttack_; }
    void setMaxAttack(int value) { store(maxAttack_, value, PROPERTY_UPDATE); }
    int minAttack() const { return minAttack_; }
    void setMinAttack(int value) { store(minAttack_, value, PROPERTY_UPDATE); }
    /// Defence.
    int avoid() const { return avoid_; }
    void setAvoid(int value) { store(avoid_, value, PROPERTY_UPDATE); }
    /// Hit.
    int mingzhong() const { return mingzhong_; }
    void setMingzhong(int value) { store(mingzhong_, value, PROPERTY_UPDATE); }
    /// Dodge.
    int duobi() const { return duobi_; }
    void setDuobi(int value) { store(duobi_, value, PROPERTY_UPDATE); }
    /// Critical strike.
    int baoji() const { return baoji_; }
    void setBaoji(int value) { store(baoji_, value, PROPERTY_UPDATE); }
    /// The five resistances.
    int attWind() const { return attWind_; }
    void setAttWind(int value) { store(attWind_, value, PROPERTY_UPDATE); }
    int attFire() const { return attFire_; }
    void setAttFire(int value) { store(attFire_, value, PROPERTY_UPDATE); }
    int attWater() const { return attWater_; }
    void setAttWater(int value) { store(attWater_, value, PROPERTY_UPDATE); }
    int attLighting() const { return attLighting_; }
    void setAttLighting(int value) { store(attLighting_, value, PROPERTY_UPDATE); }
    int attLand() const { return attLand_; }
    void setAttLand(int value) { store(attLand_, value, PROPERTY_UPDATE); }

    /// Gold ingots, the premium currency.
    int glod() const { return glod_; }
    void setGlod(int value) { store(glod_, value, CHANGE_JIN); }
    int silver() const { return silver_; }
    void setSilver(int value) { store(silver_, value, CHANGE_YIN); }
    int copper() const { return copper_; }
    void setCopper(int value) { store(copper_, value, CHANGE_TONG); }
    /// Bound copper.
    int lockCopper() const { return lockCopper_; }
    void setLockCopper(int value) { store(lockCopper_, value, CHANGE_LOCK_COPPER); }
    /// Shop points.
    int jifen() const { return jifen_; }
    void setJifen(int value) { store(jifen_, value, CHANGE_JIFEN); }
    /// Copper and bound copper together; it stops at the largest `int`.
    int allcopper() const;

    /// The arena score.
    int jingjiScore() const { return jingjiScore_; }
    void setJingjiScore(int value) { change(jingjiScore_, value, CHANGE_JINGJI_SCORE); }
    /// Honour.
    int rongyu() const { return rongyu_; }
    void setRongyu(int value) { change(rongyu_, value, CHANGE_RONGYU); }
    /// Battlefield merit.
    int gongxun() const { return gongxun_; }
    void setGongxun(int value) { change(gongxun_, value, CHANGE_GONGXUN); }

    /// Level 0 until the first role record.
    const VipVo& vipVo() const { return vipVo_; }
    void setVipVo(VipVo value);

private:
    void store(int& field, int value, Event<> event);
    void change(int& field, int value, Event<> event);

    int exp_ = 0;
    int expLim_ = 0;
    double lingli_ = std::numeric_limits<double>::quiet_NaN();
    int xiuwei_ = 0;
    int maxAttack_ = 0;
    int minAttack_ = 0;
    int avoid_ = 0;
    int mingzhong_ = 0;
    int duobi_ = 0;
    int baoji_ = 0;
    int attWind_ = 0;
    int attFire_ = 0;
    int attWater_ = 0;
    int attLighting_ = 0;
    int attLand_ = 0;
    int glod_ = 0;
    int silver_ = 0;
    int copper_ = 0;
    int lockCopper_ = 0;
    int jifen_ = 0;
    int jingjiScore_ = 0;
    int rongyu_ = 0;
    int gongxun_ = 0;
    VipVo vipVo_;
};

} // namespace korivan
