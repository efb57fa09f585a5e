/*
 * Runs one SDL window: it puts finished frames on the window's surface and turns SDL's events into
 * calls on the sink, the loop and event listeners. The loop polls the window, `poll` drains the
 * queue, and `handle` sends each event to the method for its kind. Pointer position and modifiers
 * are remembered between events, because later inputs are sent with them. For drawing, a caller
 * may take `pixels` and draw straight into the surface, or pass a frame of its own; `present`
 * tells the two apart by address.
 */
#include "base/failures.hpp"
#include "platform/Loop.hpp"
#include "platform/device/devices.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace korivan::device {
namespace {

// Serves both as the size to return to when a window opened in full screen leaves it, and as the
// guess when the display's size cannot be read.
constexpr WindowSize kSizeOutOfFullScreen{1280, 720};
/// Beyond so many changed areas one copy of the whole frame costs less.
constexpr std::size_t kMostChangedAreas = 64;
constexpr WindowSize kSmallestSize{320, 192};
constexpr int kLinesPerNotch = 3;

/// A run of the device's keys whose codes follow each other.
struct KeyRun {
    // `first` stands for `code`, and each following key for the next code, `count` keys in all.
    SDL_Keycode first;
    int code;
    int count = 1;
};

// The runs do not overlap, so their order does not matter. SDL places the keypad's 1 to 9 before
// its 0, which is why 0 has a row of its own. Left and right variants of a key share one code.
constexpr auto kKeys = std::to_array<KeyRun>({
    {SDLK_a, 'A', 26},
    {SDLK_0, '0', 10},
    {SDLK_F1, KeyCode::F1, 12},
    {SDLK_KP_0, KeyCode::NUMPAD_0},
    {SDLK_KP_1, KeyCode::NUMPAD_0 + 1, 9},
    {SDLK_BACKSPACE, KeyCode::BACKSPACE},
    {SDLK_TAB, KeyCode::TAB},
    {SDLK_RETURN, KeyCode::ENTER},
    {SDLK_KP_ENTER, KeyCode::ENTER},
    {SDLK_LSHIFT, KeyCode::SHIFT},
    {SDLK_RSHIFT, KeyCode::SHIFT},
    {SDLK_LCTRL, KeyCode::CONTROL},
    {SDLK_RCTRL, KeyCode::CONTROL},
    {SDLK_LALT, KeyCode::ALT},
    {SDLK_RALT, KeyCode::ALT},
    {SDLK_SPACE, KeyCode::SPACE},
    {SDLK_PAGEUP, KeyCode::PAGE_UP},
    {SDLK_PAGEDOWN, KeyCode::PAGE_DOWN},
    {SDLK_END, KeyCode::END},
    {SDLK_HOME, KeyCode::HOME},
    {SDLK_LEFT, KeyCode::LEFT},
    {SDLK_UP, KeyCode::UP},
    {SDLK_RIGHT, KeyCode::RIGHT},
    {SDLK_DOWN, KeyCode::DOWN},
    {SDLK_INSERT, KeyCode::INSERT},
    {SDLK_DELETE, KeyCode::DELETE},
    {SDLK_BACKQUOTE, KeyCode::BACKQUOTE},
    {SDLK_ESCAPE, KeyCode::ESCAPE},
    {SDLK_AC_BACK, KeyCode::BACK},
    {SDLK_MENU, KeyCode::MENU},
    {SDLK_APPLICATION, KeyCode::MENU},
    {SDLK_AC_SEARCH, KeyCode::SEARCH},
});

/// 0 for a key that has no code.
int keyCodeOf(SDL_Keycode key) {
    // SDL names letters by their lower-case characters: for `SDLK_c` the first run matches, the
    // distance from `SDLK_a` is 2, and 'A' + 2 gives 'C'.
    for (const KeyRun& run : kKeys) {
        if (key >= run.first && key < run.first + run.count) {
            return run.code + (key - run.first);
        }
    }
    return 0;
}

Modifiers modifiersOf(unsigned held) {
    // Each mask covers the left and the right key, so either one sets the flag.
    return {
        .ctrl = (held & KMOD_CTRL) != 0, .shift = (held & KMOD_SHIFT) != 0, .alt = (held & KMOD_ALT) != 0};
}

WindowSize displaySize() {
    SDL_Rect bounds{};
    return SDL_GetDisplayBounds(0, &bounds) == 0 ? WindowSize{bounds.w, bounds.h} : kSizeOutOfFullScreen;
}

/// The video system, for as long as a window needs it.
class VideoSystem {
public:
    VideoSystem() {
        // SDL reads these hints while it starts or creates events, so they are set before
        // `SDL_Init`. With the first, long compositions arrive as `SDL_TEXTEDITING_EXT`, whose
        // text `handle` has to free.
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        // The click that brings the window to the front also counts as a press in it.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // SDL would otherwise hold off the screen saver from the start; here that is left to
        // `setKeepAwake`.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // Read before the hint is set below, so it tells a driver chosen from outside, by hint or
        // environment, from the one set here. A chosen driver is kept, even one that shows
        // nothing.
        const char* const chosenDriver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        if (chosenDriver == nullptr && SDL_getenv("XDG_RUNTIME_DIR") == nullptr) {
            // There can be no Wayland session, and looking for one prints a complaint of its own.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
        }
        const bool isUp = SDL_Init(SDL_INIT_VIDEO) == 0;
        const std::string_view driver = isUp ? SDL_GetCurrentVideoDriver() : "";
        // Frames are finished pixels, and copying them through software OpenGL costs more than drawing them.
        if (driver == "x11") {
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        // Without a display the library falls back on a driver that shows nothing.
        if (!isUp || (chosenDriver == nullptr && (driver == "offscreen" || driver == "dummy"))) {
            // The destructor does not run for an object whose constructor throws, so SDL is shut
            // down by hand.
            SDL_Quit();
            throw std::runtime_error("there is no display to open a window on");
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_Quit(); }
};

class SdlWindow : public DeviceWindow, public Poller {
public:
    SdlWindow(const std::string& title, std::optional<WindowSize> size)
        : windowedSize_(size.value_or(kSizeOutOfFullScreen)) {
        // Made as large as the display, it fills the screen even where no window manager runs.
        const WindowSize first = size.value_or(displaySize());
        // Without a requested size the window opens in full screen, and `windowedSize_` already
        // holds 1280 by 720 for leaving it.
        window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       first.width, first.height,
                                       SDL_WINDOW_RESIZABLE | (size ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP)));
        if (!window_) {
            throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
        }
        SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.width, kSmallestSize.height);
        // On a desktop SDL starts with text input switched on. It is stopped here so that text
        // arrives only once an input method has begun.
        SDL_StopTextInput();
        // Comes last, so that a constructor that throws leaves no pointer to a half-built window
        // in the loop.
        Loop::getInstance().addPoller(this);
    }

