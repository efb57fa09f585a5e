/*
 * Builds a popup with two fighters, their score and three turn rows, which name nobody until a
 * history reply arrives. The constructor lays out the labels once and subscribes `onHistory` to
 * the bus; that handler then overwrites the texts with each reply, so the view keeps no copy of
 * the match. The score is not read from the reply but counted from the winners' names.
 */
#include "game/crossserver/view/BattleFieldView.hpp"

#include "game/crossserver/events.hpp"
#include "game/crossserver/records.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/FriendHead.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

/// Low enough that, centred over the championship's window, its title stays under that window's title.
constexpr double kWidth = 400;
constexpr double kHeight = 296;
constexpr double kHeadY = 16;
constexpr double kSideWidth = 120;
constexpr double kRowsY = 138;
constexpr double kRowPitch = 36;
// One label for each entry of `rows_`: `onHistory` checks the turn against `rows_` alone, and `at`
// would throw if there were fewer labels.
constexpr std::array kTurnLabels{"第一轮", "第二轮", "第三轮"};

} // namespace

BattleFieldView::BattleFieldView() {
    setName("battleFieldView");
    setSize(kWidth, kHeight);
    setImageTitle("battle_title");
    for (std::size_t i = 0; i < heads_.size(); ++i) {
        // The left column starts at 20, the right one at 400 - 20 - 120 = 260, and the head is
        // centred in its 120 wide column.
        const double x = i == 0 ? 20 : kWidth - 20 - kSideWidth;
        heads_[i] = place<FriendHead>(*this, x + (kSideWidth - FriendHead::kSize) / 2, kHeadY, 0, 0);
        names_[i] = addLabel(*this, "",
                             {.x = x,
                              .y = kHeadY + FriendHead::kSize + 2,
                              .width = kSideWidth,
                              .size = 14,
                              .align = TextAlign::Center,
                              .name = fmt::format("name{}", i + 1)});
        servers_[i] = addLabel(*this, "",
                               {.x = x,
                                .y = kHeadY + FriendHead::kSize + 20,
                                .width = kSideWidth,
                                .size = 12,
                                .align = TextAlign::Center,
                                .name = fmt::format("server{}", i + 1)});
        // The scores span 150 to 190 and 212 to 252, on either side of the colon at 190.
        scores_[i] = addLabel(*this, "0",
                              {.x = i == 0 ? 150.0 : 212.0,
                               .y = 40,
                               .width = 40,
                               .size = 30,
                               .color = 0xFFFF00,
                               .align = TextAlign::Center,
                               .bold = true,
                               .name = fmt::format("score{}", i + 1)});
    }
    addLabel(*this, "：", {.x = 190, .y = 40, .width = 20, .size = 30, .color = 0xFFFF00, .bold = true});
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // The rows start at 138, 174 and 210; with a height of 32 the last ends at 242, just above
        // the button at 296 - 48 = 248.
        const double y = kRowsY + static_cast<double>(i) * kRowPitch;
        placeSymbol(*this, "battle_bg", 20, y, kWidth - 40, 32);
        const std::string suffix = std::to_string(i + 1);
        rows_[i].label =
            addLabel(*this, "", {.x = 30, .y = y + 6, .width = 80, .size = 14, .name = "turn" + suffix});
        rows_[i].winner = addLabel(*this, "",
                                   {.x = 120,
                                    .y = y + 6,
                                    .width = 160,
                                    .size = 14,
                                    .align = TextAlign::Center,
                                    .name = "winner" + suffix});
        rows_[i].mark = addLabel(*this, "",
                                 {.x = 290,
                                  .y = y + 6,
                                  .width = 70,
                                  .size = 14,
                                  .color = 0x00FF33,
                                  .align = TextAlign::Center,
                                  .name = "mark" + suffix});
    }
    addButton(*this, "关闭", {.x = (kWidth - 83) / 2, .y = kHeight - 48, .style = 9, .name = "closeHistory"},
              {this, [this] { setIsPop(false); }});
    bus().addWeakEventListener(EventName::BATTLEFIELD_CHANGE_SERGYMKSINGLE, this,
                               &BattleFieldView::onHistory);
}

// Defined here because the header only declares the widget types that the `Ref` members point to.
BattleFieldView::~BattleFieldView() = default;

void BattleFieldView::onHistory(const SCMD45119& reply) {
    // A match may have fewer turns than the one shown before, so rows the reply does not mention
    // have to be blank.
    for (Row& row : rows_) {
        row.label->setText("");
        row.winner->setText("");
        row.mark->setText("");
    }
    names_[0]->setText(reply.a_name1);
    names_[1]->setText(reply.f_name2);
    servers_[0]->setText(reply.b_plat1 + " - " + std::to_string(reply.c_ser1));
    servers_[1]->setText(reply.g_plat2 + " - " + std::to_string(reply.h_ser2));
    std::array<int, 2> score{};
    for (const SCMDBattlefield& turn : reply.k_battlefieldList) {
        // Turns count from 1. A turn outside 1 to 3 has no row, and skipping it also keeps it out
        // of the score.
        if (turn.a_turn < 1 || turn.a_turn > static_cast<int>(rows_.size())) {
            continue;
        }
        const auto index = static_cast<std::size_t>(turn.a_turn - 1);
        rows_.at(index).label->setText(kTurnLabels.at(index));
        rows_.at(index).winner->setText(turn.b_winName);
        rows_.at(index).mark->setText("胜利");
        // Wins by the left, the right and the left fighter again give 2 to 1. A name that is
        // neither fighter's keeps its row but scores for nobody.
        if (turn.b_winName == reply.a_name1) {
            ++score[0];
        } else if (turn.b_winName == reply.f_name2) {
            ++score[1];
        }
    }
    scores_[0]->setText(std::to_string(score[0]));
    scores_[1]->setText(std::to_string(score[1]));
    heads_[0]->show(reply.d_career1, reply.e_sex1);
    heads_[1]->show(reply.i_career2, reply.j_sex2);
}

} // namespace korivan
