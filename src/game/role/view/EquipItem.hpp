/// The icon of one worn item, the own role's or another player's.
#pragma once

#include "display/Sprite.hpp"
#include "ui/services.hpp"

namespace korivan {

class CustomTextfield;
class GoodsInfo;
class PicLoadingContent;
class TipHelps;
struct GoodsDetailChange;

/// A tap opens its tooltip, and asks for the item's detail while that is missing.
class EquipItem : public Sprite, public IShowsOwnTooltip {
public:
    EquipItem(int wornSlot, const Ref<GoodsInfo>& entry, int ownerId);
    ~EquipItem() override;

    /// Gives the item its whole tooltip, which replaces the loading text if that is on show.
    void setTip(const std::string& html, const Ref<DisplayObject>& picture);
    /// Opens the tooltip beside the item, or beside an area that holds it, also while `myTip` is stopped.
    void showTip();
    void showTip(const Rect& besideArea);
    /// 0 shows no count.
    void setStrenghtCount(int count);
    /// The glow of a highly strengthened item.
    void set7Effect(bool on);

    void dispose() override;

    const int slot;
    const Ref<GoodsInfo> info;
    const Ref<TipHelps> myTip;

    /// Items strengthened beyond this glow.
    static constexpr int kPlainStrengthening = 7;

private:
    bool isOwn() const;
    void readOwnTip();
    void onOwnDetail(const GoodsDetailChange& change);
    void askForMissingDetail();

    int playerID_;
    Ref<PicLoadingContent> picture_;
    Ref<CustomTextfield> count_;
    Ref<DisplayObject> glow_;
    Ref<DisplayObject> tipPicture_;
    bool hasDetail_ = false;
};

} // namespace korivan
