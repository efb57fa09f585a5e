#include "game/hud/view/ActivityPanelView.hpp"

#include "core/GameDispatcher.hpp"
#include "display/text/TextField.hpp"
#include "game/actors/Player.hpp"
#include "game/dungeons/SingleCopyController.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/hud/events.hpp"
#include "game/hud/view/ActivityIconButton.hpp"
#include "game/hud/view/GActivityPanelView.hpp"
#include "game/hud/view/hudScale.hpp"
#include "game/scene/Scene.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "platform/Timer.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>

namespace korivan {
namespace {

// Lengths of the HUD's design, scaled to the screen as the HUD is.
/// The strip's band: right of the role's portrait, its bars and its power, and left of the minimap and its
/// fold button.
constexpr double kTop = 5;
constexpr double kLeftmost = 220;
constexpr double kFirstLineRightMargin = 160;
/// Below the first line the icons keep clear of the presents' icons under the minimap, which stand this far
/// from the right edge by the screen's width, as far down as they reach; lower down the lines reach to the
/// right end of the strip's region.
constexpr double kPresentsLeft = 235;
constexpr double kPresentsBottom = 225;
constexpr double kRegionRightMargin = 150;
/// Beside the role, lines keep right of the quest tracker and the buffs.
constexpr double kFlankLeft = 175;
/// The chat and the shortcut slots with the menu bar raised: from the lower left and the lower right.
constexpr double kChatRight = 525;
constexpr double kRaisedChatTop = 112;
constexpr double kSlotsLeft = 252;
constexpr double kRaisedSlotsTop = 130;
/// Under the portrait, its power and the mail button.
constexpr double kFlankTop = 110;
/// The tray's row of requests starts this far over the foot of the screen, by its height.
constexpr double kRequestRowTop = 160;
/// An icon, and the room between two icons and two lines.
constexpr double kIconSize = 56;
constexpr double kGap = ActivityPanelView::kPitch - kIconSize;
constexpr double kLineGap = 6;
/// Round the other parts of the HUD.
constexpr double kSpare = 6;
/// Gap after the pet's panel where it takes the start of the first line.
constexpr double kAfterTaker = 6;

// The world is drawn unscaled, with the role at the middle of the screen: its name begins this far above
// the middle (with a little to spare), and its figure and name take this much on either side, or more for a
// long name. Lines below the first stay out of there down to the role's feet. They also leave the auto-walk
// banner a free place as wide as it is (with some room) over the role or under its feet, where it looks
// for one from its highest place down.
constexpr double kRoleFigureTop = 130;
constexpr double kRoleHalfWidth = 60;
constexpr double kNameMargin = 4;
constexpr double kNameStep = 4;
constexpr double kBannerHalfWidth = 116;
constexpr double kBannerRoom = 48;
constexpr double kBannerHighest = 100;

constexpr double kOpen = 1e9;

/// Icons are made smaller, down to this, to keep to the lines above the role, and down to the other beside
/// it before the strip runs out of room.
constexpr double kTopLinesSmallestScale = 0.75;
constexpr double kSmallestScale = 0.5;
constexpr double kScaleStep = 0.01;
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

/// The quest tracker at the left, as wide as its lines make it.
double trackerRight() {
    const Ref<DisplayObject> tracker = LayerManager::uiLayer()->getChildByName("newTaskFollow");
    return tracker && tracker->visible() ? tracker->stageBounds().right() : 0;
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

/// Rounded to whole pixels, so that a countdown's digits do not move the strip.
Rect footprintOf(const DisplayObject& icon) {
    const Rect extent = drawnExtent(icon);
    return {std::floor(extent.x - icon.x()), std::floor(extent.y - icon.y()), std::ceil(extent.width),
            std::ceil(extent.height)};
}

} // namespace

struct ActivityPanelView::Item {
    Ref<DisplayObject> icon;
    bool inSecondRow = false;
    int order = 0;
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
    bus.addEventListener(EventName::SCREENSIZE_CHANGE, this, &ActivityPanelView::arrange);
    captionWatch_ = make<Timer>(kCaptionWatchMs);
    captionWatch_->onTick({this, &ActivityPanelView::watchCaptions});
    resize();
}

void ActivityPanelView::onSetActivity(const Ref<DisplayObject>& icon) {
    if (icon && std::ranges::find(icons_, icon) == icons_.end()) {
        icons_.push_back(icon);
        if (const auto button = icon.as<ActivityIconButton>()) {
            button->restore();
        }
    }
    removeChildren();
    for (const Ref<DisplayObject>& shown : icons_) {
        addChild(shown);
    }
    arrange();
}

void ActivityPanelView::onClearActivity(const Ref<DisplayObject>& icon) {
    const auto button = icon.as<ActivityIconButton>();
    if (std::erase(icons_, Ref(icon)) > 0) {
        icon->removeFromParent();
        if (button) {
            button->dispose();
        }
    }
    arrange();
}

std::vector<ActivityPanelView::Item> ActivityPanelView::items() const {
    std::vector<Item> all;
    // The second row's icons come first: they keep their place at the end of the first line, next to the
    // minimap, and the first row's fill the line leftwards of them and then the lines below.
    int order = 0;
    if (const GActivityPanelView* secondRow = GActivityPanelView::existing()) {
        for (const Ref<DisplayObject>& icon : secondRow->icons()) {
            all.push_back(
                {.icon = icon, .inSecondRow = true, .order = order++, .footprint = footprintOf(*icon)});
        }
    }
    for (const Ref<DisplayObject>& icon : icons_) {
        all.push_back({.icon = icon, .order = order++, .footprint = footprintOf(*icon)});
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

/// One side of the role below the top lines: icons go on in columns from the side's outer edge inwards,
/// each column from `top` down to `bottom`, stepping down past what stands there. The right side's columns
/// hang from their right ends, the left side's from their left ends.
struct Side {
    double left;
    double right;
    double top;
    double bottom;
    bool fromTheRight;
    /// What the icons keep clear of, each with the room to spare around it.
    std::vector<Rect> keepOut;
    /// The outer edge of the present column, and how far down it is filled and how wide.
    double edge = fromTheRight ? right : left;
    double y = top;
    double columnWidth = 0;
    bool full = false;

    const Rect* firstMet(const Rect& box) const {
        for (const Rect& area : keepOut) {
            if (area.intersects(box)) {
                return &area;
            }
        }
        return nullptr;
    }
};

Rect spared(const Rect& area, double room) {
    return area.isEmpty() ? Rect{}
                          : Rect{area.x - room, area.y - room, area.width + 2 * room, area.height + 2 * room};
}

} // namespace

/// Fills lines from the top: the first across the band and as many more as stay above the role's figure,
/// each flush with its right end, and then, if asked to, columns on either side of the role, down to the
/// HUD's parts at the foot of the screen. Says whether all fitted.
bool ActivityPanelView::placeAll(std::vector<Item>& all, double scale, bool besideTheRole, BannerPlace banner,
                                 bool evenIfCrowded) const {
    std::ranges::sort(all, {}, &Item::order);
    const double width = StageProxy::width();
    const double height = StageProxy::height();
    const double middle = width / 2;
    const double roleTop = height / 2 - kRoleFigureTop;
    const double roleHalf = roleHalfWidth();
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
        // The first row's icons stand left of the second row's, each in its own order.
        std::stable_sort(all.begin() + static_cast<std::ptrdiff_t>(first),
                         all.begin() + static_cast<std::ptrdiff_t>(next), [](const Item& a, const Item& b) {
                             return std::tie(a.inSecondRow, a.order) < std::tie(b.inSecondRow, b.order);
                         });
        double x = to - used;
        for (std::size_t i = first; i < next; ++i) {
            all[i].at = {x + (widthOf(all[i]) - all[i].footprint.width * scale) / 2, y};
            x += widthOf(all[i]) + gap;
        }
    };
    // Fills one line across `from` to `to` at `y`; returns its height, 0 if nothing went on it.
    const auto fill = [&](double from, double to, double y) {
        const auto [count, used, tallest] = measure(from, to);
        commit(count, used, to, y);
        return count > 0 ? tallest : 0.0;
    };

    double y = scaled(kTop);
    y += fill(firstLineLeft(), width - scaled(kFirstLineRightMargin), y) + lineGap;
    // Full lines while they end above the role's name.
    const double besidePresents = width - hudScale::across(kPresentsLeft) - scaled(kSpare);
    while (next < all.size()) {
        // A panel kept clear of, such as the chosen player's frame under the portrait, shortens the line.
        double from = scaled(kLeftmost);
        double to = besidePresents;
        const double lineBottom = y + heightOf(all[next]);
        for (const DisplayObject* panel : keptClearOf_) {
            if (!panel->isOnStage() || !panel->visible()) {
                continue;
            }
            const Rect kept = spared(panel->stageBounds(), scaled(kSpare));
            if (kept.isEmpty() || kept.y >= lineBottom || kept.bottom() <= y || kept.right() <= from ||
                kept.x >= to) {
                continue;
            }
            if (kept.x - from < to - kept.right()) {
                from = kept.right();
            } else {
                to = kept.x;
            }
        }
        const auto [count, used, tallest] = measure(from, to);
        if (count == 0 || y + tallest > roleTop) {
            break;
        }
        commit(count, used, to, y);
        y += tallest + lineGap;
    }
    if (!besideTheRole || next == all.size()) {
        return next == all.size();
    }

    // Then beside the role, in columns from the screen's edges inwards: right of it first, under the rest of
    // the strip. They keep out of a place for the auto-walk banner, which takes the first free place over the
    // role, or under its feet; clear of the presents, the tray's row of requests and its column of text pops;
    // and above the chat and the shortcut slots as they stand with the menu bar raised.
    const double bannerTop = banner == BannerPlace::UnderTheFeet   ? height / 2
                             : banner == BannerPlace::AboveTheFeet ? height / 2 - kBannerRoom
                                                                   : std::max(y, kBannerHighest);
    const Rect bannerPlace{middle - kBannerHalfWidth, bannerTop, 2 * kBannerHalfWidth, kBannerRoom};
    const double spare = scaled(kSpare);
    const Rect row = spared(requestRow(), spare);
    const Rect pops = spared(popColumn(), spare);
    const Rect chat =
        spared({0, height - scaled(kRaisedChatTop), scaled(kChatRight), scaled(kRaisedChatTop)}, spare);
    const Rect slots = spared({width - scaled(kSlotsLeft), height - scaled(kRaisedSlotsTop),
                               scaled(kSlotsLeft), scaled(kRaisedSlotsTop)},
                              spare);
    const double presentsWidth = hudScale::across(kPresentsLeft);
    const Rect presents = spared({width - presentsWidth, 0, presentsWidth, scaled(kPresentsBottom)}, spare);
    const Rect portrait = spared({0, 0, scaled(kLeftmost) - spare, scaled(kFlankTop) - spare}, spare);
    Side right{.left = middle + roleHalf,
               .right = width - scaled(kRegionRightMargin),
               .top = y,
               .bottom = height - scaled(kRaisedChatTop),
               .fromTheRight = true,
               .keepOut = {presents, bannerPlace, slots, chat, row}};
    Side left{.left = std::max(scaled(kFlankLeft), trackerRight() + gap),
              .right = middle - roleHalf,
              .top = y,
              .bottom = height - hudScale::down(kRequestRowTop) - spare,
              .fromTheRight = false,
              .keepOut = {portrait, pops, bannerPlace, row, chat}};
    for (const DisplayObject* panel : keptClearOf_) {
        if (panel->isOnStage() && panel->visible()) {
            right.keepOut.push_back(spared(panel->stageBounds(), spare));
            left.keepOut.push_back(spared(panel->stageBounds(), spare));
        }
    }
    std::erase_if(right.keepOut, &Rect::isEmpty);
    std::erase_if(left.keepOut, &Rect::isEmpty);

    // Fills the side's present column as far down as icons fit and moves on to the next one inwards; false
    // where the side has no more room.
    const auto fillColumn = [&](Side& side) {
        std::size_t placed = 0;
        while (next < all.size()) {
            Item& item = all[next];
            const double itemWidth = widthOf(item);
            const Rect box{side.fromTheRight ? side.edge - itemWidth : side.edge, side.y, itemWidth,
                           heightOf(item)};
            if (box.x < side.left || box.right() > side.right) {
                side.full = placed == 0;
                break;
            }
            if (box.bottom() > side.bottom) {
                break;
            }
            if (const Rect* met = side.firstMet(box)) {
                side.y = met->bottom();
                continue;
            }
            item.at = {box.x + (box.width - item.footprint.width * scale) / 2, box.y};
            side.y = box.bottom() + lineGap;
            side.columnWidth = std::max(side.columnWidth, box.width);
            ++placed;
            ++next;
        }
        const double step = std::max(side.columnWidth, narrowest) + gap;
        side.edge += side.fromTheRight ? -step : step;
        side.y = side.top;
        side.columnWidth = 0;
        return !side.full;
    };

    // The sides take turns, a column each, so that both keep as far from the role as they can.
    while (next < all.size()) {
        bool room = false;
        for (Side* side : {&right, &left}) {
            if (!side->full && next < all.size()) {
                room = fillColumn(*side) || room;
            }
        }
        if (!room) {
            if (!evenIfCrowded) {
                return false;
            }
            // Out of room even at the smallest size: the rest go on down the left side, whatever they meet.
            for (; next < all.size(); ++next) {
                Item& lone = all[next];
                lone.at = {left.left, left.y};
                left.y += heightOf(lone) + lineGap;
            }
        }
    }
    return true;
}

void ActivityPanelView::arrange() {
    std::vector<Item> all = items();
    // The icons keep to the lines above the role while they fit there at three quarters of their size or
    // more; then they go on beside the role as well, at that size or, where even that runs out of room, as
    // much smaller as needed, with the banner's place where it leaves the most room.
    double scale = 1;
    while (!placeAll(all, scale, false, BannerPlace::UnderTheFeet, false) &&
           scale > kTopLinesSmallestScale + kScaleStep / 2) {
        scale -= kScaleStep;
    }
    if (scale <= kTopLinesSmallestScale + kScaleStep / 2) {
        const auto fits = [this, &all](double at) {
            return std::ranges::any_of(
                kBannerPlaces, [&](BannerPlace banner) { return placeAll(all, at, true, banner, false); });
        };
        scale = kTopLinesSmallestScale;
        while (!fits(scale) && scale > kSmallestScale + kScaleStep / 2) {
            scale -= kScaleStep;
        }
        if (scale <= kSmallestScale + kScaleStep / 2) {
            scale = kSmallestScale;
            placeAll(all, scale, true, BannerPlace::UnderTheFeet, true);
        }
    }
    scale_ = scale;
    GActivityPanelView& secondRow = GActivityPanelView::getInstance();
    for (DisplayObjectContainer* row :
         {static_cast<DisplayObjectContainer*>(this), static_cast<DisplayObjectContainer*>(&secondRow)}) {
        row->setScale(scale);
    }
    laidOutPops_ = popColumn();
    laidOutTrackerRight_ = trackerRight();
    laidOutRow_ = requestRow();
    laidOutRoleHalf_ = roleHalfWidth();
    laidOutFootprints_.clear();
    for (const Item& item : all) {
        // Both rows rest at the origin of the strip's region, whose corner may lie off the stage's.
        const DisplayObject& row = item.inSecondRow ? static_cast<const DisplayObject&>(secondRow) : *this;
        const Point origin = row.parent() ? row.parent()->localToGlobal({}) : Point{};
        item.icon->move(std::round((item.at.x - origin.x) / scale - item.footprint.x),
                        std::round((item.at.y - origin.y) / scale - item.footprint.y));
        laidOutFootprints_.push_back(item.footprint);
    }
    if (icons_.empty()) {
        captionWatch_->stop();
    } else {
        captionWatch_->start();
    }
    resize();
    secondRow.resize();
}

void ActivityPanelView::watchCaptions() {
    const std::vector<Item> now = items();
    const bool changed = now.size() != laidOutFootprints_.size() ||
                         !std::ranges::equal(now, laidOutFootprints_, {}, &Item::footprint, {}) ||
                         popColumn() != laidOutPops_ || trackerRight() != laidOutTrackerRight_ ||
                         requestRow() != laidOutRow_ || roleHalfWidth() != laidOutRoleHalf_;
    if (changed) {
        arrange();
    }
}

bool ActivityPanelView::meets(const Rect& area) const {
    if (!visible() || !isOnStage()) {
        return false;
    }
    return std::ranges::any_of(items(), [&area](const Item& item) {
        const Rect local = drawnExtent(*item.icon);
        const DisplayObjectContainer& row = *item.icon->parent();
        const Point corner = row.localToGlobal({local.x, local.y});
        return Rect{corner.x, corner.y, local.width * row.scaleX(), local.height * row.scaleY()}.intersects(
            area);
    });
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
    std::erase(firstLineTakers_, panel);
    if (taking && panel != nullptr) {
        firstLineTakers_.push_back(panel);
    }
    arrange();
}

void ActivityPanelView::setKeptClearOf(const DisplayObject* panel, bool keeping) {
    std::erase(keptClearOf_, panel);
    if (keeping && panel != nullptr) {
        keptClearOf_.push_back(panel);
    }
    arrange();
}

void ActivityPanelView::showRows() {
    const bool shown = shownByScene_ && covers_.empty();
    setVisible(shown);
    GActivityPanelView::getInstance().setVisible(shown);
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
    for (const Ref<DisplayObject>& icon : icons_) {
        const auto button = icon.as<ActivityIconButton>();
        if (button && button->iconType == type) {
            return icon;
        }
    }
    return nullptr;
}

} // namespace korivan