    WindowSize size() const override {
        WindowSize size;
        SDL_GetWindowSize(window_.get(), &size.width, &size.height);
        return size;
    }

    bool isVisible() const override { return !hasFlag(SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN); }

    void present(const FramePixels& frame) override {
        SDL_Surface* const target = SDL_GetWindowSurface(window_.get());
        // There may be no surface to draw on; the frame is then dropped and `presentedOn_` keeps
        // its value.
        if (target == nullptr) {
            return;
        }
        // Frame and surface can differ in size around a resize. A frame of 1280 by 720 on a
        // surface of 1000 by 800 is copied as 1000 by 720, which keeps both reads and writes in
        // bounds.
        const SDL_Rect whole{0, 0, std::min(frame.size.width, target->w),
                             std::min(frame.size.height, target->h)};
        // A new surface holds nothing of the frames before it.
        const bool isFresh = std::exchange(presentedOn_, target) != target;
        std::vector<SDL_Rect> areas;
        // An empty list of changes means the whole frame, not that nothing changed. 64 areas are
        // still copied one by one; 65 become a single copy.
        if (isFresh || frame.changed.empty() || frame.changed.size() > kMostChangedAreas) {
            areas.push_back(whole);
        } else {
            for (const WindowArea& area : frame.changed) {
                const SDL_Rect wanted{area.x, area.y, area.width, area.height};
                // Areas are cut to the part that both frame and surface have, and those wholly
                // outside are dropped.
                if (SDL_Rect shown{}; SDL_IntersectRect(&wanted, &whole, &shown) == SDL_TRUE) {
                    areas.push_back(shown);
                }
            }
        }
        const int bytesPerPixel = target->format->BytesPerPixel;
        // A frame drawn where the window shows it needs only be told where it changed.
        const bool isInPlace = frame.data == static_cast<const std::uint8_t*>(target->pixels);
        for (const SDL_Rect& area : isInPlace ? std::span<const SDL_Rect>() : areas) {
            // Strides and pitches count bytes. With a stride of 5120, an area at x 10 and y 2
            // starts 2 * 5120 + 10 * 4 = 10280 bytes into the frame. The target offset uses the
            // surface's own pixel width, since its format may differ.
            SDL_ConvertPixels(
                area.w, area.h, SDL_PIXELFORMAT_XRGB8888,
                frame.data + (std::ptrdiff_t{area.y} * frame.stride) +
                    (std::ptrdiff_t{area.x} * static_cast<std::ptrdiff_t>(sizeof(std::uint32_t))),
                frame.stride, target->format->format,
                static_cast<std::uint8_t*>(target->pixels) + (std::ptrdiff_t{area.y} * target->pitch) +
                    (std::ptrdiff_t{area.x} * bytesPerPixel),
                target->pitch);
        }
        // Also runs for a frame drawn in place, which skipped the copy but still has to be shown.
        if (!areas.empty()) {
            SDL_UpdateWindowSurfaceRects(window_.get(), areas.data(), static_cast<int>(areas.size()));
        }
    }

