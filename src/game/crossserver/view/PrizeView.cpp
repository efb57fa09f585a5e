/*
 * Shows a championship placing with up to two rewards, prestige points and medals, and a button
 * that claims them. Showing the window sends request 45114; the data comes back through the
 * PRIZE_CHANGE_SERGYMKSINGLE event to onPrize(), which fills in the texts and tips. The edition
 * number is not part of that event but is read from SerGymkSingleManager, so it has to be set
 * there first. The medal parts start hidden, and placeScore() moves the prestige parts according
 * to whether the medals are visible.
 */
#include "game/crossserver/view/PrizeView.hpp"

#include "core/StringTool.hpp"
#include "game/crossserver/SerGymkSingleManager.hpp"
#include "game/crossserver/championship.hpp"
#include "game/crossserver/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "net/send.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <array>

namespace korivan {
namespace {

constexpr double kWidth = 340;
constexpr double kHeight = 260;
constexpr double kScoreX = 90;
constexpr double kGoodsX = 190;
constexpr double kPrizeY = 100;
// Moves the prestige reward right, from x = 90 to 125, when no medals stand beside it.
constexpr double kAloneShift = 35;
constexpr int kMedalTemplate = 28054;
// Indexed by rank. The empty entry at 0 lets rank 1 be the champion without an offset, and rank 8
// is the last one named.
constexpr std::array kPlacings{"", "冠军", "亚军", "季军", "殿军", "八强", "十六强", "三十二强", "参与奖"};

// Ranks outside 1 to 8 give an empty string, so an unplaced player or an unknown rank never
// reaches at() with a bad index.
std::string placingName(int rank) {
    return rank >= 1 && rank < static_cast<int>(kPlacings.size())
               ? kPlacings.at(static_cast<std::size_t>(rank))
               : "";
}

} // namespace

PrizeView::PrizeView() : scoreTip_(make<TipHelps>()), goodsTip_(make<TipHelps>()) {
    setName("prizeView");
    setSize(kWidth, kHeight);
    setImageTitle("serGymk_prizetitle");
    placeSymbol(*this, "commonBg1", 10, 10, kWidth - 20, kHeight - 70);
    placing_ =
        addLabel(*this, "您在第 届大会获得排名为：  \n\n可获得奖励：",
                 {.x = 24, .y = 20, .width = kWidth - 48, .size = 14, .wrap = true, .name = "placing"});
    scorePicture_ = placeSymbol(*this, "prize1_bg", kScoreX, kPrizeY);
    scorePicture_->setName("prestige");
    score_ = addLabel(*this, "",
                      {.x = kScoreX,
                       .y = kPrizeY + 30,
                       .width = 40,
                       .size = 11,
                       .align = TextAlign::Right,
                       .name = "prestigeAmount"});
    goodsSlot_ = placeSymbol(*this, "grideBg", kGoodsX - 2, kPrizeY - 2);
    goodsPicture_ = placeSymbol(*this, "prize2_bg", kGoodsX, kPrizeY);
    goodsPicture_->setName("medals");
    goodsCount_ = addLabel(*this, "",
                           {.x = kGoodsX,
                            .y = kPrizeY + 30,
                            .width = 40,
                            .size = 11,
                            .align = TextAlign::Right,
                            .name = "medalCount"});
    // Slot, picture and count are shown and hidden together; they stay hidden until a prize list
    // with a count above 1 arrives.
    for (const Ref<DisplayObject>& part :
         std::initializer_list<Ref<DisplayObject>>{goodsSlot_, goodsPicture_, goodsCount_}) {
        part->setVisible(false);
    }
    // The medal tip depends on the template alone, so it is set once here, whereas the prestige
    // tip needs the amount and waits for onPrize().
    goodsTip_->setToolTips(goodsPicture_.as<InteractiveObject>(),
                           GoodsListManage::getInstance().getBasicProp(kMedalTemplate));
    addButton(*this, "点击领取",
              {.x = (kWidth - 100) / 2, .y = kHeight - 52, .width = 100, .style = 9, .name = "claimPrize"},
              {this, [this] {
                   // The window closes without waiting for an answer to the claim. Closing sends
                   // no prize request, since setIsPop() asks only when showing.
                   setIsPop(false);
                   send(45108);
               }});
    bus().addWeakEventListener(EventName::PRIZE_CHANGE_SERGYMKSINGLE, this, &PrizeView::onPrize);
    // The body covers the frame's corner, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

PrizeView::~PrizeView() = default;

void PrizeView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (shown) {
        send(45114);
    }
}

// The picture and its amount move as a pair, keeping the amount 30 pixels below the picture's top.
void PrizeView::placeScore(bool alone) {
    const double x = kScoreX + (alone ? kAloneShift : 0);
    scorePicture_->move(x, kPrizeY);
    score_->move(x, kPrizeY + 30);
}

void PrizeView::onPrize(const ChampionshipPrizes& prizes) {
    const int edition = SerGymkSingleManager::getInstance().historyNum;
    // With no edition known the whole event is dropped, and the window keeps its earlier contents.
    if (edition == 0) {
        return;
    }
    // Any state but 1 or 2 leaves the class out. Edition 3 with state 1 and rank 2 reads
    // 您在第3届大会获得排名为：天罡亚军.
    const char* className = prizes.state == 1 ? "天罡" : prizes.state == 2 ? "地煞" : "";
    placing_->setText(StringTool::changeTxt("您在第{0}届大会获得排名为：", edition) + className +
                      placingName(prizes.rank) + "\n\n可获得奖励：");
    // Only the first entry of the list is shown. An empty list leaves the medal parts and the
    // prestige position as they were.
    if (!prizes.list.empty()) {
        const int count = prizes.list.front().b_num;
        // A count of 5 shows the medals and puts prestige at x = 90; a count of 1 or less hides
        // them and puts it at 125.
        const bool shown = count > 1;
        if (shown) {
            goodsCount_->setText(std::to_string(count));
        }
        for (const Ref<DisplayObject>& part :
             std::initializer_list<Ref<DisplayObject>>{goodsSlot_, goodsPicture_, goodsCount_}) {
            part->setVisible(shown);
        }
        placeScore(!shown);
    }
    score_->setText(std::to_string(prizes.score));
    // A score of 0 is still written as text but sets no tip.
    if (prizes.score > 0) {
        scoreTip_->setToolTips(scorePicture_.as<InteractiveObject>(),
                               StringTool::changeTxt("{0}点跨服声望", prizes.score));
    }
}

} // namespace korivan
