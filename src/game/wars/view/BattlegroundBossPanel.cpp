/*
 * Draws a row of three boss buttons on a half-transparent background; a tap on one sends the
 * player's role walking towards that boss's tile. The panel builds the buttons from a fixed table
 * and afterwards only switches their look, picking them by boss id. Greying is display state
 * alone: a greyed boss still takes taps and still starts the walk.
 */
#include "game/wars/view/BattlegroundBossPanel.hpp"

#include "display/filters.hpp"
#include "game/map/TileUtil.hpp"
#include "game/scene/Scene.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kLabelGap = 5;
/// Path nodes short of the boss's tile where a walk to it halts.
constexpr int kStopShort = 2;
constexpr GlowFilter kWhiteGlow{.color = 0xffffff, .alpha = 1, .blurX = 10, .blurY = 10, .strength = 2};

/// Every colour takes the source's red.
constexpr ColorMatrixFilter kRedGrey{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}};

struct BossPlace {
    unsigned id;
    unsigned x;
    unsigned y;
};
// Ids must run 1, 2, 3 in this order, because the panel finds boss n at index n - 1.
constexpr std::array<BossPlace, 3> kBosses{{{1, 28, 8}, {2, 6, 8}, {3, 6, 48}}};

} // namespace

Boss::Boss(unsigned id, unsigned x, unsigned y) : sceneX(x), sceneY(y) {
    setName(fmt::format("boss{}", id));
    picture_ = placeSymbol(*this, fmt::format("Boss{}", id));
    picture_->setFilters({kWhiteGlow});
    // Starting 5 left of the picture and being 10 wider keeps the centred text on the picture's
    // middle: a picture 50 wide gets a label from -5 to 55, with its centre at 25.
    const Ref<CustomTextfield> label = addLabel(*this, fmt::format("BOSS{}", id),
                                                {.x = -kLabelGap,
                                                 .y = picture_->height() + kLabelGap,
                                                 .width = picture_->width() + 2 * kLabelGap,
                                                 .size = 12,
                                                 .align = TextAlign::Center,
                                                 .name = "label"});
    label->setHeight(21);
    label->setSelectable(false);
    label->setMouseEnabled(false);
    setButtonMode(true);
    onTap(Ref<DisplayObject>(this), {this, &Boss::walkTo});
}

void Boss::setGreyed(bool greyed) {
    greyed_ = greyed;
    if (greyed) {
        // The glow is listed again because the given list takes the place of the earlier one,
        // which is also how the other branch drops the grey.
        picture_->setFilters({kWhiteGlow, kRedGrey});
    } else {
        picture_->setFilters({kWhiteGlow});
    }
}

void Boss::walkTo() {
    Scene& scene = Scene::getInstance();
    scene.cancelClickTarget();
    scene.stopAutoFight();
    // As a tap on the ground does, so that a blow under way does not end the walk for good; the role halts
    // next to the boss rather than on it.
    scene.roleMoveAndCancel(TileUtil::centreOf({static_cast<int>(sceneX), static_cast<int>(sceneY)}),
                            kStopShort);
}

BattlegroundBossPanel::BattlegroundBossPanel() {
    setName("battlegroundBossPanel");
    placeSymbol(*this, "commonSubBG", 0, 0, 180, 80)->setAlpha(0.5);
    double x = 10;
    for (std::size_t i = 0; i < kBosses.size(); ++i) {
        const BossPlace& at = kBosses.at(i);
        bosses_.at(i) = place<Boss>(*this, x, 10, at.id, at.x, at.y);
        x += bosses_.at(i)->width() + 5;
    }
    AssetManagement::scaleDisPlay(*this);
}

void BattlegroundBossPanel::disableBoss(unsigned id) {
    // The lower bound matters as much as the upper: id is unsigned, so 0 - 1 would wrap to a huge
    // index and at() would throw.
    if (id >= 1 && id <= bosses_.size()) {
        bosses_.at(id - 1)->setGreyed(true);
    }
}

void BattlegroundBossPanel::enableBoss(unsigned id) {
    if (id >= 1 && id <= bosses_.size()) {
        bosses_.at(id - 1)->setGreyed(false);
    }
}

const Boss* BattlegroundBossPanel::boss(unsigned id) const {
    return id >= 1 && id <= bosses_.size() ? bosses_.at(id - 1).get() : nullptr;
}

} // namespace korivan
