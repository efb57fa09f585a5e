#include "ui/messages/MessageItem.hpp"

#include "ui/AssetManagement.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr int kFontSize = 18;
constexpr int kLegendWidth = 600;
constexpr int kToastWidth = 220;
constexpr double kToastIndent = 140;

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
    textHeight_ = field->textHeight();
    setTouchable(false);
}

void MessageItem::remove() {
    isRemove = true;
    removeFromParent();
}

} // namespace korivan
