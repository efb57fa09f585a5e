#include "game/hud/view/ActivityPanelView.hpp"

#include "core/GameDispatcher.hpp"
#include "display/text/TextField.hpp"
#include "game/dungeons/SingleCopyController.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/hud/events.hpp"
#include "game/hud/view/ActivityIconButton.hpp"
#include "game/hud/view/GActivityPanelView.hpp"
#include "game/hud/view/hudScale.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "platform/Timer.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace korivan {
namespace {

// Lengths of the HUD's design, scaled to the screen as the HUD is.
/// The strip's band: right of the role's portrait, its bars and its power, and left of the minimap and its
/// fold button.
constexpr double kTop = 5;
constexpr double kLeftmost = 220;
constexpr double kFirstLineRightMargin = 160;
/// Below the first line the icons keep clear of the tray's and the presents' icons under the minimap.
constexpr double kRightMargin = 265;
/// Beside the role, lines keep right of the quest tracker, and above the tray's requests and the chat.
constexpr double kFlankLeft = 175;
/// Under the portrait, its power and the mail button.
constexpr double kFlankTop = 110;
/// Above the tray's row of requests, which starts this far over the foot of the screen.
constexpr double kLeftFlankBottomMargin = 168;
/// On the right they keep above the shortcut slots and whatever stands under the role.
constexpr double kRightFlankBottomMargin = 200;
/// An icon, and the room between two icons and two lines.
constexpr double kIconSize = 56;
constexpr double kGap = ActivityPanelView::kPitch - kIconSize;
constexpr double kLineGap = 6;
/// Gap after the pet's panel where it takes the start of the first line.
constexpr double kAfterTaker = 6;

// The world is drawn unscaled, with the role at the middle of the screen: its name begins this far above
// the middle (with a little to spare), and its figure and name take this much on its right. Lines below the
// first stay out of there; on the left they keep further off, as far as the auto-walk banner under the role's
// feet reaches, and on the right they end at the feet.
constexpr double kRoleFigureTop = 130;
constexpr double kRoleRight = 70;
constexpr double kRoleLeft = 116;

/// Icons are made smaller, down to this, before the strip runs out of room.
constexpr double kSmallestScale = 0.5;
constexpr double kScaleStep = 0.05;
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

/// Fills lines from the top: the first across the band, as many more as stay above the role's figure, and
/// then lines on either side of the role. Each line is flush with its right end. Says whether all fitted.
bool ActivityPanelView::placeAll(std::vector<Item>& all, double scale, bool evenIfCrowded) const {
    const double width = StageProxy::width();
    const double height = StageProxy::height();
    const double middle = width / 2;
    const double roleTop = height / 2 - kRoleFigureTop;
    const double gap = scaled(kGap) * scale;
    const double lineGap = scaled(kLineGap) * scale;
    const double narrowest = scaled(kIconSize) * scale;
    const auto widthOf = [&](const Item& item) { return std::max(item.footprint.width * scale, narrowest); };

    std::size_t next = 0;
    // Takes the icons that fit between `span`'s ends, flush right, at line top `y`; returns the line's
    // height.
    const auto fill = [&](Span span, double y) {
        const std::size_t first = next;
        double used = 0;
        while (next < all.size()) {
            const double needed = used + (next > first ? gap : 0) + widthOf(all[next]);
            if (needed > span.right - span.left) {
                break;
            }
            used = needed;
            ++next;
        }
        // The first row's icons stand left of the second row's, each in its own order.
        std::stable_sort(all.begin() + static_cast<std::ptrdiff_t>(first),
                         all.begin() + static_cast<std::ptrdiff_t>(next), [](const Item& a, const Item& b) {
                             return std::tie(a.inSecondRow, a.order) < std::tie(b.inSecondRow, b.order);
                         });
        double x = span.right - used;
        double tallest = 0;
        for (std::size_t i = first; i < next; ++i) {
            all[i].at = {x + (widthOf(all[i]) - all[i].footprint.width * scale) / 2, y};
            x += widthOf(all[i]) + gap;
            tallest = std::max(tallest, all[i].footprint.height * scale);
        }
        return tallest;
    };

    double y = scaled(kTop);
    y += fill({firstLineLeft(), width - scaled(kFirstLineRightMargin)}, y) + lineGap;
    // Full lines while they end above the role's name.
    while (next < all.size()) {
        const std::size_t lineStart = next;
        const double lineHeight = fill({scaled(kLeftmost), width - scaled(kRightMargin)}, y);
        if (next == lineStart || y + lineHeight > roleTop) {
            next = lineStart;
            break;
        }
        y += lineHeight + lineGap;
    }
    // Then beside the role, line by line on each side: right of it first, nearer the rest of the strip.
    struct Side {
        Span span;
        double y;
        double bottom;
        bool full = false;
    };
    // The tray's text pops stand in a column at the left, over the chat: the lines there end above it, and
    // go on right of it.
    const double leftBottom = height - scaled(kLeftFlankBottomMargin);
    const Span left{std::max(scaled(kFlankLeft), trackerRight() + gap), middle - kRoleLeft};
    std::vector<Side> sides{{{middle + kRoleRight, width - scaled(kRightMargin)},
                             y,
                             std::min(height / 2, height - scaled(kRightFlankBottomMargin))},
                            {left, std::max(y, scaled(kFlankTop)), leftBottom}};
    if (const Rect pops = popColumn(); !pops.isEmpty() && pops.y < leftBottom) {
        sides.back().bottom = pops.y - lineGap;
        sides.push_back({{std::max(left.left, pops.right() + gap), left.right}, pops.y, leftBottom});
    }
    while (next < all.size()) {
        bool placed = false;
        for (Side& side : sides) {
            if (side.full || next == all.size()) {
                continue;
            }
            const std::size_t lineStart = next;
            const double lineHeight = fill(side.span, side.y);
            if (next == lineStart || side.y + lineHeight > side.bottom) {
                next = lineStart;
                side.full = true;
                continue;
            }
            side.y += lineHeight + lineGap;
            placed = true;
        }
        if (!placed) {
            if (!evenIfCrowded) {
                return false;
            }
            // Out of room even at the smallest size: the rest go on down the left side, one a line if need
            // be.
            Side& last = sides.back();
            const std::size_t lineStart = next;
            last.y += fill(last.span, last.y) + lineGap;
            if (next == lineStart) {
                const Item& lone = all[next];
                all[next].at = {last.span.right - lone.footprint.width * scale, last.y};
                last.y += lone.footprint.height * scale + lineGap;
                ++next;
            }
        }
    }
    return true;
}

void ActivityPanelView::arrange() {
    std::vector<Item> all = items();
    double scale = 1;
    while (!placeAll(all, scale, false) && scale > kSmallestScale + kScaleStep / 2) {
        scale -= kScaleStep;
    }
    if (scale <= kSmallestScale + kScaleStep / 2) {
        scale = kSmallestScale;
        placeAll(all, scale, true);
    }
    scale_ = scale;
    GActivityPanelView& secondRow = GActivityPanelView::getInstance();
    for (DisplayObjectContainer* row :
         {static_cast<DisplayObjectContainer*>(this), static_cast<DisplayObjectContainer*>(&secondRow)}) {
        row->setScale(scale);
    }
    laidOutPops_ = popColumn();
    laidOutTrackerRight_ = trackerRight();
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
                         popColumn() != laidOutPops_ || trackerRight() != laidOutTrackerRight_;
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
