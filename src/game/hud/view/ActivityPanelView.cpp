#include "game/hud/view/ActivityPanelView.hpp"
#include "game/hud/view/ButtomView.hpp"

#include "core/GameDispatcher.hpp"
#include "display/Bitmap.hpp"
#include "display/BitmapData.hpp"
#include "display/Stage.hpp"
#include "display/Tween.hpp"
#include "display/drawnInFrontOf.hpp"
#include "display/text/TextField.hpp"
#include "game/actors/Player.hpp"
#include "game/dungeons/SingleCopyController.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/hud/events.hpp"
#include "game/hud/view/ActivityIconButton.hpp"
#include "game/hud/view/GActivityPanelView.hpp"
#include "game/hud/view/PhaseView.hpp"
#include "game/hud/view/hudScale.hpp"
#include "game/map/SceneManager.hpp"
#include "game/scene/Scene.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "platform/Clock.hpp"
#include "platform/Loop.hpp"
#include "platform/Timer.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace korivan {
namespace {

/// How long after the screen shows an icon gone, or moved along, a press onto its old place was still meant
/// for it: a finger already on its way there takes about this long to see the new order and turn.
constexpr std::int64_t kSeeTheMoveMilliseconds = 1000;
/// How long an icon that the strip moves while the player watches takes to its new place.
constexpr double kSlideSeconds = 0.35;

// Lengths of the HUD's design, scaled to the screen as the HUD is.
/// The strip's band: right of the role's portrait, its bars and its power, and left of the minimap and its
/// fold button.
constexpr double kTop = 5;
constexpr double kLeftmost = 220;
constexpr double kFirstLineRightMargin = 160;
/// Below the first line the icons keep clear of the presents' icons under the minimap, which stand this far
/// from the right edge by the screen's width, as far down as they reach; lower down, in that column, the
/// lines reach to the right end of the strip's region.
constexpr double kPresentsLeft = 235;
constexpr double kPresentsBottom = 225;
constexpr double kRegionRightMargin = 150;
/// The portrait with its bars, its power and the mail button under it.
constexpr double kPortraitBottom = 110;
/// The chat and the shortcut slots with the menu bar raised: from the lower left and the lower right.
constexpr double kChatRight = 525;
constexpr double kRaisedChatTop = 112;
constexpr double kSlotsLeft = 252;
constexpr double kRaisedSlotsTop = 130;
/// An icon, and the room between two icons and two lines.
constexpr double kIconSize = 56;
constexpr double kGap = ActivityPanelView::kPitch - kIconSize;
constexpr double kLineGap = 6;
/// Round the other parts of the HUD.
constexpr double kSpare = 6;
/// Gap after the pet's panel where it takes the start of the first line.
constexpr double kAfterTaker = 6;

// The world is drawn unscaled, with the role about the middle of the screen. Its name begins this far above
// its feet at the least (higher under a title or on a mount), and its figure and name take this much on
// either side, or more for a long name; the camera keeps both clear of the icons.
constexpr double kRoleFigureTop = 130;
constexpr double kRoleHalfWidth = 60;
constexpr double kNameMargin = 4;
constexpr double kNameStep = 4;
/// The least share of the screen's width that the icons leave the role across where it rests.
constexpr double kNarrowestRoom = 1.0 / 3;

/// Icons are made smaller, all alike, down to this, to keep to the band's two lines above the role, and down
/// to the other across the top, before the strip runs out of room.
constexpr double kBandSmallestScale = 0.7;
constexpr double kSmallestScale = 0.4;
constexpr double kScaleStep = 0.01;
/// For this long after a scene comes in, while the icons of its activities arrive one after another and the
/// player has yet to reach for one, the strip takes the largest size at which all fit as each comes, and
/// those icons follow the others in the order they came.
constexpr std::int64_t kSettlingMs = 5000;
constexpr int kCaptionWatchMs = 1000;

/// A caption's outline round its letters, and the steps its width is counted in.
constexpr double kInkMargin = 4;
constexpr double kInkStep = 8;

constexpr double kArrowLeftOfArena = 190;
constexpr double kArrowLeftOfIcon = 40;

double scaled(double length) {
    return hudScale::uniform(length);
}

/// What an object draws, in its parent's coordinates: a caption by the lines it holds, nothing for an empty
/// one, so that an icon with a countdown yet to start takes no more room than its picture.
Rect drawnExtent(const DisplayObject& object) {
    if (!object.visible()) {
        return {};
    }
    Rect local;
    if (const auto* text = dynamic_cast<const TextField*>(&object)) {
        if (text->text().empty()) {
            return {};
        }
        // As wide as its lines, in steps, so that a countdown's digits do not move the strip each second.
        const Rect box = text->localBounds();
        const double inked =
            std::min(box.width, std::ceil((text->textWidth() + kInkMargin) / kInkStep) * kInkStep);
        const TextAlign align = text->defaultTextFormat().align.value_or(TextAlign::Left);
        const double left = align == TextAlign::Center  ? box.x + (box.width - inked) / 2
                            : align == TextAlign::Right ? box.right() - inked
                                                        : box.x;
        local = {left, box.y, inked, std::min(box.height, text->textHeight() + kInkMargin)};
    } else if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object);
               container != nullptr && container->numChildren() > 0) {
        for (const Ref<DisplayObject>& child : container->children()) {
            local = local.united(drawnExtent(*child));
        }
    } else {
        local = object.localBounds();
    }
    return local.isEmpty() ? Rect{} : object.matrix().transformRect(local);
}

/// What an object draws without its captions and times, in its parent's coordinates: the icon's picture.
Rect artExtent(const DisplayObject& object) {
    if (!object.visible() || dynamic_cast<const TextField*>(&object) != nullptr) {
        return {};
    }
    Rect local;
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object);
        container != nullptr && container->numChildren() > 0) {
        for (const Ref<DisplayObject>& child : container->children()) {
            local = local.united(artExtent(*child));
        }
    } else {
        local = object.localBounds();
    }
    return local.isEmpty() ? Rect{} : object.matrix().transformRect(local);
}

/// A picture's pixels as clear as this or clearer are its soft shadow, which a name shows through.
constexpr std::uint32_t kInkedAlpha = 0x80;

/// Where a picture's pixels are not clear, in its own coordinates, band by band of rows: a frame's picture
/// whose badge hangs below its panel leaves the corner beside the badge clear.
std::vector<Rect> inkedParts(const BitmapData& data) {
    constexpr int kBand = 8;
    std::vector<Rect> parts;
    for (int top = 0; top < data.height(); top += kBand) {
        const int bottom = std::min(data.height(), top + kBand);
        int left = data.width();
        int right = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < data.width(); ++x) {
                if ((data.getPixel32(x, y) >> 24U) >= kInkedAlpha) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                }
            }
        }
        if (right > left) {
            parts.push_back({static_cast<double>(left), static_cast<double>(top),
                             static_cast<double>(right - left), static_cast<double>(bottom - top)});
        }
    }
    return parts;
}

