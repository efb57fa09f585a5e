/// The guild war's merit shop: the NPC's goods, the player's merit, and purchases for merit.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class PopContainer;
struct PointPurchase;
struct SCMD15013;
struct SCMD15020;
struct SCMD39024;

class BattlegroundShopController : public Controller, public Single<BattlegroundShopController> {
public:
    static constexpr int kShopType = 1;

    BattlegroundShopController();
    ~BattlegroundShopController() override;

    void loadShopItems(int shopNumber, int shopType);
    void loadPoint();
    void buy(int id, int count);
    int shopNumber() const { return shopNumber_; }
    /// Null while the mall's art is still loading.
    PopContainer* battlegroundShop();

protected:
    void init() override;

private:
    void open(int npcId);
    void onBuy(const PointPurchase& purchase);
    void onLoadShopItemsHandler(const SCMD15013& reply);
    void onBuyHandler(const SCMD15020& reply);
    void onUpdateGX(const SCMD39024& reply);

    Ref<PopContainer> view_;
    int shopNumber_ = 0;
};

} // namespace korivan
