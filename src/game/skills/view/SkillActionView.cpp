/*
 * Lays out four labelled actions in two rows of two, with a hint that takes no touches. Each
 * action is a frame with a `SkillActionItem` placed after it, which handles its own tip and
 * dragging. Whether the role is married is read once, while the page is built, so a later change
 * shows only on a new page.
 */
#include "game/skills/view/SkillActionView.hpp"

#include "display/text/TextField.hpp"
#include "game/role/ownRole.hpp"
#include "game/skills/SkillAction.hpp"
#include "game/skills/view/SkillActionItem.hpp"
#include "ui/place.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

// Relative to the frame's corner: the item of the frame at {202, 70} lands at {192, 63}.
constexpr Point kItemOffset{-10, -7};

} // namespace

SkillActionView::SkillActionView() {
    const bool isMarried = !ownRole().peiou().empty();
    addAction("轻功", {0, 0}, SkillAction::kLightFoot);
    addAction("打坐", {202, 0}, SkillAction::kSit);
    addAction("乘骑", {0, 70}, SkillAction::kRide);
    addAction("咫尺天涯", {202, 70},
              isMarried ? SkillAction::kSpouseTeleport : SkillAction::kOtherSpouseTeleport);

    const auto hint = placeSymbol<Sprite>(*this, "zhuaZiHua", -20, 140);
    hint->setTouchable(false);
    hint->child<TextField>("_txt")->setText("滑怪攻击：在怪物身上滑\n屏幕可以像切水果一样");
}

void SkillActionView::addAction(std::string_view label, Point at, int type) {
    const auto frame = placeSymbol<Sprite>(*this, "_skillItem", at.x, at.y);
    frame->child<TextField>("__txtskillname")
        ->setHtmlText(fmt::format("<font color='#DFD92B'>{}</font>", label));
    add<SkillActionItem>(type)->move(at + kItemOffset);
}

void SkillActionView::dispose() {
    // Removing the children alone would not cancel the items' drags. It waits until the loop is
    // over, so the list is not emptied while it is walked.
    for (const Ref<DisplayObject>& part : children()) {
        part->dispose();
    }
    removeChildren();
}

} // namespace korivan
