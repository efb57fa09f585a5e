/// The forging window's appraisal panel: one piece with properties not yet identified and the identify stone
/// its quality needs; each success identifies one property, and the piece stays while any is left.
#pragma once

#include "game/workshop/view/BaseBuild.hpp"

namespace korivan {

struct SCMD15068;
struct SCMDProperLite;

class EquipAppraisal : public BaseBuild {
public:
    EquipAppraisal();

    void configEquipmentAppraisalUpgradeUI(int itemId);
    void appraisalHandler();
    void appraisalBackHandler(const SCMD15068& reply);
    /// The identify stone of the placed piece's colour; 0 without a piece, or for white.
    int getCurrentStoneType() const;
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
    void setProperStone();
    /// The first identify stone in the bag for an equipment of that colour, not placed already.
    Ref<GoodInfo> getStone(int colour);
    void putPicture(const Ref<GoodInfo>& record, int slot);
    void toBackpack(const Ref<BuildImage>& picture);
    void send();
    void updateEquipData(int itemId, const std::vector<SCMDProperLite>& properties, bool bind);
    void backpackDataChange();

    int stoneCount_ = 0;
    bool weaponIsBind_ = false;
    bool stoneIsBind_ = false;
};

} // namespace korivan
