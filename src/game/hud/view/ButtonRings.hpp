/// Remembers whether the farm and the pet ask for attention, and has a ring animation ready for each.
#pragma once

#include "base/Ref.hpp"

namespace korivan {

class BitmapMovieClip;
struct CacheEvent;

/// The HUD has no place for either ring, so neither is shown.
class ButtonRings : public Object {
public:
    ButtonRings();
    ~ButtonRings() override;

    bool isFarmFlag() const { return isFarmFlag_; }
    bool isPetFlag() const { return isPetFlag_; }
    void flashFarm(bool on) { remember(isFarmFlag_, on); }
    void flashPet(bool on) { remember(isPetFlag_, on); }

    /// Empty until a flash has been asked for and the animation has arrived.
    Ref<BitmapMovieClip> farmRing;
    Ref<BitmapMovieClip> petRing;

private:
    void remember(bool& flag, bool on);
    void onLoaded(const CacheEvent& event);

    bool isFarmFlag_ = false;
    bool isPetFlag_ = false;
};

} // namespace korivan