/// Each picture and text with words that a branch draws, on the stage, a picture only as far as it is not
/// clear.
void addInkedPieces(const DisplayObject& object, std::vector<Rect>& pieces) {
    if (!object.visible() || object.alpha() <= 0) {
        return;
    }
    if (const auto* text = dynamic_cast<const TextField*>(&object)) {
        if (!text->text().empty()) {
            pieces.push_back(text->stageBounds());
        }
    } else if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (const Ref<DisplayObject>& child : container->children()) {
            addInkedPieces(*child, pieces);
        }
    } else if (const auto* picture = dynamic_cast<const Bitmap*>(&object); picture && picture->bitmapData()) {
        for (const Rect& inked : inkedParts(*picture->bitmapData())) {
            const Point from = picture->localToGlobal(inked.topLeft());
            const Point to = picture->localToGlobal({inked.right(), inked.bottom()});
            pieces.push_back({std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x),
                              std::abs(to.y - from.y)});
        }
    } else if (const Rect box = object.stageBounds(); !box.isEmpty()) {
        pieces.push_back(box);
    }
}

Rect popColumn() {
    const NotificationsManager* tray = NotificationsManager::existing();
    return tray != nullptr ? tray->popColumn() : Rect{};
}

Rect requestRow() {
    const NotificationsManager* tray = NotificationsManager::existing();
    return tray != nullptr ? tray->requestRow() : Rect{};
}

/// Half the width that the own role's figure and name take, in steps so that a title that comes and goes
/// by a letter does not move the strip.
double roleHalfWidth() {
    const Scene* scene = Scene::existing();
    const Ref<Player> role = scene != nullptr ? scene->role() : nullptr;
    const double name = role ? role->nameLayer->width() / 2 + kNameMargin : 0;
    return std::max(kRoleHalfWidth, std::ceil(name / kNameStep) * kNameStep);
}

/// How far right of its feet the own role's figure, name and the words over its head reach on the stage, as
/// they are drawn.
double roleRightReach() {
    const Scene* scene = Scene::existing();
    const Ref<Player> role = scene != nullptr ? scene->role() : nullptr;
    if (!role || !role->isOnStage()) {
        return kRoleHalfWidth;
    }
    const double feet = role->localToGlobal({0, 0}).x;
    double reach = 0;
    for (const Ref<Sprite>& part : {role->bodyLayer, role->nameLayer, role->stateLayer}) {
        const Rect box = part && part->isOnStage() ? part->stageBounds() : Rect{};
        if (!box.isEmpty()) {
            reach = std::max(reach, box.right() - feet);
        }
    }
    return std::ceil(std::max(reach, 0.0));
}

/// How far above its feet the own role's name begins, in steps, so that a title that comes and goes by a
/// pixel does not move the strip.
double roleNameAbove() {
    const Scene* scene = Scene::existing();
    const Ref<Player> role = scene != nullptr ? scene->role() : nullptr;
    const double name =
        role && role->nameLayer->parent() ? -role->nameLayer->getBounds(*role).y + kNameMargin : 0;
    return std::max(kRoleFigureTop, std::ceil(name / kNameStep) * kNameStep);
}

/// Rounded to whole pixels, so that a countdown's digits do not move the strip.
Rect footprintOf(const DisplayObject& icon) {
    const Rect extent = drawnExtent(icon);
    // An icon that draws nothing yet takes the room of one, wherever it stands.
    if (extent.isEmpty()) {
        return {};
    }
    return {std::floor(extent.x - icon.x()), std::floor(extent.y - icon.y()), std::ceil(extent.width),
            std::ceil(extent.height)};
}

} // namespace

struct ActivityPanelView::Item {
    /// None for the room that a layout leaves for one more icon to come.
    Ref<DisplayObject> icon;
    bool inSecondRow = false;
    /// Whether it stands among the fixed icons at the end of the first line: a second row's icon, unless it
    /// came while the player watched the strip and took the free end of the lines as an event's does.
    bool fixed = false;
    int order = 0;
    /// Where a first row's icon stands along its line, from the left.
    int rank = 0;
    /// Relative to the icon's origin, at full size.
    Rect footprint;
    /// Where the footprint's corner goes on the stage.
    Point at;
};

ActivityPanelView::ActivityPanelView() = default;
ActivityPanelView::~ActivityPanelView() = default;

void ActivityPanelView::init() {
    setMouseEnabled(false);
    GameDispatcher& bus = GameDispatcher::getInstance();
    bus.addEventListener(EventName::ACTIVITY_DISPLAY_ICON, this, &ActivityPanelView::onSetActivity);
    bus.addEventListener(EventName::ACTIVITY_CLEAR_ICON, this, &ActivityPanelView::onClearActivity);
    bus.addEventListener(EventName::SCREENSIZE_CHANGE, this, &ActivityPanelView::onScreenSizeChange);
    captionWatch_ = make<Timer>(kCaptionWatchMs);
    captionWatch_->onTick({this, &ActivityPanelView::watchCaptions});
    resize();
}

void ActivityPanelView::onScreenSizeChange() {
    layOutAfresh_ = true;
    arrange();
}

void ActivityPanelView::onSetActivity(const Ref<DisplayObject>& icon) {
    if (icon && std::ranges::find(places_, icon, &Place::icon) == places_.end()) {
        if (const auto button = icon.as<ActivityIconButton>()) {
            button->restore();
        }
        // An icon that comes takes the free end of the lines, left of the others on the first line with room
        // for it: the icons that stand there already stay where the player has seen them. Those that a scene
        // brings as it comes in, before the player has reached for one, follow the others in the order they
        // came.
        if (isStillComing()) {
            comeAt(icon, places_.size());
        } else {
            comeAsSeen(icon);
        }
    }
    removeChildren();
    for (const Place& place : places_) {
        // A fixed icon that took the free end stays in the second row.
        if (place.icon->parent().get() != GActivityPanelView::existing()) {
            addChild(place.icon);
        }
    }
    arrange();
}

void ActivityPanelView::onSetFixedIcon(const Ref<DisplayObject>& icon, const Ref<DisplayObject>& replaced) {
    if (replaced != icon) {
        std::erase_if(places_, [&replaced](const Place& place) { return place.icon == replaced; });
        // A fixed icon that comes while the player watches the strip, as 镇妖 at the level that opens it,
        // takes the free end of the lines as an event's icon does, and keeps its place there among the
        // others: the icons already there stay where the player has seen them.
        if (icon && isShown() && !isStillComing() && !laidOut_.empty()) {
            comeAsSeen(icon);
        }
    }
    arrange();
}

void ActivityPanelView::onClearActivity(const Ref<DisplayObject>& icon) {
    const auto button = icon.as<ActivityIconButton>();
    if (const auto gone = std::ranges::find(places_, icon, &Place::icon); icon && gone != places_.end()) {
        // Its place goes with it: the icons that came after it close up over it, and the lines show no gap.
        places_.erase(gone);
        // An icon that goes as its time runs out may go from under a finger already on its way to it. A
        // window in front of it keeps its taps, and so does the icon if it comes straight back; an icon of
        // either row that closes up over its place does not take them.
        // Where the strip moved it since the screen last showed it, it goes from the place where the player
        // saw it.
        noteShownPlaces();
        Stage& stage = Stage::getInstance();
        stage.guardPresses(*icon, kSeeTheMoveMilliseconds);
        if (icon->isShown()) {
            const auto seen = std::ranges::find_if(
                shownPlaces_, [&icon](const auto& shown) { return shown.first.lock().get() == icon.get(); });
            guardOnceSeen(icon, seen != shownPlaces_.end() ? seen->second : icon->stageBounds());
        }
        Tween::killTweensOf(icon);
        icon->removeFromParent();
        if (button) {
            button->dispose();
        }
    }
    arrange();
}

