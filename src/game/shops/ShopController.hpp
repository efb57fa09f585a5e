/// The NPC shops, which sell for copper or bound copper and buy the player's items back.
#pragma once

#include "base/EventDispatcher.hpp"
#include "core/Controller.hpp"

#include <map>
#include <string>
#include <vector>

namespace korivan {

class IItemIcon;
class ItemTipLoader;
class ShopView;
class Xml;
struct CCMDItem;
struct SCMD15013;
struct SCMD15071;
struct SCMD15072;
struct ShopDeal;
struct ShopOpening;

/// An item that the shops sell in sets.
struct SpecialItemData {
    unsigned id = 0;
    unsigned number = 0;
};

class ShopController : public Controller, public Single<ShopController> {
public:
    ShopController();
    ~ShopController() override;

    /// The potions sold in sets, from their data file; the first entry of an id wins.
    static void parse(const std::vector<Xml>& items);
    static inline std::map<int, SpecialItemData> specialItems{};
    /// Every listed id as text, in file order, repeats kept.
    static inline std::vector<std::string> pillItems{};

    const Ref<ShopView>& shopView();
    void loadShopItems(int npcId, int subtype);
    void loadPlayerItems();
    void buy(int npcId, int subtype, const std::vector<CCMDItem>& items);
    void sale(int npcId, int subtype, const std::vector<CCMDItem>& items);
    /// Fetches the detail of a bag item for its tooltip.
    void modifyTips(const Ref<IItemIcon>& icon);

    int npcId() const { return npcId_; }
    int subtype() const { return subtype_; }

protected:
    void init() override;

private:
    void open(const ShopOpening& opening);
    void onList(const SCMD15013& reply);
    void onBuy(const ShopDeal& deal);
    void onSale(const ShopDeal& deal);
    void onBought(const SCMD15071& reply);
    void onSold(const SCMD15072& reply);
    void takeMoney(int copperType, int copper);
    void restore();
    bool isBind() const { return subtype_ != 1; }

    Ref<ShopView> view_;
    Ref<ItemTipLoader> tips_;
    int npcId_ = 0;
    int subtype_ = 0;
};

} // namespace korivan
