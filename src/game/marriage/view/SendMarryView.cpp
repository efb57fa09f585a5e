/*
 * Lets the player tick friends, send them invitation cards and buy more cards. The ticks live in
 * the model's friend list, not in the rows: a row carries only an index into that list, writes its
 * tick there, and sendCards later collects the ticked entries from it. The window opens itself
 * when the model announces a new list, and rows are rebuilt from the model after a search or a
 * select-all.
 */
#include "game/marriage/view/SendMarryView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/StringTool.hpp"
#include "game/marriage/MarryModel.hpp"
#include "game/marriage/records.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomList.hpp"
#include "ui/widgets/CustomNumericStepper.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/Loading.hpp"
#include "ui/windows/PopUpManager.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kWidth = 380;
constexpr double kHeight = 430;
constexpr double kListX = 25;
constexpr double kListY = 66;
constexpr int kRows = 10;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kOnline = 0xFFFFFF;
constexpr std::uint32_t kOffline = 0x666666;
constexpr int kCardList = 48005;
constexpr int kSendCards = 48006;
constexpr int kBuyCards = 48007;

// A reference to the model's own list, so a change made through it is seen by every other user of
// that list.
std::vector<CardVo>& candidates() {
    return MarryModel::getInstance().friendList();
}

// Counts over the whole list, including friends whose rows a search has taken out of view.
int selectedCount() {
    return static_cast<int>(std::ranges::count(candidates(), true, &CardVo::selected));
}

// Covers first up to but not including end: rowsOf(7, 8) gives a single row with index 7, and
// equal bounds give none.
std::vector<CardRow> rowsOf(std::size_t first, std::size_t end) {
    std::vector<CardRow> rows;
    for (std::size_t index = first; index < end; ++index) {
        rows.push_back({index});
    }
    return rows;
}

} // namespace

// A row

MarryCardCellRenderer::MarryCardCellRenderer() {
    setName("marryCardRow");
    placeSymbol(*this, "GuildCommonListBg", 0, kHeight - 2, kWidth, 0);
    tick_ = addCheckBox(*this, "", {4, 2}, {this, &MarryCardCellRenderer::onTick});
    tick_->setName("cardTick");
    setColumns({30, 140, 70, 90}, 14);
}

void MarryCardCellRenderer::show(const CardRow& row) {
    // The list may have become shorter since the row was made; an index past its end is left
    // undrawn.
    if (row.index >= candidates().size()) {
        return;
    }
    const CardVo& card = candidates().at(row.index);
    // Someone already invited cannot be ticked again, and the box shows empty whatever the card's
    // own flag says.
    tick_->setEnabled(!card.invited());
    tick_->setSelected(!card.invited() && card.selected);
    const std::uint32_t color = card.online == 1 ? kOnline : kOffline;
    // Column 0 lies under the tick box and stays empty, so colouring starts at 1.
    for (int column = 1; column <= 3; ++column) {
        this->column(column)->setColor(color);
    }
    showColumns(
        {"", text::escapeMarkup(card.name), number::toText(card.lev), card.invited() ? "已邀请" : "未邀请"});
}

// Runs after the box has changed, so selected() is the new state, which is either written to the
// model or taken back.
void MarryCardCellRenderer::onTick() {
    const std::size_t index = record().index;
    if (index >= candidates().size()) {
        return;
    }
    CardVo& card = candidates().at(index);
    if (!tick_->selected()) {
        card.selected = false;
        return;
    }
    // The card being ticked is not counted yet, hence >=. With 3 free cards and 2 ticked the third
    // passes; with 3 ticked the fourth is refused.
    if (selectedCount() >= MarryModel::getInstance().freeCards()) {
        Message::show("您的选择已经超过了您所能选择的剩余喜帖发送数!");
        // The box already shows the tick, so it has to be cleared along with the model's flag to
        // keep the two alike.
        tick_->setSelected(false);
        card.selected = false;
        return;
    }
    card.selected = true;
}

// The purchase

BuyCardBox::BuyCardBox() {
    setName("buyCardBox");
    setSize(300, 200);
    setTextTitle("友情提示");
    addLabel(*this, "花费10元宝可以额外邀请多一位好友参加您的婚礼。",
             {.x = 20, .y = 40, .width = 260, .size = 14, .wrap = true});
    addLabel(*this, "数量", {.x = 50, .y = 100});
    placeSymbol(*this, "reduceBtn", 92, 97)->setName("fewerCards");
    onTap(child("fewerCards"), {this, [this] { step(-1); }});
    count_ = place<CustomNumericStepper>(*this, 124, 98);
    count_->setName("cardCount");
    count_->setSize(60, 26);
    count_->setMinimum(1);
    count_->setMaximum(kMost);
    count_->setStepSize(1);
    count_->setValue(1);
    placeSymbol(*this, "plusBtn", 190, 97)->setName("moreCards");
    onTap(child("moreCards"), {this, [this] { step(1); }});
    addButton(*this, "购买", {.x = 108, .y = 144, .name = "buyCards"},
              {this, [this](const MouseEvent&) { buy(); }});
}

// No bound is checked here; the range from 1 to kMost was given to the stepper itself.
void BuyCardBox::step(int by) {
    count_->setValue(count_->value() + by);
}

