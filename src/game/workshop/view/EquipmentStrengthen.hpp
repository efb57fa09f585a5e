/// The forging window's strengthen panel: one piece of equipment, the stone its level needs, up to four lucky
/// charms that raise the rate and one protection charm, and the request to strengthen it, up to +10.
#pragma once

#include "game/workshop/BuildRules.hpp"
#include "game/workshop/events.hpp"
#include "game/workshop/view/BaseBuild.hpp"

namespace korivan {

class BitmapMovieClip;
class BuildLevelUpgrade;
class CustomTextfield;
struct CacheEvent;
struct SCMD15000;
struct SCMD15062;

class EquipmentStrengthen : public BaseBuild {
public:
    static constexpr int kHighestLevel = 10;

    EquipmentStrengthen();
    ~EquipmentStrengthen() override;

    /// Places an item as a tap on its cell would.
    void configUpgradeUI(int itemId);
    void setLuckycharmList();
    /// The marks of the novice guide: 1 the bubble, 2 the arrow.
    void addGuider(int step);
    void removeGuider(int step);

    void addEventHandler() override;
    void removeEventHandler() override;
    void destroy() override;
    void goodsChangeHandler(const GoodsDetailChange& change) override;
    void removeGoodHandler(const Ref<GoodInfo>& record) override;

    /// The stone the equipment's level needs; 0 at the highest level.
    static int getCurrStoneTypeId(const GoodInfo& equipment);
    /// What a lucky charm adds to the rate, in points.
    static int charmBonus(int typeId);
    /// Whether a protection charm serves the equipment's level and class.
    static bool checkSPLuckyCharm(int typeId, const GoodInfo& equipment);

protected:
    void onReset() override;
    void clickGoodHandler(const Ref<BuildGood>& cell) override;
    void downTabBarChangeHandler(const TabBarEvent& tab) override;
    void setAutoRuneIcon() override;

private:
    void placeEquipment(const Ref<GoodInfo>& record);
    bool placeCharm(const Ref<GoodInfo>& record);
    bool placeStone(const Ref<GoodInfo>& record);
    void putPicture(const Ref<GoodInfo>& record, int slot);
    int freeCharmSlot() const;
    void setProperStone();
    /// Whether the stone is the one the placed equipment's class and level take.
    bool checkIsFit(const GoodInfo& stone) const;
    /// The first stack in the bag of the stone the placed equipment takes, not all placed already.
    Ref<GoodInfo> getStone();
    void showRule(int stoneTypeId, bool withStone);
    /// The bonuses of every charm placed, each counted once per unit.
    int checkLuckCharm();
    void setVipAdded(int bonus);
    void vipForStone();
    void vipWithoutStone();
    void takeBackEverything();
    void removeStoneFun();
    void toBackpack(const Ref<BuildImage>& picture);
    void strengthenRequest();
    void send(const StrengthenOrder& order);
    void strengthenHandler(const SCMD15062& reply);
    void showEquipMaxHandler(const SCMD15000& preview);
    void backpackDataChange();
    void changeVIPHandler();
    void showLevel(const GoodInfo& equipment);
    void hideLevel();
    void initSuccEff();
    void onEffectLoaded(const CacheEvent& event);
    void showSuccEff();

    int stoneCount_ = 0;
    int stoneId_ = 0;
    int spLuckyCharmId_ = 0;
    std::vector<int> luckyCharmArr_;
    StrengthenRuleVO vo_;
    Ref<CustomTextfield> vipAddedProp_;
    Ref<BuildLevelUpgrade> buildLevelUpgrade_;
    Ref<BitmapMovieClip> mc_;
    Ref<Sprite> guider_;
    Ref<CustomTextfield> guiderTxt_;
};

} // namespace korivan
