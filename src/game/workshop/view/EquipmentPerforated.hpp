/// The gem window's perforate panel: one piece of equipment and the perforate stone its colour takes open the
/// next of its three gem holes.
#pragma once

#include "game/workshop/view/BaseBuild.hpp"

namespace korivan {

class Shape;
struct PerforateOrder;
struct SCMD15063;

class EquipmentPerforated : public BaseBuild {
public:
    EquipmentPerforated();

    void configEquipmentPerforatedUI(int itemId);
    void perforatedRequest();
    void perforatedHandler(const SCMD15063& reply);
    /// The perforate stone for the placed piece's colour; 0 without a piece.
    int getCurStoneType() const;
    static int stoneForColour(int colour);

    void addEventHandler() override;
    void goodsChangeHandler(const GoodsDetailChange& change) override;
    void removeGoodHandler(const Ref<GoodInfo>& record) override;

protected:
    void onReset() override;
    void clickGoodHandler(const Ref<BuildGood>& cell) override;
    void downTabBarChangeHandler(const TabBarEvent& tab) override;
    void setAutoRuneIcon() override;

private:
    void setLuckycharmList();
    void showNeedMoney(const GoodInfo& piece);
    void autoAddStone();
    /// Copies the placed piece's detail into it; false while the detail has not come.
    bool refreshFromDetail(bool withCount);
    /// With the piece's holes all open it leaves the panel; otherwise its next stone is placed.
    void settlePlacedPiece();
    void takeBackEverything();
    void putPicture(const Ref<GoodInfo>& record, int slot);
    void toBackpack(const Ref<BuildImage>& picture);
    void send(const PerforateOrder& order);
    void backpackDataChange();
    void showHolesLeft(int holes);

    int stoneCount_ = 0;
    int equipColor_ = 0;
    /// The holes of the piece when the request went out.
    int holesBefore_ = 0;
    std::vector<Ref<Shape>> litHoles_;
};

} // namespace korivan
