/// The fashion shops of the NPCs, the one fashion filter that the mall shares, and the mall fashions paid in
/// design sheets.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class ShiZhuangPreview;
class ShiZhuangShopView;
struct FashionPurchase;
struct SCMD15013;

class ShiZhuangShopController : public Controller, public Single<ShiZhuangShopController> {
public:
    ShiZhuangShopController();
    ~ShiZhuangShopController() override;

    void loadShopItems(int shopSort, int shopType);
    /// One piece from the shop open last.
    void buy(int id);
    int npcId() const { return npcId_; }
    const Ref<ShiZhuangShopView>& view();
    const Ref<ShiZhuangPreview>& preview();

    /// Only the fashions of the own career (and, in the mall, sex).
    bool isFilterable = true;

protected:
    void init() override;

private:
    void onRise(int npcId);
    void onBuy(const FashionPurchase& order);
    void onPreview(int id);
    void onLoadShopItemsHandler(const SCMD15013& reply);

    Ref<ShiZhuangShopView> view_;
    Ref<ShiZhuangPreview> preview_;
    int npcId_ = 0;
};

} // namespace korivan
