/*
 * Gives a push button its skins, label format, outline and size from a table of numbered styles,
 * and lets it carry pictures and a stretched overlay. setStyle copies the table row into format_
 * and outline_, and showOwnFormat puts format_ on the label. Changes of the enabled or selected
 * state go through recolor, which touches the label only while formatShown_ says that the button's
 * own format is still on it. dispose gives back the bitmaps recorded in pictures_.
 */
#include "ui/widgets/CustomButton.hpp"

#include "display/Bitmap.hpp"
#include "resources/TembriBitMapData.hpp"
#include "ui/Reflection.hpp"
#include "ui/widgets/ButtonSkins.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kTabStyle = 2;
constexpr int kGreyingStyle = 3;
// Careers 1 to 5 are the styles 101 to 105. Style 100 itself is an ordinary row of kLooks.
constexpr int kCareerStyleBase = 100;
constexpr int kCareers = 5;
constexpr Point kCareerSize{196, 55};
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kPaleYellow = 0xFFFF99;
constexpr std::uint32_t kGrey = 0xCCCCCC;

// A size of zero means that the style has no label look at all; the other fields are then not
// read.
struct LabelLook {
    double size = 0;
    std::uint32_t color = kWhite;
    double spacing = 0;
    bool bold = false;
    std::string_view font = "Arial";

    TextFormat format() const {
        return {
            .font = std::string(font), .size = size, .color = color, .bold = bold, .letterSpacing = spacing};
    }
};

/// What is left at zero or empty stays as it was.
struct ButtonLook {
    int style;
    /// Up, over, down, disabled, then selected up, over, down (see `applyButtonSkins`).
    std::string_view skins;
    Point size{};
    LabelLook label{};
    // The label format is also used while the button is disabled. Without this, a style can still
    // give the disabled label a colour through disabledColor.
    bool labelServesDisabled = false;
    std::uint32_t disabledColor = 0;
    // The outline colour is read only when this is above zero, so a row that gives a blur and no
    // colour gets a black outline.
    double outlineBlur = 0;
    std::uint32_t outlineColor = 0;
};

// clang-format off
constexpr auto kLooks = std::to_array<ButtonLook>({
    {.style = 1, .skins = "Up1 Up1 Down1 Up1", .outlineBlur = 4, .outlineColor = 0x492C01},
    {.style = 2, .skins = "Up2 Up2 Up2 Up2 Sel2 Sel2 Sel2", .label = {16, kYellow}, .labelServesDisabled = true},
    {.style = 3, .skins = "Up3 Up3 Down3 Dis3", .label = {16, kPaleYellow, 2}, .labelServesDisabled = true,
     .outlineBlur = 3},
    {.style = 4, .skins = "Up4 Up4 Down4 Dis4", .label = {16, kWhite, 2}, .labelServesDisabled = true,
     .outlineBlur = 3},
    {.style = 5, .skins = "Up5 Up5 Up5 Up5 Sel5 Sel5 Sel5"},
    {.style = 6, .skins = "Up6 Up6 Down6", .label = {16}},
    {.style = 7, .skins = "Up7 Up7 Down7"},
    {.style = 8, .skins = "Up8 Up8 Down8 Dis8", .size = {58, 29}, .label = {16}},
    {.style = 9, .skins = "Up9 Up9 Down9 Dis9", .size = {80, 29}, .label = {16}},
    {.style = 10, .skins = "Up10 Over10 Down10 Dis10", .label = {16, kWhite, 1}, .labelServesDisabled = true},
    {.style = 12, .skins = "Up12 Up12 Down12 Dis12 Up12 Up12 Down12", .size = {50, 24}, .label = {16, kWhite, 1},
     .labelServesDisabled = true},
    {.style = 15, .skins = "Up16 Up16 Down16 Dis16 Down16 Down16 Down16", .size = {102, 39},
     .label = {16, 0x00FF00, 1, true}, .disabledColor = 0xFFF4AD},
    {.style = 17, .skins = "Up17 Up17 Down17 Dis17", .size = {79, 29}, .label = {16, kYellow, 1}},
    {.style = 20, .skins = "Up20 Up20 Down20 Dis20", .size = {153, 59}, .label = {22, kWhite, 0, true},
     .disabledColor = 0x999999},
    {.style = 21, .skins = "Up21 Up21 Over21 - Over21 Over21 Over21", .size = {98, 39}, .label = {16, kWhite, 1, true}},
    {.style = 22, .skins = "Up22 Up22 Over22 - Over22 Over22 Over22", .size = {232, 31}, .label = {16, kWhite, 1, true}},
    {.style = 23, .skins = "Up23 Up23 Over23 - Over23 Over23 Over23", .size = {100, 44}},
    {.style = 24, .skins = "Up24 Up24 Down24 - Up24 Up24 Down24", .size = {83, 36},
     .label = {.size = 16, .font = "_sans"}},
    {.style = 25, .skins = "Up25 Up25 Over25 Over25 Up25 Over25 Over25", .size = {10, 57}},
    {.style = 26, .skins = "Up26 Up26 Over26 Over26 Up26 Over26 Over26", .size = {28, 50}},
    {.style = 27, .skins = "Up27 Up27 Up27 Up27 Over27 Over27 Over27", .size = {70, 35}},
    {.style = 28, .skins = "Up28 Up28 Up28 Up28 Up28 Up28 Up28", .size = {300, 60},
     .label = {.size = 18, .font = "_sans"}},
    {.style = 30, .skins = "Up30 Over30 Down30 Down30 Over30 Over30 Over30"},
    {.style = 48, .skins = "Up24 Up24 Down24 - Up24 Up24 Down24", .size = {83, 36},
     .label = {.size = 35, .font = "_sans"}},
    {.style = 100, .skins = "Up9 Up9 Down9 Dis9 Over9 Over9 Over9", .size = {80, 29}, .label = {16}},
});
// clang-format on

