/*
 * Shows the two players of a match, lets the user pick a currency and one of three amounts, and
 * sends a bet on one side. `setPlayerData` or a bet success event fills `entries_`, and `refresh`
 * then redraws both sides from it. Sending a bet changes nothing on screen: the bet buttons give
 * way to the placed amount only when an entry arrives marked. Portraits are fetched on demand and
 * kept in `portraits_` until the view is destroyed.
 */
#include "game/crossserver/view/BetView.hpp"

#include "display/Bitmap.hpp"
#include "display/BitmapData.hpp"
#include "game/crossserver/SerGymkSingleManager.hpp"
#include "game/crossserver/events.hpp"
#include "game/crossserver/records.hpp"
#include "net/send.hpp"
#include "resources/TembriBitMapData.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomComboBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/CustomUIScrollBar.hpp"
#include "ui/widgets/FriendHead.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kWidth = 460;
constexpr double kHeight = 300;
constexpr double kSideWidth = 110;
constexpr double kHeadY = 20;
/// The portrait stands this far inside its background.
constexpr double kPortraitEdge = 4;
constexpr int kLastCareer = 5;
// Both arrays need the same length: `chooseCurrency` picks one with a conditional expression,
// which wants a single type.
constexpr std::array<const char*, 3> kCopperRows{"5000", "20000", "50000"};
constexpr std::array<const char*, 3> kGoldRows{"10", "30", "50"};
constexpr const char* kRules =
    "    1.玩家只能选择投注相应数目的绑定铜币或绑定元宝，投注后会暂时扣除\n"
    "    2.当轮比赛结束后，如玩家投注的选手获胜，则双倍返还投注金额，如投注的选手被淘汰，则没收投注金额";

// Reads the own bet from the manager rather than from an entry; with a `betState` other than 1 or
// 2 the number stands without a currency.
std::string betText() {
    const SerGymkSingleManager& state = SerGymkSingleManager::getInstance();
    const char* currency = state.betState == 1 ? "绑定铜币" : state.betState == 2 ? "绑定元宝" : "";
    return currency + std::to_string(state.betGold);
}

} // namespace

