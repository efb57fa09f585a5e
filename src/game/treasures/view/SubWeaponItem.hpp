/// A magic treasure's icon: its picture by grade in a cell of its quality colour, its grade, and the
/// treasure's tooltip.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomTextfield;
class TipHelps;
class PicLoadingContent;
class SubweaponVO;

class SubWeaponItem : public Sprite {
public:
    SubWeaponItem();

    /// Shows that treasure; nothing empties the cell.
    void setData(const Ref<SubweaponVO>& treasure);
    const Ref<SubweaponVO>& data() const { return treasure_; }

    /// The treasure's picture at a grade.
    static std::string pictureUrl(int grade);

private:
    Ref<SubweaponVO> treasure_;
    Ref<DisplayObject> frame_;
    Ref<PicLoadingContent> picture_;
    Ref<CustomTextfield> grade_;
    Ref<InteractiveObject> hotspot_;
    Ref<TipHelps> tip_;
};

} // namespace korivan