    std::optional<WindowPixels> pixels() override {
        SDL_Surface* const target = SDL_GetWindowSurface(window_.get());
        // The pixels are offered only if a frame can be drawn there without conversion, locking or
        // gaps between rows: a surface 1280 wide needs a pitch of exactly 5120. Otherwise the
        // caller gets nothing and `present` converts its frame.
        if (target == nullptr || target->format->format != SDL_PIXELFORMAT_XRGB8888 || SDL_MUSTLOCK(target) ||
            target->pitch != target->w * static_cast<int>(sizeof(std::uint32_t))) {
            return std::nullopt;
        }
        return WindowPixels{.data = static_cast<std::uint32_t*>(target->pixels),
                            .size = {target->w, target->h}};
    }

    // With a null event SDL only waits and leaves what arrived in the queue, where `poll` finds
    // it.
    void waitForInput(int milliseconds) override { SDL_WaitEventTimeout(nullptr, milliseconds); }

    bool isFullScreen() const override { return hasFlag(SDL_WINDOW_FULLSCREEN); }
    void setIsFullScreen(bool isFullScreen) override {
        // Without this check a second request for full screen would save the display's size as the
        // windowed size.
        if (isFullScreen == this->isFullScreen()) {
            return;
        }
        if (isFullScreen) {
            // Must be read before the switch, while the window still has its windowed size.
            windowedSize_ = size();
            SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else {
            SDL_SetWindowFullscreen(window_.get(), 0);
            SDL_SetWindowSize(window_.get(), windowedSize_.width, windowedSize_.height);
        }
    }

    void setKeepAwake(bool keepAwake) override {
        keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
    void lockLandscape() override { SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeRight"); }

    void poll() override {
        // Empties the queue in one go, with each event handled in a `contain` call of its own.
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            contain("input", [&] { handle(event); });
        }
    }

private:
    // True if one of the given flags is set, not only if all are: `isVisible` asks for minimized
    // or hidden.
    bool hasFlag(Uint32 flags) const { return (SDL_GetWindowFlags(window_.get()) & flags) != 0; }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: return Loop::getInstance().quit();
        case SDL_APP_DIDENTERBACKGROUND: return Loop::getInstance().setIsActive(false);
        case SDL_APP_DIDENTERFOREGROUND: return Loop::getInstance().setIsActive(true);
        case SDL_WINDOWEVENT: return handleWindow(event.window);
        case SDL_MOUSEMOTION: return handleMotion(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleButton(event.button);
        case SDL_MOUSEWHEEL:
            return point(PointerInput::Kind::Wheel, event.wheel.which, event.wheel.y * kLinesPerNotch);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event.key);
        case SDL_TEXTINPUT: return type(event.text.text);
        case SDL_TEXTEDITING: return compose(event.edit.text, event.edit.start);
        case SDL_TEXTEDITING_EXT: {
            // Unlike the short form, this text was allocated for the event and belongs to its
            // receiver. It is freed once `compose` has returned or thrown.
            const std::unique_ptr<char, void (*)(void*)> text(event.editExt.text, SDL_free);
            return compose(text.get(), event.editExt.start);
        }
        default: return;
        }
    }

