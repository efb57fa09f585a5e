/*
 * Holds up to two players of one match, shows a button for them and turns a tap into an event or a
 * request. New entries pass through `take`, and `showState` must follow each change of the pairing
 * or the mark, since it derives the frame and the visibility from them. `success` also tells the
 * bet window, by an event that carries the pairing.
 */
#include "game/crossserver/view/BetButton.hpp"

#include "core/GameDispatcher.hpp"
#include "display/MovieClip.hpp"
#include "game/crossserver/events.hpp"
#include "game/crossserver/records.hpp"
#include "net/send.hpp"
#include "ui/place.hpp"

namespace korivan {
namespace {

// Frames 1 to 3 are the kinds themselves; this one replaces frame 1 on a marked bet button.
constexpr int kMarkedFrame = 4;

} // namespace

BetButton::BetButton(double x, double y, int kind) : kind_(kind) {
    face_ = placeSymbol<MovieClip>(*this, "BetButton");
    face_->gotoAndStop(kind);
    move(x, y);
    setButtonMode(true);
    setMouseChildren(false);
    // Qualified, because the member `onTap` hides the free function.
    korivan::onTap(this, {this, &BetButton::onTap});
    // With no players yet, this hides the button.
    showState();
}

// A known id is updated in place and keeps its bet mark; a new one takes the first empty side, and
// a third player is dropped while both are taken.
void BetButton::take(const BracketEntry& entry) {
    for (std::optional<BracketEntry>* side : {&pairing_.data1, &pairing_.data2}) {
        if (*side && (*side)->id == entry.id) {
            const bool marked = (*side)->isSuccess;
            **side = entry;
            (*side)->isSuccess = marked;
            return;
        }
    }
    if (!pairing_.data1) {
        pairing_.data1 = entry;
    } else if (!pairing_.data2) {
        pairing_.data2 = entry;
    }
}

void BetButton::setData(const BracketEntry& entry) {
    take(entry);
    showState();
}

void BetButton::setDataBattle(const BracketEntry& entry) {
    take(entry);
    showState();
}

void BetButton::success(int betPlayerId) {
    isSuccess_ = true;
    for (std::optional<BracketEntry>* side : {&pairing_.data1, &pairing_.data2}) {
        if (*side) {
            (*side)->isSuccess = (*side)->id == betPlayerId;
        }
    }
    showState();
    // `showState` leaves a marked bet button's visibility alone, so it is shown here.
    setVisible(true);
    bus().dispatchEvent(EventName::BET_SUCCESS_SERGYMKSINGLE, pairing_);
}

void BetButton::cleanSuccess() {
    isSuccess_ = false;
    for (std::optional<BracketEntry>* side : {&pairing_.data1, &pairing_.data2}) {
        if (*side) {
            (*side)->isSuccess = false;
        }
    }
    showState();
}

// Does nothing to a marked button: `cleanSuccess` has to run first.
void BetButton::clean() {
    if (!isSuccess_) {
        pairing_ = {};
        showState();
    }
}

void BetButton::cleanBattle() {
    pairing_ = {};
    showState();
}

void BetButton::showState() {
    const bool marked = kind_ == kBet && isSuccess_;
    face_->gotoAndStop(marked ? kMarkedFrame : kind_);
    // A marked bet button's visibility is the bracket's to decide. A match is there to watch while both of
    // its players are still to fight it: once it is decided, the one who went on has left it for the next.
    if (kind_ == kWatch) {
        setVisible(pairing_.data1 && pairing_.data2);
    } else if (!marked) {
        setVisible(pairing_.data1 || pairing_.data2);
    }
}

void BetButton::onTap() {
    switch (kind_) {
    case kBet: bus().dispatchEvent(EventName::SHOW_BET_SERGYMKSINGLE, pairing_); break;
    case kWatch: bus().dispatchEvent(EventName::SHOW_WATCHGAME_SERGYMKSINGLE, pairing_); break;
    default:
        bus().dispatchEvent(EventName::SHOW_BATTLEFIELD_SERGYMKSINGLE);
        // A missing player goes out as id 0.
        send(45119, CCMD45119{.a_screen = static_cast<std::int16_t>(battleScreen),
                              .b_id1 = pairing_.data1 ? pairing_.data1->id : 0,
                              .c_id2 = pairing_.data2 ? pairing_.data2->id : 0});
        break;
    }
}

} // namespace korivan
