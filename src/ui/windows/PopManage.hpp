/// The panel manager: stacks feature windows on the window layer and closes them in groups.
#pragma once

#include "base/Callback.hpp"
#include "base/Instances.hpp"
#include "ui/LayerManager.hpp"

#include <cstdint>
#include <vector>

namespace korivan {

class PopContainer;
enum class SparedBy : std::uint8_t;

/// A window names the close-all operation that spares it with `PopContainer::setSparedBy`.
class PopManage : public Object, public Single<PopManage> {
public:
    /// About the time from seeing a window or menu to the finger coming down on it.
    static constexpr std::int64_t kReachMilliseconds = 500;

    /// Puts the window on top, with its shade right under it.
    void popUp(const Ref<PopContainer>& window);
    /// As `removeContainer`.
    void popBack(const Ref<PopContainer>& window);
    /// Whether it is on the layer.
    bool isPop(const Ref<DisplayObject>& window) const;
    /// Whether any window is shown, those that every close-all spares included.
    bool hasOpenWindow() const;
    /// How many times a window has come onto its layer, counting from the start.
    int openings() const { return openings_; }
    /// Also puts a hidden window on the layer. The shade stays where it is.
    void swapTop(const Ref<DisplayObject>& window);

    /// For what is not a window, and so stays through every close-all.
    void addContainer(const Ref<DisplayObject>& object);
    /// What goes by itself from under the pointer, and not at a tap or key of the player's, leaves its place
    /// guarded for a moment: a press there onto what it uncovered is taken by nobody.
    void removeContainer(const Ref<DisplayObject>& object);
    /// For what goes by itself by another road: unless a tap or key of the player's takes it away, a press
    /// onto what it uncovers under the pointer is taken by nobody for a moment. A question on the layer above
    /// the windows stands in the screen's middle, where the eye and the finger go to it from anywhere, and is
    /// guarded wherever the pointer lay as it went.
    static void guardPlaceOf(DisplayObject& going, bool wherever = false);

    /// For a notice that is no window but goes with the windows on every close-all, so that it does not
    /// stand again once the window that covered it has closed. The call does nothing once its receiver has
    /// gone.
    void closeWithWindows(const Callback<>& close);

    void init() override;

    void removeAllContainer();
    void removeAllLeftBag();
    void removeAllLeftHangSkill();
    void removeAllLeftArenaRanking();

    /// The window layer. The manager must not be reached before the game view has been built.
    Ref<Sprite> layer = LayerManager::windowLayer();

private:
    Ref<Sprite> layerOf(const Ref<DisplayObject>& object) const;
    void record(const Ref<DisplayObject>& object);
    void closeAllBut(SparedBy spared);
    /// Where the first shown card that is kept in front stands, its shade counted; -1 without one.
    int frontCardIndex(const Sprite& layer) const;
    /// A window that opens on the press that took the keys from a field, a HUD button's, holds that field.
    void noteKeysTakenFor(const Ref<DisplayObject>& window);
    /// Each that has gone gives the keys back, unless the player has given them to another field meanwhile.
    void giveKeysBack();

    std::vector<Weak<DisplayObject>> popUpContainerDic_;
    std::vector<Callback<>> closers_;
    struct KeysTaken {
        Weak<DisplayObject> window;
        Weak<InteractiveObject> field;
    };
    std::vector<KeysTaken> keysTaken_;
    int openings_ = 0;
};

} // namespace korivan
