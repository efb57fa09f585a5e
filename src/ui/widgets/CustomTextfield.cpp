/*
 * Keeps its own copy of the text format and of the outline, so that a single property can be
 * changed without losing the rest. Format setters change the copy and go through
 * `applyKeptFormat()`, outline setters through `applyOutline()`. The two label functions build a
 * field from a `LabelSpec`, setting its format first and its content last.
 */
#include "ui/widgets/CustomTextfield.hpp"

#include "display/DisplayObjectContainer.hpp"
#include "display/text/TextLayout.hpp"

namespace korivan {
namespace {

constexpr double kHeight = 22;
constexpr std::uint32_t kBackgroundColor = 0x193E38;
constexpr std::uint32_t kBorderColor = 0x466F69;

} // namespace

CustomTextfield::CustomTextfield(bool withOutline)
    : format_{.font = "Tahoma", .size = 16, .color = 0xFFFFFF, .align = TextAlign::Left} {
    if (withOutline) {
        outline_ = kTextOutline;
        applyOutline();
    }
    setDefaultTextFormat(format_);
    TextField::setHeight(kHeight);
    // Labels let the pointer through; `addHtmlLabel` turns this back on when there are links to
    // tap.
    setMouseEnabled(false);
}

void CustomTextfield::setTextStyle(int style) {
    if (style == 1) {
        setBackground(true);
        setBackgroundColor(kBackgroundColor);
    }
    setBorder(true);
    setBorderColor(kBorderColor);
}

void CustomTextfield::setHtmlText(std::string_view html) {
    TextField::setHtmlText(html);
    applyOutline();
}

void CustomTextfield::dispose() {
    outline_.reset();
    format_ = {};
    setText("");
}

void CustomTextfield::applyKeptFormat() {
    setDefaultTextFormat(format_);
    // A default format applies only to text set after it, so the present text is set again.
    // `text()` holds no markup, which is why formatting from HTML is lost here.
    setText(text());
}

void CustomTextfield::applyOutline() {
    Filters wanted = outline_ ? Filters{*outline_} : Filters{};
    // Filters are replaced only when they differ, which spares needless work on repeated calls.
    if (wanted != filters()) {
        setFilters(std::move(wanted));
    }
}

Ref<CustomTextfield> addLabel(DisplayObjectContainer& parent, std::string_view text, const LabelSpec& spec) {
    const Ref<CustomTextfield> label = parent.add<CustomTextfield>();
    label->setName(spec.name);
    label->move(spec.x, spec.y);
    // One argument sets the font size; the call with two arguments below sets the box.
    label->setSize(spec.size);
    label->setColor(spec.color);
    label->setAlign(spec.align);
    label->setBold(spec.bold);
    label->setLeading(spec.leading);
    label->setSelectable(false);
    if (spec.width > 0) {
        // The box is one line high, with the gutter added above and below.
        label->setSize(spec.width, TextLayout::lineHeight(spec.size) + 2 * TextField::kGutter);
        label->setWordWrap(spec.wrap);
    }
    // Width 80 without wrapping keeps a fixed box, width 80 with wrapping grows downwards, and
    // width 0 or less fits the text.
    if (spec.width <= 0 || spec.wrap) {
        label->setAutoSize(TextFieldAutoSize::LEFT);
    }
    label->setText(text);
    return label;
}

Ref<CustomTextfield> addHtmlLabel(DisplayObjectContainer& parent, std::string_view html,
                                  const LabelSpec& spec, const Listener<TextEvent>& onLink) {
    // Starts empty, since the format setters inside would flatten any markup; the HTML goes in
    // once they are done.
    const Ref<CustomTextfield> label = addLabel(parent, "", spec);
    label->setHtmlText(html);
    if (onLink) {
        label->setMouseEnabled(true);
        label->addEventListener(TextEvent::LINK, onLink);
    }
    return label;
}

} // namespace korivan
