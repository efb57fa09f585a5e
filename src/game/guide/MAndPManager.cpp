/*
 * Shows one invitation icon at a time and opens the window that matches its kind. Adding an icon
 * stores the kind, and a tap reads it back to choose between the two windows, which are built on
 * first use and then kept. Screen and farm events move, hide or show the icon and do nothing while
 * there is none.
 */
#include "game/guide/MAndPManager.hpp"

#include "core/GameDispatcher.hpp"
#include "game/daily/events.hpp"
#include "game/guide/view/GetMasterView.hpp"
#include "game/guide/view/GetPrenticeView.hpp"
#include "game/guide/view/guideIcons.hpp"
#include "game/map/SceneCommon.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/icons/icons.hpp"
#include "ui/place.hpp"

namespace korivan {
namespace {

constexpr int kMasterPicture = 17;
constexpr int kApprenticePicture = 18;
constexpr double kIconSide = 50;
// With a scale of 1 and a stage 1000 wide, the icon starts at 1000 - 50 - 62 = 888, which leaves
// 62 between its right edge and the stage's.
constexpr Point kGapFromTopRight{62, 145};
constexpr double kFromRightAfterResize = 220;

template <class Window>
void toggle(Ref<PopContainer>& window) {
    if (!window) {
        window = makeScaled<Window>();
    }
    window->togglePop();
}

} // namespace

MAndPManager::MAndPManager() {
    GameDispatcher& bus = GameDispatcher::getInstance();
    bus.addEventListener(EventName::SCREENSIZE_CHANGE, this, &MAndPManager::onScreenSizeChange);
    bus.addEventListener(EventName::GOTO_FARM, this, [this] { setIconVisible(false); });
    bus.addEventListener(EventName::EXIT_FROM_FRAM, this, [this] {
        // After the farm the icon comes back only if the scene is not a safe one; otherwise it
        // stays hidden.
        if (!SceneCommon::getInstance().isSafeScene) {
            setIconVisible(true);
        }
    });
}

void MAndPManager::addIcon(int kind) {
    // The old icon goes first, since the member below is about to be overwritten and could no
    // longer be used to remove it.
    removeIcon();
    kind_ = kind;
    icon_ = AssetManagement::scaleDisPlay(
        addGiftLayerIcon(kind == kMasterHint ? kMasterPicture : kApprenticePicture, "mentoringHintIcon"));
    // The stage's width, not the device's: on a large screen the stage is narrower and stretched.
    icon_->move(StageProxy::width() - kIconSide * icon_->scaleX() -
                    AssetManagement::getWidth(kGapFromTopRight.x),
                AssetManagement::getHeight(kGapFromTopRight.y));
    onTap(icon_, {this, &MAndPManager::toggleWindow});
}

void MAndPManager::removeIcon() {
    dropIcon(icon_);
}

void MAndPManager::toggleWindow() {
    if (kind_ == kMasterHint) {
        toggle<GetMasterView>(getMasterView_);
    } else {
        // Any kind but kMasterHint ends here, just as it gets the apprentice picture in addIcon.
        toggle<GetPrenticeView>(getPrenticeView_);
    }
}

void MAndPManager::onScreenSizeChange() {
    if (icon_) {
        icon_->setX(StageProxy::width() - kFromRightAfterResize);
    }
}

void MAndPManager::setIconVisible(bool visible) {
    if (icon_) {
        icon_->setVisible(visible);
    }
}

} // namespace korivan
