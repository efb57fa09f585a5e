/// What a player sees: the objects and texts on the stage, and pictures of it.
#pragma once

#include "base/Ref.hpp"
#include "display/DisplayObjectContainer.hpp"
#include "platform/DeviceWindow.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korivan {
class BitmapData;
class Stage;
} // namespace korivan

namespace korivan::test {

class HeadlessClient;
class ItemSlot;
struct SampleItem;

/// Only what is shown counts: on the stage, with nothing above it invisible. Lists are in drawing order.
/// Texts are compared without their blanks and line ends. A look-up that must succeed throws, which ends
/// the test with the reason.
class Screen {
public:
    explicit Screen(HeadlessClient& client, const Ref<DisplayObject>& root = {});

    /// The same questions about one branch, such as a window or a row.
    Screen within(const Ref<DisplayObject>& branch) const;
    Screen within(std::string_view path) const { return within(get(path)); }
    template <class T>
    Screen within() const {
        return within(get<T>());
    }

    /// A path is a name, or names of ancestors before it, as "bagWindow/close"; levels may be left out.
    /// An empty path matches everything.
    template <class T = DisplayObject>
    std::vector<Ref<T>> findAll(std::string_view path = {}) const {
        std::vector<Ref<T>> found;
        for (const Ref<DisplayObject>& object : objects(path)) {
            if (const Ref<T> match = object.as<T>()) {
                found.push_back(match);
            }
        }
        return found;
    }
    /// The topmost match, or empty.
    template <class T = DisplayObject>
    Ref<T> find(std::string_view path = {}) const {
        const std::vector<Ref<T>> found = findAll<T>(path);
        return found.empty() ? nullptr : found.back();
    }
    /// The topmost match, which must be there.
    template <class T = DisplayObject>
    Ref<T> get(std::string_view path = {}) const {
        Ref<T> found = find<T>(path);
        if (!found) {
            fail("no " + className(typeid(T)) + " \"" + std::string(path) + "\" is shown");
        }
        return found;
    }
    template <class T = DisplayObject>
    bool has(std::string_view path = {}) const {
        return static_cast<bool>(find<T>(path));
    }

    /// Whether some text holds this one, or is just this one. A miss lists what is shown instead.
    testing::AssertionResult shows(std::string_view text) const;
    testing::AssertionResult showsExactly(std::string_view text) const;
    /// Every text that is not empty, those of pictures of words too.
    std::vector<std::string> texts() const;
    /// The texts of an object and of all in it, joined by blanks.
    std::string textOf(std::string_view path) const;
    /// The objects that show just this text or, if there are none, a text that holds it.
    std::vector<Ref<DisplayObject>> findByText(std::string_view text) const;

    /// The cell or icon of an item; see `items.hpp`.
    ItemSlot slotOf(const SampleItem& item) const;
    bool hasItem(const SampleItem& item) const;

    /// The whole window as it is now.
    Ref<BitmapData> picture() const;
    /// 0xRRGGBB at a stage point.
    std::uint32_t colorAt(Point point) const;
    /// How much of an object the screen shows, from 0 to 1: the share of points of its box whose colour
    /// changes when it is hidden. Whatever covers it, or a symbol that draws nothing, makes it small.
    double shownShare(const Ref<DisplayObject>& object) const;
    /// Writes `shots/<name>.png` in the build folder.
    std::filesystem::path shot(const std::string& name) const;
    std::filesystem::path shot(const std::string& name, WindowSize size) const;

    /// The branch as an outline of classes, names, stage bounds and texts, for looking into a failure.
    std::string outline() const;
    /// Ends the test with a reason, the texts on the screen and a shot of it.
    [[noreturn]] void fail(const std::string& reason) const;

    Stage& stage() const;
    HeadlessClient& client() const { return *client_; }

private:
    std::vector<Ref<DisplayObject>> objects(std::string_view path = {}) const;
    testing::AssertionResult verdict(bool isShown, std::string_view text) const;

    HeadlessClient* client_;
    Ref<DisplayObject> root_;
};

/// The classes and names from the stage down to an object.
std::string describe(DisplayObject& object);

} // namespace korivan::test
