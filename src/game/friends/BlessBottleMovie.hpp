/// The bless bottle on the HUD: the bottle that keeps the extra experience of congratulations, its tooltip
/// and hint, the window that claims it, the text of a gain and the picture that flies into the bottle.
#pragma once

#include "base/Instances.hpp"
#include "platform/OneShot.hpp"

namespace korivan {

class ArtPicture;
class CustomTextfield;
class DisplayObject;
class FBlessBottleView;
class IItemIcon;
class Sprite;
class TipHelps;

class BlessBottleMovie : public Object, public Single<BlessBottleMovie> {
public:
    static constexpr int kClaimLevel = 38;
    static constexpr int kDefaultOffset = 220;

    /// Puts the bottle on the HUD unless it is there.
    void addBottle();
    /// The stored experience, and the wakan that is half of it.
    void setTips(int exp);
    /// The hint that the bottle may be claimed.
    void addTips();
    /// The offset counts from the right edge of the screen.
    void resetBottlePosition(int offset, int y);
    /// Takes the bottle, its hint and its window away.
    void removeBottle();
    /// Made on first use, and not shown by it.
    const Ref<FBlessBottleView>& fblessBottleView();
    /// The experience and wakan just gained, for 2 seconds.
    void initExpAndLoadMovie(int exp);
    /// A picture that flies into the bottle in 5 seconds.
    void playBlessBackMovie();
    /// The role has reached the level at which the bottle may be claimed.
    void onClaimLevel();

    bool hasBottle() const { return static_cast<bool>(bottle_); }
    int offset() const { return offset_; }

protected:
    void init() override;

private:
    void onScreenSize();
    void placeHint();
    void clearGain();
    void flyFromCorner();

    int offset_ = kDefaultOffset;
    double y_ = 135;
    Ref<IItemIcon> bottle_;
    Ref<FBlessBottleView> view_;
    Ref<CustomTextfield> gain_;
    OneShot gainDelay_;
    Ref<TipHelps> tooltip_;
    Ref<Sprite> hint_;
    Ref<ArtPicture> flyPicture_;
    bool flyShown_ = false;
};

} // namespace korivan
