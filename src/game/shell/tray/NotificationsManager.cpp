#include "game/shell/tray/NotificationsManager.hpp"

#include "core/GameDispatcher.hpp"
#include "game/chat/events.hpp"
#include "game/shell/events.hpp"
#include "game/shell/tray/IconNotificationBase.hpp"
#include "game/shell/tray/PopNotification.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>
#include <string>

namespace korivan {
namespace {

using Kind = NotificationKind;

/// The row starts this far from the lower left corner, from the first request on, whatever the screen did
/// before: just above the chat, below where the role and those it stands beside at the middle of the screen
/// are seen, right of the column of text pops, clear of the HUD's buttons and of the quest tracker.
constexpr Point kAnchor{262, 100};
/// How far one line of the row reaches from the anchor: three icons. A longer line would run under the panels
/// that stand at the right half of the screen, as the league's battle panel, and onto the icons that stand
/// aside for the row; the icons that come after go on a new line above, so that every one stays in reach.
constexpr double kLineLength = 150;
/// The gap between the row of requests and an icon that stands aside for it.
constexpr double kBesideRow = 8;
constexpr Point kFlightStart{0, 280};
/// What a request that comes while the row stands aside in a war adds to its own words.
constexpr char kRequestWaits[] = "（离开此地后可点请求图标回应）";
constexpr double kFlightSeconds = 2;

/// What becomes of an icon that lands while one of its kind is in the row.
enum class Rule : std::uint8_t { OwnPlace, MergeById, KeepOne };

Rule ruleOf(Kind kind) {
    switch (kind) {
    case Kind::Transaction:
    case Kind::Friend:
    case Kind::TeamDungeonCall:
    case Kind::GuildInvite:
    case Kind::Prentice:
    case Kind::Congratulation:
    case Kind::Team:
    case Kind::DoubleCultivation:
    case Kind::GuildBlessing:
    case Kind::Marry: return Rule::MergeById;
    case Kind::Skill:
    case Kind::GuildChat:
    case Kind::EquipUpgrade:
    case Kind::GuildCall: return Rule::KeepOne;
    default: return Rule::OwnPlace;
    }
}

bool isPop(const INotification& notification) {
    return notification.kind() == Kind::TextPop || notification.kind() == Kind::EquipOffer;
}

bool isSkillWindowOpen() {
    return std::ranges::any_of(LayerManager::windowLayer()->children(), [](const Ref<DisplayObject>& window) {
        return static_cast<bool>(window.as<ISilencesSkillNotify>());
    });
}

void countRequest(INotification& held, int id) {
    std::vector<int>& ids = held.idList();
    if (id <= 0 || std::ranges::find(ids, id) != ids.end()) {
        return;
    }
    ids.push_back(id);
    if (auto* const icon = dynamic_cast<IconNotificationBase*>(&held)) {
        icon->updeteTxt();
    }
}

/// The point that lies `share` of the way along the line through `corners`, by its length.
Point alongTheWay(const std::vector<Point>& corners, double share) {
    double total = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        total += std::hypot(corners[i].x - corners[i - 1].x, corners[i].y - corners[i - 1].y);
    }
    double left = total * std::clamp(share, 0.0, 1.0);
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Point from = corners[i - 1];
        const Point to = corners[i];
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        if (length > 0 && left <= length) {
            return {from.x + (to.x - from.x) * left / length, from.y + (to.y - from.y) * left / length};
        }
        left -= length;
    }
    return corners.back();
}

} // namespace

void NotificationsManager::init() {
    container_ = LayerManager::msgLayer()->add<Sprite>();
    container_->setName("notificationRow");
    Instances::provide<IStripNeighbours>(this);
    onResizeHandler();
    GameDispatcher::getInstance().addEventListener(EventName::SCREENSIZE_CHANGE, this,
                                                   &NotificationsManager::onResizeHandler);
}

void NotificationsManager::onResizeHandler() {
    // A new size sets the chat down at its place with the bar folded.
    const bool risen = chatRise_ != 0;
    chatRise_ = 0;
    placeRow();
    if (risen) {
        GameDispatcher::getInstance().dispatchEvent(EventName::CHAT_RISE_CHANGE);
    }
    showHeld();
}

