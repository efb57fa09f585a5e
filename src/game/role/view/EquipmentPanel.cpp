/*
 * Lays item icons, a portrait, a held weapon, a spouse mark and a treasure clip over a skin whose
 * children "__equip1", "__equip2" and so on hold the slots. No separate list of icons is kept:
 * itemAt finds an icon as the last child of its holder, and showItem replaces it. portraitCode
 * builds the short code that showPortrait turns into picture addresses. showPortrait also looks
 * into the weapon slot, so the slots must be filled before it runs.
 */
#include "game/role/view/EquipmentPanel.hpp"

#include "base/text.hpp"
#include "display/MovieClip.hpp"
#include "display/text/TextField.hpp"
#include "game/actors/ArtClip.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/role/EquipmentVo.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/view/EquipItem.hpp"
#include "game/role/view/IntensifyPointEquipView.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr Rect kPortrait{67, 40, 222, 277};
constexpr Point kSpousePlace{227, 53};
constexpr Point kTreasurePlace{170, 60};
constexpr Point kStrengtheningPlace{77, 31};
constexpr double kIconInset = 3;

// Ten pictures share a portrait.
constexpr int kFirstFashion = 10901;
constexpr int kLastFashion = 10940;
// The range 10901 to 10940 covers forty pictures and so yields the portrait digits 1 to 4.
constexpr int kFashionsAPortrait = 10;
constexpr int kFirstTransformation = 10941;
constexpr int kLastTransformation = 10950;
// Lies just past the fashion digits 1 to 4, so the two kinds of portrait never share a code.
constexpr int kTransformedPortrait = 5;
/// Below this level a role has the portrait of a beginner.
constexpr int kCareerPortraitLevel = 4;

constexpr int kMarriedFrame = 1;
constexpr int kUnmarriedFrame = 2;
constexpr int kHighestFamiliarity = 7;
constexpr int kTreasureFrameMs = 125;

std::string portraitUrl(std::string_view code) {
    return fmt::format("assets/icon/figure/{}.png", code);
}

/// A career's own portrait, career and sex followed by 0, holds no weapon of its own; the worn one is drawn
/// over it from this picture. A beginner, a fashion and a transformation show none.
std::string heldWeaponUrl(std::string_view code) {
    constexpr std::size_t kCodeLength = 3;
    // The code "110" leads to held/11.png. "010" is a beginner's and "112" a fashion's, so both
    // give an empty address.
    if (code.size() != kCodeLength || code.front() == '0' || code.back() != '0') {
        return {};
    }
    return fmt::format("assets/icon/figure/held/{}.png", code.substr(0, 2));
}

} // namespace

EquipmentPanel::EquipmentPanel(bool ofOtherPlayer) {
    skin = placeSymbol<Sprite>(*this, "figure_bg1");
    for (int slot = 1; slot <= EquipmentVo::kSlotCount; ++slot) {
        holderOf(slot)->child<TextField>("__equipName")->setText(EquipmentVo::label(slot));
    }
    holderOf(EquipmentVo::kWeddingRing)->setVisible(!ofOtherPlayer);
    holderOf(EquipmentVo::kWeaponFashion)->setVisible(false);
    holderOf(EquipmentVo::kPendant)->setVisible(false);
    // The pendant's holder is hidden, and the fashion slot moves up or down to its height.
    holderOf(EquipmentVo::kFashion)->setY(holderOf(EquipmentVo::kPendant)->y());
    skin->child("__vipLevStone")->setVisible(false);

    const int wide = static_cast<int>(kPortrait.width);
    const int high = static_cast<int>(kPortrait.height);
    portrait_ =
        place<PicLoadingContent>(*this, kPortrait.x, kPortrait.y, portraitUrl("0"), nullptr, wide, high);
    portrait_->myWidth = wide;
    portrait_->myHeight = high;
    portrait_->setName("portrait");
    // The portrait is added after the skin and covers part of it, so it must not take touches.
    portrait_->setTouchable(false);
    // Has the same place and size as the portrait, so that the two pictures line up, and is added
    // after it to be drawn on top.
    heldWeapon_ = place<PicLoadingContent>(*this, kPortrait.x, kPortrait.y, "", nullptr, wide, high);
    heldWeapon_->myWidth = wide;
    heldWeapon_->myHeight = high;
    heldWeapon_->setName("heldWeapon");
    heldWeapon_->setTouchable(false);

    spouse_ = place<TipSpot>(*this, kSpousePlace.x, kSpousePlace.y);
    spouse_->setName("spouseHeart");
    spouseHeart_ = placeSymbol<MovieClip>(*spouse_, "figure_peiou");
    spouseHeart_->gotoAndStop(kUnmarriedFrame);
    treasureHolder_ = place<Sprite>(*this, kTreasurePlace.x, kTreasurePlace.y);
    treasureHolder_->setTouchable(false);
    strengthening =
        place<IntensifyPointEquipView>(*this, kStrengtheningPlace.x, kStrengtheningPlace.y, ofOtherPlayer);
}

EquipmentPanel::~EquipmentPanel() = default;

std::optional<std::string> EquipmentPanel::getShiZhuangStr(int pictureId, int career, int sex, int deform) {
    // Tested first, so a transformation wins over a worn fashion. Career 1 and sex 2 with deform
    // 10941 give "125".
    if (deform >= kFirstTransformation && deform <= kLastTransformation) {
        return fmt::format("{}{}{}", career, sex, kTransformedPortrait);
    }
    if (pictureId >= kFirstFashion && pictureId <= kLastFashion) {
        // Picture 10915 with career 1 and sex 2 gives 1 + 14 / 10 = 2 in whole numbers, so the
        // code is "122".
        return fmt::format("{}{}{}", career, sex, 1 + (pictureId - kFirstFashion) / kFashionsAPortrait);
    }
    return std::nullopt;
}

