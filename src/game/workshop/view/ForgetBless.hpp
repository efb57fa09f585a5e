/// The ring-bless window's removal panel: a blessed purple ring and one removal charm; the ring loses its
/// bless level and skill and can be blessed afresh.
#pragma once

#include "game/workshop/view/BaseBuild.hpp"

namespace korivan {

class TextField;
struct CCMD15132;
struct SCMD15132;

class ForgetBless : public BaseBuild {
public:
    static constexpr int kRemovalCharm = 20401;

    ForgetBless();

    void configForgetBless(int itemId);
    void forgetBlessRequest();
    void forgetBlessBackHandler(const SCMD15132& reply);
    void setCost();
    void setCostMoney(int copper);
    /// Places the first removal charm of the usual kind, when the bag holds one.
    void autoFill();
    /// The copper that removing a bless of this level takes.
    static int costOf(int blessLevel);

    void addEventHandler() override;
    void goodsChangeHandler(const GoodsDetailChange& change) override;
    void removeGoodHandler(const Ref<GoodInfo>& record) override;

    int curLuckycharmId() const { return curLuckycharmId_; }

protected:
    void onReset() override;
    void clickGoodHandler(const Ref<BuildGood>& cell) override;
    void downTabBarChangeHandler(const TabBarEvent& tab) override;

private:
    void setLuckycharmList();
    void putPicture(const Ref<GoodInfo>& record, int slot);
    void toBackpack(const Ref<BuildImage>& picture);
    void backpackDataChange();
    void takeBackCharm();
    void send(const CCMD15132& request);

    int curLuckycharmId_ = 0;
    bool isLuckcharmBind_ = false;
    Ref<TextField> costField_;
};

} // namespace korivan
