/// The item store: the catalogue, the backpack, task bag and warehouse, item details and suits.
///
/// It never talks to the server; the bag controller feeds it. Its events are raised on itself.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"
#include "base/geometry.hpp"
#include "game/items/GoodsCatalogue.hpp"
#include "game/items/GoodsDynamic.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/items/GoodsSuit.hpp"
#include "game/items/GoodsTables.hpp"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace korivan {

class Xml;

struct GoodsDetailChange {
    int id = 0;
    int typeID = 0;
};

struct GoodsCountChange {
    int id = 0;
    int number = 0;
};

/// Where the novice guide points in the backpack window, and at which item.
struct GoodsGuidePoint {
    Point point{};
    int currentGuideGoodsId = 0;
};

class GoodsListManage : public EventDispatcher, public Single<GoodsListManage>, public GoodsTables {
public:
    /// Entries by item id.
    using GoodsTable = std::map<int, Ref<GoodsInfo>>;
    using GoodsArray = std::vector<Ref<GoodsInfo>>;
    using DetailTable = std::unordered_map<int, Ref<GoodsDynamic>>;

    /// `goodsNumber` or `gridNumber` was written.
    static constexpr Event<> CHANGE_GOODS{"changeGoods"};
    static constexpr Event<> CHANGE_GRID{"changeGrid"};
    /// The detail of an item, or of a template, has arrived.
    static constexpr Event<GoodsDetailChange> CHANGE_GOODS_DYNAMIC{"changeGoodsDynamic"};
    static constexpr Event<GoodsDetailChange> CHANGE_EQUIPBASIC_DYNAMIC{"changeEquipBasicDynamic"};

    // For the bag grid: the cell of an item id goes, shows a new count or moves to its entry's `sitGrid`,
    // and after a list of changes the open page is drawn again.
    static constexpr Event<int> CELL_REMOVED{"bagCellRemoved"};
    static constexpr Event<GoodsCountChange> CELL_COUNT_CHANGED{"bagCellCountChanged"};
    static constexpr Event<int> CELL_MOVED{"bagCellMoved"};
    static constexpr Event<> PAGE_CHANGED{"bagPageChanged"};

    // Where a tooltip is shown, which decides what it compares, prices and counts suits on.
    static constexpr std::string_view BACKPACK = "LocBackPack";
    static constexpr std::string_view FIGUREPANEL = "LocFigurepanel";
    static constexpr std::string_view BUILDPANEL = "LocBuildpanel";
    static constexpr std::string_view OTHERSPANEL = "LocOtherpanel";
    static constexpr std::string_view WAREHOUSEPANEL = "WarehousePanel";

    // The data files.

    /// Takes what `readGoodsCatalogue` has read.
    void setGoodsBasic(GoodsCatalogue catalogue) { templates_ = std::move(catalogue); }
    Ref<GoodsBasic> getBasicGood(int typeId) const;
    /// Takes the `suit` elements of the suit file.
    void createSuitXML(const std::vector<Xml>& suits);
    /// Null for an unknown suit.
    const GoodsSuit* findSuit(int suitId) const;
    /// Takes the children of the batch-use file's root.
    void parseBatchUseGood(const std::vector<Xml>& groups);
    bool isBatchUse(int typeId) const { return batchUse_.contains(typeId); }

    // Writing the backpack.

    /// Replaces the backpack. An item that stays keeps its entry; one that has left loses its detail.
    void createList(const std::vector<SCMDGoodsList>& list);
    /// Adds or refreshes the entries named and leaves the others.
    void addList(const std::vector<SCMDGoodsList>& list, bool recount = true);
    void addList(const std::vector<SCMDGoodsListLite>& list, bool recount = true);
    /// Sets one entry. A count of 0 removes it, and warns when the medicine has run out.
    void updateGoods(int id, int typeId, int sitGrid, int number = 1);
    /// Applies a list of changed entries.
    void updateListGoods(const std::vector<SCMDGoodsList>& list);
    void deleteGoods(int id);
    /// Two items exchange cells; when one id is 0, the other item moves to `sitGrid`.
    void swapGoods(int firstId, int secondId, int sitGrid);
    void updateCountData(int id, int holds, int strengthen, int stoneNum);

