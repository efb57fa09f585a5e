#include "ui/messages/Message.hpp"

#include "base/Instances.hpp"
#include "core/GameDispatcher.hpp"
#include "core/SettingInfo.hpp"
#include "display/Shape.hpp"
#include "display/SimpleButton.hpp"
#include "display/Stage.hpp"
#include "display/Tween.hpp"
#include "display/text/TextField.hpp"
#include "platform/Loop.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/controls/Button.hpp"
#include "ui/events.hpp"
#include "ui/messages/MessageItem.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <ranges>

namespace korivan {
namespace {

constexpr int kMostLines = 3;
constexpr double kLineGap = 3;
constexpr double kRise = 20;
constexpr double kRiseSeconds = 0.3;
constexpr double kFadeSeconds = 1;
constexpr double kToastFromMiddle = -30;
constexpr double kReplacedToastFromMiddle = 100;
constexpr double kLegendY = 140;
/// Between the icons across the top and the legend lines below them.
constexpr double kLegendGap = 4;
/// How much larger than it stands the picture of a present grows as it pulses.
constexpr double kPresentsSwell = 4;
/// How far down the screen, as a share of its height, the legend lines may stand below what they spare.
constexpr double kLowestLegendShare = 0.7;
/// Between a toast and the button whose tap raised it.
constexpr double kToastClearance = 6;
/// How far apart the heights lie that a toast tries, on its way off what it would cover.
constexpr double kToastSearchStep = 2;

constexpr double kStripWidth = 500;
constexpr double kStripHeight = 30;
constexpr double kStripRise = 150;
constexpr Rect kStripWindow{0, 0, kStripWidth, kStripHeight};
/// Between a strip and the chat that it passes above.
constexpr double kStripGap = 4;
constexpr double kBlessRise = 175;
constexpr Rect kBlessWindow{0, -60, kStripWidth, 80};
constexpr double kBlessPitch = 25;
constexpr double kBlessLineHeight = 20;
constexpr double kFixedY = 160;
constexpr double kRevealWidth = 450;
constexpr double kRevealHeight = 60;
constexpr double kRevealFromY = 140;
constexpr double kRevealToY = 80;
/// A line under a window or a menu: a menu's ground is see-through, and they would read through it.
constexpr double kUnderAWindow = 0.2;

/// Everything here is made on first use and then kept.
struct MessageBoard : Object, Single<MessageBoard> {
    Ref<Sprite> toasts;
    Ref<Sprite> legend;
    Ref<Sprite> strip;
    std::vector<Ref<Shape>> stripBackdrops;
    Ref<Sprite> blessings;
    std::vector<Ref<Shape>> blessBackdrops;
    Ref<Sprite> fixedLine;
    DelayId fixedLineRemoval = 0;
    Ref<CustomTextfield> revealed;
    std::vector<Weak<DisplayObject>> wordPictures;
    std::vector<Weak<DisplayObject>> readPanels;
};

MessageBoard& board() {
    return MessageBoard::getInstance();
}

double centredX(double width) {
    return std::floor((StageProxy::stageWidth() - width) / 2);
}

double middleY() {
    return std::floor(StageProxy::stageHeight() / 2);
}

/// A strip passes `rise` over the foot of the screen, and above the chat where the chat reaches higher, and
/// above the tray's requests and notices over the chat where it would pass behind them: `window` is what
/// shows of it, from its place.
Point stripPlace(double rise, const Rect& window) {
    double y = StageProxy::stageHeight() - rise;
    const double x = centredX(kStripWidth);
    const Ref<Sprite> layer = LayerManager::dialogLayer();
    const auto local = [&layer](Point global) { return layer ? layer->globalToLocal(global) : global; };
    if (const IStripFloor* floor = Instances::service<IStripFloor>()) {
        y = std::min(y, std::floor(local({0, floor->stripFloor()}).y - window.bottom() - kStripGap));
    }
    if (const IStripNeighbours* neighbours = Instances::service<IStripNeighbours>()) {
        std::vector<Rect> areas;
        for (const Rect& area : neighbours->stripKeepsAbove()) {
            if (!area.isEmpty()) {
                const Point from = local(area.topLeft());
                const Point to = local({area.right(), area.bottom()});
                areas.push_back({from.x, from.y, to.x - from.x, to.y - from.y});
            }
        }
        // Each step takes it above one that it meets, and it meets each at most once on its way up.
        for (std::size_t step = 0; step <= areas.size(); ++step) {
            const Rect shown = window.translated(x, y);
            const auto met =
                std::ranges::find_if(areas, [&](const Rect& area) { return area.intersects(shown); });
            if (met == areas.end()) {
                break;
            }
            y = std::floor(met->y - window.bottom() - kStripGap);
        }
    }
    return {x, std::max(y, -window.y)};
}

Ref<Sprite> makeHolder(Point place) {
    auto holder = make<Sprite>();
    holder->setTouchable(false);
    holder->move(place);
    return holder;
}

/// Lets only `window`, in coordinates that start at `place`, of the object show.
void showThrough(const Ref<DisplayObject>& object, Point place, const Rect& window) {
    const auto mask = make<Shape>();
    mask->graphics().fillRect(window);
    mask->move(place);
    object->setMask(mask);
}

/// Whether a window or a menu that the player has open draws over `area`, on the stage.
bool isUnderAWindow(const Rect& area) {
    const Ref<Sprite> windows = LayerManager::windowLayer();
    if (!windows || !windows->visible()) {
        return false;
    }
    return std::ranges::any_of(windows->children(), [&area](const Ref<DisplayObject>& window) {
        return window->visible() && window->alpha() > 0 && window->stageBounds().intersects(area);
    });
}

/// The lines of the dialog layer (the strips, the legend, the fixed line) lie under the windows and menus,
/// and fade with their backdrops where one stands over what they show, as the world's bubbles do, so that
/// their words do not read through a menu's see-through ground; they come back whole once it has gone.
void fadeUnderWindows(Sprite& holder, const std::vector<Ref<Shape>>* backdrops) {
    Rect shown = holder.numChildren() > 0 ? holder.stageBounds() : Rect{};
    if (const Ref<DisplayObject> mask = holder.mask(); mask && !shown.isEmpty()) {
        shown = shown.intersection(mask->stageBounds());
    }
    const double alpha = !shown.isEmpty() && isUnderAWindow(shown) ? kUnderAWindow : 1;
    holder.setAlpha(alpha);
    if (backdrops != nullptr) {
        for (const Ref<Shape>& backdrop : *backdrops) {
            backdrop->setAlpha(alpha);
        }
    }
}

/// Keeps `holder`, of the dialog layer, faded wherever a window draws over it.
void fadeEachFrame(const Ref<Sprite>& holder, std::vector<Ref<Shape>> MessageBoard::* backdrops = nullptr) {
    Sprite* const held = holder.get();
    holder->addEventListener(DisplayObject::ENTER_FRAME, held, [held, backdrops] {
        fadeUnderWindows(*held, backdrops != nullptr ? &(board().*backdrops) : nullptr);
    });
}

Ref<Sprite> makeStrip(double rise, const Rect& window, std::vector<Ref<Shape>> MessageBoard::* backdrops) {
    Ref<Sprite> strip = makeHolder(stripPlace(rise, window));
    showThrough(strip, strip->position(), window);
    LayerManager::dialogLayer()->addChild(strip);
    fadeEachFrame(strip, backdrops);
    return strip;
}

Ref<Shape> makeBackdrop(Point place) {
    auto backdrop = make<Shape>();
    backdrop->move(place);
    LayerManager::dialogLayer()->addChildAt(backdrop, 0);
    return backdrop;
}

void shadeLine(Shape& backdrop, double y, double height) {
    backdrop.graphics().fillRect({0, y, kStripWidth, height}, 0x333333, 0.5);
}

/// Moves `texts` from the right edge of its strip until it has left on the other side.
void scrollAcross(const Ref<DisplayObject>& texts, const Ref<Shape>& backdrop, double seconds) {
    const auto finish = Callback<>::untied([texts = Weak(texts.get()), backdrop] {
        texts->removeFromParent();
        backdrop->removeFromParent();
        std::erase(board().stripBackdrops, backdrop);
        std::erase(board().blessBackdrops, backdrop);
    });
    texts->setX(kStripWidth);
    Tween::to(texts, seconds, {.x = -texts->width(), .ease = Ease::linear, .onComplete = finish});
}

void fadeOutLater(const Ref<MessageItem>& line) {
    MessageItem* const item = line.get();
    Loop::getInstance().delay(line->seconds() * 1000,
                              {line, [item] {
                                   if (!item->isRemove) {
                                       Tween::to(item, kFadeSeconds,
                                                 {.alpha = 0, .onComplete = {item, &MessageItem::remove}});
                                   }
                               }});
}

/// Adds a line at the foot of a column that stacks upwards from `foot`.
void pushLine(const Ref<Sprite>& column, const Ref<MessageItem>& line, double restingY, double foot = 0) {
    column->addChild(line);
    if (column->numChildren() > kMostLines) {
        column->getChildAt(0).as<MessageItem>()->remove();
    }
    const std::vector<Ref<DisplayObject>> lines = column->children();
    for (const Ref<DisplayObject>& shown : std::views::reverse(lines)) {
        foot -= shown.as<MessageItem>()->getHeight() + kLineGap;
        shown->setY(foot);
    }
    if (lines.size() == 1) {
        column->setY(restingY + kRise);
        Tween::to(column, kRiseSeconds, {.y = restingY});
    }
    fadeOutLater(line);
}

struct LegendFoot {
    double y = 0;
    /// Lowered under those whom the lines spare.
    bool underTheSpared = false;
};

/// Where the legend's lines stack up from, the newest lowest, once `newest` has joined them: at their own
/// height, or lower where the icons across the top reach further down, so that the oldest line begins just
/// under them, and lower again under those in the scene whom they spare.
LegendFoot legendFoot(const Sprite& column, const MessageItem& newest) {
    double stack = newest.getHeight() + kLineGap;
    double left = newest.x();
    double right = newest.x() + newest.width();
    const std::vector<Ref<DisplayObject>> lines = column.children();
    const std::size_t kept = std::min<std::size_t>(lines.size(), kMostLines - 1);
    for (std::size_t index = lines.size() - kept; index < lines.size(); ++index) {
        stack += lines[index].as<MessageItem>()->getHeight() + kLineGap;
        left = std::min(left, lines[index]->x());
        right = std::max(right, lines[index]->x() + lines[index]->width());
    }
    const Ref<Sprite> layer = LayerManager::dialogLayer();
    const auto toLayer = [&layer](double stageY) {
        return layer ? layer->globalToLocal({0, stageY}).y : stageY;
    };
    double foot = kLegendY;
    if (const ILegendCeiling* const top = Instances::service<ILegendCeiling>()) {
        foot = std::max(foot, std::ceil(toLayer(top->legendCeiling()) + kLegendGap + stack));
    }
    const ILegendSpares* const spares = Instances::service<ILegendSpares>();
    if (spares == nullptr) {
        return {.y = foot};
    }
    // Lower, under each of those spared that the lines would meet, the highest first, as far as the lines
    // stay in the upper part of the screen; else where they were.
    std::vector<Rect> spared = spares->legendSpares();
    std::ranges::sort(spared, {}, &Rect::y);
    double lowered = foot;
    for (const Rect& each : spared) {
        const double top = toLayer(each.y);
        const double bottom = toLayer(each.bottom());
        const bool across = layer ? layer->globalToLocal({each.x, 0}).x < right &&
                                        layer->globalToLocal({each.right(), 0}).x > left
                                  : each.x < right && each.right() > left;
        if (across && top < lowered && bottom > lowered - stack) {
            lowered = std::ceil(bottom + kLegendGap + stack);
        }
    }
    if (lowered > foot && lowered <= toLayer(StageProxy::stageHeight() * kLowestLegendShare)) {
        return {.y = lowered, .underTheSpared = true};
    }
    return {.y = foot};
}

void setToastX(double x) {
    for (const Ref<DisplayObject>& line : board().toasts->children()) {
        line->setX(x);
    }
}

/// The control that the last tap landed on, if it is a control rather than the map or a whole window.
std::optional<Rect> tappedControl() {
    Stage& stage = Stage::getInstance();
    const Ref<InteractiveObject> target = stage.targetAt(stage.pointer());
    if (!target || target.get() == &stage) {
        return std::nullopt;
    }
    const Rect bounds = target->stageBounds();
    const bool isControl =
        bounds.width <= StageProxy::stageWidth() / 3 && bounds.height <= StageProxy::stageHeight() / 4;
    return isControl ? std::optional(bounds) : std::nullopt;
}

/// Where the letters of `object` and what it holds stand on the stage, for each text that shows, and its
/// buttons.
void collectTexts(DisplayObject& object, std::vector<Rect>& found) {
    if (!object.visible() || object.alpha() <= 0) {
        return;
    }
    if (dynamic_cast<const Button*>(&object) != nullptr ||
        dynamic_cast<const SimpleButton*>(&object) != nullptr) {
        found.push_back(object.stageBounds());
        return;
    }
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        Rect ink;
        for (int index = 0; index < field->length(); ++index) {
            if (const std::optional<Rect> box = field->getCharBoundaries(index)) {
                ink = ink.united(*box);
            }
        }
        if (!ink.isEmpty()) {
            const Point from = field->localToGlobal(ink.topLeft());
            const Point to = field->localToGlobal({ink.right(), ink.bottom()});
            const Rect letters =
                Rect{from.x, from.y, to.x - from.x, to.y - from.y}.intersection(field->stageBounds());
            if (!letters.isEmpty()) {
                found.push_back(letters);
            }
        }
        return;
    }
    if (DisplayObjectContainer* container = object.asContainer()) {
        for (const Ref<DisplayObject>& child : container->children()) {
            collectTexts(*child, found);
        }
    }
}

/// The words and the pictures that a branch shows, on the stage: its texts' letters, and each picture whole.
void collectPictures(DisplayObject& object, std::vector<Rect>& found) {
    if (!object.visible() || object.alpha() <= 0) {
        return;
    }
    if (dynamic_cast<const TextField*>(&object) != nullptr) {
        collectTexts(object, found);
    } else if (DisplayObjectContainer* container = object.asContainer()) {
        for (const Ref<DisplayObject>& child : container->children()) {
            collectPictures(*child, found);
        }
    } else if (const Rect box = object.stageBounds(); !box.isEmpty()) {
        found.push_back(box);
    }
}

/// The texts and buttons of the windows that are open, which the player may be reading or about to tap.
std::vector<Rect> windowTexts() {
    std::vector<Rect> found;
    const Ref<Sprite> windows = LayerManager::windowLayer();
    if (windows && windows->isOnStage()) {
        collectTexts(*windows, found);
        std::erase_if(board().wordPictures,
                      [](const Weak<DisplayObject>& picture) { return !picture.lock(); });
        for (const Weak<DisplayObject>& link : board().wordPictures) {
            const Ref<DisplayObject> picture = link.lock();
            if (picture && picture->isShown() && windows->contains(picture)) {
                found.push_back(picture->stageBounds());
            }
        }
    }
    std::erase_if(board().readPanels, [](const Weak<DisplayObject>& panel) { return !panel.lock(); });
    for (const Weak<DisplayObject>& link : board().readPanels) {
        if (const Ref<DisplayObject> panel = link.lock(); panel && panel->isShown()) {
            collectTexts(*panel, found);
        }
    }
    return found;
}

/// Whether `object` is one of the HUD's buttons, a control that the player taps rather than a panel.
bool isHudButton(const DisplayObject& object) {
    if (dynamic_cast<const Button*>(&object) != nullptr ||
        dynamic_cast<const SimpleButton*>(&object) != nullptr) {
        return true;
    }
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    return sprite != nullptr && sprite->buttonMode();
}

void collectHudButtons(DisplayObject& object, std::vector<Rect>& found) {
    if (!object.visible() || object.alpha() <= 0) {
        return;
    }
    if (isHudButton(object)) {
        const Rect bounds = object.stageBounds();
        if (!bounds.isEmpty() && bounds.width <= StageProxy::stageWidth() / 3 &&
            bounds.height <= StageProxy::stageHeight() / 4) {
            found.push_back(bounds);
        }
        return;
    }
    if (DisplayObjectContainer* container = object.asContainer()) {
        for (const Ref<DisplayObject>& child : container->children()) {
            collectHudButtons(*child, found);
        }
    }
}

/// The buttons of the HUD and the icons beside it, as a dungeon's way out and the skill buttons, but for
/// those that an open window covers.
std::vector<Rect> hudButtons() {
    std::vector<Rect> found;
    for (const Ref<Sprite>& layer : {LayerManager::uiLayer(), LayerManager::giftLayer()}) {
        if (layer && layer->isOnStage()) {
            collectHudButtons(*layer, found);
        }
    }
    const Ref<Sprite> windows = LayerManager::windowLayer();
    if (!windows || !windows->isOnStage()) {
        return found;
    }
    for (const Ref<DisplayObject>& window : windows->children()) {
        const Rect covered = window->visible() && window->alpha() > 0 ? window->stageBounds() : Rect{};
        if (covered.width > StageProxy::stageWidth() / 3 || covered.height > StageProxy::stageHeight() / 4) {
            std::erase_if(found, [&covered](const Rect& button) { return covered.intersects(button); });
        }
    }
    return found;
}

/// A toast stands neither on the button that raised it nor on the words and buttons of an open window, as a
/// figure beside the button that the refusal is about: from its place it goes up or down to the nearest
/// height where it covers neither, and where there is none it stays. On its way it keeps off the HUD's
/// buttons as well, as 退出副本 and the skill buttons, which it would hide where it stopped. Toasts that
/// stack up, taller than the room between those, also step aside across the screen, as little as clears
/// them, where no height at their own place does.
void keepClearOfTheTap(const Ref<Sprite>& column) {
    Sprite& toasts = *column;
    toasts.setX(0);
    const Rect lines = toasts.localBounds();
    if (lines.width <= 0) {
        return;
    }
    const std::optional<Rect> control = tappedControl();
    const std::vector<Rect> texts = windowTexts();
    const std::vector<Rect> buttons = hudButtons();
    const double stageWidth = StageProxy::stageWidth();
    const double stageHeight = StageProxy::stageHeight();
    const double resting = middleY();
    const auto isClear = [&](double x, double y) {
        const Rect shown = lines.translated(x, y);
        if (control && shown.intersects(control->inflated(0, kToastClearance))) {
            return false;
        }
        const auto meets = [&shown](const Rect& area) { return area.intersects(shown); };
        const bool atItsPlace = x == 0 && y == resting;
        return std::ranges::none_of(texts, meets) && (atItsPlace || std::ranges::none_of(buttons, meets));
    };
    const auto isOnStage = [&](double x, double y) {
        return y + lines.top() >= 0 && y + lines.bottom() <= stageHeight && x + lines.left() >= 0 &&
               x + lines.right() <= stageWidth;
    };
    // The nearest height clear at `x`, if there is one.
    const auto clearHeight = [&](double x) -> std::optional<double> {
        if (isClear(x, resting)) {
            return resting;
        }
        for (double step = kToastSearchStep; step < stageHeight; step += kToastSearchStep) {
            if (isOnStage(x, resting - step) && isClear(x, resting - step)) {
                return resting - step;
            }
            if (isOnStage(x, resting + step) && isClear(x, resting + step)) {
                return resting + step;
            }
        }
        return std::nullopt;
    };
    double across = 0;
    std::optional<double> place = clearHeight(0);
    if (!place && toasts.numChildren() > 1) {
        for (double step = kToastSearchStep; !place && step < stageWidth; step += kToastSearchStep) {
            for (const double x : {-step, step}) {
                if (!place && x + lines.left() >= 0 && x + lines.right() <= stageWidth) {
                    place = clearHeight(x);
                    across = place ? x : 0;
                }
            }
        }
    }
    const double height = place.value_or(resting);
    toasts.setX(across);
    if (toasts.numChildren() > 1) {
        // Back from where an earlier toast had to stand, but a rise under way goes on.
        const bool wasMoved = toasts.y() < resting || toasts.y() > resting + kRise;
        if (height != resting || wasMoved) {
            Tween::killTweensOf(column);
            toasts.setY(height);
        }
    } else if (height != resting) {
        Tween::killTweensOf(column);
        toasts.setY(height + kRise);
        Tween::to(column, kRiseSeconds, {.y = height});
    }
}

/// How far across the legend's lines step from the middle so that `keptOff`, as the tray's notices and
/// requests down the screen's sides or the presents with their captions, leave their words in sight; 0 where
/// they are clear or where no step clears them.
double asideFrom(Sprite& column, double restingY, const std::vector<Rect>& keptOff) {
    if (keptOff.empty()) {
        return 0;
    }
    std::vector<Rect> words;
    collectTexts(column, words);
    if (words.empty()) {
        return 0;
    }
    // Where the words stand once the rise is done, at the column's foot.
    Rect ink = words.front();
    for (const Rect& each : words) {
        ink = ink.united(each);
    }
    const Ref<Sprite> layer = LayerManager::dialogLayer();
    double top = std::numeric_limits<double>::infinity();
    double bottom = -top;
    for (const Ref<DisplayObject>& line : column.children()) {
        top = std::min(top, line->stageBounds().y);
        bottom = std::max(bottom, line->stageBounds().bottom());
    }
    const Point foot = layer ? layer->localToGlobal({0, restingY}) : Point{0, restingY};
    const Point now = column.localToGlobal({0, 0});
    const double settle = foot.y - now.y;
    ink = ink.translated(0, settle);
    top += settle;
    bottom += settle;
    double rightwards = 0;
    double leftwards = 0;
    const double middle = StageProxy::stageWidth() / 2;
    for (const Rect& area : keptOff) {
        if (area.isEmpty() || area.y >= bottom || area.bottom() <= top || area.x >= ink.right() ||
            area.right() <= ink.x) {
            continue;
        }
        if (area.center().x < middle) {
            rightwards = std::max(rightwards, area.right() + kLegendGap - ink.x);
        } else {
            leftwards = std::max(leftwards, ink.right() - area.x + kLegendGap);
        }
    }
    double across = 0;
    if (rightwards > 0 && leftwards == 0 && ink.right() + rightwards <= StageProxy::stageWidth()) {
        across = std::ceil(rightwards);
    } else if (leftwards > 0 && rightwards == 0 && ink.x - leftwards >= 0) {
        across = -std::ceil(leftwards);
    }
    return layer ? layer->globalToLocal({across, 0}).x - layer->globalToLocal({0, 0}).x : across;
}

void fadeRevealed(double secondsHeld, double secondsOut) {
    const Ref<CustomTextfield>& text = board().revealed;
    Tween::to(text, secondsOut,
              {.alpha = 0, .delay = secondsHeld, .onComplete = {text, &DisplayObject::removeFromParent}});
}

} // namespace

