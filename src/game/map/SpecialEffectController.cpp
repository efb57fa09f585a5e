#include "game/map/SpecialEffectController.hpp"

#include "display/Bitmap.hpp"
#include "display/Sprite.hpp"
#include "game/actors/Player.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/map/MapManager.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/world/hudPieces.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "resources/TembriBitMapData.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/Message.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace korivan {
namespace {

constexpr double kBannerTop = 100;
/// Where the activity strip is so full that it reaches the banner's place, the banner goes down to the first
/// free place above the role's name, or else to the first under the role's feet.
constexpr double kBelowFeet = 4;
/// The banner is placed this far clear of the role's name and figure, and placed again once they come within
/// half of it: it moves a frame after the role, which walks up to 5 px a frame, and a role walking towards it
/// would otherwise run under its edge first.
constexpr double kNameMargin = 12;
/// Where the middle has no room, the places tried on either side of it lie this far apart.
constexpr double kColumnStep = 20;

/// The name's box grown by `margin` on each side.
Rect around(const Rect& name, double margin) {
    return {name.x - margin, name.y - margin, name.width + 2 * margin, name.height + 2 * margin};
}

/// The own role's name and figure, from the top of the name down to the feet, where `layer` shows them.
std::optional<Rect> ownRoleOn(const DisplayObject& layer) {
    const Scene* const world = Scene::existing();
    const Ref<Player> own = world != nullptr ? world->role() : nullptr;
    if (!own || !own->isOnStage() || !own->nameLayer->isOnStage() || !layer.isOnStage()) {
        return std::nullopt;
    }
    const Rect shown = own->nameLayer->stageBounds();
    if (shown.isEmpty()) {
        return std::nullopt;
    }
    const Point corner = layer.globalToLocal(shown.topLeft());
    const Point across = layer.globalToLocal({shown.right(), shown.bottom()});
    const double feet = layer.globalToLocal(own->localToGlobal({0, 0})).y;
    return Rect{corner.x, corner.y, across.x - corner.x, std::max(across.y, feet) - corner.y};
}

/// What stands over the guide layer low on the screen and would cover the banner, or share its row: the
/// scrolling notices' strip, whether a notice passes or not, and the tray's row with the heads of the private
/// chats and the pops beside it.
std::vector<Rect> coveringPieces(const DisplayObject& layer) {
    std::vector<Rect> pieces{Message::stripArea()};
    if (const NotificationsManager* const tray = NotificationsManager::existing()) {
        const std::vector<Rect> trayPieces = tray->stripKeepsAbove();
        pieces.insert(pieces.end(), trayPieces.begin(), trayPieces.end());
    }
    for (Rect& piece : pieces) {
        const Point corner = layer.globalToLocal(piece.topLeft());
        const Point across = layer.globalToLocal({piece.right(), piece.bottom()});
        piece = {corner.x, corner.y, across.x - corner.x, across.y - corner.y};
    }
    return pieces;
}

} // namespace

void SpecialEffectController::init() {
    banner_ = make<Bitmap>(TembriBitMapData::getBitMapDataByKey("autoFindPath2"));
    banner_->setName("autoPathBanner");
    MapManager& walk = MapManager::getInstance();
    walk.addEventListener(MapManager::INIT, this, &SpecialEffectController::showBanner);
    walk.addEventListener(MapManager::CANCEL, this, &SpecialEffectController::hideBanner);
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this, &SpecialEffectController::placeBanner);
}

void SpecialEffectController::showBanner() {
    placeBanner();
    LayerManager::guideLayer()->addChild(banner_);
    if (!banner_->hasEventListener(DisplayObject::ENTER_FRAME)) {
        banner_->addEventListener(DisplayObject::ENTER_FRAME, this, &SpecialEffectController::keepOffTheName);
    }
}

void SpecialEffectController::hideBanner() {
    banner_->removeEventListener(DisplayObject::ENTER_FRAME, this, &SpecialEffectController::keepOffTheName);
    banner_->removeFromParent();
}

