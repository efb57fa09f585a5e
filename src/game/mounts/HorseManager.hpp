/// The own player's mounts, their evolution and training costs, the soul pot, soul catching and the album.
#pragma once

#include "base/Instances.hpp"
#include "base/Object.hpp"
#include "base/Ref.hpp"
#include "game/mounts/horseTips.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korivan {

class GoodsInfo;
struct SCMD16013;
struct SCMD16019;
struct SCMD16021;
struct SCMD16023;
struct SCMD16024;
struct SCMD16035;

/// One mount.
class HorseDataVO : public Object {
public:
    int id = 0;
    std::string name = "无";
    int typeId = 0;
    int lv = 0;
    std::string url{};
    int ladder = 0;
    int exp = 0;
    int nextExp = 0;
    /// 1 for the fighting mount.
    int fight = 0;
    int speed = 0;
    int quality = 0;
    int loveValue = 0;
    std::string designation = "无";
    int strengthenCount = 0;
    int sapValue = 0;
    int faliValue = 0;
    int attackValue = 0;
    int recoValue = 0;
    int straightValue = 0;
    int duckValue = 0;
    int baoJiValue = 0;
    int windValue = 0;
    int fireValue = 0;
    int waterValue = 0;
    int mineValue = 0;
    int earthValue = 0;
    int fightValue = 0;
    int horseSoulValue = 0;
    int currPowerSoul = 0;
    int currHeartSoul = 0;
    int currBodySoul = 0;
    int currGasSoul = 0;
    int soulMaxValue = 0;
    /// The type whose look it shows; 0 for its own.
    int icon = 0;
    /// By key, ascending.
    std::vector<EnergySoulVO> listEnergySoul{};

    void fill(const SCMDNewHorseNodeList& node);
    /// The type whose picture and figure it shows.
    int lookTypeId() const { return icon > 0 ? icon : typeId; }
};

/// What the next evolution takes.
struct HorseAnagenesisVO {
    int luckValue = 0;
    int luckMaxValue = 1000;
    int anagenesGoodID = 24823;
    int anagenesGoodNum = 5;
    int anagenesHorseCopper = 2000;
};

/// What one training takes.
struct HorseDomesticate {
    int domesGoodID = 0;
    int domesGoodNum = 0;
    int domesHorseCopper = 0;
};

/// One formation of soul catching.
struct HorseGetSoulVO {
    int index = 0;
    std::string name = "人草怪";
    std::string explain{};
    int cost = 0;
    /// 0 while its button is not active.
    int activation = 0;

    std::string descript() const;
};

struct HorseCatchSoulVO {
    int remainExp = 0;
    int autoStep = 0;
    int activation4Type = 0;
    int activation5Type = 0;
    int remainGift = 0;
    /// Formations 1 to 5.
    std::vector<HorseGetSoulVO> listGetSouls{};
};

/// One entry of the album.
struct IllustrateVO {
    int index = 0;
    /// 5 once activated.
    int horseId = 0;
    int horseTypeId = 0;
    std::string horseName = "双头狼";
    bool activation = false;
    std::string horseStr{};
};

/// The mount pages' question before their auto-buy spends yuanbao (`askToBuyThen`).
inline constexpr std::string_view kHorseBuyQuestion = "确定购买{0}个{1}，共消费{2}元宝？";

class HorseManager : public Object, public Single<HorseManager> {
public:
    static constexpr int HORSE_CHAT_SHOW_TYPE = 1120;
    static constexpr int HORSE_SOUL_SHOW_TYPE = 1121;
    static constexpr int HORSE_COUNT = 10;

    HorseManager();
    ~HorseManager() override;

    void setHorseListData(const SCMD16013& reply);
    void setHorseData(const SCMDNewHorseNodeList& reply);
    void setHorseAnagenesisData(const SCMD16019& reply);
    void setHorseDomesticateData(const SCMD16021& reply);
    void setEnergySoulPotData(const SCMD16023& reply);
    void setCatchSoulData(const SCMD16024& reply);
    void setHorseActivationIllustrated(const SCMD16035& reply);

    const std::vector<Ref<HorseDataVO>>& horseArr() const { return horseArr_; }
    const Ref<HorseDataVO>& fightHorseVO() const { return fightHorseVO_; }
    void setFightHorseVO(Ref<HorseDataVO> horse) { fightHorseVO_ = std::move(horse); }
    /// The fighting mount when there is one with an id.
    bool hasFightHorse() const;
    /// The listed mount; a missing one is appended blank.
    Ref<HorseDataVO> getHorseById(int id);
    /// The listed mount, or none; appends nothing.
    Ref<HorseDataVO> findHorseById(int id) const;
    HorseAnagenesisVO& horseAnagenesisVO() { return anagenesis_; }
    const Ref<HorseDataVO>& nextLadderHorseVO() const { return nextLadder_; }
    const std::optional<HorseDomesticate>& domesticateObj() const { return domesticate_; }
    const std::optional<std::vector<EnergySoulVO>>& energySoulArr() const { return energySouls_; }
    const std::optional<HorseCatchSoulVO>& catchSoulVO() const { return catchSoul_; }
    const std::vector<IllustrateVO>& horseIllustratedArr();

    /// Mount items of the bag proper that may join the mount list.
    std::vector<Ref<GoodsInfo>> getGoodsInfoByType(int type, const std::vector<int>& subtypes) const;
    /// Raises the list's event again.
    void updateHorseListData();

    static HorseGetSoulVO getCatchSoulVOByIndex(int index);
    static std::string getHorseLadder(int ladder);
    static std::string getTipStr(const std::string& designation);
    static int getOpenSkillCount(const HorseDataVO* horse);
    static int getOpenLadder(int slot) { return slot + 1; }
    static int getNextLadderNeedLv(int ladder) { return ladder == 0 ? 0 : (ladder - 1) * 5; }
    static int getIconPointTypeBySkillId(int useType) { return useType == 14 ? 1 : 2; }

private:
    std::vector<Ref<HorseDataVO>> horseArr_;
    Ref<HorseDataVO> fightHorseVO_;
    HorseAnagenesisVO anagenesis_;
    Ref<HorseDataVO> nextLadder_;
    std::optional<HorseDomesticate> domesticate_;
    std::optional<std::vector<EnergySoulVO>> energySouls_;
    std::optional<HorseCatchSoulVO> catchSoul_;
    std::optional<std::vector<IllustrateVO>> illustrated_;
};

} // namespace korivan
