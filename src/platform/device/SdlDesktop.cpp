/*
 * Implements the clipboard, text input, mouse cursor and web page opening of a desktop on top of
 * SDL. The classes share no state with each other and are reached through the `open` functions at
 * the end. They act on SDL's own global video state, so the video system must be up before they
 * are of use.
 */
#include "base/number.hpp"
#include "base/text.hpp"
#include "platform/device/devices.hpp"

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <filesystem>

#if defined(__linux__)
#include <unistd.h>
#endif

namespace korivan::device {
namespace {

class SdlClipboard : public Clipboard {
public:
    std::string text() const override {
        // SDL hands over memory that must go back through `SDL_free`, so it is held until its text
        // has been taken.
        const std::unique_ptr<char, void (*)(void*)> held(SDL_GetClipboardText(), SDL_free);
        return held ? text::sanitize(held.get()) : std::string();
    }

    void setText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

class SdlInputMethod : public InputMethod {
public:
    void begin(const Rect& caret) override {
        // The size is rounded up so that a thin caret keeps some area: a width of 0.4 becomes 1,
        // not 0.
        const SDL_Rect area{number::round(caret.x), number::round(caret.y), number::ceil(caret.width),
                            number::ceil(caret.height)};
        SDL_SetTextInputRect(&area);
        if (SDL_IsTextInputActive() == SDL_FALSE) {
            SDL_StartTextInput();
        }
    }

    void end() override { SDL_StopTextInput(); }
};

class SdlCursor : public Cursor {
public:
    void setShape(CursorShape shape) override {
        // `at` throws for a shape outside the three handles instead of reading past them.
        SDL_SetCursor(shapes_.at(static_cast<std::size_t>(shape)).get());
    }
    void setVisible(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

private:
    using Handle = std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)>;

    // A shape that SDL cannot create stays a null handle; `SDL_SetCursor` then only redraws the
    // current cursor.
    static Handle create(SDL_SystemCursor shape) { return {SDL_CreateSystemCursor(shape), SDL_FreeCursor}; }

    /// In the order of `CursorShape`.
    std::array<Handle, 3> shapes_{create(SDL_SYSTEM_CURSOR_ARROW), create(SDL_SYSTEM_CURSOR_HAND),
                                  create(SDL_SYSTEM_CURSOR_IBEAM)};
};

/// Whether the desktop has the program that opens addresses. On Linux the opener is launched in the
/// background, so a missing one would otherwise pass for an opened page.
bool hasOpener() {
#if defined(__linux__)
    const char* const path = std::getenv("PATH");
    if (path == nullptr) {
        return false;
    }
    for (const std::string& folder : text::split(path, ":")) {
        // Empty entries are skipped, so "/usr/bin::/bin" tries two folders and not the current
        // one.
        if (!folder.empty() && ::access((std::filesystem::path(folder) / "xdg-open").c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
#else
    return true;
#endif
}

class SdlBrowser : public Browser {
protected:
    /// The address becomes one argument of the desktop's opener; no shell reads it.
    bool launch(const std::string& address) override {
        return hasOpener() && SDL_OpenURL(address.c_str()) == 0;
    }
};

} // namespace

Ref<Clipboard> openClipboard() {
    return make<SdlClipboard>();
}

Ref<InputMethod> openInputMethod() {
    return make<SdlInputMethod>();
}

Ref<Cursor> openCursor() {
    return make<SdlCursor>();
}

Ref<Browser> openBrowser() {
    return make<SdlBrowser>();
}

} // namespace korivan::device