std::string EquipmentPanel::portraitCode(const Ref<GoodsInfo>& fashion, int career, int sex, int level,
                                         int deform) {
    // No fashion leaves 0, which lies outside the fashion range and so leads to the fallback code
    // unless deform names a transformation.
    int pictureId = 0;
    if (fashion) {
        pictureId = fashion->icon != 0 ? fashion->icon : fashion->typeId;
    }
    // For career 3 and sex 1 the fallback is "010" at level 3 and "310" from level 4 on.
    return getShiZhuangStr(pictureId, career, sex, deform)
        .value_or(fmt::format("{}{}0", level < kCareerPortraitLevel ? 0 : career, sex));
}

Ref<Sprite> EquipmentPanel::holderOf(int slot) const {
    return skin->child<Sprite>(fmt::format("__equip{}", slot));
}

Ref<EquipItem> EquipmentPanel::itemAt(int slot) const {
    // The holder has its "__equipName" field at least, so back() has a child to return. An icon
    // must stay the last child: anything added to the holder after it would hide it from this
    // lookup.
    return holderOf(slot)->children().back().as<EquipItem>();
}

Ref<EquipItem> EquipmentPanel::findItem(int id) const {
    for (int slot = 1; slot <= EquipmentVo::kSlotCount; ++slot) {
        // Should two slots hold the same id, the lower slot is returned.
        if (Ref<EquipItem> item = itemAt(slot); item && item->info->id == id) {
            return item;
        }
    }
    return nullptr;
}

void EquipmentPanel::showEquipment(const EquipmentVo& worn, int ownerId) {
    for (int slot = 1; slot <= EquipmentVo::kSlotCount; ++slot) {
        if (slot != EquipmentVo::kMount) {
            showItem(slot, worn.at(slot), ownerId);
        }
    }
}

Ref<EquipItem> EquipmentPanel::showItem(int slot, const Ref<GoodsInfo>& entry, int ownerId) {
    // The old icon goes before the entry is looked at, so a null entry still empties the slot. It
    // is disposed of as well as removed, because an own item listens to the goods store.
    if (const Ref<EquipItem> old = itemAt(slot)) {
        old->dispose();
        old->removeFromParent();
    }
    if (!entry) {
        return nullptr;
    }
    auto item = place<EquipItem>(*holderOf(slot), kIconInset, kIconInset, slot, entry, ownerId);
    // Called once the icon is in its holder, so an override can already find it with itemAt or
    // findItem.
    onItemShown(*item);
    return item;
}

void EquipmentPanel::showHeading(const std::string& playerName, int level, int career, int fightValue) {
    skin->child<TextField>("__heading")
        ->setText(fmt::format("{}  {}级 {}", playerName, level, RoleManager::careerName(career)));
    skin->child<TextField>("__fightValue")->setText(std::to_string(fightValue));
}

void EquipmentPanel::showPortrait(const std::string& code) {
    portrait_->reload(portraitUrl(code));
    const bool armed = itemAt(EquipmentVo::kWeapon) != nullptr;
    // Both an empty weapon slot and a code without a held picture end in an empty address, which
    // clears a weapon left from the portrait before.
    heldWeapon_->reload(armed ? heldWeaponUrl(code) : std::string());
    heldWeapon_->setVisible(armed && !heldWeapon_->url().empty());
}

void EquipmentPanel::showSpouse(const std::string& spouseName, int sex) {
    spouseHeart_->gotoAndStop(spouseName.empty() ? kUnmarriedFrame : kMarriedFrame);
    if (spouseName.empty()) {
        spouse_->setTip("未婚");
    } else if (sex == PlayerBaseVo::kMale) {
        spouse_->setTip(fmt::format("{}的丈夫", text::escapeMarkup(spouseName)));
    } else if (sex == PlayerBaseVo::kFemale) {
        spouse_->setTip(fmt::format("{}的妻子", text::escapeMarkup(spouseName)));
    }
}

void EquipmentPanel::showTreasure(int familiarity) {
    // The old clip is dropped whatever the new value is, so one outside 1 to 7, such as the 0 from
    // dispose, leaves no treasure.
    if (const Ref<ArtClip> old = std::exchange(treasure_, nullptr)) {
        old->dispose();
    }
    if (familiarity >= 1 && familiarity <= kHighestFamiliarity) {
        treasure_ = treasureHolder_->add<ArtClip>(kTreasureFrameMs);
        treasure_->setName("treasure");
        treasure_->loopArt(mapPackageUrl(fmt::format("subweapon/playerSubweapon/{}", familiarity)),
                           ArtLife::Collectable);
    }
}

void EquipmentPanel::dispose() {
    for (int slot = 1; slot <= EquipmentVo::kSlotCount; ++slot) {
        // The null entry makes showItem return before it places anything, so onItemShown is not
        // called here. This loop includes the mount's slot, which showEquipment leaves alone.
        showItem(slot, nullptr, 0);
    }
    showTreasure(0);
    for (const Ref<DisplayObject>& part : children()) {
        part->dispose();
    }
    removeChildren();
}

} // namespace korivan
