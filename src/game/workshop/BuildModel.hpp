/// The workshop's state: its mirror of the bag and the worn equipment, which items each operation may take,
/// what the player has placed in each operation's slots, the switches all panels share and the build rules.
///
/// It sends nothing and shows nothing. Its notifications are raised on itself; the names of the requests and
/// results that travel over the workshop controller are kept here too.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"
#include "game/workshop/BuildRules.hpp"
#include "game/workshop/events.hpp"

#include <map>
#include <optional>
#include <vector>

namespace korivan {

class Xml;
struct CCMD15069;
struct CCMD15070;
struct CCMD15081;
struct CCMD15075;
struct CCMD15132;
struct CCMD15133;
struct CCMD15134;
struct SCMDEquipList;
struct SCMDGoodsProp;
struct SCMD15057;
struct SCMD15058;
struct SCMD15059;
struct SCMD15061;
struct SCMD15062;
struct SCMD15063;
struct SCMD15064;
struct SCMD15065;
struct SCMD15066;
struct SCMD15068;
struct SCMD15069;
struct SCMD15070;
struct SCMD15081;
struct SCMD15075;
struct SCMD15132;
struct SCMD15133;
struct SCMD15134;

/// One item as the workshop sees it. The mirror shares these records with the panels, which change their
/// counters in place.
class GoodInfo : public Object {
public:
    int id = 0;
    int typeId = 0;
    /// The bag cell, or the worn slot 1 to 16.
    int sitGrid = 0;
    std::string name;
    int type = 0;
    bool isRoleBodyEqui = false;
    int subtype = 0;
    int color = 0;
    /// 1 for worn equipment.
    int number = 0;
    /// Gems of a bag item's holes, as a panel last copied them from its detail.
    int gemPlus1 = 0;
    int gemPlus2 = 0;
    int gemPlus3 = 0;
    int strengthenCount = 0;
    /// 2 bound.
    int isBind = 0;
    int holdsCount = 0;
    int unCheckNum = 0;
    int failAddProb = 0;
    int stoneNum = 0;
    /// 0: the picture of the template.
    int icon = 0;
    /// Gems of a worn item's holes.
    int n_hold1 = 0;
    int o_hold2 = 0;
    int p_hold3 = 0;

    static constexpr int maxHole = 3;

    bool isEquipment() const;
    /// The same fields in a record of its own.
    Ref<GoodInfo> copy() const;
};

/// The operation categories: keys of the slot cache and the candidate filters, and the sections of the
/// build rules.
namespace ConfigTypes {
inline constexpr int EQUIPMENT_STRENGTHEN = 1;
inline constexpr int EQUIPMENT_APPRAISAL = 2;
inline constexpr int EQUIPMENT_PERFORATED = 3;
inline constexpr int MOSAIC_STONE = 4;
inline constexpr int STONE_REMOVE = 5;
inline constexpr int STONE_COMPOSE = 6;
inline constexpr int SUITEQUIP_COMPOSE = 7;
inline constexpr int SUITEQUIP_COMPOSE_DOWN = 8;
inline constexpr int EQUIPMENT_DECOMPOSE = 9;
inline constexpr int EQUIPMENT_EQ2PURPLE = 10;
inline constexpr int EQUIPMENT_SMELT = 11;
inline constexpr int EQUIPMENT_XILIAN = 12;
inline constexpr int BLESS_RING = 13;
inline constexpr int FORGET_BLESS = 14;
inline constexpr int ATTACH_MAGIC = 15;
inline constexpr int EQUIPMENT_LIANHUA = 16;
inline constexpr int HORSE_APPEND = 17;
inline constexpr int EQUIPMENT_RONGHE = 18;
inline constexpr int EQUIPMENT_XIULIAN = 19;
} // namespace ConfigTypes

class BuildModel : public EventDispatcher, public Single<BuildModel> {
public:
    // Notifications, raised on the model.
    static constexpr Event<> BACKPACK_DATA_CHANGE{"backpackDataChange"};
    static constexpr Event<Ref<GoodInfo>> REMOVE_GOOD{"removeGood"};
    static constexpr Event<> COUNT_CHANGE{"countChange"};
    /// Declared with the others and never raised.
    static constexpr Event<> UNCHECK_CHANGE{"unCheckChange"};