void NotificationsManager::riseWithChat(double rise) {
    if (rise == chatRise_) {
        return;
    }
    chatRise_ = rise;
    placeRow();
    GameDispatcher::getInstance().dispatchEvent(EventName::CHAT_RISE_CHANGE);
}

void NotificationsManager::placeRow() {
    container_->move(AssetManagement::getWidth(kAnchor.x),
                     StageProxy::height() - AssetManagement::getHeight(kAnchor.y) - chatRise_);
    rowChanged();
}

void NotificationsManager::rowChanged() {
    GameDispatcher::getInstance().dispatchEvent(EventName::REQUEST_ROW_CHANGE);
    Message::placeStrips();
}

void NotificationsManager::addSkillNotify(const Notification& icon) {
    if (!singleInstance_ && !isSkillWindowOpen()) {
        singleInstance_ = icon;
        addNotificationWithEffect(icon);
    }
}

void NotificationsManager::addNotificationWithEffect(const Notification& icon) {
    // A feature may hand the same icon over again.
    release(icon);
    icon->setIsReady(false);
    icon->move(kFlightStart);
    // Icons on their way together land one after another, so each flies to a place of its own: were two to
    // aim at the same slot, one would come down over the other, and a tap meant for it would go beneath.
    const auto [slot, ownPlace] = flightTarget(icon);
    const Point target = container_->position() + Point(std::trunc(slot.x), std::trunc(slot.y));
    // It flies beneath the text pops that rest on the way, whose titles and links stay whole to be read and
    // tapped, and beneath whatever stands over them.
    const Ref<Sprite> layer = LayerManager::msgLayer();
    std::optional<int> underPops;
    for (int index = 0; index < layer->numChildren(); ++index) {
        if (const auto held = layer->getChildAt(index).as<INotification>(); held && isPop(*held)) {
            underPops = index;
            break;
        }
    }
    if (underPops && !isPop(*icon)) {
        layer->addChildAt(icon, *underPops);
    } else {
        layer->addChild(icon);
    }
    const Callback<> onLanded{this, [this, flying = Weak(icon.get())] { land(flying.lock()); }};
    std::optional<Rect> kept;
    if (ownPlace) {
        kept = Rect(slot.x, slot.y, icon->width(), icon->height());
    }
    const std::vector<Point> way = wayIn(target, icon->height());
    const Callback<double> fly{this, [flying = Weak(icon.get()), way](double share) {
                                   if (const Ref<INotification> moving = flying.lock()) {
                                       moving->move(alongTheWay(way, share));
                                   }
                               }};
    flights_.push_back({icon, Tween::value(0, 1, kFlightSeconds, fly, {.onComplete = onLanded}), kept});
}

std::vector<Point> NotificationsManager::wayIn(Point target, double high) const {
    // It keeps above the icons that wait in the row and the places kept for those on their way, and comes
    // straight down into its own: on a straight line from the left it would come down over those left of it,
    // and a tap meant for one of them would take it.
    std::optional<double> top;
    for (const Ref<DisplayObject>& held : container_->children()) {
        top = std::min(top.value_or(held->y()), held->y());
    }
    for (const Flight& flight : flights_) {
        if (flight.slot) {
            top = std::min(top.value_or(flight.slot->y), flight.slot->y);
        }
    }
    if (!top) {
        return {kFlightStart, target};
    }
    const double above = std::min({kFlightStart.y, target.y, container_->y() + *top - high - kBesideRow});
    return {kFlightStart, {kFlightStart.x, above}, {target.x, above}, target};
}

void NotificationsManager::land(const Notification& icon) {
    endFlight(icon);
    icon->move(0, 0);
    arrive(icon);
}

void NotificationsManager::endFlight(const Notification& icon) {
    if (const auto flight = std::ranges::find(flights_, icon, &Flight::icon); flight != flights_.end()) {
        flight->tween.cancel();
        flights_.erase(flight);
        icon->removeFromParent();
    }
}

void NotificationsManager::arrive(const Notification& notification) {
    if (std::ranges::find(notifyList_, notification) != notifyList_.end()) {
        return;
    }
    if (isPop(*notification)) {
        if (repeatsHeldPop(notification)) {
            return;
        }
        hold(notification);
        LayerManager::msgLayer()->addChild(notification);
        showHeld();
    } else {
        tellWhileAside(*notification);
        if (joinHeldIcon(notification)) {
            return;
        }
        hold(notification);
        if (notification->id() > 0) {
            notification->idList().push_back(notification->id());
        }
        notification->move(nextIconPlace(notification->width()));
        container_->addChild(notification);
        rowChanged();
    }
}