void ActivityPanelView::keepTheOrderShown(const std::vector<Item>& placed) {
    // The lines as placed, from the top and each from the left, are the order of the strip from now on: the
    // next layout, afresh for another scene or not, walks the icons in it, so that each keeps its place among
    // the others where the player has seen it, one that came at the free end of its line too.
    std::vector<Place> shown;
    for (const Item& item : placed) {
        if (item.icon && !item.fixed) {
            shown.push_back({.icon = item.icon, .rank = static_cast<int>(shown.size())});
        }
    }
    if (shown.size() == places_.size()) {
        places_ = std::move(shown);
    }
}

void ActivityPanelView::comeAt(const Ref<DisplayObject>& icon, std::size_t index) {
    places_.insert(places_.begin() + static_cast<std::ptrdiff_t>(std::min(index, places_.size())),
                   {.icon = icon});
    int rank = 0;
    for (Place& place : places_) {
        place.rank = rank++;
    }
}

void ActivityPanelView::comeAsSeen(const Ref<DisplayObject>& icon) {
    const auto [index, scale] = placeForANewcomer(icon);
    scale_ = scale;
    comeAt(icon, index);
}

std::pair<std::size_t, double> ActivityPanelView::placeForANewcomer(const Ref<DisplayObject>& icon) const {
    // The lines take the icons in their order, each as many as it has room for. Where one comes at the
    // left end of a line, first in the line's share of that order, the lines above keep what they hold
    // while it has no room there, and the line itself while it has: so the first line, from the top, that
    // has room for it at its size leaves every other icon where it stands.
    std::vector<Place> without = places_;
    std::erase_if(without, [&icon](const Place& place) { return place.icon == icon; });
    std::vector<Item> shown = itemsOf(without, icon.get());
    if (!placeAll(shown, scale_, reach_, false)) {
        return {places_.size(), scale_};
    }
    const auto placeOf = [](const std::vector<Item>& placed, const DisplayObject* each) {
        const auto found = std::ranges::find(placed, each, [](const Item& item) { return item.icon.get(); });
        return found != placed.end() ? std::optional(found->at) : std::nullopt;
    };
    // The line that each stands on, counted from the top.
    const auto linesOf = [](const std::vector<Item>& placed) {
        std::vector<double> tops;
        for (const Item& item : placed) {
            tops.push_back(item.at.y);
        }
        std::ranges::sort(tops);
        tops.erase(
            std::unique(tops.begin(), tops.end(), [](double a, double b) { return std::abs(a - b) < 0.5; }),
            tops.end());
        std::map<const DisplayObject*, std::ptrdiff_t> lines;
        for (const Item& item : placed) {
            lines[item.icon.get()] =
                std::ranges::find_if(tops, [&item](double top) { return std::abs(top - item.at.y) < 0.5; }) -
                tops.begin();
        }
        return lines;
    };
    const std::map<const DisplayObject*, std::ptrdiff_t> seenLines = linesOf(shown);
    std::vector<std::size_t> lineStarts;
    for (std::size_t index = 0; index <= without.size(); ++index) {
        if (index == 0 || index == without.size() ||
            placeOf(shown, without[index].icon.get())->y !=
                placeOf(shown, without[index - 1].icon.get())->y) {
            lineStarts.push_back(index);
        }
    }
    // Where all do not fit at the icons' size, they all grow smaller alike, by as little as gives one line
    // room for it, each keeping its line and its place in the order: the player sees them draw together
    // along their lines, none going to another line.
    const double smallest = reach_ == Reach::AboveTheRole ? kBandSmallestScale : kSmallestScale;
    for (double scale = scale_; scale > smallest - kScaleStep / 2; scale -= kScaleStep) {
        const bool asTheyStand = scale == scale_;
        for (const std::size_t index : lineStarts) {
            std::vector<Place> trial = without;
            trial.insert(trial.begin() + static_cast<std::ptrdiff_t>(index), {.icon = icon});
            int rank = 0;
            for (Place& place : trial) {
                place.rank = rank++;
            }
            std::vector<Item> placed = itemsOf(trial, nullptr);
            if (!placeAll(placed, scale, reach_, false)) {
                continue;
            }
            // Where it stood, to the pixel that the layout rounds to; or, grown smaller, on its line.
            const std::map<const DisplayObject*, std::ptrdiff_t> lines = linesOf(placed);
            const auto stays = [&](const Item& item) {
                if (!asTheyStand) {
                    return lines.at(item.icon.get()) == seenLines.at(item.icon.get());
                }
                const std::optional<Point> now = placeOf(placed, item.icon.get());
                return now && std::abs(now->x - item.at.x) < 0.5 && std::abs(now->y - item.at.y) < 0.5;
            };
            if (std::ranges::all_of(shown, [&](const Item& item) { return !item.icon || stays(item); })) {
                return {index, scale};
            }
        }
        if (asTheyStand) {
            // Where no line's free end has room for it, it follows the others, and those of its line move
            // along for it, while all fit at their size.
            std::vector<Place> trial = without;
            trial.push_back({.icon = icon});
            int rank = 0;
            for (Place& place : trial) {
                place.rank = rank++;
            }
            std::vector<Item> placed = itemsOf(trial, nullptr);
            if (placeAll(placed, scale, reach_, false)) {
                return {without.size(), scale};
            }
        }
    }
    return {places_.size(), scale_};
}

bool ActivityPanelView::isStillComing() const {
    if (!sceneShownAt_) {
        return true;
    }
    if (Clock::getInstance().now() - *sceneShownAt_ >= kSettlingMs) {
        return false;
    }
    // A window that the player has opened over part of the strip since does not put it out of sight: the
    // icons beside the window and under it keep where the player saw them, and those that come take the
    // free end. Those that open by themselves as the scene comes in stand there before the player has seen
    // the strip.
    if (Stage::getInstance().lastPressTime() < *sceneShownAt_) {
        return true;
    }
    return std::ranges::all_of(laidOut_, [this](const Weak<DisplayObject>& link) {
        const Ref<DisplayObject> icon = link.lock();
        return !icon || !icon->isShown() || !inARow(*icon) || isInSight(icon->stageBounds());
    });
}

std::vector<ActivityPanelView::Item> ActivityPanelView::items() const {
    return itemsOf(places_, nullptr);
}

std::vector<ActivityPanelView::Item> ActivityPanelView::itemsOf(const std::vector<Place>& places,
                                                                const DisplayObject* leftOut) const {
    std::vector<Item> all;
    // The second row's icons come first: they keep their place at the end of the first line, next to the
    // minimap, and the first row's fill the line leftwards of them and then the lines below.
    int order = 0;
    if (const GActivityPanelView* secondRow = GActivityPanelView::existing()) {
        for (const Ref<DisplayObject>& icon : secondRow->icons()) {
            if (icon.get() != leftOut && std::ranges::find(places, icon, &Place::icon) == places.end()) {
                all.push_back({.icon = icon,
                               .inSecondRow = true,
                               .fixed = true,
                               .order = order++,
                               .footprint = footprintOf(*icon)});
            }
        }
    }
    for (const Place& place : places) {
        all.push_back({.icon = place.icon,
                       .inSecondRow = place.icon->parent().get() == GActivityPanelView::existing(),
                       .order = order++,
                       .rank = place.rank,
                       .footprint = footprintOf(*place.icon)});
    }
    return all;
}

