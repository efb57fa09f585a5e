/// The small item picture, with a count and a tooltip, by which windows show what an item is.
#pragma once

#include "display/Sprite.hpp"
#include "ui/icons/BagFilterGoodsVo.hpp"

namespace korivan {

class ITipHelper;

/// `place<AwardItem>(*this, 20, 40)->setData(typeId, 3);` Nothing can be dragged into or out of it. What it
/// knows of items it asks the game's `IItemCatalogue`.
class AwardItem : public Sprite {
public:
    static constexpr int kNoCount = -1;

    AwardItem();

    /// Fills it, once. With `equipTip`, equipment shows its full details. It is 36 pixels wide inside its
    /// frame, or 55 when `big`.
    void setData(int typeId, int count, bool equipTip = false, bool big = false);
    /// Empty before `setData` and after `dispose`.
    const Ref<BagFilterGoodsVo>& getData() const { return data_; }
    void dispose() override;

private:
    void showPicture(bool big);
    void showCount(int count);
    void prepareEquipTip();
    void onDetail(int typeId);

    Ref<ITipHelper> tooltip_;
    Ref<BagFilterGoodsVo> data_;
    int typeId_ = 0;
};

} // namespace korivan
