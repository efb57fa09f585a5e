/*
 * Draws an NPC from its record: shadow, name, figure, quest mark and speech bubble. The figure
 * starts as a placeholder, and its art is asked for when the NPC comes on the stage; once that is
 * shown, the name and the mark are laid out anew, since both are placed from the figure's size.
 * The name may stand on another layer, and then its position, visibility and removal are kept in
 * step with the NPC by hand. After dispose() the calls that would put a name, mark or bubble back
 * do nothing.
 */
#include "game/actors/NPC.hpp"

#include "base/text.hpp"
#include "core/TimerManager.hpp"
#include "display/MovieClip.hpp"
#include "game/actors/ArtClip.hpp"
#include "game/actors/NPCChat.hpp"
#include "game/actors/actorLabels.hpp"
#include "game/actors/disposeAndForget.hpp"
#include "game/quests/TaskType.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kIdleInterval = 500;
constexpr FrameRange kIdleFrames{1, 2};
/// Art that stands under an animated tree.
constexpr int kTreeKeeperArt = 21027;
/// Between the top of the body and the name or the bubble.
constexpr double kHeadGap = 10;
/// Between the feet and a name that stands under them.
constexpr double kFootGap = 2;

constexpr double kIconX = -52;
constexpr double kIconOverName = 80;
// Y grows downwards, so before its own shift the mark stands at this height or higher, however
// short the figure is.
constexpr double kLowestIconY = -210;
constexpr int kIconTickTime = 50;
constexpr int kTicksPerIconFrame = 2;

std::string_view iconSymbolOf(int state) {
    switch (state) {
    case QuestMarker::kUnfinished: return "_dialog_unfinished_task_mc";
    case QuestMarker::kAcceptable: return "_dialog_can_task_mc";
    case QuestMarker::kReadyToHandIn: return "_dialog_complete_task_mc";
    default: return {};
    }
}

} // namespace

NPC::NPC(const Ref<NPCVo>& record)
    : npcVo(record),
      nameTxt_(makeActorLabel({.size = kActorNameSize, .color = kCreatureNameColor})),
      body_(make<ArtClip>(kIdleInterval)) {
    if (const Ref<DisplayObject> shadow = Reflection::createInstance("Shadow")) {
        addChild(shadow);
    }
    addChild(nameTxt_);
    addChild(body_);
    setTouchable(false);
    loadDefautRes();
    addEventListener(ADDED_TO_STAGE, this, &NPC::loadArt);
    layoutName();
}

void NPC::dispose() {
    const Ref<NPC> alive(this);
    isDisposed_ = true;
    // The name may hang on another layer, which removeChildren() would not reach.
    takeNameAway();
    nameLayer_ = {};
    removeHeadIcon();
    disposeAndForget(tree_, chatText_);
    body_->dispose();
    removeChildren();
    removeEventListeners(this);
}

void NPC::loadDefautRes() {
    body_->showPlaceholder();
}

// Runs whenever the NPC comes on the stage, but asks for nothing once the art has been shown. A
// record with resId 0 keeps the placeholder.
void NPC::loadArt() {
    if (!resLoaded_ && npcVo->resId != 0) {
        body_->showArt(mapPackageUrl(fmt::format("npc/{}", npcVo->resId)), ArtLife::Collectable,
                       {this, &NPC::onArtShown});
    }
}

void NPC::onArtShown() {
    resLoaded_ = true;
    body_->loop(kIdleFrames);
    layoutName();
    // An equal state passes the check in setTaskState(), so the mark is built again and placed
    // over the new figure.
    setTaskState(currentTaskType_);
    if (npcVo->resId == kTreeKeeperArt) {
        tree_ = add<ArtClip>();
        tree_->loopArt(mapPackageUrl("npc/christmasTree"), ArtLife::Collectable);
    }
}

void NPC::layoutName() {
    nameTxt_->setText(text::shortened(npcVo->name, kLongestActorName));
    const Rect own = unliftedNameBox();
    // On a layer of its own the name stands where it would on the NPC.
    const Point origin = nameLayer_ ? position() : Point{};
    // For an NPC at (300, 200) with a name box at (-40, -146) and a lift of 15, the name goes to
    // (260, 39) on the layer, but to (-40, -161) on the NPC.
    nameTxt_->move(origin.x + own.x + nameShift_, origin.y + own.y - nameLift_);
    if (nameLayer_) {
        invalidate();
    }
    placeHeadIcon();
}

