/// The gem window's removal panel: the player chooses one gem of a piece of equipment, and up to three
/// removal charms of the gem's level raise the chance of taking it out whole.
#pragma once

#include "game/workshop/view/BaseBuild.hpp"

namespace korivan {

class GoodsDynamic;
struct SCMD15066;
struct StoneRemoveOrder;

class StoneRemove : public BaseBuild {
public:
    static constexpr int kMostCharms = 3;

    StoneRemove();

    void configStoneRemoveUI(int itemId);
    void removeRequest();
    void stoneRemoveHandler(const SCMD15066& reply);
    /// The removal charm for the chosen gem's level; 0 without a gem.
    int getCurRuneType() const;
    static int charmForLevel(int gemLevel);
    /// What removing costs a piece that holds so many gems.
    static int checkCost(int gems);
    int successValue() const { return successValue_; }
    void setSuccessValue(int value);

    void addEventHandler() override;
    void destroy() override;
    void goodsChangeHandler(const GoodsDetailChange& change) override;
    void removeGoodHandler(const Ref<GoodInfo>& record) override;

protected:
    void onReset() override;
    void clickGoodHandler(const Ref<BuildGood>& cell) override;
    void downTabBarChangeHandler(const TabBarEvent& tab) override;
    void setAutoRuneIcon() override;

private:
    void setLuckycharmList();
    void backpackDataChange();
    void placeEquipment(const Ref<GoodInfo>& record);
    void placeCharm(const Ref<GoodInfo>& record);
    /// Puts a picture of each gem of the piece into its hole's slot, to be chosen; returns how many.
    int showEquipStone(const GoodsDynamic& detail);
    static int makeEquipmentHoldOfStone(const GoodsDynamic& detail);
    void selectStoneHandler(const Ref<BuildImage>& picture);
    void autoFillLuckycharm();
    void fillLuckcharm(int charmTypeId);
    void autoFillBuyIcon();
    void removeGemPictures();
    void takeBackEverything();
    void toBackpack(const Ref<BuildImage>& picture);
    void send(const StoneRemoveOrder& order);

    int stoneCount_ = 0;
    int selectedStoeId_ = 0;
    Weak<BuildImage> preSelectStone_;
    int successValue_ = 0;
    bool destroyed_ = false;
};

} // namespace korivan