void BuyCardBox::buy() {
    // Read once, so the number asked about is the number sent, even if the stepper moves while the
    // question is open. Three cards are quoted at 30, but only the count goes out.
    const int cards = static_cast<int>(count_->value());
    Alert::show(StringTool::changeTxt("您确定要花费<font color='#FFFF00'>{0}</font>元宝来购买<font "
                                      "color='#FFFF00'>{1}</font>张喜帖吗？",
                                      kPrice * cards, cards),
                "友情提示", Alert::kQuestion, {this, [cards] { send(kBuyCards, CCMD48007{.a_num = cards}); }},
                {}, "确定", "取消");
}

// The window

SendMarryView::SendMarryView() {
    setName("sendMarryView");
    setSize(kWidth, kHeight);
    setTextTitle("发送喜帖");
    placeSymbol(*this, "commonBg1", 15, 36, kWidth - 30, 316);
    const std::pair<std::string_view, double> heads[] = {{"姓名", 100}, {"等级", 205}, {"状态", 280}};
    for (const auto& [head, x] : heads) {
        // The number beside a heading is its centre within the list: 100 puts a label 60 wide at
        // 95, centred on 125.
        addLabel(*this, head,
                 {.x = kListX + x - 30, .y = 42, .width = 60, .color = kGreen, .align = TextAlign::Center});
    }
    list_ = place<CustomList>(*this, kListX, kListY);
    list_->setName("marryCards");
    list_->setSize(MarryCardCellRenderer::kWidth, MarryCardCellRenderer::kHeight * kRows);
    list_->setRowHeight(MarryCardCellRenderer::kHeight);
    list_->setCellRenderer<MarryCardCellRenderer>();

    all_ = addCheckBox(*this, "全选", {kListX, 330}, {this, &SendMarryView::selectAll});
    all_->setName("selectAllCards");
    counter_ =
        addLabel(*this, "", {.x = 170, .y = 330, .width = 190, .color = 0xFFFF00, .name = "cardCounter"});
    search_ = place<CustomTextInput>(*this, kListX, 360);
    search_->setName("cardSearch");
    search_->setAlign(TextAlign::Left);
    search_->setSize(200, 28);
    addButton(*this, "查询", {.x = 240, .y = 357, .width = 70, .height = 32, .name = "searchCards"},
              {this, [this](const MouseEvent&) { search(); }});
    addButton(*this, "发送喜帖", {.x = 20, .y = 394, .width = 100, .height = 32, .name = "sendCards"},
              {this, [this](const MouseEvent&) { sendCards(); }});
    addButton(*this, "增购喜帖", {.x = 140, .y = 394, .width = 100, .height = 32, .name = "buyMoreCards"},
              {this, [this](const MouseEvent&) { madeOnce(buyBox_)->setIsPop(true); }});
    addButton(*this, "好友列表", {.x = 260, .y = 394, .width = 100, .height = 32, .name = "reloadCards"},
              {this, [](const MouseEvent&) {
                   // The wait pop-up stays until the model announces the list and refresh removes
                   // it.
                   PopUpManager::createPopUp<Loading>();
                   send(kCardList);
               }});
    // The view must exist before the list arrives, since this listener is what fills and opens it.
    MarryModel::getInstance().addEventListener(MarryModel::UPDATE_FRIEND_LIST_FOR_MARRY, this,
                                               &SendMarryView::refresh);
}

void SendMarryView::refresh() {
    showAll();
    setCountText();
    setIsPop(true);
    Loading::removeOpen();
}

void SendMarryView::setCountText() {
    const MarryModel& model = MarryModel::getInstance();
    counter_->setText("已发送喜帖(" + number::toText(model.currentCard) + "/" +
                      number::toText(model.maxCard) + ")");
}

void SendMarryView::showAll() {
    list_->setRows(rowsOf(0, candidates().size()));
}

// Ticks uninvited friends from the top while free cards last. With 2 free and A, B, C, D, of whom
// B is invited, A and C are ticked, B is passed over without using a card, and D is cleared.
void SendMarryView::selectAll() {
    if (all_->selected()) {
        int free = MarryModel::getInstance().freeCards();
        for (CardVo& card : candidates()) {
            if (free <= 0) {
                card.selected = false;
            } else if (!card.invited()) {
                card.selected = true;
                --free;
            }
        }
    } else {
        for (CardVo& card : candidates()) {
            if (!card.invited()) {
                card.selected = false;
            }
        }
    }
    // The rows do not watch the model, so they are set anew to show the ticks. This also brings
    // back the whole list after a search.
    showAll();
}

// Needs the full, exact name and shows the first match; an empty field restores the whole list.
void SendMarryView::search() {
    const std::string name = search_->text();
    if (name.empty()) {
        showAll();
        return;
    }
    const auto found = std::ranges::find(candidates(), name, &CardVo::name);
    if (found == candidates().end()) {
        Message::show("玩家不在好友列表中或不存在");
        return;
    }
    const auto index = static_cast<std::size_t>(found - candidates().begin());
    // The row keeps the friend's place in the full list, so a tick on it still reaches the right
    // card.
    list_->setRows(rowsOf(index, index + 1));
}

// Gathers from the whole list, so friends ticked before a search are sent to even while their rows
// are hidden.
void SendMarryView::sendCards() {
    CCMD48006 request;
    for (const CardVo& card : candidates()) {
        if (card.selected) {
            request.a_array.push_back({.a_id = card.id});
        }
    }
    // A send with no guest chosen would come back as sent; nothing goes out and the player is told why.
    if (request.a_array.empty()) {
        Message::show("请选择要邀请的好友！");
        return;
    }
    send(kSendCards, request);
}

} // namespace korivan
