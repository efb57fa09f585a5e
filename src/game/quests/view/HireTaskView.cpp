/*
 * Shows the hire board from a stored copy of its data. setData() replaces board_, returns to the
 * first page and tab and renews the quotas; later page and tab changes read board_ again and send
 * nothing. The rows are made once in the constructor, and fill() gives them offers or clears them.
 * Opening the publisher is left to whoever handles HIRE_OPEN_RELEASED_VIEW.
 */
#include "game/quests/view/HireTaskView.hpp"

#include "game/quests/events.hpp"
#include "game/quests/view/HireTaskItemView.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/TabBar.hpp"
#include "ui/windows/ChooseAlert.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kMargin = 12;
constexpr double kCaptionsHeight = 25;
constexpr double kButtonsY = 34;
constexpr double kButtonHeight = 32;
constexpr double kQuotasY = 412;
// Both the number of rows made for the upper section and the step by which turnOn() tests for a
// further page.
constexpr int kPageSize = 5;
// The lower section has no paging: showOwnOffers() starts at the first offer and shows up to
// three.
constexpr int kOwnRows = 3;
constexpr int kAcceptedTab = 0;
constexpr int kRulesStyle = 2;

constexpr std::string_view kRules =
    "1，\t发布与接受雇佣的玩家最低等级为30级。\n"
    "2，雇佣任务每晚12点会刷新一次，每人每天可发布三次雇佣，也可以接受三次雇佣。\n"
    "3，发布雇佣前，玩家必须要先接受此任务。雇佣成功后，雇佣奖励物品会由系统暂时保管。\n"
    "4，接受雇佣时，玩家一次只能接受一个，完成此雇佣后才能接受第二个。\n"
    "5，发布雇佣成功会扣除手续费。接受雇佣会收取一定的押金，任务完成，押金会退还；如果失败则不会退还。\n"
    "6，雇佣奖励物品，押金等其他信息与物品会在玩家的邮件中退还。\n"
    "7，雇佣期限是指发布雇佣任务的玩家限定的任务完成时间。当接受雇佣的玩家接受此任务后，开始倒计时。"
    "玩家须在雇佣时间内完成，否则视为无效。";

void showRules() {
    // The rules are set into markup, so a tag written in their text would be read as one.
    ChooseAlert::show({.info = fmt::format("<p align='left'><font size='14'>{}</font></p>", kRules)},
                      "雇佣说明", {}, {}, kRulesStyle);
}

// Starts at the offer with index next and clears the rows left over. With seven offers and next at
// 5, two rows are filled and the other three cleared, so nothing from the previous page remains.
void fill(const std::vector<Ref<HireTaskItemView>>& rows, const std::vector<HireTaskVo>& offers,
          std::size_t next) {
    for (const Ref<HireTaskItemView>& row : rows) {
        if (next < offers.size()) {
            row->setData(offers[next++]);
        } else {
            row->clear();
        }
    }
}

} // namespace

// A press on the board leaves the publisher and its filter in front of it, where they stand while open.
HireTaskView::HireTaskView() : PopContainer(1, /*pressBringsToTop=*/false) {
    setName("hireBoard");
    // A row's width plus a margin on both sides gives 764. The last button, at 672 and 80 wide,
    // ends at 752, level with the rows.
    setSize(HireTaskItemView::kWidth + 2 * kMargin, 444);
    setImageTitle("task_hire_viewTitle");
    addLabel(*this, "温馨提示：每晚12点会更新一次雇佣信息，每人每天可以接受和发布三次雇佣任务。",
             {.x = 20, .y = 11, .size = 14, .color = 0xFF5A4A});
    const auto addAction = [this](std::string label, double x, double width,
                                  const Listener<MouseEvent>& action) {
        addButton(*this, std::move(label), {.x = x, .y = kButtonsY, .width = width, .height = kButtonHeight},
                  action);
    };
    addAction("雇佣规则说明", kMargin, 124, {this, [] { showRules(); }});
    addAction("发布雇佣", 144, 96,
              {this, [this] { dispatcher.dispatchEvent(EventName::HIRE_OPEN_RELEASED_VIEW); }});
    addAction("上一页", 584, 80, {this, &HireTaskView::turnBack});
    addAction("下一页", 672, 80, {this, &HireTaskView::turnOn});
    otherRows_ = addSection("offers", 70, kPageSize);

    tabs_ = place<TabBar>(*this, kMargin, 256, 124, 32);
    tabs_->setDataProvider({"已接雇佣任务", "已发雇佣任务"});
    ownRows_ = addSection("ownOffers", 289, kOwnRows);
    // The own rows exist by now, so a tab change finds them. Until setData() is called it has an
    // empty board to show.
    tabs_->addEventListener(TabBarEvent::TAB_CHANGE, this, &HireTaskView::showOwnOffers);
    tabs_->setIndex(kAcceptedTab);

    acceptedToday_ = addLabel(*this, "", {.x = 110, .y = kQuotasY, .size = 14});
    publishedToday_ = addLabel(*this, "", {.x = 450, .y = kQuotasY, .size = 14});
    // Gives both labels their text before the first setData().
    showQuotas();
}

// The section is as tall as its captions and rows: 25 + 5 * 31 = 180 for the offers, which
// therefore end at 250, just above the tabs at 256. A change in row count or height moves this end
// but not the tabs.
HireTaskView::Rows HireTaskView::addSection(std::string name, double y, int rowCount) {
    const auto section = place<Sprite>(*this, kMargin, y);
    section->setName(std::move(name));
    HireTaskItemView::addCaptions(*section, 0, 0);
    Rows rows;
    for (int row = 0; row < rowCount; ++row) {
        rows.push_back(
            place<HireTaskItemView>(*section, 0, kCaptionsHeight + row * HireTaskItemView::kHeight));
    }
    return rows;
}

void HireTaskView::setData(HireBoard board) {
    board_ = std::move(board);
    // Reset before showPage(), because the old page may lie beyond the end of a shorter list.
    page_ = 0;
    showPage();
    tabs_->setIndex(kAcceptedTab);
    showQuotas();
    // Comes last, when the board is stored and shown.
    dispatcher.dispatchEvent(EventName::HIRE_REFRESH_RELEASED_VIEW);
}

void HireTaskView::turnBack() {
    if (page_ > 0) {
        --page_;
    } else {
        Message::show("已经是第一页");
    }
    showPage();
}

void HireTaskView::turnOn() {
    // Asks whether an offer exists beyond the current page. With ten offers, page 0 passes as 10 >
    // 5, but page 1 fails as 10 > 10, so no empty page follows a full one. ssize() keeps the
    // comparison signed.
    if (std::ssize(board_.ofOthers) > (page_ + 1) * kPageSize) {
        ++page_;
    } else {
        Message::show("已经是最后一页");
    }
    showPage();
}

void HireTaskView::showPage() {
    // The index of the page's first offer: page 2 with five rows starts at 10. turnBack() never
    // lets page_ fall below zero.
    fill(otherRows_, board_.ofOthers, page_ * otherRows_.size());
}

void HireTaskView::showOwnOffers() {
    fill(ownRows_, tabs_->index() == kAcceptedTab ? board_.accepted : board_.published, 0);
}

void HireTaskView::showQuotas() {
    acceptedToday_->setText(
        fmt::format("今日已接受雇佣任务数： {}/{}", board_.accepting.used, board_.accepting.limit));
    publishedToday_->setText(
        fmt::format("今日已发布雇佣任务数： {}/{}", board_.publishing.used, board_.publishing.limit));
}

} // namespace korivan