    /// The entries that take a cell.
    int goodsNumber() const { return goodsNumber_; }
    void setGoodsNumber(int value);
    /// The capacity. Writing one that the items fill exactly shows the bag-full notice.
    int gridNumber() const { return gridNumber_; }
    void setGridNumber(int value);

    // Reading the backpack.

    const GoodsTable& goodsList() const { return bag_; }
    /// Sorted by template.
    GoodsArray goodsListArr() const;
    Ref<GoodsInfo> getGoods(int id) const;
    Ref<GoodsInfo> getGoodsBySit(int sitGrid) const;
    GoodsArray getTypeGoods(int typeId) const;
    /// The stack to consume: a bound one before any other.
    Ref<GoodsInfo> getGoodsByType(int typeId) const;
    int getGoodsNumByTypeId(int typeId) const;
    int getGoodsNumByType(int type, int subtype) const;
    /// The weapons of the own career, sorted by template.
    GoodsArray getWeaponGoodsArr() const;
    Ref<GoodsInfo> getBestWeaponInMyBag() const;
    /// The most strengthened of the mount items that lie beyond the cells.
    Ref<GoodsInfo> getFightHorseGoodsInfo() const;
    /// The details of the items that may be offered as the reward of a hired quest.
    std::vector<Ref<GoodsDynamic>> getHireTaskGoodsList() const;
    /// Looks in the backpack and then in the worn slots 1 to 13, and asks for a detail that is missing.
    Ref<GoodsInfo> getGoodsFromAll(int id) const;
    /// The first of the templates that the backpack holds.
    GoodsGuidePoint getGoodsPointInBagView(const std::vector<int>& typeIds) const;

    // The other bags.

    void createTaskGoods(const std::vector<SCMDGoodsList>& list);
    const GoodsTable& taskList() const { return taskBag_; }
    void createWareHouse(const std::vector<SCMDGoodsList>& list);
    Ref<GoodsInfo> getWareHouse(int id) const;
    /// Sorted by template.
    GoodsArray wareHouseListArr() const;
    /// Finds nothing: no reply fills the mining bag.
    Ref<GoodsInfo> getDigMineItem(int /*id*/) const { return nullptr; }

    // Details.

    void addDynamic(const SCMD15000& record);
    void addbasicDynamic(const SCMD15000& record);
    /// Converts a record and, unless it is a scratch copy, stores it without announcing it.
    Ref<GoodsDynamic> changeDynamic(const SCMD15000& record, bool scratch = false);
    Ref<GoodsDynamic> getDynamic(int id) const;
    const DetailTable& goodsDynamic() const { return details_; }
    /// Applies the results of an appraisal.
    void updateGoodsProp(int id, const std::vector<SCMDProperLite>& results, bool bind);

    // Whole tooltips. `GoodsPropertyText` has their blocks, and `getEquipTooltipPic` their picture.

    /// Of an own item; the loading text until its detail is known.
    std::string getEquipProp(int id, int typeId, std::string_view location) const;
    /// Of another player's item. The first of the two keeps the detail.
    std::string getGoodsProperty(const SCMD15000& record);
    std::string getGoodsInfo(const SCMD15000& record) const;
    /// Of a fresh item of a template; asks for the template's detail while that is missing.
    std::string getEquipDynamicByTypeID(int typeId) const;
    /// Of a template alone; empty for an unknown one.
    std::string getBasicProp(int typeId, bool indent = false, bool bound = false) const;

private:
    /// Null, after an alert, when the catalogue lacks the template.
    Ref<GoodsBasic> templateToShow(int typeId) const;
    void fill(GoodsInfo& entry, const SCMDGoodsList& element, const GoodsBasic& basic,
              std::string_view location) const;
    GoodsTable buildTable(const std::vector<SCMDGoodsList>& list, std::string_view location) const;
    /// False when the template is unknown.
    bool replaceEntry(const SCMDGoodsList& element);
    void removeEntry(int id);
    void countGoods();
    void checkMedicine() const;

    GoodsCatalogue templates_;
    GoodsTable bag_;
    GoodsTable taskBag_;
    GoodsTable warehouse_;
    DetailTable details_;
    DetailTable templateDetails_;
    std::unordered_map<int, GoodsSuit> suits_;
    std::unordered_set<int> batchUse_;
    int goodsNumber_ = 0;
    int gridNumber_ = 0;
};

} // namespace korivan
