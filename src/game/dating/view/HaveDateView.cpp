/*
 * Presents up to two candidates to chat with or invite, with buttons below for refreshing them or
 * naming a player instead. LoveModel's events fill rows_, and the row buttons read their candidate
 * from there when tapped. setTime closes or opens the free refresh and runs the countdown, whose
 * end opens it as well. A refresh goes out over the bus; setRefreshEnd takes its result, while the
 * new candidates come separately through the model.
 */
#include "game/dating/view/HaveDateView.hpp"

#include "core/DateUtil.hpp"
#include "core/GameDispatcher.hpp"
#include "display/text/TextField.hpp"
#include "game/chat/events.hpp"
#include "game/dating/events.hpp"
#include "game/dating/view/FindFavorView.hpp"
#include "game/dating/view/LovePlayerMenu.hpp"
#include "game/dating/view/loveWindowParts.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "platform/Timer.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kTickMs = 1000;
constexpr int kCandidate = 2;
constexpr int kAtOnce = 1;
constexpr int kFree = 2;
constexpr int kRefreshed = 1;
constexpr int kShortMinutes = 2;

constexpr char kFailure[] = "缘分可遇不可求，请等待下次刷新再来寻找您的有缘人共谱Korivan浪漫恋曲吧！";
constexpr char kAtOnceQuestion[] = "是否花费1元宝进行刷新？";
constexpr char kNoGoldToRefresh[] = "元宝不足，请及时充值！";

/// Texts by the own sex, 1 or 2.
struct SexTexts {
    const char* intro;
    const char* seenBefore;
    const char* help[4];
};

constexpr SexTexts kTexts[] = {
    {"从以下两位美女中挑选一位，邀请她一同前往“天涯海角”约会，共享浪漫二人世界！",
     "咦！又是她",
     {"点击右侧的【聊天】按钮打开对话框，与美女聊天，告之您的心意。 ",
      "点击右侧的【约会】按钮，邀请美女与您一起约会，共度浪漫美好时光。",
      "点击下方的【刷新】、【立即刷新】，将从茫茫人海中随机挑选两位美女。",
      "点击下方【情有独钟】，可在滚滚红尘中直接选择您要寻找的真心伴侣！"}},
    {"从以下两位帅哥中挑选一位，邀请他一同前往“天涯海角”约会，共享浪漫二人世界！",
     "咦！又是他",
     {"点击右侧的【聊天】按钮打开对话框，与帅哥聊天，告之您的心意。 ",
      "点击右侧的【约会】按钮，邀请帅哥与您一起约会，共度浪漫美好时光。",
      "点击下方的【刷新】、【立即刷新】，将从茫茫人海中随机挑选两位帅哥。",
      "点击【情有独钟】【指定情人】，可在滚滚红尘中直接选择您要寻找的真心伴侣！"}},
};

constexpr CodeText kRefreshResults[] = {
    {2, "元宝不足，无法刷新！"}, {3, "数据异常！"}, {4, "还没到免费刷新时间！"}};

// Null for a sex other than 1 or 2; the constructor then leaves the texts blank.
const SexTexts* textsFor(int sex) {
    return sex == 1 || sex == 2 ? &kTexts[sex - 1] : nullptr;
}

} // namespace

