/// The fragment repair window: a dragon-scale or phoenix-feather fragment absorbs the materials chosen for it
/// and gains repair degree, until at its full degree it is the complete item. The server decides how much
/// each repair gives.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <vector>

namespace korivan {

class BuildGood;
class BuildImage;
class CustomTextfield;
class CustomVScrollPane;
class GoodInfo;
class GoodsDynamic;
class SelectedGoodsCom;
struct GoodsDetailChange;
struct SCMD15081;

class GoodsSmeltView : public PopContainer {
public:
    static constexpr int kDragonScale = 21600;
    static constexpr int kPhoenixFeather = 21602;
    static constexpr int kSpiritSource = 21611;
    static constexpr int kDragonScaleFull = 1000;
    static constexpr int kPhoenixFeatherFull = 300;
    static constexpr int kMostMaterials = 100;
    static constexpr int kCopperAMaterial = 50;

    GoodsSmeltView();

    /// Showing empties the window and fills both lists.
    void setIsPop(bool shown) override;
    void initData();
    void resetData();

    /// The fragment placed; empty while none is.
    const Ref<BuildGood>& placedFragment() const { return _curYuBuildGood; }
    std::vector<int> chosenMaterials() const;

private:
    void initGoodsData();
    void initYuData();
    void setData(const std::vector<Ref<GoodInfo>>& items, const Ref<CustomVScrollPane>& pane, bool fragments);
    void clickYuHandler(const Ref<BuildGood>& cell);
    void clickMaterialHandler(const Ref<BuildGood>& cell);
    void toBackpack();
    void removeSelectedHandler(const Ref<SelectedGoodsCom>& row);
    void removeMt(int itemId);
    void layoutRows(bool slide);
    void sendSmeltHandler();
    void send();
    void smeltBackHandler(const SCMD15081& reply);
    void showErr(int code);
    void setProgress(const GoodsDynamic& detail);
    void clearProgress();
    void showCost();
    void setCellReacts(int itemId, bool reacts);
    void backpackDataChange();
    void removeGoodHandler(const Ref<GoodInfo>& record);
    void goodChangeHandler(const GoodsDetailChange& change);

    Ref<CustomVScrollPane> chosenPane_;
    Ref<CustomVScrollPane> fragmentPane_;
    Ref<CustomVScrollPane> materialPane_;
    Ref<Sprite> slot_;
    Ref<DisplayObject> bar_;
    Ref<CustomTextfield> progressText_;
    Ref<CustomTextfield> costText_;
    Ref<BuildGood> _curYuBuildGood;
    std::vector<Ref<SelectedGoodsCom>> _selectedGoods;
    bool _isResultBack = false;
};

} // namespace korivan
