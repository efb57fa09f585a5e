/*
 * Sizes the window from its text: the text is laid out first, then the panel, the button and the
 * window take their heights from it in turn. Derived classes give only the contents and the
 * button's action.
 */
#include "game/guide/view/MentoringHintView.hpp"

#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include <cmath>

namespace korivan {
namespace {

constexpr double kWidth = 460;
constexpr Point kPanel{14, 26};
constexpr double kPadding = 8;
constexpr double kButtonWidth = 100;
constexpr double kButtonBand = 56;

} // namespace

MentoringHintView::MentoringHintView(std::string_view titleSymbol, std::string_view html,
                                     const std::string& buttonLabel) {
    // The panel goes in before the text to lie behind it, and gets its height only when the text
    // has been measured.
    const auto panel = placeSymbol(*this, "commonBg1", kPanel.x, kPanel.y, kWidth - 2 * kPanel.x);
    const auto text = addHtmlLabel(*this, html,
                                   {.x = kPanel.x + kPadding,
                                    .y = kPanel.y + kPadding,
                                    .width = panel->width() - 2 * kPadding,
                                    .size = 14,
                                    .wrap = true,
                                    .leading = 3});
    // A text 200.4 high gives a panel of 201 + 16 = 217. Its bottom is then at 243, the button at
    // 251 and the window's height 299.
    panel->setHeight(std::ceil(text->height()) + 2 * kPadding);
    const double bottom = kPanel.y + panel->height();
    // The handler is virtual and runs on a tap, not during construction, so it reaches the derived
    // class.
    addButton(*this, buttonLabel,
              {.x = (kWidth - kButtonWidth) / 2, .y = bottom + kPadding, .width = kButtonWidth},
              {this, &MentoringHintView::onButton});
    setSize(kWidth, bottom + kButtonBand);
    setImageTitle(titleSymbol);
}

} // namespace korivan