void NotificationsManager::tellWhileAside(const INotification& icon) const {
    if (!rowAside_ || !shown_ || ruleOf(icon.kind()) != Rule::MergeById || icon.tips().empty()) {
        return;
    }
    const Notification held = firstOf(icon.kind());
    if (held && icon.id() > 0 && std::ranges::find(held->idList(), icon.id()) != held->idList().end()) {
        return;
    }
    // The row is out of sight here, so the player hears of the request now, in a notice and in the chat,
    // and answers it outside.
    const std::string words = icon.tips() + kRequestWaits;
    Message::show(words);
    GameDispatcher::getInstance().dispatchEvent(ChatEvent::SYSTEM_TIP, words);
}

bool NotificationsManager::repeatsHeldPop(const Notification& notification) {
    const auto pop = notification.as<PopNotification>();
    const auto sameWords = [&](const Notification& held) {
        const auto other = held.as<PopNotification>();
        return other && other->txt->text() == pop->txt->text();
    };
    if (!pop || std::ranges::none_of(notifyList_, sameWords)) {
        return false;
    }
    // The same words stand in the column already. The one that made this pop hears it close, as if pressed.
    pop->dispatchEvent(PopNotification::CLOSE, pop);
    pop->dispose();
    return true;
}

bool NotificationsManager::joinHeldIcon(const Notification& icon) {
    const Rule rule = ruleOf(icon->kind());
    const Notification held = rule == Rule::OwnPlace ? nullptr : firstOf(icon->kind());
    if (!held) {
        return false;
    }
    if (rule == Rule::MergeById) {
        countRequest(*held, icon->id());
    }
    if (icon->kind() != Kind::GuildInvite) {
        icon->dispose();
    }
    return true;
}

void NotificationsManager::hold(const Notification& notification) {
    notification->setIsReady(true);
    notifyList_.push_back(notification);
    notification->addEventListener(EventName::NOTIFICATION_PROCESSED, this,
                                   &NotificationsManager::removeNotification);
}

void NotificationsManager::release(const Notification& notification) {
    notification->removeEventListener(EventName::NOTIFICATION_PROCESSED, this,
                                      &NotificationsManager::removeNotification);
    endFlight(notification);
    std::erase(notifyList_, notification);
    if (notification->kind() == Kind::Presents) {
        LayerManager::giftLayer()->removeChild(notification);
    } else if (isPop(*notification)) {
        LayerManager::msgLayer()->removeChild(notification);
    } else {
        container_->removeChild(notification);
        layOutRow();
        rowChanged();
    }
}

void NotificationsManager::removeNotification(Notification notification) {
    if (!notification) {
        return;
    }
    release(notification);
    restackPops();
    showHeld();
    if (singleInstance_ == notification) {
        singleInstance_.reset();
    }
    notification->dispose();
}

void NotificationsManager::removeSkillNotify() {
    removeNotification(firstOf(Kind::Skill));
}

void NotificationsManager::removePetNotify(int type) {
    const auto found = std::ranges::find_if(notifyList_, [type](const Notification& held) {
        const auto icon = held.as<IconNotificationBase>();
        return icon && icon->kind() == Kind::Pet && icon->currentType() == type;
    });
    if (found != notifyList_.end()) {
        removeNotification(*found);
    }
}

bool NotificationsManager::holdsPetNotify(int type) const {
    const auto isOfType = [type](const Notification& held) {
        const auto icon = held.as<IconNotificationBase>();
        return icon && icon->kind() == Kind::Pet && icon->currentType() == type;
    };
    return std::ranges::any_of(notifyList_, isOfType) ||
           std::ranges::any_of(flights_, [&](const Flight& flight) { return isOfType(flight.icon); });
}

void NotificationsManager::setVisible(bool visible) {
    shown_ = visible;
    // A feature that shows the tray in its own scene takes it back from standing aside.
    rowAside_ = rowAside_ && !visible;
    popsAside_ = popsAside_ && !visible;
    showHeld();
}

