/*
 * Lays out a fixed knock-out bracket once and then repaints it from each player list. The
 * constructor makes the seats, indexes the line clips by name and has makeButtons place three
 * buttons for each match that allMatches describes. updata first resets seats, lines and buttons,
 * then walks the list and lets each placed player fill a seat, light the lines of the rounds
 * reached and feed the buttons of those matches. Seats, matches and lines are found through keys
 * that Bracket computes, so the ids built here have to agree with Bracket::matchId. The show and
 * hide methods attach and detach whole button layers, which the panel keeps alive through its own
 * references.
 */
#include "game/crossserver/view/MacthGoPanel.hpp"

#include "display/MovieClip.hpp"
#include "game/crossserver/SerGymkSingleManager.hpp"
#include "game/crossserver/championship.hpp"
#include "game/crossserver/view/BetButton.hpp"
#include "game/crossserver/view/MacthGoItem.hpp"
#include "ui/Reflection.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

// The bracket in the main window's 1000 x 580 frame; the line art is drawn to the same measures.
constexpr double kTop = 20;
constexpr double kRowPitch = 35;
constexpr double kLeftSlotX = 63;
constexpr double kRightSlotX = 866;
constexpr double kCentreX = 500;
/// The columns where the matches of rounds 3 to 6 meet, left of the centre; the right side mirrors them.
constexpr std::array kLeftColumns{175.0, 215.0, 255.0, 295.0};
constexpr double kButtonGap = 2;
/// The final's lines meet behind the main window's champion portrait and its name plate, which would hide the
/// final's buttons there: they stand just under the plate, above the schedule.
constexpr double kFinalButtonsY = 404;

// Row 0 has its centre at 20 + 0 + 15 = 35 and row 1 at 70. Rows may be counted past one zone,
// since the lower zones continue the same column.
double rowCentre(double row) {
    return kTop + kRowPitch * row + MacthGoItem::kHeight / 2;
}

/// The middle of `rows` seat rows from `first`.
double middle(int first, int rows) {
    // The mean of the first and last row's centres. For rows 0 and 1 that is (35 + 70) / 2 = 52.5,
    // the height at which the two seats' lines meet.
    return (rowCentre(first) + rowCentre(first + rows - 1)) / 2;
}

// The final sits on the centre line whichever side is asked for. Earlier rounds index kLeftColumns
// from the first round, and the right side is reflected about x = 500, so 175 becomes 825. A round
// below the first makes at() throw.
double column(int round, bool left) {
    if (round >= Bracket::kFinal) {
        return kCentreX;
    }
    const double x = kLeftColumns.at(static_cast<std::size_t>(round - Bracket::kFirstRound));
    return left ? x : 2 * kCentreX - x;
}

// Odd zones stand on the left and even ones on the right; seatY puts zones 1 and 2 in the upper
// half and 3 and 4 in the lower.
double seatX(int zone) {
    return zone % 2 == 1 ? kLeftSlotX : kRightSlotX;
}

// The seed is turned into a row by Bracket::rowOfSeed, so neighbours on screen are the pairs that
// meet and need not have consecutive seeds.
double seatY(int zone, int seed) {
    return kTop + kRowPitch * (Bracket::rowOfSeed(seed) + (zone <= 2 ? 0 : Bracket::kSeeds));
}

// One match's id, its round and the point between its left and right buttons.
struct Match {
    std::string id;
    int round = 0;
    double x = 0;
    double y = 0;
};

// Lists 16 + 8 + 4 + 2 + 1 matches. An id is the round, then the zone counted from 0, then the
// index within the zone: the last first-round match of zone 2 is "313". From round 5 on, one digit
// after the round is enough. updata looks these ids up with at(), so an id that differs from
// Bracket::matchId throws there.
std::vector<Match> allMatches() {
    std::vector<Match> matches;
    for (int zone = 1; zone <= Bracket::kZones; ++zone) {
        const bool left = zone % 2 == 1;
        const int firstRow = zone <= 2 ? 0 : Bracket::kSeeds;
        // Each match of this round covers two rows, and each of the next round four, so the index
        // is scaled by 2 and then by 4 to find the first row covered.
        for (int index = 0; index < 4; ++index) {
            matches.push_back(
                {fmt::format("3{}{}", zone - 1, index), 3, column(3, left), middle(firstRow + 2 * index, 2)});
        }
        for (int index = 0; index < 2; ++index) {
            matches.push_back(
                {fmt::format("4{}{}", zone - 1, index), 4, column(4, left), middle(firstRow + 4 * index, 4)});
        }
        matches.push_back(
            {fmt::format("5{}", zone - 1), 5, column(5, left), middle(firstRow, Bracket::kSeeds)});
    }
    // Both semi-finals lie at the middle of the whole height, each on its own side.
    const double sideMiddle = middle(0, 2 * Bracket::kSeeds);
    matches.push_back({"60", 6, column(6, true), sideMiddle});
    matches.push_back({"61", 6, column(6, false), sideMiddle});
    matches.push_back({"70", 7, kCentreX, kFinalButtonsY});
    return matches;
}