void applyCareerLook(Button& button, int career) {
    // Style 102 arrives here as career 2: "UpBtn_Job2" serves up and over, "OverBtn_Job2" down and
    // disabled, and "DisableBtn_Job2" the three selected states.
    applyButtonSkins(button, fmt::format("UpBtn_Job{0} UpBtn_Job{0} OverBtn_Job{0} OverBtn_Job{0} "
                                         "DisableBtn_Job{0} DisableBtn_Job{0} DisableBtn_Job{0}",
                                         career));
    button.setToggle(true);
    button.setSize(kCareerSize.x, kCareerSize.y);
}

} // namespace

CustomButton::CustomButton(int style, const std::string& picture, double width, double height)
    : outline_(kTextOutline) {
    textField()->setFilters({outline_});
    setStyle(style);
    // Must follow setStyle, which may set a size of its own, and precede showPicture, which
    // centres by the current size.
    setSize(width, height);
    if (!picture.empty()) {
        showPicture(picture);
    }
}

void CustomButton::setStyle(int style) {
    style_ = style;
    setButtonMode(true);
    if (style > kCareerStyleBase && style <= kCareerStyleBase + kCareers) {
        applyCareerLook(*this, style - kCareerStyleBase);
    }
    const auto* look = std::ranges::find(kLooks, style, &ButtonLook::style);
    // Styles 101 to 105 have no row and end here with the career look applied. An unknown number
    // also ends here: style_ holds it, but the look stays.
    if (look == kLooks.end()) {
        return;
    }
    applyButtonSkins(*this, look->skins);
    if (look->label.size > 0) {
        format_ = look->label.format();
        // Has to be set before showOwnFormat, which reads it to decide whether the disabled label
        // gets the format too.
        formatServesDisabled_ = look->labelServesDisabled;
        showOwnFormat();
    }
    if (look->disabledColor != 0) {
        // Starts from the format just chosen, so only the colour differs: style 15 has a bold
        // label of size 16 in both states, 0x00FF00 when enabled and 0xFFF4AD when disabled.
        TextFormat disabled = format_;
        disabled.color = look->disabledColor;
        setStyle("disabledTextFormat", disabled);
    }
    if (look->outlineBlur > 0) {
        outline_.blurX = outline_.blurY = look->outlineBlur;
        outline_.color = look->outlineColor;
        textField()->setFilters({outline_});
    }
    if (look->size != Point()) {
        setSize(look->size.x, look->size.y);
    }
}

