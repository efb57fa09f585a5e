/*
 * Keeps five card objects for the life of the view and fills them from a list of records in one of
 * two ways, picked by the arena state. On entrance all cards are filled within the call. After a
 * battle a timer starts one fold per tick, and the end of each fold swaps in the new record and
 * unfolds the card. The folds read list_ and cards_ later than the call that started them, so
 * dispose stops the timer and the tweens before it lets the cards go.
 */
#include "game/arena/view/ArenaChallengersView.hpp"

#include "core/GameDispatcher.hpp"
#include "core/TimerManager.hpp"
#include "display/Tween.hpp"
#include "game/arena/events.hpp"
#include "game/arena/view/ArenaChallengerItem.hpp"

namespace korivan {
namespace {

constexpr int kFlipTick = 100;
constexpr double kTurn = 0.3;

} // namespace

ArenaChallengersView::ArenaChallengersView() {
    setName("challengers");
    for (int index = 0; index < kCards; ++index) {
        Ref<ArenaChallengerItem> card = make<ArenaChallengerItem>();
        card->setName("card" + std::to_string(index));
        // Index 0 is multiplied by 4 and index 4 by 0, so records run from right to left.
        card->move((kCards - 1 - index) * (ArenaChallengerItem::kWidth + kGap), 0);
        card->setVisible(false);
        addChild(card);
        cards_.at(static_cast<std::size_t>(index)) = card;
    }
    bus().addEventListener(ArenaEvent::CHOSED_CHALLENFER_ITEM, this, &ArenaChallengersView::onPicked);
}

ArenaChallengersView::~ArenaChallengersView() = default;

void ArenaChallengersView::onPicked(const Ref<ArenaChallengerItem>& picked) {
    for (const Ref<ArenaChallengerItem>& card : cards_) {
        if (card == picked) {
            card->setSelected(true);
        } else if (card->selectable()) {
            // Reached only for selectable cards; one that is not selectable keeps its state.
            card->setSelected(false);
        }
    }
}

// In any other arena state the list is ignored and the cards stay as they are.
void ArenaChallengersView::setData(const std::vector<ChallengerIArenaInfoVO>& list) {
    const int state = ArenaManager::getInstance().state;
    if (state == ArenaGameState::ENTRANCE_ARENA_XMB) {
        list_ = list;
        fillAtOnce();
    } else if (state == ArenaGameState::EXIT_FROM_BATTLE) {
        list_ = list;
        // Picking is off while records are being exchanged; flipNext turns it on again.
        setMouseEnable(false);
        TimerManager::getInstance().add(kFlipTick, {this, &ArenaChallengersView::flipNext});
    }
}

void ArenaChallengersView::setMouseEnable(bool enabled) {
    mouseEnable_ = enabled;
    setMouseChildren(enabled);
    setMouseEnabled(enabled);
}

void ArenaChallengersView::fillAtOnce() {
    for (int index = 0; index < kCards; ++index) {
        showRecord(index);
    }
}

void ArenaChallengersView::showRecord(int index) {
    const Ref<ArenaChallengerItem>& card = cards_.at(static_cast<std::size_t>(index));
    // With three records, cards 3 and 4 are hidden instead of showing old data.
    if (static_cast<std::size_t>(index) < list_.size()) {
        card->setData(list_[static_cast<std::size_t>(index)]);
        card->setVisible(true);
    } else {
        card->setVisible(false);
    }
}

// Runs once per tick with flip_ going 0 to 4. The fifth call takes flip_ to 5, removes the timer
// and resets flip_ for the next battle.
void ArenaChallengersView::flipNext() {
    const int index = flip_;
    Tween::to(cards_.at(static_cast<std::size_t>(index)), kTurn,
              {.scaleY = 0, .onComplete = {this, [this, index] { onFolded(index); }}});
    if (++flip_ >= kCards) {
        TimerManager::getInstance().remove({this, &ArenaChallengersView::flipNext});
        setMouseEnable(true);
        flip_ = 0;
    }
}

void ArenaChallengersView::onFolded(int index) {
    // After dispose the entries of cards_ are null, so a late callback must not reach showRecord.
    if (disposed_) {
        return;
    }
    showRecord(index);
    const Ref<ArenaChallengerItem>& card = cards_.at(static_cast<std::size_t>(index));
    Tween::killTweensOf(card);
    // The lambda holds its own reference to the card, so it does not depend on cards_ when the
    // unfolding ends.
    Tween::to(card, kTurn, {.scaleY = 1, .onComplete = {this, [card] { Tween::killTweensOf(card); }}});
}

void ArenaChallengersView::dispose() {
    disposed_ = true;
    removeChildren();
    bus().removeEventListener(ArenaEvent::CHOSED_CHALLENFER_ITEM, this, &ArenaChallengersView::onPicked);
    if (TimerManager* const timers = TimerManager::existing()) {
        timers->remove({this, &ArenaChallengersView::flipNext});
    }
    list_.clear();
    for (Ref<ArenaChallengerItem>& card : cards_) {
        // The null check lets dispose run a second time.
        if (card) {
            Tween::killTweensOf(card);
            card->dispose();
            card = nullptr;
        }
    }
}

} // namespace korivan
