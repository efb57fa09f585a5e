/// The list from which the player picks the channel to send to.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

/// Its origin is its bottom left corner, so that it stands on the channel button however long it is.
class ChannelTarBar : public Sprite {
public:
    /// With the channel's number.
    static constexpr Event<int> CHANNEL_CHANGE{"channelChange"};

    explicit ChannelTarBar(unsigned skin);

    /// The cross-server league offers the own server in place of the camp, and the horn.
    void setCrossServer(bool on);

private:
    unsigned skin_;
};

} // namespace korivan