    // Requests, raised by the panels on the workshop controller.
    static constexpr Event<StrengthenOrder> CCMD_15018{"equipmentStrengthen"};
    static constexpr Event<PerforateOrder> CCMD_15019{"equipmentPerforated"};
    static constexpr Event<MosaicOrder> CCMD_15021{"mosaicStone"};
    static constexpr Event<std::vector<CacheGoods>> CCMD_15064{"mosaicStoneSynthesis"};
    static constexpr Event<std::vector<CacheGoods>> CCMD_15057{"equip2PurpleSynthesis"};
    static constexpr Event<StoneRemoveOrder> CCMD_15066{"stoneRemove"};
    static constexpr Event<AppraisalOrder> CCMD_15068{"equipAppraisal"};
    /// The place: 1 worn, 4 or none the backpack.
    static constexpr Event<std::optional<int>> CCMD_15014{"countRequest"};
    static constexpr Event<> CCMD_15015{"bindRequest"};
    static constexpr Event<CCMD15069> CCMD_15069{"equipUpgrade"};
    static constexpr Event<CCMD15070> CCMD_15070{"equipCompose"};
    static constexpr Event<FusionPair> CCMD_15074{"equipComposePreview"};
    static constexpr Event<CCMD15075> CCMD_15075{"equipLianhuaRequest"};
    static constexpr Event<SuitComposeOrder> CCMD_15060{"suitEquipComposePreview"};
    static constexpr Event<SuitComposeOrder> CCMD_15061{"suitEquipCompose"};
    static constexpr Event<CCMD15081> CCMD_15081{"equipSmelt"};
    static constexpr Event<CCMD15132> CCMD_15132{"ringBless"};
    static constexpr Event<CCMD15133> CCMD_15133{"equipAttachMagic"};
    static constexpr Event<CCMD15134> CCMD_15134{"equipAttachMagicOpera"};
    /// The pieces to decompose, at most 12.
    static constexpr Event<std::vector<int>> PREVIEW_DECOMPOSE{"preveiwDecompose"};
    static constexpr Event<std::vector<int>> EQUIP_DECOMPOSE{"equipDecompose"};

    // Results, raised on the workshop controller with the reply.
    static constexpr Event<SCMD15062> EQUIPMENT_STRENGTHEN{"strengthen"};
    static constexpr Event<SCMD15063> EQUIPMENT_PERFORATED{"perforated"};
    static constexpr Event<SCMD15065> MOSAIC_STONE{"mosaic"};
    static constexpr Event<SCMD15064> STONE_COMPOSE{"compose"};
    static constexpr Event<SCMD15057> EQUIP2PURPLE{"equip2Purple"};
    static constexpr Event<SCMD15066> EQUIPMENT_STONE_REMOVE{"removeStone"};
    static constexpr Event<SCMD15068> EQUIPMENT_APPRAISAL{"appraisal"};
    static constexpr Event<SCMD15069> EQUIPMENT_UPGRADE{"equipUpgradeBack"};
    static constexpr Event<SCMD15070> EQUIPMENT_COMPOSE{"equipComposeBack"};
    static constexpr Event<SCMD15081> EQUIPSMELT{"equipSmeltBack"};
    static constexpr Event<SCMD15075> EQUIPMENT_LIANHUABACK_PREVIEW{"equipLianhuaBackPreview"};
    static constexpr Event<SCMD15075> EQUIPMENT_LIANHUABACK{"equipLianhuaBack"};
    static constexpr Event<SCMD15061> EQUIPMENT_SUITCOMPOSE{"equipSuitComposeBack"};
    static constexpr Event<SCMD15000> EQUIPMENT_SUITCOMPOSEPRE{"equipSuitComposeBackPre"};
    static constexpr Event<SCMD15132> EQUIPMENT_BLESSRING{"equipBlessRingBack"};
    static constexpr Event<SCMD15132> EQUIPMENT_FORGETBLESS{"equipForgetBlessBack"};
    static constexpr Event<SCMD15133> EQUIPMENT_ATTACHMAGIC_PREVIEW{"equipAttachMagicPreview"};
    static constexpr Event<SCMD15134> EQUIPMENT_CHANGE_MAGIC{"equipChangeMagicBack"};
    static constexpr Event<SCMD15058> PREVIEW_DECOMPOSE_BACK{"preveiwDecomposeBack"};
    static constexpr Event<SCMD15058> EQUIP_DECOMPOSE_BACK{"equipDecomposeBack"};
    static constexpr Event<SCMD15059> GOODSCOMPOSE_BACK{"goodsComposeBack"};

    BuildModel();
    ~BuildModel() override;

    // The mirror.