void Message::show(std::string_view text, std::uint32_t color, double seconds, bool designSpace) {
    Ref<Sprite>& toasts = board().toasts;
    if (!toasts) {
        toasts = makeHolder({0, middleY()});
    }
    LayerManager::ensureTopLayer()->addChild(toasts);
    const double foot = designSpace ? std::floor((AssetManagement::pH - StageProxy::stageHeight()) / 2) : 0;
    pushLine(toasts, make<MessageItem>(text, color, seconds, MessageItem::Kind::Toast), middleY(), foot);
    setToastX((designSpace ? AssetManagement::pw / 2.0 : centredX(0)) + kToastFromMiddle);
    keepClearOfTheTap(toasts);
}

void Message::readsAsWords(const Ref<DisplayObject>& picture) {
    board().wordPictures.emplace_back(picture);
}

void Message::isRead(const Ref<DisplayObject>& panel) {
    board().readPanels.emplace_back(panel);
}

void Message::play(std::string_view text, std::uint32_t color, double seconds) {
    if (playerSettings().value_or(SettingInfo{}).disableLegend) {
        return;
    }
    Ref<Sprite>& legend = board().legend;
    if (!legend) {
        // Under the HUD, as the scrolling strip is: the chosen player's frame and the activity icons at the
        // top stay in front of the lines, to be read and tapped while they show.
        legend = makeHolder({0, kLegendY});
        fadeEachFrame(legend);
        LayerManager::dialogLayer()->addChild(legend);
    }
    const auto line = make<MessageItem>(text, color, seconds);
    line->setX(centredX(line->width()));
    const LegendFoot foot = legendFoot(*legend, *line);
    pushLine(legend, line, foot.y);
    if (legend->numChildren() > 1) {
        Tween::killTweensOf(legend);
        legend->setY(foot.y);
    }
    legend->setX(0);
    // The presents down the right, with their captions, as 礼包's 可领取 beside the line's end on a small
    // screen; and where the lines stand lowered under those whom they spare, the tray's notices and requests
    // down the sides.
    std::vector<Rect> keptOff;
    if (const Ref<Sprite> presents = LayerManager::giftLayer()) {
        collectPictures(*presents, keptOff);
        // 礼包 pulses, a little larger than it stands as the line comes, and reached the line's end.
        for (Rect& each : keptOff) {
            each = each.inflated(kPresentsSwell, kPresentsSwell);
        }
    }
    if (const IStripNeighbours* const neighbours = Instances::service<IStripNeighbours>();
        neighbours != nullptr && foot.underTheSpared) {
        std::ranges::copy(neighbours->stripKeepsAbove(), std::back_inserter(keptOff));
    }
    legend->setX(asideFrom(*legend, foot.y, keptOff));
}