double ActivityPanelView::firstLineLeft() const {
    double left = scaled(kLeftmost);
    for (const DisplayObject* taker : firstLineTakers_) {
        if (taker->isOnStage() && taker->visible()) {
            left = std::max(left, taker->stageBounds().right() + scaled(kAfterTaker));
        }
    }
    return left;
}

namespace {

Rect spared(const Rect& area, double room) {
    return area.isEmpty() ? Rect{}
                          : Rect{area.x - room, area.y - room, area.width + 2 * room, area.height + 2 * room};
}

} // namespace

/// Fills the band's two lines from the top, each flush with its right end: the first across the band, the
/// second under it from the portrait's column to the presents under the minimap, under the chosen player's
/// frame too, which stands in front of what it covers while it shows. Where `reach` allows, further lines go
/// on down the right edge, in the minimap's column under the presents, as far down as the HUD's parts at the
/// foot of the screen. Says whether all fitted.
bool ActivityPanelView::placeAll(std::vector<Item>& all, double scale, Reach reach,
                                 bool evenIfCrowded) const {
    std::ranges::sort(all, {}, &Item::order);
    const double width = StageProxy::width();
    const double height = StageProxy::height();
    const double gap = scaled(kGap) * scale;
    const double lineGap = scaled(kLineGap) * scale;
    const double narrowest = scaled(kIconSize) * scale;
    const auto widthOf = [&](const Item& item) { return std::max(item.footprint.width * scale, narrowest); };
    const auto heightOf = [&](const Item& item) { return item.footprint.height * scale; };

    std::size_t next = 0;
    // How many of the icons from `next` on fit between `from` and `to`, and how tall their line is.
    const auto measure = [&](double from, double to) {
        std::size_t count = 0;
        double used = 0;
        double tallest = 0;
        while (next + count < all.size()) {
            const Item& item = all[next + count];
            const double needed = used + (count > 0 ? gap : 0) + widthOf(item);
            if (needed > to - from) {
                break;
            }
            used = needed;
            tallest = std::max(tallest, heightOf(item));
            ++count;
        }
        return std::tuple{count, used, tallest};
    };
    // Puts `count` icons flush with `to`, at line top `y`.
    const auto commit = [&](std::size_t count, double used, double to, double y) {
        const std::size_t first = next;
        next += count;
        // The first row's icons stand left of the second row's, each by its rank, so that one that has come
        // since the strip was laid out takes the free end of the line and moves none of those already there.
        std::stable_sort(all.begin() + static_cast<std::ptrdiff_t>(first),
                         all.begin() + static_cast<std::ptrdiff_t>(next), [](const Item& a, const Item& b) {
                             const auto key = [](const Item& item) {
                                 return std::pair{item.fixed, item.fixed ? item.order : item.rank};
                             };
                             return key(a) < key(b);
                         });
        double x = to - used;
        for (std::size_t i = first; i < next; ++i) {
            all[i].at = {x + (widthOf(all[i]) - all[i].footprint.width * scale) / 2, y};
            x += widthOf(all[i]) + gap;
        }
    };

    double y = scaled(kTop);
    {
        const auto [count, used, tallest] = measure(firstLineLeft(), width - scaled(kFirstLineRightMargin));
        commit(count, used, width - scaled(kFirstLineRightMargin), y);
        y += (count > 0 ? tallest : 0.0) + lineGap;
    }

    // What the second line and the lines down the right edge keep clear of, each with room to spare: the
    // presents under the minimap; the tray's row of requests and its column of text pops; the chat and the
    // shortcut slots as they stand with the menu bar raised; and the feature's panels kept clear of.
    const double spare = scaled(kSpare);
    const double presentsWidth = hudScale::across(kPresentsLeft);
    std::vector<Rect> keepOut{
        spared({width - presentsWidth, 0, presentsWidth, scaled(kPresentsBottom)}, spare),
        spared(requestRow(), spare),
        spared(popColumn(), spare),
        spared({0, height - scaled(kRaisedChatTop), scaled(kChatRight), scaled(kRaisedChatTop)}, spare),
        spared({width - scaled(kSlotsLeft), height - scaled(kRaisedSlotsTop), scaled(kSlotsLeft),
                scaled(kRaisedSlotsTop)},
               spare),
    };
    for (const Rect& kept : keptClearAreas()) {
        keepOut.push_back(spared(kept, spare));
    }
    std::erase_if(keepOut, &Rect::isEmpty);
    const double rightEnd = width - scaled(kRegionRightMargin);
    const double lowest = height - scaled(kRaisedChatTop);
    // Fills what of the line at `y` lies between `from` and `to`, shortened by what it meets from whichever
    // end leaves it the longer; says how tall it came out, 0 if nothing went on it.
    const auto fillBetween = [&](double from, double to, double y, double lineHeight) {
        for (const Rect& kept : keepOut) {
            if (kept.y >= y + lineHeight || kept.bottom() <= y || kept.right() <= from || kept.x >= to) {
                continue;
            }
            if (kept.x - from < to - kept.right()) {
                from = kept.right();
            } else {
                to = kept.x;
            }
        }
        const auto [count, used, tallest] = measure(from, to);
        commit(count, used, to, y);
        return count > 0 ? tallest : 0.0;
    };
    // While they can, the lines stay above the role's name in the middle of the screen, so that the world
    // keeps its place under them; on a low screen that is the first line alone.
    if (next < all.size() &&
        (reach != Reach::AboveTheRole || y + heightOf(all[next]) <= height / 2 - roleNameAbove())) {
        const double tallest = fillBetween(scaled(kLeftmost), rightEnd, y, heightOf(all[next]));
        y += tallest > 0 ? tallest + lineGap : 0.0;
    }
    if (reach != Reach::DownTheRightEdge || next == all.size()) {
        return next == all.size();
    }
    // Below the band the middle of the screen is the world's, and the role stands there: the lines go on
    // only in the minimap's column at the right edge.
    const double columnLeft = width - presentsWidth;
    while (next < all.size()) {
        const double lineHeight = heightOf(all[next]);
        if (y + lineHeight > lowest) {
            break;
        }
        const double tallest = fillBetween(columnLeft, rightEnd, y, lineHeight);
        // Where nothing fits beside what stands here, a little further down there may be room.
        y += tallest > 0 ? tallest + lineGap : lineGap;
    }
    if (next == all.size() || !evenIfCrowded) {
        return next == all.size();
    }
    // Out of room even at the smallest size: the rest go on in the column, whatever they meet.
    while (next < all.size()) {
        auto [count, used, tallest] = measure(columnLeft, rightEnd);
        if (count == 0) {
            count = 1;
            used = widthOf(all[next]);
            tallest = heightOf(all[next]);
        }
        y = std::min(y, height - tallest);
        commit(count, used, rightEnd, y);
        y += tallest + lineGap;
    }
    return true;
}

