/*
 * Builds a column of channel buttons upwards from the sprite's origin and reports a click as a
 * channel number. A change of server mode rebuilds the whole column, since its length and labels
 * differ.
 */
#include "game/chat/view/ChannelTarBar.hpp"

#include "game/chat/ChannelType.hpp"
#include "ui/place.hpp"
#include "ui/widgets/ButtonExtension.hpp"

namespace korivan {
namespace {

constexpr Point kButtonSize{66, 38};
constexpr double kPitch = 42;
constexpr double kMargin = 6;

} // namespace

ChannelTarBar::ChannelTarBar(unsigned skin) : skin_(skin) {
    setCrossServer(false);
}

void ChannelTarBar::setCrossServer(bool on) {
    removeChildren();
    const int last = on ? ChannelType::SPEAKING_TUBE : ChannelType::SCENE;
    const double height = last * kPitch + 2 * kMargin;
    placeSymbol(*this, "commonBg4", 0, -height, kButtonSize.x + 2 * kMargin, height);
    for (int channel = ChannelType::WORLD; channel <= last; ++channel) {
        // Offsets count from the top edge at -height: the last button starts at 6 - 42 - 12 = -48
        // and ends at -10.
        const auto button = place<ButtonExtension>(*this, kMargin, kMargin + (channel - 1) * kPitch - height);
        button->setSkin(skin_);
        button->setSize(kButtonSize.x, kButtonSize.y);
        button->setLabel(ChannelType::labelOf(channel, on));
        button->onClick({this, [this, channel] { dispatchEvent(CHANNEL_CHANGE, channel); }});
    }
}

} // namespace korivan