// Where the camera stops at a map's edge the role walks on across the screen, and its name can come under
// the banner after it was placed; a card can come into the tray's row under it.
void SpecialEffectController::keepOffTheName() {
    const Ref<Sprite> layer = LayerManager::guideLayer();
    const std::optional<Rect> role = layer ? ownRoleOn(*layer) : std::nullopt;
    const Rect shown{banner_->x(), banner_->y(), banner_->width(), banner_->height()};
    // A private chat's head or a pop that arrives in the tray's row after the banner was placed.
    const auto coveredNow = [&] {
        return std::ranges::any_of(coveringPieces(*layer),
                                   [&](const Rect& piece) { return shown.intersects(piece); });
    };
    if ((role && shown.intersects(around(*role, kNameMargin / 2))) || (layer && coveredNow())) {
        placeBanner();
    }
}

void SpecialEffectController::placeBanner() {
    const double wide = banner_->width();
    const double high = banner_->height();
    const double centre = std::trunc((StageProxy::width() - wide) / 2);
    // Nor over the role's name and figure, which it would hide where the strip pushes it down to the middle,
    // nor over what the HUD draws: the notices that scroll through the banner's row and the tray's heads
    // stand over it, and it would stand over the chat's lines, the buttons and the tracker.
    const Ref<Sprite> layer = LayerManager::guideLayer();
    const std::optional<Rect> role = layer ? ownRoleOn(*layer) : std::nullopt;
    const std::vector<Rect> covering = layer ? coveringPieces(*layer) : std::vector<Rect>{};
    std::vector<Rect> taken = covering;
    if (layer) {
        const bool shown = banner_->visible();
        banner_->setVisible(false);
        for (const Rect& piece : drawnHudPieces()) {
            const Point corner = layer->globalToLocal(piece.topLeft());
            const Point across = layer->globalToLocal({piece.right(), piece.bottom()});
            taken.push_back({corner.x, corner.y, across.x - corner.x, across.y - corner.y});
        }
        banner_->setVisible(shown);
    }
    if (role) {
        taken.push_back(around(*role, kNameMargin));
    }
    // The first top from `from` to `to` at `x` where the banner meets none of `pieces`, nor the strip's
    // icons.
    const auto firstFree = [&](double x, double from, double to,
                               const std::vector<Rect>& pieces) -> std::optional<double> {
        // Each piece across the banner's columns keeps its top out of (piece's top - height, piece's bottom).
        std::vector<std::pair<double, double>> barred;
        for (const Rect& piece : pieces) {
            if (piece.right() > x && piece.x < x + wide && !piece.isEmpty()) {
                barred.emplace_back(piece.top() - high, piece.bottom());
            }
        }
        std::ranges::sort(barred);
        double y = from;
        while (y <= to) {
            for (const auto& [low, up] : barred) {
                if (low >= y) {
                    break;
                }
                y = std::max(y, up);
            }
            if (y > to) {
                break;
            }
            if (!ActivityController::stripMeets({x, y, wide, high})) {
                return y;
            }
            ++y;
        }
        return std::nullopt;
    };
    const double middle = std::trunc(StageProxy::height() / 2);
    const double feet = role ? role->bottom() : middle;
    const double ceiling = role ? role->top() : middle;
    // Centred above the name, else under the feet; else as near the middle as there is room, on either side.
    std::vector<double> columns{centre};
    for (double step = kColumnStep; centre - step >= 0 || centre + step + wide <= StageProxy::width();
         step += kColumnStep) {
        for (const double x : {centre - step, centre + step}) {
            if (x >= 0 && x + wide <= StageProxy::width()) {
                columns.push_back(x);
            }
        }
    }
    for (const double x : columns) {
        std::optional<double> y = firstFree(x, kBannerTop, ceiling - high, taken);
        if (!y) {
            y = firstFree(x, feet + kBelowFeet, StageProxy::height() - high, taken);
        }
        if (y) {
            banner_->move(x, *y);
            return;
        }
    }
    // With no room anywhere, centred where the strip and the pieces over the banner leave it in sight.
    banner_->move(centre, firstFree(centre, kBannerTop, feet, covering).value_or(kBannerTop));
}

} // namespace korivan
