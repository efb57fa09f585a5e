/// The picture of one item in a workshop panel: placed in a slot, offered as a choice, or a result's preview.
/// Its name is the item id, so that a panel finds its placed pictures by item.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class GoodInfo;
class GoodsInfo;
class Shape;
struct SCMD15000;

class BuildImage : public Sprite {
public:
    /// With the gem template of a selectable picture.
    static constexpr Event<int> SELECT_EVENT{"selectBuildImage"};
    static constexpr int kSize = 35;

    /// The record is shared.
    explicit BuildImage(const Ref<GoodInfo>& record);
    /// A fresh record with the item's fields.
    explicit BuildImage(const GoodsInfo& item);
    /// A preview, with no record.
    explicit BuildImage(const SCMD15000& detail);
    /// A template's picture, or with `pathOnly` the picture at that address; an empty record.
    BuildImage(int typeId, std::string path = {});

    /// Null for a preview.
    const Ref<GoodInfo>& data() const { return data_; }
    int itemId() const;

    bool selectAble() const { return selectAble_; }
    void setSelectAble(bool on);
    void setframeVisiable(bool visible);

    /// A free marker of the panels.
    std::string type;
    int stoneId = 0;

private:
    void showPicture(const std::string& url);
    void askForDetail();
    void onTap();

    Ref<GoodInfo> data_;
    Ref<Shape> frame_;
    bool selectAble_ = false;
    bool asksForDetail_ = false;
};

} // namespace korivan
