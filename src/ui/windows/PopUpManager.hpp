/// Shows pop-ups above every window, at most one of each class.
#pragma once

#include "display/Sprite.hpp"

#include <typeinfo>

namespace korivan {

class PopUpManager {
public:
    /// A pop-up that raises this on itself is removed.
    static constexpr Event<> CLOSE{"close"};

    PopUpManager() = delete;

    /// The top layer, until another is set.
    static Ref<Sprite> layer();
    /// From here on the network and the art loader have their wait pop-up too.
    static void setLayer(const Ref<Sprite>& layer);

    /// Shows the open `T`, or a new one, centred and on top. A modal one takes the focus, and an invisible
    /// shield under it takes every tap.
    template <class T>
    static Ref<T> createPopUp(bool modal = true) {
        Ref<T> popUp = getWindow<T>();
        if (!popUp) {
            popUp = make<T>();
        }
        show(popUp, modal);
        return popUp;
    }
    /// Shows a pop-up made beforehand as its class's open one, as `createPopUp` does.
    static void showPopUp(const Ref<Sprite>& popUp, bool modal = true) { show(popUp, modal); }
    /// Does nothing for an empty reference or for what has no parent.
    static void removePopUp(const Ref<Sprite>& popUp);

    template <class T>
    static bool hasWindow() {
        return static_cast<bool>(find(typeid(T)));
    }
    template <class T>
    static Ref<T> getWindow() {
        return find(typeid(T)).template as<T>();
    }

    /// Whether `object` is one of the pop-ups open now, rather than something else on their layer.
    static bool isPopUp(const DisplayObject& object);

    /// Whether a modal pop-up is open on the screen. It takes the keys as it takes the taps, wherever the
    /// focus went after it came: the game's own keys wait until it has gone.
    static bool hasModal();
    /// A dialog that stands on its own, not as one of these pop-ups, and yet takes the keys as a modal one
    /// does for as long as it is on the screen.
    static void holdKeysWhileShown(const Ref<Sprite>& dialog);

    static void centerPopUp(const Ref<DisplayObject>& popUp);
    static void setPopUpPosition(const Ref<DisplayObject>& popUp, double x = 0, double y = 0);

private:
    static Ref<Sprite> find(const std::type_info& type);
    static void show(const Ref<Sprite>& popUp, bool modal);
};

} // namespace korivan
