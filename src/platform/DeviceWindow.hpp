/// The device's window, which shows frames and reports input: `Instances::require<DeviceWindow>()`.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"
#include "platform/Input.hpp"

namespace korivan {

struct WindowSize {
    int width = 0;
    int height = 0;

    bool operator==(const WindowSize&) const = default;
};

/// A rectangle of window pixels.
struct WindowArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Borrowed pixels, each a native 32-bit 0xAARRGGBB.
struct FramePixels {
    const std::uint8_t* data = nullptr;
    WindowSize size;
    int stride = 0;
    /// Where they differ from the frame presented before; all of them when empty.
    std::span<const WindowArea> changed;
};

/// The window's own pixels, each a native 32-bit 0xXXRRGGBB, row after row without padding.
struct WindowPixels {
    std::uint32_t* data = nullptr;
    WindowSize size;
};

class DeviceWindow : public EventDispatcher {
public:
    static constexpr Event<> RESIZED{"windowResized"};
    /// What the window showed was lost, so the last frame must be presented again.
    static constexpr Event<> EXPOSED{"windowExposed"};

    /// In pixels. To the game this is the screen, whether or not the window fills the display.
    virtual WindowSize size() const = 0;
    /// False while nobody can see the window, so that drawing is in vain.
    virtual bool isVisible() const = 0;
    virtual void present(const FramePixels& frame) = 0;
    /// Pixels in which a frame can be drawn where the window shows it, so that presenting them copies
    /// nothing; none where the window's pixels are laid out otherwise. They hold what was drawn into them
    /// until the window changes size, and then they may be gone: they are asked for again before each frame.
    virtual std::optional<WindowPixels> pixels() { return std::nullopt; }
    /// Sleeps for this long, or until there is input.
    virtual void waitForInput(int milliseconds) = 0;

    virtual bool isFullScreen() const = 0;
    virtual void setIsFullScreen(bool isFullScreen) = 0;
    virtual void setKeepAwake(bool keepAwake) = 0;
    /// Holds a device that can turn in landscape, rotated right.
    virtual void lockLandscape() = 0;

    /// The sink is not owned.
    void setInputSink(InputSink* sink) { sink_ = sink; }

protected:
    InputSink* sink() const { return sink_; }

private:
    InputSink* sink_ = nullptr;
};

} // namespace korivan