void Message::display(std::string_view text, std::uint32_t color, double seconds) {
    Ref<Sprite>& strip = board().strip;
    if (!strip) {
        strip = makeStrip(kStripRise, kStripWindow, &MessageBoard::stripBackdrops);
    }
    const Ref<Shape> backdrop = makeBackdrop(strip->position());
    shadeLine(*backdrop, 0, kStripHeight);
    board().stripBackdrops.push_back(backdrop);
    scrollAcross(addHtmlLabel(*strip, text, {.size = 22, .color = color}), backdrop, seconds);
}

Rect Message::stripArea() {
    const Point place = stripPlace(kStripRise, kStripWindow);
    const Ref<Sprite> layer = LayerManager::msgLayer();
    const Point from = layer ? layer->localToGlobal(place) : place;
    const Point to = layer ? layer->localToGlobal(place + Point(kStripWidth, kStripHeight))
                           : place + Point(kStripWidth, kStripHeight);
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

void Message::displayBless(const std::vector<std::string>& texts, std::uint32_t color, double seconds) {
    Ref<Sprite>& blessings = board().blessings;
    if (!blessings) {
        blessings = makeStrip(kBlessRise, kBlessWindow, &MessageBoard::blessBackdrops);
    }
    const Ref<Shape> backdrop = makeBackdrop(blessings->position());
    board().blessBackdrops.push_back(backdrop);
    const auto group = blessings->add<Sprite>();
    double y = 0;
    for (const std::string& text : texts) {
        shadeLine(*backdrop, y, kBlessLineHeight);
        addHtmlLabel(*group, text, {.y = y - 1, .size = 15, .color = color});
        y -= kBlessPitch;
    }
    scrollAcross(group, backdrop, seconds);
}

void Message::addfix(std::string_view text, std::uint32_t color, double seconds) {
    Ref<Sprite>& line = board().fixedLine;
    if (!line) {
        line = makeHolder({centredX(kStripWidth), kFixedY});
        fadeEachFrame(line);
    }
    line->removeChildren();
    if (!line->parent()) {
        LayerManager::dialogLayer()->addChild(line);
    }
    addHtmlLabel(
        *line, text,
        {.width = kStripWidth, .size = 18, .color = color, .align = TextAlign::Center, .bold = true});
    Loop& loop = Loop::getInstance();
    loop.cancel(board().fixedLineRemoval);
    board().fixedLineRemoval = loop.delay(seconds * 1000, Callback<>::untied([] { fix(); }));
}

void Message::fix() {
    if (const Ref<Sprite>& line = board().fixedLine) {
        line->removeChildren();
        line->removeFromParent();
    }
}

void Message::reveal(std::string_view text, double secondsIn, double secondsHeld, double secondsOut) {
    Ref<CustomTextfield>& field = board().revealed;
    if (!field) {
        field = addHtmlLabel(*LayerManager::msgLayer(), "",
                             {.width = kRevealWidth,
                              .size = 15,
                              .color = kRed,
                              .align = TextAlign::Center,
                              .bold = true,
                              .wrap = true,
                              .leading = 5});
    }
    Tween::killTweensOf(field);
    field->setHtmlText(text);
    field->move(centredX(kRevealWidth), kRevealFromY);
    showThrough(field, {field->x(), kRevealToY}, {0, 0, kRevealWidth, kRevealHeight});
    LayerManager::msgLayer()->addChild(field);
    const auto fade = Callback<>::untied([=] { fadeRevealed(secondsHeld, secondsOut); });
    Tween::to(field, secondsIn, {.y = kRevealToY, .alpha = 1, .onComplete = fade});
}

void Message::systemShow(std::string_view text) {
    GameDispatcher::getInstance().dispatchEvent(EventName::MESSAGE, {.content = std::string(text)});
}

void Message::placeStrips() {
    const MessageBoard& shown = board();
    if (shown.strip) {
        const Point place = stripPlace(kStripRise, kStripWindow);
        shown.strip->move(place);
        shown.strip->mask()->move(place);
        for (const Ref<Shape>& backdrop : shown.stripBackdrops) {
            backdrop->move(place);
        }
    }
    if (shown.blessings) {
        const Point place = stripPlace(kBlessRise, kBlessWindow);
        shown.blessings->move(place);
        shown.blessings->mask()->move(place);
    }
}

void Message::setXY() {
    const MessageBoard& shown = board();
    if (shown.legend) {
        for (const Ref<DisplayObject>& line : shown.legend->children()) {
            line->setX(centredX(line->width()));
        }
    }
    if (shown.toasts) {
        Tween::killTweensOf(shown.toasts);
        shown.toasts->move({0, middleY()});
        setToastX(centredX(0) + kReplacedToastFromMiddle);
    }
    placeStrips();
    if (shown.fixedLine) {
        shown.fixedLine->setX(centredX(kStripWidth));
    }
}

} // namespace korivan