    /// Replaces the mirror. A later record of an id already given updates that one's count, bind state and
    /// worn flag.
    void addGoods(const std::vector<Ref<GoodInfo>>& list);
    void setGoodById(int id, const Ref<GoodInfo>& record);
    void removeGoodById(int id);
    /// A worn record is made afresh from the worn slot first; the name and colour are the template's.
    Ref<GoodInfo> getGoodById(int id);
    std::vector<Ref<GoodInfo>> getGoods() const;
    std::vector<Ref<GoodInfo>> getGoodsArrByTypeID(int typeId) const;
    /// Appends a fresh record of each worn slot 1 to 16, in slot order, and merges each into the mirror.
    std::vector<Ref<GoodInfo>>& setRoleEquipment(std::vector<Ref<GoodInfo>>& list);
    /// What an operation may take, filtered by its category and sorted.
    std::vector<Ref<GoodInfo>> getGoodsInfoByPos(int type, const std::vector<int>* subtypes = nullptr,
                                                 int category = -1, const std::vector<int>* colours = nullptr,
                                                 bool worn = false);
    /// The first bag stack of the template that the category's slots have not used up.
    Ref<GoodInfo> getGoodByTypeID(int type, const std::vector<int>* subtypes = nullptr, int typeId = -1,
                                  int category = -1);
    void updateCountData(const std::vector<SCMDEquipList>& list);
    /// Keeps nothing.
    void updateBindData(const std::vector<SCMDGoodsProp>& list);

    // Checks.

    /// Whether a ring's blessing stands at the cap of its template level.
    bool checkIsFullLv(int itemId, int typeId) const;
    /// The highest bless level of a purple ring of this template level; 0 above 76.
    static int maxBlessLevel(int templateLevel);
    bool checkhasBless(int itemId) const;
    static bool hasUnCheckProp(const GoodInfo& record);
    static bool hasHold(const GoodInfo& record);
    static bool hasStone(const GoodInfo& record);
    static bool checkEquipLev(const GoodInfo& record);
    bool checkIsEquip2Purple(const GoodInfo& record) const;
    bool canSmelt(const GoodInfo& record) const;

    // The slot cache.

    void addCacheGood(const GoodInfo& record, int category, int count = 1);
    /// The category's own list.
    std::vector<CacheGoods>& getCacheData(int category);
    void clearCacheData(int category);
    CacheGoods* getCacheGoodsByID(int id, int category);
    /// All entries for -1.
    std::vector<CacheGoods> getCacheGoodsByType(int type, int category);
    bool isGoodsGray(int id, int category);
    void reduceCacheGoodsbyID(int id, int category);
    void removeCacheGoodsbyID(int id, int category);
    void removeCacheDataType(int type, int category);

    // Switches.

    bool autoBuyRune() const { return autoBuyRune_; }
    void setAutoBuyRune(bool on) { autoBuyRune_ = on; }
    bool toShowEnough() const { return toShowEnough_; }
    /// Every assignment raises FLASH_FUMORLA_ENOUGH on the bus.
    void setToShowEnough(bool on);
    bool roleBodyMark() const { return roleBodyMark_; }
    void setRoleBodyMark(bool on) { roleBodyMark_ = on; }
    /// Nothing fills the presets, so this is always empty.
    const std::vector<CacheGoods>* getConfigDataById(int itemId) const;
    void delConfigData();

    // The build rules.

    void parseBuildXMLData(const std::vector<Xml>& sections) { rules_.parse(sections); }
    StrengthenRuleVO getStrengthenRule(int level, int stoneTypeId, int subtype) const {
        return rules_.strengthen(level, stoneTypeId, subtype);
    }
    ComposeRuleVO getStoneComposeRule(int stoneTypeId) const { return rules_.compose(stoneTypeId); }
    MosaicRuleVO getMosaicRule(int stoneTypeId) const { return rules_.mosaic(stoneTypeId); }
    PerforatedRuleVO getPerforatedRule(const GoodInfo& record) const {
        return BuildRules::perforate(record.holdsCount);
    }

private:
    /// Stores a record as `addGoods` does: an existing one takes the new count, bind state and worn flag.
    void merge(std::map<int, Ref<GoodInfo>>& table, const Ref<GoodInfo>& record);
    Ref<GoodInfo> wornRecord(int slot) const;
    bool passes(const GoodInfo& record, int category) const;

    std::map<int, Ref<GoodInfo>> goods_;
    std::map<int, std::vector<CacheGoods>> cache_;
    std::map<int, std::vector<CacheGoods>> configData_;
    BuildRules rules_;
    bool autoBuyRune_ = false;
    bool toShowEnough_ = false;
    bool roleBodyMark_ = false;
};

} // namespace korivan
