/// The two honour shops, which sell for honour the goods of the player's career.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class HonorShopView;
class ZhuXianHonorShopView;
struct SCMD15013;
struct SCMD15020;

class HonorShopController : public Controller, public Single<HonorShopController> {
public:
    static constexpr int kHonorShop = 10222;
    static constexpr int kZhuXianShop = 20912;

    HonorShopController();
    ~HonorShopController() override;

    const Ref<HonorShopView>& honorView();
    const Ref<ZhuXianHonorShopView>& zhuXianView();
    /// Announces the player's honour.
    void loadPoint();
    int npcId() const { return npcId_; }

protected:
    void init() override;

private:
    void open(int npcId);
    void buy(int id);
    void onList(const SCMD15013& reply);
    void onPurchase(const SCMD15020& reply);

    Ref<HonorShopView> honorView_;
    Ref<ZhuXianHonorShopView> zhuXianView_;
    int npcId_ = 0;
};

} // namespace korivan
