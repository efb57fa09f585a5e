#include "game/items/equipTooltipPic.hpp"

#include "game/items/GoodsListManage.hpp"
#include "resources/PicLoadingContent.hpp"

namespace korivan {

namespace {

constexpr Point kPlace{5, 25};
constexpr int kLineHeight = 16;

/// The lines for the cultivation level and the failures, which come between the name and the picture.
int linesAbovePicture(const SCMD15000& detail) {
    return (detail.zb_xiulanLev > 0 ? 1 : 0) + (detail.l1_failHistoryNum > 0 ? 1 : 0);
}

} // namespace

Ref<PicLoadingContent> getEquipTooltipPic(int id, int typeId, int icon, const SCMD15000* detail, int width,
                                          int height) {
    if (typeId == 0) {
        return nullptr;
    }
    const Ref<GoodsDynamic> stored = GoodsListManage::getInstance().getDynamic(id);
    const SCMD15000* const known = detail != nullptr ? detail : stored.get();
    auto picture = make<PicLoadingContent>(goodsPictureUrl(typeId, icon), nullptr, width, height);
    picture->setX(kPlace.x);
    picture->setY(kPlace.y + (known != nullptr ? linesAbovePicture(*known) * kLineHeight : 0));
    return picture;
}

} // namespace korivan
