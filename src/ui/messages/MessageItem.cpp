#include "ui/messages/MessageItem.hpp"

#include "ui/AssetManagement.hpp"
#include "ui/StageProxy.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kFontSize = 18;
constexpr int kLegendWidth = 600;
constexpr int kToastWidth = 220;
constexpr double kToastIndent = 140;
/// Kept between a widened legend line and the stage's sides.
constexpr double kStageMargin = 20;
/// Past the words' width, which the field's own padding needs to keep them on one row.
constexpr double kRowSlack = 8;

/// A toast appears over windows and scenery alike, and could not be read there without a plate.
void drawPlate(Graphics& graphics, const TextField& field) {
    constexpr double kTextInset = 2;
    constexpr double kSideMargin = 6;
    constexpr double kCorner = 10;
    constexpr double kAlpha = 0.78;
    graphics.beginFill(0x000000, kAlpha);
    graphics.drawRoundRect(field.x() + kTextInset - kSideMargin, kTextInset,
                           field.textWidth() + 2 * kSideMargin, field.textHeight(), kCorner, kCorner);
    graphics.endFill();
}

} // namespace

MessageItem::MessageItem(std::string_view text, std::uint32_t color, double seconds, Kind kind)
    : seconds_(seconds) {
    const bool toast = kind == Kind::Toast;
    const double width = AssetManagement::getWidth(toast ? kToastWidth : kLegendWidth);
    const double size = AssetManagement::getWidth(kFontSize);
    const auto field = addHtmlLabel(*this, text,
                                    {.x = toast ? kToastIndent : 0,
                                     .width = width,
                                     .size = size,
                                     .color = color,
                                     .align = toast ? TextAlign::Left : TextAlign::Center,
                                     .bold = true,
                                     .wrap = true});
    if (!toast && field->numLines() > 1) {
        // A legend line that fits the stage stays on one row rather than breaking off its last words, as a
        // link's, onto a row of their own over the heads below; only a longer one wraps, within the stage.
        field->setWordWrap(false);
        const double oneRow = field->textWidth() + kRowSlack;
        field->setWordWrap(true);
        field->setWidth(std::max(width, std::min(oneRow, StageProxy::stageWidth() - 2 * kStageMargin)));
    }
    textHeight_ = field->textHeight();
    if (toast && field->textWidth() > 0) {
        drawPlate(graphics(), *field);
    }
    setTouchable(false);
}

void MessageItem::remove() {
    isRemove = true;
    removeFromParent();
}

} // namespace korivan