std::vector<Rect> ActivityPanelView::keptClearAreas() const {
    std::vector<Rect> areas;
    for (const DisplayObject* panel : keptClearOf_) {
        if (panel->isOnStage() && panel->visible()) {
            areas.push_back(panel->stageBounds());
        }
    }
    return areas;
}

void ActivityPanelView::arrange() {
    noteShownPlaces();
    // Out of sight nobody reaches for an icon, nor while a scene's icons come in: the lines take the largest
    // size at which all fit, in the order that the player has seen them.
    if (!isShown() || places_.empty() || (sceneShownAt_ && isStillComing())) {
        layOutAfresh_ = true;
    }
    std::vector<Item> all = items();
    // The icons keep to the band's two lines, above the role's name while they fit there at about two thirds
    // of their size or more, and across the top however many there are, as much smaller as needed: a single
    // icon more never stands apart from the others down the right edge, in the play area. Only where even
    // the smallest size runs out of room do the rest go on down the right edge under the minimap.
    // Each way is tried from the largest size down, and the first size at which all fit is kept.
    struct Fit {
        double scale = 1;
        Reach reach = Reach::AboveTheRole;
    };
    const auto largestFitting = [this](std::vector<Item>& items, double largest) -> Fit {
        for (const auto& [reach, smallest] :
             {std::pair{Reach::AboveTheRole, kBandSmallestScale}, {Reach::TopBand, kSmallestScale}}) {
            for (double scale = largest; scale > smallest - kScaleStep / 2; scale -= kScaleStep) {
                if (placeAll(items, scale, reach, false)) {
                    return {.scale = scale, .reach = reach};
                }
            }
        }
        return {.scale = kSmallestScale, .reach = Reach::DownTheRightEdge};
    };
    // The largest size at which all fit with room left at the free end of the lines for one more like the
    // last to come, so that the next to come moves none of them. Laid out afresh, a strip that has room
    // enough to show all at full size keeps it, and one that must shrink them leaves that room as long as the
    // lines keep to where they reach without it; grown smaller for an icon that came, it leaves the room
    // unless only the right edge has it. Otherwise: the largest size at which all fit.
    const auto withRoomForOneMore = [&largestFitting](std::vector<Item>& items, double largest,
                                                      bool afresh) -> Fit {
        const std::optional<Fit> without =
            afresh ? std::optional(largestFitting(items, largest)) : std::nullopt;
        const auto last = std::ranges::max_element(
            items, {}, [](const Item& item) { return std::pair{!item.fixed, item.order}; });
        if (last == items.end() || last->fixed || (without && without->scale >= 1 - kScaleStep / 2)) {
            return without ? *without : largestFitting(items, largest);
        }
        std::vector<Item> withOneMore = items;
        const auto leftmost = std::ranges::min_element(items, {}, &Item::rank);
        withOneMore.push_back(
            {.order = last->order + 1, .rank = leftmost->rank - 1, .footprint = last->footprint});
        const Fit with = largestFitting(withOneMore, largest);
        if (without ? with.reach == without->reach : with.reach != Reach::DownTheRightEdge) {
            return with;
        }
        return without ? *without : largestFitting(items, largest);
    };
    // While all fit at their size, an icon that comes at the free end moves no other, one that goes leaves
    // those that came after it to close up over its place, and none changes its size, however many go while
    // the player watches: the icons grow again only once the strip is laid out afresh, out of sight, for a
    // scene, a screen or a panel that gives or takes room.
    Fit fit{.scale = scale_, .reach = reach_};
    if (layOutAfresh_) {
        fit = withRoomForOneMore(all, 1, true);
    } else if (!placeAll(all, fit.scale, fit.reach, false)) {
        // They must all grow smaller, and as much smaller again as leaves room for one more.
        fit = withRoomForOneMore(all, scale_, false);
    }
    layOutAfresh_ = false;
    placeAll(all, fit.scale, fit.reach, fit.reach == Reach::DownTheRightEdge);
    keepTheOrderShown(all);
    const double scale = fit.scale;
    reach_ = fit.reach;
    scale_ = scale;
    GActivityPanelView& secondRow = GActivityPanelView::getInstance();
    for (DisplayObjectContainer* row :
         {static_cast<DisplayObjectContainer*>(this), static_cast<DisplayObjectContainer*>(&secondRow)}) {
        row->setScale(scale);
    }
    laidOutPops_ = popColumn();
    laidOutRow_ = requestRow();
    laidOutRoleHalf_ = roleHalfWidth();
    laidOutNameAbove_ = roleNameAbove();
    laidOutKept_ = keptClearAreas();
    laidOutFootprints_.clear();
    laidOut_.clear();
    // In the order that the caption watch reads them in, which is the order the layout has kept.
    for (const Item& item : items()) {
        laidOutFootprints_.push_back(item.footprint);
    }
    std::ranges::sort(all, {}, &Item::order);
    // Icons still on their way from the last layout go straight to this one's places, from where they
    // stand now.
    for (const Slide& slide : slides_) {
        if (const Ref<DisplayObject> icon = slide.icon.lock()) {
            Tween::killTweensOf(icon);
        }
    }
    slides_.clear();
    for (const Item& item : all) {
        if (!item.icon) {
            continue;
        }
        // Both rows rest at the origin of the strip's region, whose corner may lie off the stage's.
        const DisplayObject& row = item.inSecondRow ? static_cast<const DisplayObject&>(secondRow) : *this;
        const Point origin = row.parent() ? row.parent()->localToGlobal({}) : Point{};
        item.icon->move(std::round((item.at.x - origin.x) / scale - item.footprint.x),
                        std::round((item.at.y - origin.y) / scale - item.footprint.y));
        laidOut_.emplace_back(item.icon);
    }
    if (places_.empty()) {
        captionWatch_->stop();
    } else {
        captionWatch_->start();
    }
    resize();
    secondRow.resize();
    if (ButtomView* hud = ButtomView::existing()) {
        hud->placePhase();
    }
    fadeIconsUnderTheFrame();
    keepTheRoleClear();
    guardMovedIcons();
    slideFromWhereSeen();
}

void ActivityPanelView::slideFromWhereSeen() {
    // Where a layout moved icons that the player saw, each goes there from where it stood, the icons coming
    // to rest together: an icon that goes up a line as another leaves the line above is seen to go there.
    // Everything else already counts them where they come to rest.
    for (const auto& [link, origin] : shownOrigins_) {
        const Ref<DisplayObject> icon = link.lock();
        if (!icon || !icon->isShown() || !inARow(*icon)) {
            continue;
        }
        const auto seen = std::ranges::find_if(
            shownPlaces_, [&icon](const auto& shown) { return shown.first.lock().get() == icon.get(); });
        if (seen == shownPlaces_.end() || !isInSight(seen->second)) {
            continue;
        }
        const Point from = icon->parent()->globalToLocal(origin);
        const Point rest{icon->x(), icon->y()};
        if (std::abs(from.x - rest.x) < 1 && std::abs(from.y - rest.y) < 1) {
            continue;
        }
        slides_.push_back({.icon = icon, .rest = rest});
        Tween::from(icon, kSlideSeconds,
                    {.x = from.x,
                     .y = from.y,
                     .ease = Ease::quadOut,
                     .onComplete = {this, &ActivityPanelView::onSlid}});
    }
}

