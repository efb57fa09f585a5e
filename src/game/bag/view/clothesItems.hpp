/// The cells of the fashion collection: a look, and an offer of the shop.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

struct ClothesItemVO;
struct Good;

/// A tap selects it; the window clears the others.
class BaseClothesItem : public Sprite {
public:
    void setSelected(bool selected);

protected:
    explicit BaseClothesItem(Point size);

    /// The item's picture, with its tooltip.
    void showItem(int typeId, Point corner);
    void addPreviewButton(int typeId, const Rect& area);

private:
    Ref<Sprite> halo_;
};

class ClothesPanelItem : public BaseClothesItem {
public:
    static constexpr Point kSize{406, 162};

    explicit ClothesPanelItem(const ClothesItemVO& look);
};

class MallClothesItem : public BaseClothesItem {
public:
    static constexpr Point kSize{202, 79};

    explicit MallClothesItem(const Good& offer);
};

} // namespace korivan
