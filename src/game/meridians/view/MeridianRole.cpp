/*
 * Draws the figure and keeps one point for each entry of kPoints, in order of meridian id.
 * useMDArr works out which meridians are next in order, and rdStyle then gives a point its level,
 * look and tooltip and, for the own role, its glow. Because the glow depends on that set, useMDArr
 * must run first whenever the list changes. setButton and dispose share dropPoints for clearing
 * the points.
 */
#include "game/meridians/view/MeridianRole.hpp"

#include "game/meridians/MeridianManager.hpp"
#include "game/meridians/meridianRules.hpp"
#include "game/meridians/view/PhysiqueRDitem.hpp"
#include "game/role/RoleManager.hpp"
#include "ui/place.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

constexpr Point kPoints[kMeridianCount] = {{63, 16}, {48, 43},  {77, 63},  {80, 107},
                                           {55, 94}, {51, 139}, {76, 165}, {68, 202}};

constexpr std::uint32_t kGlowColor = 0x00FF00;
constexpr int kGlowWidth = 14;

struct Band {
    int lowest;
    int highest;
    std::string_view look;
};
// Both ends belong to a band: 20 gives the first look and 30 the second, while 25 matches none.
constexpr Band kBands[] = {
    {0, 20, "_rd_bs"}, {30, 40, "_rd_lvs"}, {50, 60, "_rd_ls"}, {70, 80, "_rd_ts"}, {90, 100, "_rd_zs"},
};

/// None for an acupoint value between the bands.
std::optional<std::string_view> lookOf(const Meridian25030& meridian) {
    // The level decides before the acupoint value does: an unopened meridian keeps its own look,
    // and one at the top level gets the highest band's look, whatever its value.
    if (meridian.meridianLev == 0) {
        return "_rd_hs";
    }
    if (meridian.meridianLev == meridian.meridianMaxLev) {
        return "_rd_zs";
    }
    for (const Band& band : kBands) {
        if (meridian.linggen >= band.lowest && meridian.linggen <= band.highest) {
            return band.look;
        }
    }
    return std::nullopt;
}

std::string tipsOf(const Meridian25030& meridian, bool isOwn) {
    if (meridian.meridianLev == 0) {
        return "未打通";
    }
    std::string tips = fmt::format("{}<br>{}+{}", meridian.meridianName,
                                   MeridianManager::effectType(meridian.meridianId), meridian.currEffect);
    if (isOwn) {
        tips += meridian.meridianLev == meridian.meridianMaxLev
                    ? "<br><font color='#ff0000'>已是最高级</font>"
                    : fmt::format("<br>下一修炼等级:{}", meridian.stRoleLev);
    }
    return tips;
}

} // namespace

MeridianRole::MeridianRole() {
    placeSymbol(*this, "meridianFigure");
    setButton();
}

MeridianRole::~MeridianRole() = default;

void MeridianRole::setButton() {
    // Clears the former points, so a repeated call does not double them.
    dropPoints();
    for (int position = 0; const Point at : kPoints) {
        rdBtns_.push_back(place<PhysiqueRDitem>(*this, at.x, at.y, position++));
    }
    setSelectedId(1);
}

void MeridianRole::useMDArr() {
    // Before the model has a list, the order is worked out from an empty one.
    useArr_ = MeridianRules::nextInOrder(MeridianManager::getInstance().m25020.value_or(Meridian25020{}).arr);
}

void MeridianRole::rdStyle(const Meridian25030& meridian, const Ref<PhysiqueRDitem>& point, bool isOwn) {
    point->setLevel(meridian.meridianLev);
    // A value between the bands leaves the point's present look as it is.
    if (const auto look = lookOf(meridian)) {
        point->setPlayIndex(*look);
    }
    point->setTips(tipsOf(meridian, isOwn));
    if (isOwn) {
        updateGlow(meridian, point);
    }
}

void MeridianRole::updateGlow(const Meridian25030& meridian, const Ref<PhysiqueRDitem>& point) {
    FlashEffect& glow = glows_[meridian.meridianId];
    const RoleManager& role = RoleManager::getInstance();
    // A meridian that is out of turn or already in training does not glow. One that is in turn
    // starts to glow once both spirit and level suffice.
    if (!useArr_.contains(meridian.meridianId) || meridian.upStepTime != 0) {
        glow.endGlow();
    } else if (role.roleInfo->lingli() >= meridian.stLingli &&
               role.roleBaseInfo->lev() >= meridian.stRoleLev) {
        glow.beginGlow(point, false, 0, kGlowColor, kGlowWidth);
    }
}

void MeridianRole::setSelectedId(int id) {
    // Turns an id into a position: 5 becomes 4, while 0 and 1 both become 0.
    selected_ = std::max(id, 1) - 1;
    for (int position = 0; const Ref<PhysiqueRDitem>& point : rdBtns_) {
        point->setSelected(position++ == selected_);
    }
}

void MeridianRole::dropPoints() {
    // The member is emptied before the loop starts, so rdBtns does not hand out a point that is
    // being disposed of.
    for (const Ref<PhysiqueRDitem>& point : std::exchange(rdBtns_, {})) {
        point->dispose();
        removeChild(point);
    }
}

void MeridianRole::dispose() {
    dropPoints();
    removeChildren();
}

} // namespace korivan
