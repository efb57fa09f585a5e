/*
 * Draws the role as a stack of still pictures, with the previewed template replacing one layer and
 * the worn items filling the others. Each showLook builds the stack anew from the role's current
 * state.
 */
#include "game/bag/view/BaseClothesPreview.hpp"

#include "game/actors/ArtClip.hpp"
#include "game/actors/frameTables.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/ownRole.hpp"
#include "ui/place.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr Point kFeet{91, 218};
constexpr double kMagnification = 1.6;
constexpr int kFacingDownLeft = 1;

} // namespace

BaseClothesPreview::BaseClothesPreview() {
    setTouchable(false);
    placeSymbol(*this, "clothesPreviewStage");
    figure_ = place<Sprite>(*this, kFeet.x, kFeet.y);
    figure_->setScale(kMagnification);
}

BaseClothesPreview::~BaseClothesPreview() = default;

void BaseClothesPreview::showLook(int typeId) {
    const PlayerBaseVo& role = ownRole();
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(typeId);
    // Picks one layer's look: the previewed template if its subtype belongs to that layer, else
    // the worn one, else the plain one. Previewing a pendant leaves clothes and weapon as worn; an
    // unknown template changes nothing.
    const auto lookOr = [&](int subtype, int worn, int plain) {
        if (basic && basic->subtype == subtype) {
            return typeId;
        }
        return worn != 0 ? worn : plain;
    };

    for (const Ref<DisplayObject>& layer : figure_->children()) {
        layer->dispose();
    }
    addLayer(
        fmt::format("player/{}/{}", role.sex(), lookOr(GoodTypes::EQUIP_SUB_24, role.cloth(), role.career)));
    // No pendant is a valid state, so 0 adds no layer, whereas clothes and weapon fall back to the
    // career's own look.
    if (const int pendant = lookOr(GoodTypes::kPendantFashion, role.strap(), 0); pendant != 0) {
        addLayer(fmt::format("strap/{}/{}/{}", role.sex(), role.career, pendant));
    }
    addLayer(fmt::format("magicWeapon/{}/{}", role.sex(),
                         lookOr(GoodTypes::kWeaponFashion, role.magicWeaponId(), role.career)));
}

void BaseClothesPreview::addLayer(const std::string& path) {
    ArtClip* const layer = figure_->add<ArtClip>().get();
    // The pose is set in the callback, once the art has arrived.
    layer->showArt(mapPackageUrl(path), ArtLife::Collectable,
                   {layer, [layer] { layer->gotoAndStop(PlayerFrame::stand[kFacingDownLeft].first); }});
}

} // namespace korivan