HaveDateView::HaveDateView() : LoveView("big_love_bg") {
    setName("loveHaveDateView");
    const SexTexts* texts = textsFor(ownRole().sex());
    menu_ = make<LovePlayerMenu>(*this, LovePlayerMenu::kCandidateTexts);
    addLabel(*this, texts != nullptr ? texts->intro : "",
             {.x = 24, .y = 36, .width = 372, .size = 14, .wrap = true, .name = "intro"});
    failure_ = addLabel(
        *this, kFailure,
        {.x = 24, .y = 76, .width = 372, .size = 13, .color = 0xFF0000, .wrap = true, .name = "failure"});
    failure_->setVisible(false);
    const char* seen = texts != nullptr ? texts->seenBefore : "";
    buildRow(0, 112, seen);
    buildRow(1, 156, seen);
    std::string help;
    if (texts != nullptr) {
        help = fmt::format("{}\n{}\n{}\n{}", texts->help[0], texts->help[1], texts->help[2], texts->help[3]);
    }
    addLabel(*this, help,
             {.x = 14, .y = 198, .width = 396, .size = 11, .color = 0xFFE8B0, .wrap = true, .name = "help"});
    // The charm that roses bring is spent in the charm shop.
    addHtmlLabel(
        *this, "<a href='event:charmShop'><font color='#ffcc33'><u>魅力商店</u></font></a>",
        {.x = 312, .y = 274, .width = 90, .size = 13, .align = TextAlign::Right, .name = "charmShop"},
        {this, [](const TextEvent&) { bus().dispatchEvent(EventName::LOVE_SHOW_SHOP); }});
    // Names and actions are matched by position, and the position also sets x: 24, 120, 216 and
    // 312. A new button needs an entry in both arrays and a higher loop bound.
    const char* buttons[] = {"love_refresh_btn", "love_atonce_refresh_btn", "love_favor_btn",
                             "love_given_lover_btn"};
    const Callback<> actions[] = {{this, &HaveDateView::refreshFree},
                                  {this, &HaveDateView::askToRefreshAtOnce},
                                  {this,
                                   [] {
                                       bus().dispatchEvent(EventName::LOVE_OPEN_FIND_FAVOR_VIEW,
                                                           std::string(FindFavorView::kFindFavor));
                                   }},
                                  {this, [] {
                                       bus().dispatchEvent(EventName::LOVE_OPEN_GIVEN_LOVER_VIEW,
                                                           std::string(FindFavorView::kGivenLover));
                                   }}};
    for (int i = 0; i < 4; ++i) {
        const Ref<DisplayObject> button = placeSymbol(*this, buttons[i], 24.0 + i * 96, 300);
        button->setName(buttons[i]);
        onTap(button, actions[i]);
    }
    // One label holds all four costs, spread by spaces to stand under the buttons, so a change of
    // the font size or the button spacing shifts them.
    addLabel(*this,
             "  离下次刷新时间还有        花费1元宝                 花费30元宝             花费10亲密度",
             {.x = 14, .y = 334, .size = 11, .color = 0xFFE8B0, .name = "costs"});
    countdown_ =
        addLabel(*this, "00:00", {.x = 44, .y = 350, .size = 12, .color = 0x00FF00, .name = "countdown"});
    LoveModel& model = LoveModel::getInstance();
    model.addEventListener(LoveModel::UPDATE_REFRESH_LOVER, this, &HaveDateView::onListChanged);
    model.addEventListener(LoveModel::UPDATE_SAME_LOVER, this, &HaveDateView::onSeenBefore);
}

// The callbacks capture the index and not the candidate, so the same buttons serve whoever stands
// in the row when they are tapped. Names count from 1: index 0 makes name1, seen1, chat1 and
// date1.
void HaveDateView::buildRow(int index, double y, const char* seenText) {
    Row& row = rows_[index];
    placeSymbol(*this, "love_heart", 30, y + 4);
    placeSymbol(*this, "love_name_bg", 60, y);
    row.name = addHtmlLabel(
        *this, "", {.x = 66, .y = y + 4, .width = 140, .size = 15, .name = fmt::format("name{}", index + 1)},
        {this, [this](const TextEvent& link) { menu_->open(link.text); }});
    row.seenBefore = addLabel(
        *this, seenText,
        {.x = 66, .y = y + 28, .size = 12, .color = 0xFFFF00, .name = fmt::format("seen{}", index + 1)});
    row.seenBefore->setVisible(false);
    placeLoveButton(*this, "love_chat_btn", 220, y, {this, [this, index] { chat(index); }})
        ->setName(fmt::format("chat{}", index + 1));
    placeLoveButton(*this, "love_choose_btn", 310, y, {this, [this, index] { invite(index); }})
        ->setName(fmt::format("date{}", index + 1));
}

// Without a lover both the name and the stored candidate are cleared, which leaves the row's two
// buttons without effect.
void HaveDateView::showRow(int index, const std::optional<LoverVo>& lover) {
    Row& row = rows_[index];
    row.lover = lover;
    row.name->setHtmlText(lover ? lovePlayerLink(lover->id, lover->name, lover->career, lover->sex, false)
                                : "");
}

void HaveDateView::onListChanged() {
    const std::vector<LoverVo>& list = LoveModel::getInstance().loverList();
    if (list.empty()) {
        // Brings up the standing failure text, and the toast repeats it.
        setResult(0);
        toast(kFailure);
    } else if (list.size() == 1) {
        showRow(0, list[0]);
        // The second row is emptied explicitly, or it would go on offering the candidate of an
        // earlier list.
        showRow(1, std::nullopt);
    } else if (list.size() == 2) {
        showRow(0, list[0]);
        showRow(1, list[1]);
    }
}

