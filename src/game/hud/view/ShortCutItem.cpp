/*
 * Draws one filled slot from the entry read at construction. The constructor puts picture and
 * cool-down clip into a round face, lays the trim with count and mark above it, and then
 * subscribes to the shortcut model and the cool-down list. Cool-down news ends in sweep, which
 * drives a frame clip with a tween; dispose ends the tween and the subscriptions.
 */
#include "game/hud/view/ShortCutItem.hpp"

#include "base/number.hpp"
#include "display/MovieClip.hpp"
#include "display/Shape.hpp"
#include "display/Tween.hpp"
#include "game/hud/ShortListManage.hpp"
#include "game/items/GoodsCDList.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/skills/SkillManager.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/icons/ShortCutCD.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

/// The middle of the slot, from the icon's origin.
constexpr Point kCentre{35, 41};
constexpr int kFaceSize = 48;
constexpr int kFirstSweepFrame = 2;

} // namespace

ShortCutItem::ShortCutItem(int slot) : entry_(ShortListManage::getInstance().getShortCut(slot)) {
    setTouchable(false);
    constexpr double radius = kFaceSize / 2.0;
    face_ = place<Sprite>(*this, kCentre.x - radius, kCentre.y - radius);
    face_->add<PicLoadingContent>(entry_->pic, nullptr, kFaceSize, kFaceSize);
    sweep_ = ShortCutCD::create();
    sweep_->setWidth(kFaceSize);
    sweep_->setHeight(kFaceSize);
    face_->addChild(sweep_);
    // The circle is drawn in the face's own coordinates, about (24, 24) with radius 24, and cuts
    // the square picture and the sweep to a disc.
    const auto disc = face_->add<Shape>();
    disc->graphics().beginFill(0).drawCircle(radius, radius, radius).endFill();
    face_->setMask(disc);
    face_->setCacheAsBitmap(true);

    const auto trim = placeSymbol<Sprite>(*this, "shortCutTrim", kCentre.x, kCentre.y);
    autoMark_ = trim->child("autoMark");
    if (entry_->shortType == ShortInfoVo::kItem) {
        numText = trim->child<TextField>("numText");
    }
    showCount();
    showAutoMark();
    updateTip();

    ShortListManage& model = ShortListManage::getInstance();
    model.addEventListener(ShortListManage::OPEN_SHORT_AUTO_SKILL, this, &ShortCutItem::showAutoMark);
    model.addEventListener(ShortListManage::CLOSE_SHORT_AUTO_SKILL, this, &ShortCutItem::showAutoMark);
    GoodsCDList& coolDowns = GoodsCDList::getInstance();
    coolDowns.addEventListener(GoodsCDList::GOODS_CD_CHANGE, this, &ShortCutItem::onCoolDownChange);
    // The cool-down may have begun before this icon was made, as when the slot is redrawn, and its
    // start event is then past. The sweep joins it with the ticks that remain.
    if (const Ref<GoodsCDVo> running = coolDowns.getCDGoods(entry_->CDType, entry_->shortTypeID)) {
        sweep(running->lastTimes(), running->allTimes());
    }
}

ShortCutItem::~ShortCutItem() = default;

void ShortCutItem::showCount() {
    if (numText) {
        numText->setText(std::to_string(entry_->number));
        face_->setFilters(entry_->number > 0 ? Filters{} : Filters{ColorMatrixFilter::grey()});
    }
}

void ShortCutItem::showAutoMark() {
    autoMark_->setVisible(entry_->shortType == ShortInfoVo::kSkill &&
                          ShortListManage::getInstance().castsByItself(entry_->shortID));
}

// The text is worked out here and held, so it stays as it is until the next call. A skill that is
// not found leaves the former text.
void ShortCutItem::updateTip() {
    if (entry_->shortType == ShortInfoVo::kItem) {
        tips_ = GoodsListManage::getInstance().getBasicProp(entry_->shortTypeID);
    } else if (entry_->shortType == ShortInfoVo::kAction) {
        tips_ = SkillManager::actionTip(entry_->shortID);
    } else if (const Ref<SkillVo> skill = SkillManager::getInstance().getSkill(entry_->shortID)) {
        tips_ = skill->getTips(false);
    }
}

bool ShortCutItem::isCoolingDown() const {
    return sweep_->currentFrame() >= kFirstSweepFrame;
}

void ShortCutItem::onCoolDownChange(const CoolDownChange& change) {
    if (change.goodsID == entry_->shortTypeID) {
        sweep(change.lastTime, change.allTime);
    }
}

// Turns the ticks left into the share that is done, jumps there and runs on evenly to the end.
// With 25 of 100 ticks left the sweep starts at 0.75 and takes 25 * 0.2 = 5 seconds.
void ShortCutItem::sweep(int ticksLeft, int ticksInAll) {
    // An older tween would go on setting frames, against the new one or after the stop below.
    Tween::killTweensOf(sweep_);
    if (ticksLeft <= 0 || ticksInAll <= 0) {
        sweep_->gotoAndStop(1);
        return;
    }
    const Callback<double> showDone{
        sweep_, [clip = sweep_.get()](double done) {
            // A share of 0 gives frame 2 and a share of 1 the last frame, so frame 1 is left to
            // mean that nothing cools down.
            clip->gotoAndStop(kFirstSweepFrame +
                              number::floor(done * (ShortCutCD::kLastFrame - kFirstSweepFrame)));
        }};
    // More ticks left than in all would make the share negative, so it is held at 0.
    const double done = std::max(0.0, 1 - static_cast<double>(ticksLeft) / ticksInAll);
    showDone(done);
    Tween::value(done, 1, ticksLeft * (GoodsCDVo::kTickMs / 1000.0), showDone, {.ease = Ease::linear});
}

void ShortCutItem::dispose() {
    Tween::killTweensOf(sweep_);
    GoodsCDList::getInstance().removeEventListeners(this);
    ShortListManage::getInstance().removeEventListeners(this);
    removeFromParent();
}

} // namespace korivan
