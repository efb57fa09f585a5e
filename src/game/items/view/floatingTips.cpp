/*
 * Supplies the text box that floating tips are built from and the rule that keeps a tip on the
 * stage.
 */
#include "game/items/view/floatingTips.hpp"

#include "display/text/TextField.hpp"
#include "ui/StageProxy.hpp"
#include "ui/place.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

constexpr double kMargin = 5;
constexpr double kTextSize = 14;
constexpr double kLeading = 2;
constexpr double kWidestText = 220;
constexpr double kTextSlack = 20;
constexpr double kCorner = 15;
constexpr std::uint32_t kEdgeColor = 0x3A5D58;
constexpr double kFillAlpha = 0.8;
constexpr double kFlipGap = 8;
constexpr double kFallbackY = 100;

} // namespace

FloatingTipBox::FloatingTipBox(std::string_view html) {
    const auto field = place<TextField>(*this, kMargin, kMargin);
    field->setDefaultTextFormat({.size = kTextSize, .align = TextAlign::Left, .leading = kLeading});
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setHtmlText(fmt::format("<font color='#FFFFFF'>{}</font>", html));
    // Measured before wrapping to choose the width: text of 150 gets a field of 170 on its own
    // lines, text of 300 is wrapped at 220.
    const double unwrapped = field->textWidth();
    field->setWidth(std::min(kWidestText, unwrapped + kTextSlack));
    field->setWordWrap(unwrapped >= kWidestText);
    field->setHeight(field->textHeight() + kMargin);
    // Read again because wrapping changes it; the frame and the callers go by this value.
    textWidth_ = field->textWidth();

    graphics()
        .lineStyle(1, kEdgeColor)
        .beginFill(0x000000, kFillAlpha)
        .drawRoundRect(0, 0, textWidth_ + kTextSlack + kMargin, field->textHeight() + 2 * kMargin, kCorner)
        .endFill();
}

Point placeOfFloatingTip(const DisplayObject& tip, Point wanted, Point limit) {
    const double width = tip.width();
    const double height = tip.height();
    Point place = wanted;
    // With x 900, width 200 and limit 1000 the tip flips to the other side of the point, at 692.
    if (place.x + width >= limit.x) {
        place.x -= width + kFlipGap;
    }
    if (place.y + height >= limit.y) {
        place.y -= height + kFlipGap;
        place.y = place.y < 0 ? kFallbackY : place.y;
    }
    // The last clamp goes by the stage, not by `limit`. A tip larger than the stage starts at 0
    // and runs over the far edge.
    return {std::max(0.0, std::min(place.x, StageProxy::width() - width)),
            std::max(0.0, std::min(place.y, StageProxy::height() - height))};
}

} // namespace korivan