void ActivityPanelView::onSlid() {
    std::erase_if(slides_, [](const Slide& slide) {
        const Ref<DisplayObject> icon = slide.icon.lock();
        return !icon || !Tween::isTweening(icon);
    });
}

Point ActivityPanelView::toRest(const DisplayObject& icon) const {
    const auto slide =
        std::ranges::find_if(slides_, [&icon](const Slide& each) { return each.icon.lock().get() == &icon; });
    if (slide == slides_.end()) {
        return {};
    }
    return {slide->rest.x - icon.x(), slide->rest.y - icon.y()};
}

Rect ActivityPanelView::drawnAtRest(const DisplayObject& icon) const {
    Rect extent = drawnExtent(icon);
    if (!extent.isEmpty()) {
        const Point away = toRest(icon);
        extent.x += away.x;
        extent.y += away.y;
    }
    return extent;
}

void ActivityPanelView::noteShownPlaces() {
    // Layouts that follow one another before a frame shows them all move the icons from where the player last
    // saw them.
    const std::uint64_t frame = Loop::getInstance().frameCount();
    if (shownPlacesFrame_ == frame) {
        return;
    }
    shownPlacesFrame_ = frame;
    shownPlaces_.clear();
    shownOrigins_.clear();
    if (!isShown()) {
        return;
    }
    for (const Weak<DisplayObject>& link : laidOut_) {
        const Ref<DisplayObject> icon = link.lock();
        if (icon && icon->isShown() && inARow(*icon)) {
            shownPlaces_.emplace_back(icon, icon->stageBounds());
            shownOrigins_.emplace_back(icon, icon->localToGlobal({}));
        }
    }
}

bool ActivityPanelView::inARow(const DisplayObject& icon) const {
    const DisplayObject* const row = icon.parent().get();
    return row == this || (row != nullptr && row == GActivityPanelView::existing());
}

const DisplayObjectContainer& ActivityPanelView::strip() const {
    // Both rows stand in the strip's region.
    const Ref<DisplayObjectContainer> region = parent();
    if (region) {
        return *region;
    }
    return *this;
}

void ActivityPanelView::guardMovedIcons() {
    // An icon of either row that an event coming or going has moved along may move from under a finger
    // already on its way to it: once the screen shows the new order, and until the player has seen it, a
    // press on its old place onto another icon of the strip, which has taken that place, goes to nobody.
    if (!isShown()) {
        return;
    }
    for (const auto& [link, was] : shownPlaces_) {
        const Ref<DisplayObject> icon = link.lock();
        if (!icon || !inARow(*icon) || !icon->isShown()) {
            continue;
        }
        const Rect now = icon->stageBounds();
        if (std::abs(now.x - was.x) >= 1 || std::abs(now.y - was.y) >= 1 ||
            std::abs(now.width - was.width) >= 1) {
            guardOnceSeen(icon, was);
        }
    }
}

bool ActivityPanelView::isInSight(const Rect& place) const {
    if (!isShown()) {
        return false;
    }
    // A window, a menu or a panel in front of the strip there takes a press on that place: the player sees
    // it and not the icons.
    const Ref<InteractiveObject> top = Stage::getInstance().targetAt(place.center());
    const DisplayObjectContainer& region = strip();
    return !top || region.contains(top) || !drawnInFrontOf(*top, region);
}

void ActivityPanelView::guardOnceSeen(const Ref<DisplayObject>& icon, const Rect& was) {
    if (isInSight(was)) {
        Stage::getInstance().guardMove(was, strip(), *icon, kSeeTheMoveMilliseconds);
        return;
    }
    // Under a window, or with the strip hidden, the player did not see it move or go: its place is guarded
    // from the frame that shows it again, for as long as one needs to see the new order. Where it moved
    // more than once meanwhile, the place where the player last saw it counts.
    if (std::ranges::none_of(unseenMoves_, [&icon](const Unseen& unseen) { return unseen.icon == icon; })) {
        unseenMoves_.push_back({.icon = icon, .was = was});
    }
    watchUnseenMoves();
}

void ActivityPanelView::watchUnseenMoves() {
    Loop& loop = Loop::getInstance();
    if (unseenMoves_.empty()) {
        loop.removeEventListener(Loop::FRAME, this, &ActivityPanelView::checkUnseenMoves);
    } else {
        loop.addEventListener(Loop::FRAME, this, &ActivityPanelView::checkUnseenMoves);
    }
}

void ActivityPanelView::checkUnseenMoves() {
    std::erase_if(unseenMoves_, [this](const Unseen& unseen) {
        if (!isInSight(unseen.was)) {
            return false;
        }
        const bool stays = inARow(*unseen.icon) && unseen.icon->isShown();
        const Rect now = stays ? unseen.icon->stageBounds() : Rect{};
        if (!stays || std::abs(now.x - unseen.was.x) >= 1 || std::abs(now.y - unseen.was.y) >= 1 ||
            std::abs(now.width - unseen.was.width) >= 1) {
            Stage::getInstance().guardMove(unseen.was, strip(), *unseen.icon, kSeeTheMoveMilliseconds);
        }
        return true;
    });
    watchUnseenMoves();
}

