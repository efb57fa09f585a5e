/// A piece of art that explains itself when it is tapped.
#pragma once

#include "display/Sprite.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "ui/services.hpp"

namespace korivan {

class TipSpot : public Sprite, public IShowsOwnTooltip {
public:
    TipSpot() { setMouseChildren(false); }

    /// Replaces the tooltip; with an empty text a tap opens nothing.
    void setTip(const std::string& html) { tip_->setToolTips(this, html); }
    const std::string& tip() const { return tip_->toolTips(); }

    void dispose() override { tip_->dispose(); }

private:
    Ref<TipHelps> tip_ = make<TipHelps>();
};

} // namespace korivan
