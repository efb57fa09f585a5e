/*
 * Adds the holder's name to the shared site, and a lift that raises the name without losing track
 * of its usual place. A changed lift runs layout again, which applies it on top of the base
 * layout.
 */
#include "game/actors/BattlegroundFlagReceiver.hpp"

#include "game/actors/actorLabels.hpp"

namespace korivan {
namespace {

constexpr int kSecondsToOccupy = 10;

} // namespace

BattlegroundFlagReceiver::BattlegroundFlagReceiver(int color, const std::string& holder)
    : BattlegroundSite(color, "f0", "占领中", kSecondsToOccupy),
      nameTxt_(makeActorLabel({.size = 16, .color = 0x00FF66})) {
    nameTxt_->setText(holder);
    nameLayer->addChild(nameTxt_);
}

void BattlegroundFlagReceiver::dispose() {
    nameTxt_->setText("");
    BattlegroundSite::dispose();
}

std::string BattlegroundFlagReceiver::guildName() const {
    return nameTxt_->text();
}

void BattlegroundFlagReceiver::layout() {
    BattlegroundSite::layout();
    if (nameLift_ != 0) {
        // Y grows downwards: a name at -120 with a lift of 20 moves to -140, and unliftedNameBox
        // adds the 20 back.
        nameLayer->setY(nameLayer->y() - nameLift_);
    }
}

void BattlegroundFlagReceiver::setNameLift(double lift) {
    if (lift != nameLift_) {
        nameLift_ = lift;
        layout();
    }
}

Rect BattlegroundFlagReceiver::unliftedNameBox() const {
    if (nameLayer->parent() != this || !nameLayer->visible()) {
        return {};
    }
    return nameLayer->getBounds(*this).translated(0, nameLift_);
}

} // namespace korivan