void HaveDateView::onSeenBefore(int index) {
    // The index arrives with the event and is checked before it reaches the array of two rows.
    if (index == 0 || index == 1) {
        rows_[index].seenBefore->setVisible(true);
    }
}

void HaveDateView::chat(int index) {
    if (const std::optional<LoverVo>& lover = rows_[index].lover) {
        bus().dispatchEvent(ChatEvent::CREATE_PRIVATE_CHAT, {.id = lover->id,
                                                             .name = lover->name,
                                                             .career = lover->career,
                                                             .sex = lover->sex,
                                                             .autoInput = true});
    }
}

void HaveDateView::invite(int index) {
    if (const std::optional<LoverVo>& lover = rows_[index].lover) {
        // The invitation carries the candidate's name, as the one from the favourite window does,
        // with a type of its own.
        bus().dispatchEvent(EventName::LOVE_SEND_DATE_INVITE, {.type = kCandidate, .name = lover->name});
    }
}

void HaveDateView::refreshFree() {
    // A tap during the countdown is ignored without a message.
    if (freeRefresh_) {
        bus().dispatchEvent(EventName::LOVE_REFRESH_LOVER, kFree);
    }
}

void HaveDateView::askToRefreshAtOnce() {
    Alert::show(kAtOnceQuestion, "", Alert::kQuestion, {this, &HaveDateView::refreshAtOnce});
}

void HaveDateView::refreshAtOnce() {
    // Gold is checked only after the question is confirmed, so the amount compared is the one held
    // at that moment.
    if (RoleManager::getInstance().roleInfo->glod() >= 1) {
        bus().dispatchEvent(EventName::LOVE_REFRESH_LOVER, kAtOnce);
    } else {
        toast(kNoGoldToRefresh);
    }
}

// Starts, restarts or ends the countdown. A call with 90 shows the time, blocks the free refresh
// and runs 90 ticks of one second; zero or less opens the refresh at once.
void HaveDateView::setTime(int seconds) {
    freeRefresh_ = seconds <= 0;
    if (seconds <= 0) {
        // A countdown still running would go on rewriting the label.
        if (timer_) {
            timer_->stop();
        }
        remaining_ = 0;
        countdown_->setText("00:00");
        return;
    }
    remaining_ = seconds;
    showRemaining();
    // The timer is made on the first countdown and reused later. Its handlers are attached only
    // here, so a restart changes just the number of ticks.
    if (!timer_) {
        timer_ = make<Timer>(kTickMs, seconds);
        timer_->onTick({this, &HaveDateView::onTick});
        timer_->onComplete({this, &HaveDateView::onComplete});
    } else {
        timer_->reset();
        timer_->setRepeatCount(seconds);
    }
    timer_->start();
}

void HaveDateView::showRemaining() {
    countdown_->setText(DateUtil::getBiaoString(remaining_, kShortMinutes));
}

void HaveDateView::onTick() {
    // Counts beside the timer and feeds only the label: from 3 it shows 2, 1 and 0. The refresh
    // itself is opened by onComplete.
    remaining_ = std::max(remaining_ - 1, 0);
    showRemaining();
}

void HaveDateView::onComplete() {
    remaining_ = 0;
    // The free refresh opens by the local count alone, without another call of setTime.
    freeRefresh_ = true;
    timer_->stop();
}

void HaveDateView::setRefreshEnd(int result) {
    // Success clears the marks and the stored candidates, so chat and invite do nothing until the
    // new list fills the rows. This has to run before the model's events for that list; afterwards
    // it would wipe the rows and marks they had just set.
    if (result == kRefreshed) {
        setResult(1);
        for (Row& row : rows_) {
            row.seenBefore->setVisible(false);
            row.lover.reset();
        }
        return;
    }
    // The rows stay as they are after a refused refresh, and the code is looked up for its
    // message: 2, for instance, reports too little gold.
    toastResult(kRefreshResults, result);
}

void HaveDateView::setResult(int result) {
    // Only 1 hides the failure text; the 0 passed for an empty list shows it.
    failure_->setVisible(result != 1);
}

void HaveDateView::dispose() {
    // The model is shared and would otherwise go on calling this view after its rows are gone.
    LoveModel::getInstance().removeEventListeners(this);
    if (timer_) {
        // Stopped before it is let go, since its handlers write to the countdown label of this
        // window.
        timer_->stop();
        timer_ = {};
    }
    if (menu_) {
        menu_->dispose();
    }
    for (Row& row : rows_) {
        row.lover.reset();
    }
    removeChildren();
    LoveView::dispose();
}

} // namespace korivan