BetView::BetView() {
    setName("betView");
    setSize(kWidth, kHeight);
    setImageTitle("serGymk_bettitle");
    placeSymbol(*this, "commonBg1", 10, 10, kWidth - 20, kHeight - 20);
    placeSymbol(*this, "commonTxtBg1", 140, 20, 180, 260);
    sides_[0] = makeSide(22, "left", 0);
    // Starts at 460 - 22 - 110 = 328, which mirrors the left side's margin of 22.
    sides_[1] = makeSide(kWidth - 22 - kSideWidth, "right", 1);

    const Ref<CustomUIScrollBar> rules =
        place<CustomUIScrollBar>(*this, 146, 26, 160, 140, CustomUIScrollBar::BarSide::RIGHT, false, 12);
    rules->setName("betRules");
    rules->setTxtSelectable(false);
    rules->setText(kRules);

    // The two boxes act as one choice, as both handlers go through `chooseCurrency`, which sets
    // one and clears the other.
    copper_ = addCheckBox(*this, "绑铜", {150, 180}, {this, [this] { chooseCurrency(kCopper); }});
    copper_->setName("copper");
    gold_ = addCheckBox(*this, "绑定元宝", {220, 180}, {this, [this] { chooseCurrency(kGold); }});
    gold_->setName("gold");
    amounts_ = place<CustomComboBox>(*this, 170, 215);
    amounts_->setName("amounts");
    amounts_->setWidth(120);
    // Needs both boxes and the combo box to exist already, since it writes to all three.
    chooseCurrency(kCopper);
    bus().addWeakEventListener(EventName::BET_SUCCESS_SERGYMKSINGLE, this, &BetView::onBetSuccess);
    // The body covers the frame's corner, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

BetView::~BetView() {
    // Each key was stored after one successful fetch, so it is given back once.
    for (const auto& [symbol, picture] : portraits_) {
        TembriBitMapData::disposeBitMap(symbol);
    }
}

Ref<BitmapData> BetView::portraitOf(int career, int sex) {
    // Only careers 1 to 5 with sex 1 or 2 make a key, for example `FriendHead32` for career 3 and
    // sex 2; anything else yields null and an empty portrait.
    if (career < 1 || career > kLastCareer || (sex != 1 && sex != 2)) {
        return nullptr;
    }
    const std::string symbol = fmt::format("FriendHead{}{}", career, sex);
    if (const auto cached = portraits_.find(symbol); cached != portraits_.end()) {
        return cached->second;
    }
    Ref<BitmapData> picture = TembriBitMapData::getBitMapDataByKey(symbol);
    // A failed fetch is not remembered, so the next refresh tries again, and the destructor has no
    // key to dispose of for it.
    if (picture) {
        portraits_.emplace(symbol, picture);
    }
    return picture;
}

// `index` must be the side's place in `entries_`, because the bet button captures it for
// `placeBet`. The button and the two labels for a placed bet overlap, so `refreshSide` never shows
// the button together with their texts.
BetView::Side BetView::makeSide(double x, const char* name, int index) {
    Side side;
    placeSymbol(*this, "serGymk_kuang", x + (kSideWidth - FriendHead::kSize) / 2 - 6, kHeadY - 6,
                FriendHead::kSize + 12, FriendHead::kSize + 12);
    const double headX = x + (kSideWidth - FriendHead::kSize) / 2;
    placeSymbol(*this, "FriendHeadBg", headX, kHeadY);
    side.head = place<Bitmap>(*this, headX + kPortraitEdge, kHeadY + kPortraitEdge);
    side.head->setName(std::string(name) + "Portrait");
    side.name = addLabel(*this, "",
                         {.x = x,
                          .y = kHeadY + FriendHead::kSize + 12,
                          .width = kSideWidth,
                          .size = 14,
                          .align = TextAlign::Center,
                          .name = std::string(name) + "Name"});
    side.bet = addButton(*this, "投注",
                         {.x = x + (kSideWidth - 80) / 2,
                          .y = 190,
                          .width = 80,
                          .style = 9,
                          .name = std::string(name) + "Bet"},
                         {this, [this, index] { placeBet(index); }});
    side.placed = addLabel(*this, "",
                           {.x = x,
                            .y = 186,
                            .width = kSideWidth,
                            .size = 14,
                            .color = 0xFFFF00,
                            .align = TextAlign::Center,
                            .name = std::string(name) + "Placed"});
    side.amount = addLabel(*this, "",
                           {.x = x,
                            .y = 208,
                            .width = kSideWidth,
                            .size = 14,
                            .color = 0xFFFF00,
                            .align = TextAlign::Center,
                            .name = std::string(name) + "Amount"});
    return side;
}

void BetView::setPlayerData(const std::optional<BracketEntry>& data1,
                            const std::optional<BracketEntry>& data2) {
    entries_ = {data1, data2};
    refresh();
}

void BetView::onBetSuccess(const ChampionshipPairing& pairing) {
    // A closed window keeps its old entries until `setPlayerData` replaces them.
    if (!isPop()) {
        return;
    }
    // An absent side keeps the entry it had.
    if (pairing.data1) {
        entries_[0] = pairing.data1;
    }
    if (pairing.data2) {
        entries_[1] = pairing.data2;
    }
    refresh();
}

void BetView::refresh() {
    refreshSide(sides_[0], entries_[0], entries_[1]);
    refreshSide(sides_[1], entries_[1], entries_[0]);
}

void BetView::refreshSide(Side& side, const std::optional<BracketEntry>& entry,
                          const std::optional<BracketEntry>& other) {
    if (!entry) {
        // An empty side offers nothing to bet on, so that no bet lands on a fighter of another match.
        side.head->setBitmapData(nullptr);
        side.name->setText("");
        side.bet->setVisible(false);
        side.placed->setText("");
        side.amount->setText("");
        return;
    }
    side.name->setText(entry->name);
    side.head->setBitmapData(portraitOf(entry->career, entry->sex));
    if (entry->isSuccess) {
        side.bet->setVisible(false);
        side.placed->setText("已投注");
        side.amount->setText(betText());
        return;
    }
    side.placed->setText("");
    side.amount->setText("");
    if (other) {
        // One bet a match: once the opponent is marked, this side loses its button too.
        side.bet->setVisible(!other->isSuccess);
    }
}

void BetView::chooseCurrency(int currency) {
    currency_ = currency;
    copper_->setSelected(currency == kCopper);
    gold_->setSelected(currency == kGold);
    std::vector<ListItem> rows;
    int tier = 1;
    for (const char* label : currency == kCopper ? kCopperRows : kGoldRows) {
        // Numbers the rows 1 to 3, the same tier that `placeBet` gets from the row index.
        rows.push_back({.label = label, .data = tier++});
    }
    amounts_->setItems(std::move(rows));
    amounts_->setSelectedIndex(0);
}

void BetView::placeBet(int index) {
    const std::optional<BracketEntry>& entry = entries_.at(static_cast<std::size_t>(index));
    if (!entry) {
        return;
    }
    // The amount travels as a tier, not as a sum: 20000 is row 1 and goes out as 2. With no row
    // selected, an index below 0 is raised to 0, so tier 1 is sent.
    send(45110, CCMD45110{.a_goldState = static_cast<std::int8_t>(currency_),
                          .b_goldNum = static_cast<std::int8_t>(std::max(0, amounts_->selectedIndex()) + 1),
                          .c_playerId = entry->id});
}

} // namespace korivan
