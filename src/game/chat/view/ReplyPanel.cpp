/*
 * Ready-made replies are laid out as a column of tappable rows on one translucent background. The
 * constructor adds row after row, each telling how much height it took, and sizes the background
 * last. A tap sends the row's text out in an event.
 */
#include "game/chat/view/ReplyPanel.hpp"

#include "game/chat/PersonModel.hpp"
#include "game/chat/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <cmath>

namespace korivan {
namespace {

constexpr double kRowWidth = 348;
constexpr double kMargin = 4;
constexpr double kBackgroundAlpha = 0.6;
constexpr std::uint32_t kHoverColor = 0xFFF65E;

} // namespace

ReplyPanel::ReplyPanel(int first, int last) {
    const auto background = placeSymbol(*this, "personalChatReplyBg", 0, 0, kRowWidth + 2 * kMargin);
    background->setAlpha(kBackgroundAlpha);
    double y = kMargin;
    for (int id = first; id < last; ++id) {
        // Rows 22 and 38 high move y from 4 to 26 and then 64, which makes the background 68 high.
        y += addRow(PersonModel::getReply(id), y);
    }
    background->setHeight(y + kMargin);
}

double ReplyPanel::addRow(const std::string& tips, double y) {
    const auto row = place<Sprite>(*this, kMargin, y);
    row->setButtonMode(true);
    // The row itself has to be the mouse target, not its label or plate, since the hover and tap
    // handlers sit on it.
    row->setMouseChildren(false);
    const auto plate = placeSymbol(*row, "personalChatReplyItem", 0, 0, kRowWidth);
    TextField* const label =
        addLabel(*row, tips, {.x = 6, .y = 2, .width = kRowWidth - 12, .size = 14, .wrap = true}).get();
    // The label's top offset is counted twice, giving the same space below the text: 17.3 + 2 * 2
    // becomes 22.
    const double height = std::ceil(label->height() + 2 * label->y());
    plate->setHeight(height);

    const std::uint32_t plainColor = label->textColor();
    row->addEventListener(MouseEvent::ROLL_OVER, this, [label] { label->setTextColor(kHoverColor); });
    row->addEventListener(MouseEvent::ROLL_OUT, this,
                          [label, plainColor] { label->setTextColor(plainColor); });
    onTap(row, {this, [this, tips] { dispatchEvent(FaceEvent::INSERT_REPLY, tips); }});
    return height;
}

} // namespace korivan