    void handleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return dispatchEvent(RESIZED);
        case SDL_WINDOWEVENT_EXPOSED: return dispatchEvent(EXPOSED);
        // Sent with the last known position, and as a mouse, because source 0 is not the touch
        // one.
        case SDL_WINDOWEVENT_LEAVE: return point(PointerInput::Kind::Leave, 0);
        // A window that is in view is still being played, whether or not it has the keyboard.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return Loop::getInstance().setIsActive(false);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Loop::getInstance().setIsActive(true);
        default: return;
        }
    }

    void handleMotion(const SDL_MouseMotionEvent& event) {
        pointer_ = Point(event.x, event.y);
        point(PointerInput::Kind::Move, event.which);
    }

    /// The first finger arrives as the left button.
    void handleButton(const SDL_MouseButtonEvent& event) {
        // Other buttons are dropped and leave the remembered position as it was.
        if (event.button == SDL_BUTTON_LEFT) {
            pointer_ = Point(event.x, event.y);
            point(event.state == SDL_PRESSED ? PointerInput::Kind::Press : PointerInput::Kind::Release,
                  event.which);
        }
    }

    void point(PointerInput::Kind kind, Uint32 source, int wheelDelta = 0) {
        if (sink() != nullptr) {
            sink()->onPointer({.kind = kind,
                               .position = pointer_,
                               .wheelDelta = wheelDelta,
                               .isTouch = source == SDL_TOUCH_MOUSEID,
                               .modifiers = modifiers_});
        }
    }

    void handleKey(const SDL_KeyboardEvent& event) {
        // Taken over before the early return, so a key without a code, or one pressed while there
        // is no sink, still updates the modifiers of later pointer inputs.
        modifiers_ = modifiersOf(event.keysym.mod);
        const int keyCode = keyCodeOf(event.keysym.sym);
        if (sink() == nullptr || keyCode == 0) {
            return;
        }
        sink()->onKey({.kind = event.state == SDL_PRESSED ? KeyInput::Kind::Down : KeyInput::Kind::Up,
                       .keyCode = keyCode,
                       .isRepeat = event.repeat != 0,
                       .modifiers = modifiers_});
    }

    void type(const char* text) {
        if (sink() != nullptr) {
            sink()->onText({text});
        }
    }

    void compose(const char* text, int caret) {
        if (sink() != nullptr) {
            sink()->onComposition({.text = text, .caret = caret});
        }
    }

    // Declared before the window, so that it starts first and shuts down last: `SDL_DestroyWindow`
    // needs the video system.
    VideoSystem video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    // The size to restore on leaving full screen.
    WindowSize windowedSize_;
    /// The surface that the last frame went to.
    SDL_Surface* presentedOn_ = nullptr;
    // Wheel and leave inputs are sent with this position, so motion and left button events keep it
    // current.
    Point pointer_;
    Modifiers modifiers_;
};

} // namespace

Ref<DeviceWindow> openWindow(const std::string& title, std::optional<WindowSize> size) {
    return make<SdlWindow>(title, size);
}

} // namespace korivan::device
