/// The ring-bless window's bless panel: a purple ring and the bless crystals its next level needs. Each bless
/// raises the ring's bless level by one, up to the cap of its template level.
#pragma once

#include "game/workshop/view/BaseBuild.hpp"

namespace korivan {

class TextField;
struct CCMD15132;
struct SCMD15132;

class BlessRing : public BaseBuild {
public:
    BlessRing();

    void configBlessRing(int itemId);
    void blessRingRequest();
    void blessRingBackHandler(const SCMD15132& reply);
    /// The crystals and copper of the placed ring's next bless.
    void setCost();
    void setCostMoney(int copper);

    void addEventHandler() override;
    void goodsChangeHandler(const GoodsDetailChange& change) override;
    void removeGoodHandler(const Ref<GoodInfo>& record) override;

    int needLuckycharmNum() const { return needLuckycharmNum_; }
    int luckycharmNum() const { return luckycharmNum_; }
    /// The crystals and copper that a bless from this level takes; {0, 0} past the last level.
    static std::pair<int, int> needAndCost(int blessLevel);

protected:
    void onReset() override;
    void clickGoodHandler(const Ref<BuildGood>& cell) override;
    void downTabBarChangeHandler(const TabBarEvent& tab) override;

private:
    void setLuckycharmList();
    void putPicture(const Ref<GoodInfo>& record, int slot);
    void toBackpack(const Ref<BuildImage>& picture);
    void backpackDataChange();
    /// Everything placed goes back to the lists, the ring included.
    void takeBackAll();
    void takeBackCrystals();
    void showPlacedCount();
    void refreshBindFlag();
    void send(const CCMD15132& request);

    int needLuckycharmNum_ = 0;
    int luckycharmNum_ = 0;
    bool isLuckcharmBind_ = false;
    Ref<CustomTextfield> luckcharmTxt_;
    Ref<TextField> costField_;
};

} // namespace korivan