void NotificationsManager::setRowAside(bool aside) {
    rowAside_ = aside;
    showHeld();
}

void NotificationsManager::setRowAsideFor(const DisplayObject* show, bool aside) {
    std::erase(showsAside_, show);
    if (aside && show != nullptr) {
        showsAside_.push_back(show);
    }
    showHeld();
}

void NotificationsManager::setPopsAside(bool aside) {
    popsAside_ = aside;
    showHeld();
}

void NotificationsManager::showHeld() {
    const bool rowShown = shown_ && !rowAside_ && showsAside_.empty();
    const bool rowShownBefore = container_->visible();
    container_->setVisible(rowShown);
    if (rowShown != rowShownBefore) {
        rowChanged();
    }
    // The text pops share one place: the newest stands there, the others wait under it, unseen.
    const auto newest = std::ranges::find(std::views::reverse(notifyList_), Kind::TextPop,
                                          [](const Notification& held) { return held->kind(); });
    const Notification front = newest != std::views::reverse(notifyList_).end() ? *newest : nullptr;
    const bool underAPanel = popsUnderAPanel(leavingPanel_);
    for (const Notification& notification : notifyList_) {
        if (isPop(*notification)) {
            const bool waiting =
                notification->kind() == Kind::TextPop && (notification != front || underAPanel);
            notification->setVisible(shown_ && !popsAside_ && showsAside_.empty() && !waiting);
        }
    }
    // The scrolling notices keep above the pops that show, and come down where they wait under a panel.
    if (const Rect shown = shownPopColumn(); shown != shownPops_) {
        shownPops_ = shown;
        rowChanged();
    }
}

NotificationsManager::Notification NotificationsManager::firstOf(NotificationKind kind) const {
    const auto found =
        std::ranges::find(notifyList_, kind, [](const Notification& held) { return held->kind(); });
    return found != notifyList_.end() ? *found : nullptr;
}

Point NotificationsManager::nextIconPlace(double wide) const {
    if (container_->numChildren() == 0) {
        return {0, 0};
    }
    const Ref<DisplayObject> last = container_->children().back();
    return placeAfter(last->position(), last->width(), last->height(), wide);
}

std::pair<Point, bool> NotificationsManager::flightTarget(const Notification& icon) const {
    const Rule rule = ruleOf(icon->kind());
    if (rule != Rule::OwnPlace) {
        if (const Notification held = firstOf(icon->kind())) {
            return {held->position(), false};
        }
        for (const Flight& flight : flights_) {
            if (flight.slot && flight.icon->kind() == icon->kind()) {
                return {flight.slot->topLeft(), false};
            }
        }
    }
    std::optional<Rect> last;
    if (container_->numChildren() > 0) {
        const Ref<DisplayObject> held = container_->children().back();
        last = Rect(held->x(), held->y(), held->width(), held->height());
    }
    for (const Flight& flight : flights_) {
        if (flight.slot) {
            last = flight.slot;
        }
    }
    if (!last) {
        return {{0, 0}, true};
    }
    return {placeAfter(last->topLeft(), last->width, last->height, icon->width()), true};
}

Point NotificationsManager::placeAfter(Point last, double lastWide, double lastHigh, double wide) {
    const double right = last.x + lastWide;
    if (right > 0 && right + wide > AssetManagement::getWidth(kLineLength)) {
        return {0, last.y - lastHigh};
    }
    return {right, last.y};
}

void NotificationsManager::layOutRow() {
    // In the order in which they landed, left to right, and line by line upwards.
    Point place;
    Ref<DisplayObject> last;
    for (const Ref<DisplayObject>& icon : container_->children()) {
        if (last) {
            place = placeAfter(place, last->width(), last->height(), icon->width());
        }
        icon->move(place);
        last = icon;
    }
}

void NotificationsManager::restackPops() {
    int place = 0;
    for (const Notification& notification : notifyList_) {
        if (const auto pop = notification.as<PopNotification>()) {
            pop->reOrderHandler(++place);
        }
    }
    Message::placeStrips();
}

Rect NotificationsManager::popColumn() const {
    Rect column;
    for (const Notification& held : notifyList_) {
        if (const auto pop = held.as<PopNotification>()) {
            column = column.united(pop->restingBounds());
        }
    }
    return column;
}