SerGymkSingleManager& model() {
    return SerGymkSingleManager::getInstance();
}

} // namespace

MacthGoPanel::MacthGoPanel() {
    setName("macthGoPanel");
    slotLayer_ = add<Sprite>();
    // The seats are pushed zone by zone and seed by seed; slot() computes its index from exactly
    // this order.
    for (int zone = 1; zone <= Bracket::kZones; ++zone) {
        for (int seed = 1; seed <= Bracket::kSeeds; ++seed) {
            const Ref<MacthGoItem> item = slotLayer_->add<MacthGoItem>();
            item->setName(fmt::format("seat{}{}", zone, seed));
            item->move(seatX(zone), seatY(zone, seed));
            slots_.push_back(item);
        }
    }
    lineArt_ = Reflection::createInstance("line_bg");
    addChild(lineArt_);
    // The art lies above the seats, so its mouse handling is turned off to let the pointer reach
    // them. If the symbol is no Sprite, lines_ stays empty and line() returns null, which updata
    // accepts.
    if (const Ref<Sprite> art = lineArt_.as<Sprite>()) {
        art->setMouseEnabled(false);
        art->setMouseChildren(false);
        for (int index = 0; index < art->numChildren(); ++index) {
            const Ref<MovieClip> clip = art->getChildAt(index).as<MovieClip>();
            if (clip && clip->name().starts_with("mc")) {
                clip->gotoAndStop(2);
                clip->setVisible(false);
                // The key is the clip's name without its "mc" prefix and has to equal what
                // Bracket::lineKey gives.
                lines_[clip->name().substr(2)] = clip;
            }
        }
    }
    battleLayer_ = add<Sprite>();
    betLayer_ = add<Sprite>();
    watchLayer_ = add<Sprite>();
    makeButtons();
}

MacthGoPanel::~MacthGoPanel() = default;

// Puts the history button to the right of the match point and the bet and watch buttons on one
// shared spot to its left. The three maps use the match id as key, so one id finds all three.
void MacthGoPanel::makeButtons() {
    for (const Match& match : allMatches()) {
        const double y = match.y - BetButton::kSize / 2;
        const Ref<BetButton> history =
            battleLayer_->add<BetButton>(match.x + kButtonGap, y, BetButton::kHistory);
        history->id = match.id;
        history->battleScreen = match.round;
        history->setName("history" + match.id);
        battles_[match.id] = history;
        const double leftX = match.x - kButtonGap - BetButton::kSize;
        const Ref<BetButton> bet = betLayer_->add<BetButton>(leftX, y, BetButton::kBet);
        bet->id = match.id;
        bet->setName("bet" + match.id);
        bets_[match.id] = bet;
        const Ref<BetButton> watch = watchLayer_->add<BetButton>(leftX, y, BetButton::kWatch);
        watch->id = match.id;
        watch->setName("watch" + match.id);
        watches_[match.id] = watch;
    }
}

// Any kind other than bet or history is looked up among the watch buttons. An unknown id gives
// null.
BetButton* MacthGoPanel::button(int kind, const std::string& id) const {
    const auto& table = kind == BetButton::kBet ? bets_ : kind == BetButton::kHistory ? battles_ : watches_;
    const auto found = table.find(id);
    return found == table.end() ? nullptr : found->second.get();
}

// Zone 2, seed 3 gives index 8 + 3 - 1 = 10. A seed outside its range can land in another zone's
// seat without an exception, so check with Bracket::isPlaced first, as updata does.
MacthGoItem& MacthGoPanel::slot(int zone, int seed) const {
    return *slots_.at(static_cast<std::size_t>((zone - 1) * Bracket::kSeeds + seed - 1));
}

MovieClip* MacthGoPanel::line(const std::string& key) const {
    const auto found = lines_.find(key);
    return found == lines_.end() ? nullptr : found->second.get();
}

