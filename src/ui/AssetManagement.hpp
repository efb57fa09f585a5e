/// Fits what was drawn for the 800 x 480 design screen to the logical stage.
#pragma once

#include "base/Ref.hpp"

#include <cstdint>

namespace korivan {

class DisplayObject;

/// `scaleDisPlay`, `getWidth` and `getHeight` change nothing, unless forced, on a large screen (where the
/// whole stage is stretched) and on screens 480, 600 or 768 high.
class AssetManagement {
public:
    enum class Mode : std::uint8_t { ShowAll, NoScale, ExactFit };
    struct Size {
        int width = 0;
        int height = 0;
    };

    static constexpr int pw = 800;
    static constexpr int pH = 480;
    /// The smaller of the two ratios on both axes.
    static constexpr Mode SHOW_ALL = Mode::ShowAll;
    /// The larger of the two ratios on both axes.
    static constexpr Mode NO_SCALE = Mode::NoScale;
    /// Each axis its own ratio.
    static constexpr Mode EXACT_FIT = Mode::ExactFit;

    AssetManagement() = delete;

    /// The device's size in landscape.
    static int stageWidth();
    static int stageHeight();
    static void setStageWidth(int width);
    static void setStageHeight(int height);
    /// From 1450 pixels on, the design screen is stretched over the device.
    static bool isLargeScreen();

    /// Works on the present size, so a second call scales again. Gives the object back.
    template <class T>
    static Ref<T> scaleDisPlay(const Ref<T>& object, double factor = 1, Mode mode = SHOW_ALL,
                               bool force = false) {
        scaleDisPlay(*object, factor, mode, force);
        return object;
    }
    static void scaleDisPlay(DisplayObject& object, double factor = 1, Mode mode = SHOW_ALL,
                             bool force = false);

    /// A design length on the screen. Both the length and the result are cut toward zero.
    static int getWidth(double width, double factor = 1, bool force = false, Mode mode = EXACT_FIT);
    static int getHeight(double height, double factor = 1, bool force = false, Mode mode = EXACT_FIT);

    /// These two answer on every screen. A factor below 1 counts only on a stage larger than the design.
    static Size getNewSize(double width, double height, double factor = 1, Mode mode = SHOW_ALL);
    /// Not a number for `EXACT_FIT`, which has no single scale.
    static double getNewScale(double factor = 1, Mode mode = SHOW_ALL);
};

/// Makes a window or a HUD piece and fits it to the screen: `view_ = makeScaled<BagView>();`
template <class T, class... Args>
Ref<T> makeScaled(Args&&... args) {
    return AssetManagement::scaleDisPlay(make<T>(static_cast<Args&&>(args)...));
}

/// The window that `slot` holds, made by `makeScaled` on first use: `madeOnce(view_)->setIsPop(true);`
template <class T>
const Ref<T>& madeOnce(Ref<T>& slot) {
    if (!slot) {
        slot = makeScaled<T>();
    }
    return slot;
}

} // namespace korivan