void ActivityPanelView::keepTheRoleClear() const {
    SceneManager* const scene = SceneManager::existing();
    if (scene == nullptr) {
        return;
    }
    const bool buttonsShown = std::ranges::any_of(
        roleKeptOffOf_, [](const DisplayObject* button) { return button->isOnStage() && button->visible(); });
    if (!visible() && !buttonsShown) {
        scene->setRoleRoom(std::nullopt);
        scene->setHudOverTheWorld({});
        scene->setIconsAloneOverTheWorld({});
        return;
    }
    // The icons stand still and the world moves under them: the camera keeps the role's feet where its name
    // and figure meet none of them. That room holds the place where the role rests, the middle of the screen
    // or, where the icons reach below that, just under them; each icon takes from the room the side that
    // leaves it the larger while it holds that place.
    const double half = roleHalfWidth();
    const double above = roleNameAbove();
    const double spare = scaled(kSpare);
    std::vector<Rect> taken;
    // The portrait with its bars and power at the top left, the minimap and the presents under it at the top
    // right, and each icon with its words.
    const double presentsWidth = hudScale::across(kPresentsLeft);
    std::vector<Rect> hud;
    if (visible()) {
        hud = {{0, 0, scaled(kLeftmost), scaled(kPortraitBottom)},
               {StageProxy::width() - presentsWidth, 0, presentsWidth, scaled(kPresentsBottom)}};
    }
    // Where the feet would put the name or the figure on an icon.
    const auto take = [&](const Rect& icon, bool drawn = true) {
        if (drawn) {
            hud.push_back(icon);
        }
        taken.push_back({icon.x - spare - half, icon.y - spare, icon.width + 2 * (spare + half),
                         icon.height + 2 * spare + above});
    };
    for (const Item& item : items()) {
        if (!visible() || !item.icon->visible() || !item.icon->parent()) {
            continue;
        }
        const Rect local = drawnAtRest(*item.icon);
        if (local.isEmpty()) {
            continue;
        }
        const DisplayObjectContainer& row = *item.icon->parent();
        const Point corner = row.localToGlobal({local.x, local.y});
        const Rect icon{corner.x, corner.y, local.width * row.scaleX(), local.height * row.scaleY()};
        // An icon faded under the chosen player's frame draws nothing: its caption and time, which hang below
        // the frame, fade no name there. The world still stays where it was as the frame comes and goes.
        const bool faded = std::ranges::any_of(
            fadedUnderTheFrame_, [&](const Faded& each) { return each.icon.lock() == item.icon; });
        take(icon, !faded);
    }
    // The buttons that features stand among them, as 退出副本 in a dungeon, count as icons. One that stands
    // where the presents do, as 在线礼, is counted with them while the strip shows; where it is hidden, as in
    // a dungeon, it stands alone, and a boss fought beside the role keeps clear of it.
    const Rect presents{StageProxy::width() - presentsWidth, 0, presentsWidth, scaled(kPresentsBottom)};
    std::vector<Rect> alone;
    for (const DisplayObject* button : roleKeptOffOf_) {
        if (!button->isOnStage() || !button->visible()) {
            continue;
        }
        if (!presents.contains(button->stageBounds().center())) {
            take(button->stageBounds());
        } else if (!visible()) {
            alone.push_back(button->stageBounds());
        }
    }
    scene->setIconsAloneOverTheWorld(std::move(alone));
    // The chosen player's frame while it shows: the world stays where it was as a player is chosen or let go,
    // and the names under the frame fade as under the icons.
    // Only what the frame draws counts: the clear corners of its pictures, right of the level badge and
    // past the ▼, fade no name below them.
    std::vector<Rect> chosenFrame;
    if (const PhaseView* chosen = PhaseView::existing(); chosen != nullptr && chosen->isShown()) {
        addInkedPieces(chosen->skin(), chosenFrame);
    }
    const auto inside = [](const Rect& area, Point point) {
        return point.x >= area.x && point.x <= area.right() && point.y >= area.y && point.y <= area.bottom();
    };
    const auto within = [](const Rect& area, Point point) {
        return point.x > area.x && point.x < area.right() && point.y > area.y && point.y < area.bottom();
    };
    // The place where the role rests goes down under each icon that it would meet there; `beside` takes it
    // under those too that stand beside it at that height.
    const auto restingPlace = [&](bool beside) {
        Point rest{StageProxy::width() / 2, StageProxy::height() / 2};
        for (bool moved = true; moved;) {
            moved = false;
            for (const Rect& each : taken) {
                if (within(each, rest) || (beside && rest.y > each.y && rest.y < each.bottom())) {
                    rest.y = each.bottom();
                    moved = true;
                }
            }
        }
        return rest;
    };
    const auto roomAround = [&](Point rest) {
        Rect room{0, 0, StageProxy::width(), StageProxy::height()};
        for (const Rect& each : taken) {
            if (!each.intersects(room) || !inside(room, rest)) {
                continue;
            }
            const std::array<Rect, 4> sides{
                Rect{room.x, each.bottom(), room.width, room.bottom() - each.bottom()},
                Rect{room.x, room.y, room.width, each.y - room.y},
                Rect{each.right(), room.y, room.right() - each.right(), room.height},
                Rect{room.x, room.y, each.x - room.x, room.height},
            };
            room = *std::ranges::max_element(sides, {}, [&](const Rect& side) {
                return side.width >= 0 && side.height >= 0 && inside(side, rest)
                           ? side.width * side.height + 1
                           : 0.0;
            });
        }
        return room;
    };
    Point rest = restingPlace(false);
    Rect room = roomAround(rest);
    // Two icons either side of the middle whose captions hang below the place where the role rests left it
    // only the strip of ground between them, and the camera pushed the world aside to keep the role there:
    // in the wedding hall the bride then stood under the quest tracker. Where the icons leave the role so
    // little room across, it rests just under those beside it instead, with the screen's width below them.
    if (room.width < StageProxy::width() * kNarrowestRoom) {
        const Point under = restingPlace(true);
        if (const Rect below = roomAround(under); inside(below, under) && below.width > room.width) {
            rest = under;
            room = below;
        }
    }
    // A panel at the right side that leaves the role no room beside it: the role rests left of it.
    if (roleKeptLeftOf_) {
        const double limit = std::floor(*roleKeptLeftOf_ - roleRightReach());
        if (limit > room.x && limit < room.right()) {
            room.width = limit - room.x;
            rest.x = std::min(rest.x, limit);
        }
    }
    scene->setRoleRoom(inside(room, rest) ? std::optional(room) : std::nullopt);
    scene->setHudOverTheWorld(std::move(hud), chosenFrame);
}

void ActivityPanelView::watchCaptions() {
    const std::vector<Item> now = items();
    const bool changed = now.size() != laidOutFootprints_.size() ||
                         !std::ranges::equal(now, laidOutFootprints_, {}, &Item::footprint, {}) ||
                         popColumn() != laidOutPops_ || requestRow() != laidOutRow_ ||
                         roleHalfWidth() != laidOutRoleHalf_ || roleNameAbove() != laidOutNameAbove_ ||
                         keptClearAreas() != laidOutKept_;
    if (changed) {
        arrange();
    }
}

bool ActivityPanelView::meets(const Rect& area) const {
    if (!visible() || !isOnStage()) {
        return false;
    }
    return std::ranges::any_of(items(), [this, &area](const Item& item) {
        const Rect local = drawnAtRest(*item.icon);
        const DisplayObjectContainer& row = *item.icon->parent();
        const Point corner = row.localToGlobal({local.x, local.y});
        return Rect{corner.x, corner.y, local.width * row.scaleX(), local.height * row.scaleY()}.intersects(
            area);
    });
}

std::optional<double> ActivityPanelView::bottomOfIconsMeeting(const Rect& area) const {
    if (!visible() || !isOnStage()) {
        return std::nullopt;
    }
    std::optional<double> bottom;
    for (const Item& item : items()) {
        const Rect local = drawnAtRest(*item.icon);
        const DisplayObjectContainer& row = *item.icon->parent();
        const Point corner = row.localToGlobal({local.x, local.y});
        const Rect drawn{corner.x, corner.y, local.width * row.scaleX(), local.height * row.scaleY()};
        if (drawn.intersects(area)) {
            bottom = std::max(bottom.value_or(drawn.bottom()), drawn.bottom());
        }
    }
    return bottom;
}

double ActivityPanelView::bandBottom() const {
    if (!visible() || !isOnStage()) {
        return 0;
    }
    // The lines across the top, with the chosen player's frame among them; not the column down the right edge
    // under the presents.
    const double column = StageProxy::width() - hudScale::across(kPresentsLeft);
    double bottom = 0;
    for (const Item& item : items()) {
        if (!item.icon->visible() || !item.icon->parent()) {
            continue;
        }
        const Rect local = drawnAtRest(*item.icon);
        const DisplayObjectContainer& row = *item.icon->parent();
        const Point corner = row.localToGlobal({local.x, local.y});
        if (!local.isEmpty() && corner.x < column) {
            bottom = std::max(bottom, corner.y + local.height * row.scaleY());
        }
    }
    if (const PhaseView* chosen = PhaseView::existing(); chosen != nullptr && chosen->isShown()) {
        bottom = std::max(bottom, chosen->place().bottom());
    }
    return bottom;
}

