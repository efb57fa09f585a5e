/// The gem window's inlay panel: a piece of equipment with an open, empty hole takes one gem into its first
/// empty hole, and up to three inlay charms of the gem's level raise the chance.
#pragma once

#include "game/workshop/view/BaseBuild.hpp"

#include <array>
#include <optional>

namespace korivan {

struct MosaicOrder;
struct SCMD15065;

class MosaicStone : public BaseBuild {
public:
    static constexpr int kMostCharms = 3;

    MosaicStone();

    void configMosicStoneUI(int itemId);
    void mosaicRequest();
    void mosaicStoneHandler(const SCMD15065& reply);
    /// The inlay charm for the chosen gem's level; 0 without a gem.
    int getCurrMosaicRuneType() const;
    static int charmForLevel(int gemLevel);
    /// What inlaying costs a piece that holds so many gems.
    static int checkCost(int gems);
    int successValue() const { return successValue_; }
    void setSuccessValue(int value);

    void addEventHandler() override;
    void goodsChangeHandler(const GoodsDetailChange& change) override;
    void removeGoodHandler(const Ref<GoodInfo>& record) override;

protected:
    void onReset() override;
    void clickGoodHandler(const Ref<BuildGood>& cell) override;
    void upTabBarChangeHandler(const TabBarEvent& tab) override;
    void downTabBarChangeHandler(const TabBarEvent& tab) override;
    void setAutoRuneIcon() override;

private:
    void setLuckycharmList();
    void backpackDataChange();
    void placeEquipment(const Ref<GoodInfo>& record);
    void placeCharm(const Ref<GoodInfo>& record);
    void placeGem(const Ref<GoodInfo>& record);
    void autofillLuckcharm();
    void fillLuckcharm(int charmTypeId);
    void autoFillBuyIcon();
    /// The gem in each hole of the placed piece; none while a bag piece's detail has not come.
    std::optional<std::array<int, 3>> getEquipHoldIdArr() const;
    /// Shows the gems inlaid in the placed piece and returns how many there are.
    int makeEquipmentHoldOfStone();
    void showFee();
    void removeEveryPicture();
    void takeBackEquipment();
    Ref<BuildImage> putPicture(const Ref<GoodInfo>& record, int slot, const std::string& name);
    void toBackpack(const Ref<BuildImage>& picture);
    void send(const MosaicOrder& order);

    int holdCount_ = 0;
    int mosaicStoneCount_ = 0;
    Ref<GoodInfo> curStone_;
    int stoneCount_ = 0;
    int successValue_ = 0;
    /// The gems of the piece when the request went out.
    int gemsBefore_ = 0;
};

} // namespace korivan