void CustomButton::showPicture(const std::string& symbol) {
    const auto picture = add<Bitmap>(TembriBitMapData::getMyBitmapByClass(symbol));
    // On a button 83 wide, a picture 23 wide is placed at x = 30. A picture larger than the button
    // gets a negative offset and sticks out equally on both sides.
    picture->move((width() - picture->width()) / 2, (height() - picture->height()) / 2);
    // One entry for each picture shown, even for a repeated symbol, so that dispose makes as many
    // disposeBitMap calls as there were pictures.
    pictures_.push_back(symbol);
    // The label is added again after the picture so that it lies on top of it.
    addChild(textField());
}

void CustomButton::showOwnFormat() {
    setTextFormat(format_);
    if (formatServesDisabled_) {
        setStyle("disabledTextFormat", format_);
    }
    // Set last, because styleChanged clears the flag when the "textFormat" style changes, and that
    // includes a change made from here.
    formatShown_ = true;
}

// Can only clear the flag. Once another text format is on the label, showOwnFormat alone sets it
// again.
void CustomButton::styleChanged(std::string_view name) {
    formatShown_ = formatShown_ && name != "textFormat";
}

// The colour is kept in format_ even when the owner's format is showing, so it appears if the
// button's own format is shown again later.
void CustomButton::recolor(std::uint32_t color) {
    format_.color = color;
    if (formatShown_) {
        showOwnFormat();
    }
}

// Unlike recolor, this puts the button's own format back on the label even if the owner had
// replaced it.
void CustomButton::setTextColor(std::uint32_t color) {
    format_.color = color;
    showOwnFormat();
}

void CustomButton::setEnabled(bool enabled) {
    Button::setEnabled(enabled);
    if (style_ == kGreyingStyle) {
        // Style 3 shares its format with the disabled state, so the grey reaches the disabled
        // label as well.
        recolor(enabled ? kPaleYellow : kGrey);
    }
}

void CustomButton::setSelected(bool selected) {
    Button::setSelected(selected);
    if (style_ == kTabStyle) {
        recolor(selected ? kYellow : kGrey);
    }
}

void CustomButton::setSelected(const std::string& overlaySymbol, bool on) {
    if (!overlay_) {
        // Created on first use and kept while hidden. Later calls reuse it, whatever symbol they
        // name.
        overlay_ = Reflection::createInstance(overlaySymbol);
    }
    if (!on) {
        removeChild(overlay_);
    } else if (overlay_ && !contains(overlay_)) {
        // Pending drawing is finished before the overlay goes in, so that index 1 is counted among
        // the children as drawn. With no children the index falls to 0, which keeps it in range.
        validateNow();
        addChildAt(overlay_, std::min(1, numChildren()));
        // The overlay gets its size only in draw, so one has to follow.
        redraw();
    }
}

void CustomButton::draw() {
    Button::draw();
    if (overlay_) {
        overlay_->setWidth(box().width);
        overlay_->setHeight(box().height);
    }
}

void CustomButton::dispose() {
    Button::dispose();
    // The exchange empties pictures_ before the loop, so a second dispose finds no symbols to give
    // back.
    for (const std::string& symbol : std::exchange(pictures_, {})) {
        TembriBitMapData::disposeBitMap(symbol);
    }
    overlay_.reset();
    format_ = {};
}

Ref<CustomButton> addButton(DisplayObjectContainer& parent, std::string label, const ButtonSpec& spec,
                            const Listener<MouseEvent>& onClick) {
    // The size in the spec wins over that of the style, because the constructor applies it last.
    // The button joins the parent only once it is fully set up.
    const auto button = make<CustomButton>(spec.style, "", spec.width, spec.height);
    button->setName(spec.name);
    button->move(spec.x, spec.y);
    button->setLabel(std::move(label));
    if (onClick) {
        button->onClick(onClick);
    }
    parent.addChild(button);
    return button;
}

} // namespace korivan
