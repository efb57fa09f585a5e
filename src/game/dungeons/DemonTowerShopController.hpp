/// The demon tower's merit shop: the NPC's goods, the player's merit, and purchases for merit.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class PopContainer;
struct PointPurchase;
struct SCMD15013;
struct SCMD15020;
struct SCMD43007;

class DemonTowerShopController : public Controller, public Single<DemonTowerShopController> {
public:
    static constexpr int kShopType = 1;

    DemonTowerShopController();
    ~DemonTowerShopController() override;

    void loadShopItems(int npcId, int shopType);
    void loadPoint();
    void buy(int id, int count);
    int npcId() const { return npcId_; }
    /// Empty until the first goods list or merit total.
    const Ref<PopContainer>& view() const { return view_; }

protected:
    void init() override;

private:
    PopContainer& window();
    void open(int npcId);
    void onBuy(const PointPurchase& purchase);
    void onLoadShopItemsHandler(const SCMD15013& reply);
    void onBuyHandler(const SCMD15020& reply);
    void onLoadPoint(const SCMD43007& reply);

    Ref<PopContainer> view_;
    int npcId_ = 0;
};

} // namespace korivan