Rect NPC::contentBounds() const {
    const Rect own = Sprite::contentBounds();
    // A name on the NPC is already counted as a child, and one without a parent is not drawn. Only
    // a name on the other layer is added, brought back into the NPC's coordinates.
    if (!nameLayer_ || nameTxt_->parent() == nullptr || nameTxt_->parent() == this) {
        return own;
    }
    const Rect name{nameTxt_->x() - x(), nameTxt_->y() - y(), nameTxt_->width(), nameTxt_->height()};
    return own.isEmpty() ? name : own.united(name);
}

void NPC::showNameOn(const Ref<Sprite>& layer) {
    if (isDisposed_ || !layer) {
        return;
    }
    takeNameAway();
    nameLayer_ = layer;
    addEventListener(ADDED_TO_STAGE, this, &NPC::bringName);
    addEventListener(REMOVED_FROM_STAGE, this, &NPC::takeNameAway);
    layoutName();
    // An NPC already on the stage gets no ADDED_TO_STAGE now, so the name is brought at once.
    if (isOnStage()) {
        bringName();
    }
}

void NPC::bringName() {
    // The layer is held weakly: if it is gone, the name stays off. Laying out again picks up the
    // place where the NPC stands now.
    if (const Ref<Sprite> layer = nameLayer_.lock(); layer && !isDisposed_) {
        layoutName();
        nameTxt_->setVisible(visible());
        layer->addChild(nameTxt_);
        invalidate();
    }
}

void NPC::takeNameAway() {
    if (const Ref<DisplayObjectContainer> holder = nameTxt_->parent()) {
        holder->removeChild(nameTxt_);
        invalidate();
    }
}

Rect NPC::unliftedNameBox() const {
    // Centred on x 0. A name of 80 by 16 over a picture whose top is at -120 gets y -120 - 10 - 16
    // = -146.
    return {-nameTxt_->width() / 2, body_->pictureRect().top() - kHeadGap - nameTxt_->height(),
            nameTxt_->width(), nameTxt_->height()};
}

Rect NPC::nameBoxUnderTheFeet() const {
    return {-nameTxt_->width() / 2, body_->pictureRect().bottom() + kFootGap, nameTxt_->width(),
            nameTxt_->height()};
}

Rect NPC::figureBox() const {
    return body_->pictureRect();
}

void NPC::setNameLift(double lift, double shift, int spot, bool settled) {
    // Recorded even when the name does not move, since the layout may settle on the place it
    // already has.
    nameSpot_ = spot;
    nameSettled_ = settled;
    if (lift != nameLift_ || shift != nameShift_) {
        nameLift_ = lift;
        nameShift_ = shift;
        layoutName();
    }
}

void NPC::placeHeadIcon() {
    if (headIcon_) {
        // A name under the feet leaves the mark over the head.
        const double lift = std::max(nameLift_, 0.0);
        // The smaller y is the higher one. A name box at -146 puts the mark at -226; one at -100
        // would give -180, so -210 is taken instead.
        headIcon_->move(kIconX + iconShift_.x,
                        std::min(unliftedNameBox().y - lift - kIconOverName, kLowestIconY - lift) +
                            iconShift_.y);
    }
}

Rect NPC::ownIconBox() const {
    if (!headIcon_) {
        return {};
    }
    // Only the shift is taken off; the rise that comes with a lifted name stays in the box.
    return headIcon_->getBounds(*this).translated(-iconShift_.x, -iconShift_.y);
}

void NPC::setIconShift(Point shift) {
    if (shift != iconShift_) {
        iconShift_ = shift;
        placeHeadIcon();
    }
}

void NPC::setIcon(int icon) {
    npcVo->icon = icon;
    layoutName();
}

bool NPC::isHit() const {
    return body_->isPointerInPicture();
}

std::optional<bool> NPC::isPointerOnDrawnPixel() const {
    return body_->isPointerOnDrawnPixel();
}

bool NPC::hitTest(Point point) const {
    // The point is in the parent's coordinates, as position() is.
    return body_->pictureRect().contains(point - position());
}

void NPC::setGlow(bool on, int /*kind*/) {
    body_->setFilters(pointerGlow(on));
}

