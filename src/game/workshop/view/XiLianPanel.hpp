/// The fashion re-roll panel: a fashion piece and a re-roll stone; the new re-roll properties show beside the
/// current ones until the player keeps the old or takes the new. The stone is spent either way. It speaks to
/// the workshop controller over the bus.
#pragma once

#include "game/workshop/view/BaseBuild.hpp"

namespace korivan {

class CustomUIScrollBar;
struct SCMD15000;
struct SCMD15130;

class XiLianPanel : public BaseBuild {
public:
    static constexpr int kBasicStone = 21800;
    static constexpr int kGoldenStone = 21801;

    XiLianPanel();

    void onExecut();
    /// The keep choice: 0 keeps the current properties, 1 takes the new ones.
    void keepOrTake(int isKeep);
    void onUpdate(const SCMD15130& answer);
    void changeToIsUsed();
    void changeToNew();
    /// The stone that fits the placed piece; 0 without one, or while a result awaits.
    int getCurrentStoneType() const;
    /// How many re-roll properties an item's details list.
    static int rerollCount(int itemId);

    void addEventHandler() override;
    void removeGoodHandler(const Ref<GoodInfo>& record) override;
    void destroy() override;

    bool isUsed() const { return isUsed_; }
    const Ref<GoodInfo>& placedStone() const { return stone_; }

protected:
    void onReset() override;
    void clickGoodHandler(const Ref<BuildGood>& cell) override;
    void downTabBarChangeHandler(const TabBarEvent& tab) override;
    void setAutoRuneIcon() override;

private:
    void setLuckycharmList();
    void setStone();
    void putPicture(const Ref<GoodInfo>& record, int slot);
    void toBackpack(const Ref<BuildImage>& picture);
    void takeBackStone();
    void backpackDataChange();
    void resetBackpackData();
    void showEquipMaxHandler(const SCMD15000& preview);
    void listCurrent();
    void showStoneCost(int stoneType);
    bool pieceIsListed() const;

    /// Receives what the panel hears for its whole life, which unhooking the panel leaves alone.
    const Ref<Object> ears_ = make<Object>();
    Ref<GoodInfo> stone_;
    bool isUsed_ = false;
    Ref<CustomUIScrollBar> curProperties_;
    Ref<CustomUIScrollBar> changedProperties_;
};

} // namespace korivan