void MacthGoPanel::updata(const std::vector<SCMDPlayerSingleSer>& list, int betPlayerId) {
    SerGymkSingleManager& state = model();
    for (const Ref<MacthGoItem>& item : slots_) {
        item->clean();
    }
    // A bet already marked as successful survives the reset and is just shown or hidden by whether
    // the viewed class is the player's; the others start empty.
    for (const auto& [id, bet] : bets_) {
        if (bet->isSuccess()) {
            bet->setVisible(state.playerState == state.viewState);
        } else {
            bet->clean();
        }
    }
    for (const auto& [key, clip] : lines_) {
        clip->setVisible(false);
        clip->gotoAndStop(2);
    }
    for (const auto& table : {&battles_, &watches_}) {
        for (const auto& [id, button] : *table) {
            button->cleanBattle();
        }
    }

    bool betFound = false;
    for (const SCMDPlayerSingleSer& row : list) {
        const BracketEntry entry = BracketEntry::from(row);
        if (!Bracket::isPlaced(entry.space, entry.turn)) {
            continue;
        }
        MacthGoItem& item = slot(entry.space, entry.turn);
        item.move(seatX(entry.space), seatY(entry.space, entry.turn));
        item.setData(entry);
        // A line is shown for each round reached. Promotion 1 puts all of them on frame 1;
        // otherwise the last one gets frame 3 and the earlier ones stay on frame 2. With state 5,
        // rounds 3 and 4 keep frame 2 and round 5 gets frame 3.
        for (int round = Bracket::kFirstRound; round <= std::min(entry.state, Bracket::kFinal); ++round) {
            if (MovieClip* clip = line(Bracket::lineKey(round, entry.space, entry.turn))) {
                clip->setVisible(true);
                if (entry.promotion == 1) {
                    clip->gotoAndStop(1);
                } else if (entry.state == round) {
                    clip->gotoAndStop(3);
                }
            }
        }
        if (entry.id == betPlayerId) {
            betFound = true;
        }
        // Past this check the state is a round of the bracket, which the at() lookups below rely
        // on. Players outside it still keep their seat.
        if (entry.state < Bracket::kFirstRound || entry.state > Bracket::kFinal) {
            continue;
        }
        const std::string match = Bracket::matchId(entry.state, entry.space, entry.turn);
        BetButton& bet = *bets_.at(match);
        bet.setData(entry);
        if (entry.id == betPlayerId) {
            bet.success(betPlayerId);
        }
        // The watch button is filled when the current week is one less than the player's round:
        // week 4 serves the matches of round 5.
        if (state.week == entry.state - 1) {
            watches_.at(match)->setData(entry);
        }
        // History goes to each match from the first round up to the current one, so both players
        // of a match write to the same button.
        for (int round = Bracket::kFirstRound; round <= entry.state; ++round) {
            battles_.at(Bracket::matchId(round, entry.space, entry.turn))->setDataBattle(entry);
        }
    }

    // This has to follow the whole list, since the player bet on may come last. Once that player
    // is found, the bets on all other matches are emptied; if the list lacks the player, the
    // success marks are dropped instead.
    for (const auto& [id, bet] : bets_) {
        if (!betFound) {
            bet->cleanSuccess();
        } else if (!bet->isSuccess()) {
            bet->clean();
        }
    }
    if (state.iconState != 5) {
        hide_bet();
    } else {
        showLayer(betLayer_);
        if (betPlayerId != 0 && state.playerState != state.viewState) {
            hide_bet();
        }
    }
}

void MacthGoPanel::showLayer(const Ref<Sprite>& layer) {
    addChild(layer);
}

void MacthGoPanel::show_bet() {
    if (model().state == SerGymkSingleManager::kOutside) {
        showLayer(betLayer_);
    }
}

void MacthGoPanel::hide_bet() {
    // Detaching leaves the buttons and their data intact, because betLayer_ still holds the layer;
    // updata can fill them while they are off the stage.
    betLayer_->removeFromParent();
}

void MacthGoPanel::show_battle() {
    showLayer(battleLayer_);
}

void MacthGoPanel::hide_battle() {
    battleLayer_->removeFromParent();
}

void MacthGoPanel::show_watch() {
    showLayer(watchLayer_);
}

void MacthGoPanel::hide_watch() {
    watchLayer_->removeFromParent();
}

} // namespace korivan
