/// Joins the stage to the device's window: input goes in, and frames, the cursor and the caret come out.
#pragma once

#include "base/Instances.hpp"
#include "display/render/Surface.hpp"
#include "platform/Desktop.hpp"
#include "platform/Input.hpp"

#include <optional>

namespace korivan {

class DeviceWindow;
class Stage;

class StagePresenter : public Object, public InputSink, public Single<StagePresenter> {
public:
    ~StagePresenter() override;

    void onPointer(const PointerInput& input) override;
    /// A back key that no listener claims closes the application.
    bool onKey(const KeyInput& input) override;
    void onText(const TypedText& input) override;
    void onComposition(const Composition& input) override;

protected:
    void init() override;

private:
    void onResized();
    void onRender();
    void updateCursorAndCaret();
    /// Those that the window lends for drawing the frame where it is shown, or none.
    const Surface& windowPixels();

    Ref<DeviceWindow> window_;
    Ref<Stage> stage_;
    CursorShape cursor_ = CursorShape::Arrow;
    std::optional<Rect> caret_;
    bool isWindowStale_ = true;
    Surface windowPixels_;
};

} // namespace korivan
