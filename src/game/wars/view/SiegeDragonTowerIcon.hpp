/// The dragon pillar's icon in the siege scene: its tooltip names the guild that holds the pillar, and a tap
/// walks the role there.
#pragma once

#include "display/Sprite.hpp"
#include "game/shell/effects/FlashEffect.hpp"

namespace korivan {

class MovieClip;
class TipHelps;

class SiegeDragonTowerIcon : public Sprite {
public:
    SiegeDragonTowerIcon();
    ~SiegeDragonTowerIcon() override;

    void onUpdateBangName();
    void dispose() override;

    const std::string& tooltip() const;

private:
    void onTap();

    Ref<MovieClip> art_;
    Ref<TipHelps> tips_;
    FlashEffect flash_;
    bool _hasClicked = false;
    bool disposed_ = false;
};

} // namespace korivan
