/// The forging window's enchant panel: one piece and the enchant stone of its colour; an enchant rolls new
/// enchant properties, which the player keeps or lets go of, and locked properties come through unchanged.
#pragma once

#include "game/workshop/view/BaseBuild.hpp"

#include <deque>
#include <map>

namespace korivan {

class AttachmagicPropItem;
class CustomUIScrollBar;
struct AttachMagicProp;
class GoodsDynamic;
struct SCMD15000;
struct SCMD15133;
struct SCMD15134;
struct SCMDProperLite;

class EquipAttachMagic : public BaseBuild {
public:
    EquipAttachMagic();

    void configAttachMagic(int itemId);
    /// The stone of a colour, and the copper an enchant of it costs; 0 for white.
    static int stoneForColour(int colour);
    static int costOfColour(int colour);
    int getCurrentStoneType() const;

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
    void putPicture(const Ref<GoodInfo>& record, int slot);
    void requestPreViewProp();
    void showAttachMagic(const GoodInfo& piece);
    void clearRows();
    void setPreLock();
    void showPreVewAttachProp(const std::vector<AttachMagicProp>& rolled);
    void showChoice(bool pending);
    void autoAddStone();
    /// Shows the enchant's cost for that colour; a colour without a stone leaves the cost as it was.
    void getCost(int colour);
    void attachRequest();
    std::vector<SCMDProperLite> getLockItems() const;
    void sendEnchant(const std::vector<SCMDProperLite>& locks);
    void keepCurHandler();
    void replaceHandler();
    void attachPreviewBackHandler(const SCMD15133& reply);
    void changeMagic(const SCMD15134& reply);
    void toBackpack(const Ref<BuildImage>& picture);
    void backpackDataChange();
    void showEquipMaxHandler(const SCMD15000& preview);
    void takeDetails(const GoodsDynamic& detail, bool withCount);

    int stoneId_ = 0;
    /// The requests not yet answered, oldest first: true for an enchant, false for a question, whose answer
    /// consumes nothing.
    std::deque<bool> asked_;
    std::map<int, std::vector<SCMDProperLite>> preLockprop_;
    std::vector<Ref<AttachmagicPropItem>> attachTxt_;
    Ref<Sprite> rows_;
    Ref<CustomUIScrollBar> attachPreTxt_;
    Ref<CustomButton> keepCurBtn_;
    Ref<CustomButton> replaceBtn_;
};

} // namespace korivan