void NPC::setTaskState(int state) {
    // Clearing has to get past the check below: a shown mark's state is first set to 0, which is
    // not above kNone, and so the mark is removed.
    if (state <= QuestMarker::kNone && headIcon_) {
        currentTaskType_ = 0;
    }
    if (isDisposed_ || currentTaskType_ > state) {
        return;
    }
    removeHeadIcon();
    const std::string_view symbol = iconSymbolOf(state);
    headIcon_ = symbol.empty() ? nullptr : Reflection::createInstance<MovieClip>(symbol);
    if (!headIcon_) {
        return;
    }
    headIcon_->setName(std::string(symbol));
    headIcon_->stop();
    placeHeadIcon();
    addChild(headIcon_);
    iconTicks_ = 0;
    currentTaskType_ = state;
    TimerManager::getInstance().add(kIconTickTime, {this, &NPC::stepHeadIcon});
}

void NPC::removeHeadIcon() {
    if (headIcon_) {
        removeChild(headIcon_);
        headIcon_.reset();
        // The timer goes with the mark, because stepHeadIcon() uses headIcon_ without asking
        // whether it is there.
        TimerManager::getInstance().remove({this, &NPC::stepHeadIcon});
    }
}

void NPC::stepHeadIcon() {
    if (iconTicks_ == kTicksPerIconFrame) {
        iconTicks_ = 0;
        // After the last frame comes the first: of 3 frames, 3 % 3 + 1 = 1. The count is raised
        // again below, so the first change comes on the third tick and the later ones on every
        // second tick.
        headIcon_->gotoAndStop(headIcon_->currentFrame() % headIcon_->totalFrames() + 1);
    }
    ++iconTicks_;
}

Ref<DisplayObject> NPC::bubble() const {
    // The bubble object is kept between speeches and takes itself off when its time is up, so its
    // parent tells whether the NPC is speaking.
    return chatText_ && chatText_->parent() == this ? Ref<DisplayObject>(chatText_) : nullptr;
}

void NPC::say(const std::string& text) {
    if (isDisposed_) {
        return;
    }
    if (!chatText_) {
        chatText_ = make<NPCChat>();
    }
    chatText_->setHtmlText(text);
    // The text is set first, since the bubble's size, and with it this place, depends on it.
    // step() then moves it inside the screen without waiting for the next update.
    chatText_->move(-chatText_->width() / 2 + bubbleAside_, bubbleOverTheHead());
    addChild(chatText_);
    step();
}

void NPC::hush() {
    if (chatText_) {
        chatText_->hush();
    }
}

void NPC::setBubbleAside(double aside) {
    if (aside != bubbleAside_) {
        bubbleAside_ = aside;
        step();
    }
}

double NPC::bubbleOverTheHead() const {
    return -(body_->height() + kHeadGap) - chatText_->height();
}

void NPC::step() {
    if (nameLayer_ && nameTxt_->visible() != visible()) {
        nameTxt_->setVisible(visible());
    }
    if (!chatText_ || chatText_->parent() != this || !isOnStage()) {
        return;
    }
    // Over the head, where it stands, unless an edge of the screen would cut it: then just inside that edge,
    // so that what an NPC high on the screen or at its side says to whoever stands below it can be read.
    const Point feet = localToGlobal();
    // Stage units to one unit of the NPC's own, used for both directions below. At 0 or less the
    // divisions would fail or turn the bubble's move round.
    const double scale = localToGlobal({0, 1}).y - feet.y;
    if (scale <= 0 || feet.y < 0 || feet.y > StageProxy::height()) {
        return;
    }
    const double own = bubbleOverTheHead();
    const Rect shown = chatText_->stageBounds();
    // Where it would be drawn in its own place, its frame's edge and all.
    const double natural = shown.y + (own - chatText_->y()) * scale;
    // At scale 2, with its own place at -190 and its top at -80 on the stage, the bubble comes
    // down by 40 to -150. As `natural` is worked out from the bubble's own place, repeated steps
    // give the same result.
    const double placed = own + std::max(0.0, -natural) / scale;
    if (placed != chatText_->y()) {
        chatText_->setY(placed);
    }
    const double ownX = -chatText_->width() / 2 + bubbleAside_;
    const double left = shown.x + (ownX - chatText_->x()) * scale;
    const double past = left + shown.width - StageProxy::width();
    double placedX = ownX;
    if (feet.x >= 0 && feet.x <= StageProxy::width()) {
        // A bubble past the right edge moves left, but no further than the left edge. On a stage
        // 1000 wide, one 200 wide at 850 moves by 50; one 1100 wide at 20 moves by only 20, so
        // that its beginning stays in sight.
        placedX += (left < 0 ? -left : (past > 0 ? -std::min(past, left) : 0.0)) / scale;
    }
    if (placedX != chatText_->x()) {
        chatText_->setX(placedX);
    }
}

} // namespace korivan