double ActivityPanelView::restingX() const {
    return 0;
}

void ActivityPanelView::resize() {
    move(restingX(), 0);
    followWithGuideArrow(*this);
}

void ActivityPanelView::setShownByScene(bool shown) {
    shownByScene_ = shown;
    // A scene that comes in shows the strip laid out afresh, at the size that fits what it brings, with the
    // icons in the order in which they stood in the scene before: an icon keeps its place among the others
    // from one scene to the next.
    sceneShownAt_ = Clock::getInstance().now();
    layOutAfresh_ = true;
    arrange();
    showRows();
}

void ActivityPanelView::setCoveredBy(const DisplayObject* panel, bool covering) {
    std::erase(covers_, panel);
    if (covering && panel != nullptr) {
        covers_.push_back(panel);
    }
    showRows();
}

void ActivityPanelView::setFirstLineTakenBy(const DisplayObject* panel, bool taking) {
    const std::vector<const DisplayObject*> before = firstLineTakers_;
    std::erase(firstLineTakers_, panel);
    if (taking && panel != nullptr) {
        firstLineTakers_.push_back(panel);
    }
    // A panel that comes or goes gives or takes room: the icons take the size that fits it.
    layOutAfresh_ = layOutAfresh_ || firstLineTakers_ != before;
    arrange();
}

void ActivityPanelView::setKeptClearOf(const DisplayObject* panel, bool keeping) {
    const std::vector<const DisplayObject*> before = keptClearOf_;
    std::erase(keptClearOf_, panel);
    if (keeping && panel != nullptr) {
        keptClearOf_.push_back(panel);
    }
    layOutAfresh_ = layOutAfresh_ || keptClearOf_ != before;
    arrange();
}

void ActivityPanelView::setRoleKeptLeftOf(std::optional<double> x) {
    if (x == roleKeptLeftOf_) {
        return;
    }
    roleKeptLeftOf_ = x;
    keepTheRoleClear();
}

void ActivityPanelView::setRoleKeptOffOf(const DisplayObject* button, bool keeping) {
    std::erase(roleKeptOffOf_, button);
    if (keeping && button != nullptr) {
        roleKeptOffOf_.push_back(button);
    }
    keepTheRoleClear();
}

void ActivityPanelView::fadeIconsUnderTheFrame() {
    for (const Faded& faded : fadedUnderTheFrame_) {
        if (const Ref<DisplayObject> icon = faded.icon.lock()) {
            icon->setAlpha(faded.alpha);
            if (auto* touched = dynamic_cast<InteractiveObject*>(icon.get())) {
                touched->setMouseEnabled(faded.mouseEnabled);
            }
            if (DisplayObjectContainer* holder = icon->asContainer()) {
                holder->setMouseChildren(faded.mouseChildren);
            }
        }
    }
    fadedUnderTheFrame_.clear();
    const PhaseView* chosen = PhaseView::existing();
    if (chosen == nullptr || !chosen->isShown() || !chosen->parent()) {
        return;
    }
    // The frame's own box, without a menu open below it, and what it draws there.
    const Rect place = chosen->place();
    const Point from = chosen->parent()->localToGlobal(place.topLeft());
    const Point to = chosen->parent()->localToGlobal({place.right(), place.bottom()});
    const Rect frame{from.x, from.y, to.x - from.x, to.y - from.y};
    std::vector<Rect> frameInk;
    addInkedPieces(chosen->skin(), frameInk);
    for (const Item& item : items()) {
        const Ref<DisplayObjectContainer> row = item.icon->parent();
        Rect art = row != nullptr ? artExtent(*item.icon) : Rect{};
        if (art.isEmpty()) {
            continue;
        }
        // An icon on its way counts where it comes to rest.
        const Point away = toRest(*item.icon);
        art.x += away.x;
        art.y += away.y;
        // An icon beside the frame whose picture, caption or time its edge would cut goes whole, as the
        // first character of 找回经验's caption under the frame's right end.
        std::vector<Rect> iconInk;
        addInkedPieces(*item.icon, iconInk);
        for (Rect& piece : iconInk) {
            piece.x += away.x * row->scaleX();
            piece.y += away.y * row->scaleY();
        }
        const bool cut = std::ranges::any_of(iconInk, [&frameInk](const Rect& piece) {
            return std::ranges::any_of(frameInk,
                                       [&piece](const Rect& drawn) { return drawn.intersects(piece); });
        });
        if (!cut && !frame.contains(row->localToGlobal(art.center()))) {
            continue;
        }
        Faded faded{.icon = item.icon, .alpha = item.icon->alpha()};
        if (auto* touched = dynamic_cast<InteractiveObject*>(item.icon.get())) {
            faded.mouseEnabled = touched->mouseEnabled();
            touched->setMouseEnabled(false);
        }
        if (DisplayObjectContainer* holder = item.icon->asContainer()) {
            faded.mouseChildren = holder->mouseChildren();
            holder->setMouseChildren(false);
        }
        item.icon->setAlpha(0);
        fadedUnderTheFrame_.push_back(std::move(faded));
    }
}

void ActivityPanelView::showRows() {
    const bool shown = shownByScene_ && covers_.empty();
    if (isShown() && !shown) {
        // Hidden, the strip may change as it will: each icon's place where the player last saw it is
        // guarded, once the strip shows again, if another icon stands there then.
        noteShownPlaces();
        for (const auto& [link, place] : shownPlaces_) {
            if (const Ref<DisplayObject> icon = link.lock(); icon && isInSight(place)) {
                unseenMoves_.push_back({.icon = icon, .was = place});
            }
        }
        watchUnseenMoves();
    }
    setVisible(shown);
    GActivityPanelView::getInstance().setVisible(shown);
    if (!shown) {
        arrange();
    }
    keepTheRoleClear();
}

void ActivityPanelView::followWithGuideArrow(const DisplayObject& row) const {
    TaskArrowStatic& guide = TaskArrowStatic::getInstance();
    if (!guide.arrowHolder()) {
        return;
    }
    const NoviceGuideModel& flags = NoviceGuideModel::getInstance();
    const auto alongRow = [&row](const DisplayObject& icon) { return row.x() + icon.x() * row.scaleX(); };
    const auto arena = GActivityPanelView::getInstance().iconAt(GActivityPanelView::kArenaSlot);
    if (flags.jingjichangHelper && arena) {
        guide.taskArrow()->setX(alongRow(*arena) + arena->width() * row.scaleX() / 2 -
                                hudScale::uniform(kArrowLeftOfArena));
    }
    if (flags.singleCopyHelper) {
        guide.taskArrow()->setX(alongRow(*SingleCopyController::getInstance().singleBtn()) -
                                kArrowLeftOfIcon);
    }
    const auto mountFight = iconOfType(ActivityIconType::ICON_beastFighting);
    if (flags.beastFightHelper && mountFight) {
        guide.taskArrow()->setX(alongRow(*mountFight) - kArrowLeftOfIcon);
    }
}

Ref<DisplayObject> ActivityPanelView::iconOfType(int type) const {
    for (const Place& place : places_) {
        const auto button = place.icon.as<ActivityIconButton>();
        if (button && button->iconType == type) {
            return place.icon;
        }
    }
    return nullptr;
}

} // namespace korivan
