/// The forging window's decompose panel: up to twelve pieces gathered in a grid, by taps or by colour, a
/// preview of the stones, charms and packs they would give, and the decomposition itself.
#pragma once

#include "game/workshop/view/BaseBuild.hpp"

namespace korivan {

class CustomComboBox;
class MultipleIconSlot;
struct IconContainerEvent;
struct SCMD15058;

class EquipDecompose : public BaseBuild {
public:
    static constexpr int kMostPieces = 12;

    EquipDecompose();

    static bool isToken(int typeId);
    static bool isPacks(int typeId);
    /// Whether decomposing it asks first: purple, or gold weapons and wedding rings; mounts never.
    static bool isValuable(const GoodInfo& piece);
    static bool isInlaid(const GoodInfo& piece);

    void addEventHandler() override;
    void removeGoodHandler(const Ref<GoodInfo>& record) override;

protected:
    void onReset() override;
    void clickGoodHandler(const Ref<BuildGood>& cell) override;
    void setUpPaneGoodDataOfIndex() override;

private:
    void removeDownPane();
    /// The item ids of the pieces in the grid, row by row.
    std::vector<int> gridIds();
    void place(const Ref<GoodInfo>& record);
    /// A picture came into the grid, or left it: the preview is asked for what the grid holds now.
    void itemPutin();
    void itemPullout();
    void askPreview();
    void fillEquips();
    void onGridTap(const MouseEvent& event);
    void onPulledOut(const IconContainerEvent& event);
    void decomposeRequest();
    void decomposePreviewBackHandler(const SCMD15058& reply);
    void decomposeBackHandler(const SCMD15058& reply);
    void clearResults();
    void backpackDataChange();

    Ref<MultipleIconSlot> itemsSlot_;
    Ref<Sprite> stonesSlot_;
    Ref<Sprite> tokensSlot_;
    Ref<Sprite> packsSlot_;
    Ref<CustomComboBox> comboBoxColor_;
    std::vector<int> lastItems_;
    bool isBatchPutin_ = false;
};

} // namespace korivan
