/// The stage and the logical screen size, on which windows, pop-ups and the HUD lay themselves out.
#pragma once

#include "base/Ref.hpp"

namespace korivan {

class Stage;

/// Start-up calls `setScreen` at launch, then `useDevicePixels` and `registed` as it builds the game view.
class StageProxy {
public:
    StageProxy() = delete;

    /// Records the device's size, given either way round, and derives the logical size from it.
    static void setScreen(int fullScreenWidth, int fullScreenHeight);
    /// Stops stretching the design stage, unless the screen is so large that it stays stretched for good.
    static void useDevicePixels();
    /// Takes the logical size from the live stage again.
    static void refit();

    /// Keeps the stage and records its present size as the start size.
    static void registed(const Ref<Stage>& stage);
    /// Empty before `registed`.
    static Ref<Stage> stage();
    static double startWidth();
    static double startHeight();

    /// The logical size: 1000 x 580 until it is set.
    static double width();
    static double height();
    static void setWidth(double width);
    static void setHeight(double height);

    /// The live size of the stage.
    static double stageWidth();
    static double stageHeight();
};

} // namespace korivan