Rect NotificationsManager::shownPopColumn() const {
    Rect column;
    for (const Notification& held : notifyList_) {
        if (const auto pop = held.as<PopNotification>(); pop && pop->visible()) {
            column = column.united(pop->restingBounds());
        }
    }
    return column;
}

Rect NotificationsManager::requestRow() const {
    if (!container_->visible() || container_->numChildren() == 0 || !container_->isOnStage()) {
        return {};
    }
    return container_->stageBounds();
}

Point NotificationsManager::besideRequestRow(Point place, double wide, double high,
                                             const DisplayObject* self) const {
    const Rect row = requestRow();
    if (row.isEmpty() || !Rect(place.x, place.y, wide, high).intersects(row)) {
        return place;
    }
    double x = row.right() + kBesideRow;
    for (bool stepped = true; stepped;) {
        stepped = false;
        for (const Weak<DisplayObject>& each : neighbours_) {
            const Ref<DisplayObject> neighbour = each.lock();
            if (!neighbour || neighbour.get() == self || !neighbour->isShown() || !neighbour->isOnStage()) {
                continue;
            }
            const Rect taken = neighbour->stageBounds();
            if (!taken.isEmpty() && taken.intersects(Rect(x, place.y, wide, high))) {
                x = taken.right() + kBesideRow;
                stepped = true;
            }
        }
    }
    if (x + wide <= StageProxy::width()) {
        return {x, place.y};
    }
    return {place.x, row.top() - kBesideRow - high};
}

Point NotificationsManager::clearOfRowNeighbours(Point place, double wide, double high) const {
    const std::vector<Rect> taken = neighbourAreas();
    for (bool stepped = true; stepped;) {
        stepped = false;
        for (const Rect& area : taken) {
            if (!area.isEmpty() && area.intersects(Rect(place.x, place.y, wide, high))) {
                place.x = area.right() + kBesideRow;
                stepped = true;
            }
        }
    }
    return place;
}

void NotificationsManager::addRowNeighbour(const Ref<DisplayObject>& piece) {
    std::erase_if(neighbours_, [&](const Weak<DisplayObject>& each) {
        const Ref<DisplayObject> held = each.lock();
        return !held || held == piece;
    });
    neighbours_.emplace_back(piece.get());
    rowChanged();
}

void NotificationsManager::keepPopsClearOf(const Ref<DisplayObject>& panel) {
    std::erase_if(panelsOverPops_, [&](const Weak<DisplayObject>& each) {
        const Ref<DisplayObject> held = each.lock();
        return !held || held == panel;
    });
    panelsOverPops_.emplace_back(panel.get());
    // The panel comes onto the stage and leaves it as it is shown and hidden.
    panel->addEventListener(DisplayObject::ADDED_TO_STAGE, this, [this] { showHeld(); });
    DisplayObject* const leaving = panel.get();
    panel->addEventListener(DisplayObject::REMOVED_FROM_STAGE, this, [this, leaving] {
        leavingPanel_ = leaving;
        showHeld();
        leavingPanel_ = nullptr;
    });
    showHeld();
}

bool NotificationsManager::popsUnderAPanel(const DisplayObject* leaving) const {
    const Rect column = popColumn();
    if (column.isEmpty()) {
        return false;
    }
    return std::ranges::any_of(panelsOverPops_, [&](const Weak<DisplayObject>& each) {
        const Ref<DisplayObject> panel = each.lock();
        // A panel that is hidden is taken off the stage; one coming onto it is made visible just after.
        return panel && panel.get() != leaving && panel->isOnStage() &&
               panel->stageBounds().intersects(column);
    });
}

void NotificationsManager::neighbourChanged() {
    rowChanged();
}

std::vector<Rect> NotificationsManager::stripKeepsAbove() const {
    std::vector<Rect> areas = neighbourAreas();
    areas.push_back(requestRow());
    areas.push_back(shownPopColumn());
    return areas;
}

std::vector<Rect> NotificationsManager::neighbourAreas() const {
    std::vector<Rect> areas;
    for (const Weak<DisplayObject>& each : neighbours_) {
        const Ref<DisplayObject> neighbour = each.lock();
        if (neighbour && neighbour->isShown() && neighbour->isOnStage()) {
            areas.push_back(neighbour->stageBounds());
        }
    }
    return areas;
}

} // namespace korivan
