/*
 * Toggles or hides a single rename window that is built on first need and then reused. Given an
 * id, the window receives it before being toggled; given none, an existing window is hidden.
 */
#include "game/pets/mountRenameWindow.hpp"

#include "base/Instances.hpp"
#include "game/pets/view/PChangeNameView.hpp"
#include "ui/AssetManagement.hpp"

namespace korivan {
namespace {

constexpr int kMountForm = 1;

/// Keeps the one mount form of the window for the run.
class MountRenameWindow : public Object, public Single<MountRenameWindow> {
public:
    const Ref<PChangeNameView>& view() {
        if (!view_) {
            view_ = makeScaled<PChangeNameView>(kMountForm);
        }
        return view_;
    }
    bool exists() const { return view_ != nullptr; }

private:
    Ref<PChangeNameView> view_;
};

} // namespace

void showMountRenameWindow(std::optional<int> mountId) {
    MountRenameWindow& window = MountRenameWindow::getInstance();
    if (!mountId) {
        // Checked first because view() would build the window merely to hide it.
        if (window.exists()) {
            window.view()->setIsPop(false);
        }
        return;
    }
    window.view()->setShareData(*mountId);
    window.view()->togglePop();
}

} // namespace korivan
