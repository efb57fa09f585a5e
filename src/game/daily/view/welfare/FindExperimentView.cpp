/*
 * Keeps the list of missed activities, shows it in pages of nine cells and sends the recovery
 * requests. getAllData replaces the whole list, while the offline figures arrive through
 * whenLixianReflash, are kept in lixianMsg and join the list as one more entry. getExperiment
 * queues the id of each request, and a success or a refusal takes the oldest id, so the answers
 * must come in the order of sending. The icon goes on the strip when a reply brings entries and
 * comes off when an update or a recovery empties the list.
 */
#include "game/daily/view/welfare/FindExperimentView.hpp"

#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "core/TimerManager.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/daily/DailyTaskController.hpp"
#include "game/daily/view/DailyTaskView.hpp"
#include "game/daily/view/welfare/FindExperimentItem.hpp"
#include "game/hud/events.hpp"
#include "game/role/ownRole.hpp"
#include "net/send.hpp"
#include "platform/Clock.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/Reflection.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/navigation/CustomPages.hpp"
#include "ui/navigation/paging.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/windows/Alert.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace korivan {
namespace {

constexpr int kGlowEndMs = 3000;
constexpr int kPictures = 8;
// entries() returns a reference, so it needs an empty list that outlives the call.
const std::vector<findExperimentMsg> kNoEntries;

// Trade runs are recovered with tokens and offline time in the offline practice, so neither
// belongs in the sums that the two buttons for recovering everything offer.
bool countsTowardsAll(const findExperimentMsg& entry) {
    return entry.c_missionType != findExperimentMsg::kTradeRun &&
           entry.c_missionType != findExperimentMsg::kOffline;
}

Ref<DisplayObject> pictureOf(int missionType) {
    // Pictures are numbered 1 to 8; another type gives null, which the cell shows as an empty
    // frame.
    if (missionType < 1 || missionType > kPictures) {
        return nullptr;
    }
    return Reflection::createInstance("findExperiment_" + std::to_string(missionType));
}

} // namespace

FindExperimentView::FindExperimentView() {
    setName("getExperimentView");
    for (int i = 0; i < kPerPage; ++i) {
        const auto cell = make<FindExperimentItem>(*this);
        cell->index = i;
        cell->setName("cell" + std::to_string(i));
        // Three columns, with steps 5 pixels larger than a cell. Cell 5 is in column 2 and row 1,
        // at x = 5 + 2 * 177 = 359 and y = 5 + 118 = 123.
        cell->move(5 + (i % 3) * 177, 5 + (i / 3) * 118);
        // The cells are not on the display yet; showPage adds as many as the page needs.
        cells_.push_back(cell);
    }
    addButton(*this, "全部免费找回(50%)", {.x = 548, .y = 40, .width = 160, .name = "allFree"},
              {this, [this] { askToRecoverAll(false); }});
    addButton(*this, "全部元宝找回(100%)", {.x = 548, .y = 90, .width = 160, .name = "allPaid"},
              {this, [this] { askToRecoverAll(true); }});
    pager_ = place<CustomPages>(*this, 0, 330);
    pager_->centerOn(628);
    // A change to the page already shown is passed over, so it is not drawn twice.
    pager_->addEventListener(CustomPages::PAGES_CHANGE, this, [this](int page) {
        if (page != currentPage_) {
            showPage(page);
        }
    });
    // The icon is not a child of this page: it is handed to the activity strip by event, and a tap
    // on it leads back here.
    icon_ = AssetManagement::scaleDisPlay(Reflection::createInstance("findExperiment_bt"));
    icon_->setName("findExperimentIcon");
    onTap(icon_, {this, &FindExperimentView::openHub});
    redraw();
}

FindExperimentView::~FindExperimentView() = default;

const std::vector<findExperimentMsg>& FindExperimentView::entries() const {
    return allExperimentList ? allExperimentList->a_experiment : kNoEntries;
}

int FindExperimentView::pageCount() const {
    // The namespace is needed, because a bare pageCount would find this method and not the paging
    // function.
    return korivan::pageCount(static_cast<int>(entries().size()), kPerPage);
}

void FindExperimentView::openHub() {
    const Ref<DailyTaskView>& hub = DailyTaskController::getInstance().dailyTaskView();
    hub->setIsPop(true);
    hub->SetIndex(6);
    hub->setWelfareSprte("index5");
}

void FindExperimentView::getAllData(const SCMD33006& reply) {
    allExperimentList = reply;
    // A stable sort, so entries of the same type keep the order of the reply. The offline entry is
    // added after it and therefore stands last.
    std::ranges::stable_sort(allExperimentList->a_experiment, {},
                             [](const findExperimentMsg& entry) { return entry.c_missionType.value; });
    // The list has just been replaced, so the offline entry kept here is put back, unless its time
    // is below 1.
    if (lixianMsg && lixianMsg->e_num >= 1) {
        allExperimentList->a_experiment.push_back(*lixianMsg);
    }
    if (!allExperimentList->a_experiment.empty()) {
        // Without it on the strip nothing would lead to the page.
        if (!icon_->parent() && !ServerGymkManager::getInstance().shielded()) {
            showIcon();
        }
        glow_.beginGlow(icon_);
        TimerManager::getInstance().add(kGlowEndMs, {this, &FindExperimentView::endGlow});
    }
    // Counted before drawing, because the trade-run cells print paoshangTimes.
    countTotals();
    redraw();
}

void FindExperimentView::whenLixianReflash(const SCMD13020& reply) {
    // The first figures append an entry and later ones overwrite it, so the offline time is not
    // listed twice.
    const bool isNew = !lixianMsg;
    if (isNew) {
        lixianMsg.emplace();
        lixianMsg->b_missionName = "醍醐灌顶";
        lixianMsg->c_missionType = findExperimentMsg::kOffline;
    }
    lixianMsg->d_time = static_cast<int>(Clock::getInstance().wallTime() / 1000);
    lixianMsg->e_num = reply.a_time.value;
    lixianMsg->f_level = ownRole().lev();
    lixianMsg->g_experiment = reply.b_exp;
    lixianMsg->h_lingli = reply.d_ling;
    // Before the first list the figures are only kept; getAllData adds them when it comes.
    if (!allExperimentList) {
        return;
    }
    std::vector<findExperimentMsg>& list = allExperimentList->a_experiment;
    if (isNew) {
        list.push_back(*lixianMsg);
    } else {
        // The one offline entry in the list follows the latest figures.
        for (findExperimentMsg& entry : list) {
            if (entry.c_missionType == findExperimentMsg::kOffline) {
                entry = *lixianMsg;
            }
        }
    }
    // The same limit as in getAllData: a time below 1 takes the entry out, even one appended just
    // above.
    if (lixianMsg->e_num < 1) {
        std::erase_if(list, [](const findExperimentMsg& entry) {
            return entry.c_missionType == findExperimentMsg::kOffline;
        });
        dropIconIfEmpty();
    }
    // No new count is needed, since countTotals leaves offline entries out.
    redraw();
}

void FindExperimentView::getExperiment(int id, int findType, int shangpaiColor) {
    // The answers reach this class without an id, so the queue is the only record of which entry
    // each one is for.
    currentGetExperimentID.push_back(id);
    send(33007, CCMD33007{id, findType, shangpaiColor});
}

void FindExperimentView::whenGetExperimentRefused() {
    // Taking from an empty deque is undefined, so an answer with nothing in flight is ignored.
    if (!currentGetExperimentID.empty()) {
        currentGetExperimentID.pop_front();
    }
}

void FindExperimentView::whenGetExperimentSuccesful() {
    if (currentGetExperimentID.empty()) {
        return;
    }
    const int id = currentGetExperimentID.front();
    // The id leaves the queue before the list is looked at, so that the next answer still meets
    // its own request.
    currentGetExperimentID.pop_front();
    if (!allExperimentList) {
        return;
    }
    // The offline entry is passed over because whenLixianReflash gives it no id of its own, and a
    // match on a_id would mean nothing.
    std::erase_if(allExperimentList->a_experiment, [id](const findExperimentMsg& entry) {
        return entry.c_missionType != findExperimentMsg::kOffline && entry.a_id == id;
    });
    countTotals();
    redraw();
    dropIconIfEmpty();
}

void FindExperimentView::countTotals() {
    // Summed wide, so that no list the server sends can overflow them, and kept within what an int holds.
    std::int64_t times = 0;
    std::int64_t gold = 0;
    std::int64_t experience = 0;
    std::int64_t lingli = 0;
    for (const findExperimentMsg& entry : entries()) {
        // A trade run adds only to the count of runs, other activities only to the gold and
        // experience sums. One with 3 missed runs and a task worth 500 experience give 3 and 500.
        if (entry.c_missionType == findExperimentMsg::kTradeRun) {
            times += entry.e_num;
        }
        if (countsTowardsAll(entry)) {
            gold += entry.i_needYB;
            experience += entry.g_experiment;
            lingli += entry.h_lingli;
        }
    }
    // Holds a sum at the limits of an int instead of letting it wrap: 3000000000 becomes
    // 2147483647.
    const auto narrowed = [](std::int64_t sum) {
        return static_cast<int>(
            std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    paoshangTimes = narrowed(times);
    allNeedGold = narrowed(gold);
    allCanFindExperiment = narrowed(experience);
    allCanFindLingli = narrowed(lingli);
}

void FindExperimentView::redraw() {
    const int pages = pageCount();
    // A list that shrinks can lose the open page: with 10 entries and page 2 open, recovering one
    // leaves a single page, and page 1 is shown. With no pages at all the number is left alone.
    if (pages > 0 && currentPage_ > pages) {
        currentPage_ = pages;
    }
    pager_->update(pages, currentPage_);
    showPage(currentPage_);
}

void FindExperimentView::showPage(int page) {
    currentPage_ = page;
    const std::vector<findExperimentMsg>& list = entries();
    const int n = static_cast<int>(list.size());
    // A page is full while entries remain beyond it. With 20 entries page 2 shows 9, since 20 >
    // 18, page 3 shows 20 - 18 = 2, and a page past the end shows 0.
    const int shown = n > currentPage_ * kPerPage ? kPerPage : std::max(0, n - (currentPage_ - 1) * kPerPage);
    for (int i = 0; i < kPerPage; ++i) {
        const Ref<FindExperimentItem>& cell = cells_[static_cast<std::size_t>(i)];
        if (i < shown) {
            const findExperimentMsg& entry =
                list[static_cast<std::size_t>((currentPage_ - 1) * kPerPage + i)];
            cell->ResetData(pictureOf(entry.c_missionType), entry);
            addChild(cell);
        } else {
            // An unused cell only leaves the display; cells_ keeps it for a fuller page.
            cell->removeFromParent();
        }
    }
}

void FindExperimentView::askToRecoverAll(bool forYuanbao) {
    // A list with nothing but trade runs or offline time leaves both sums at 0, so it ends here
    // too.
    if (allCanFindExperiment == 0 && allCanFindLingli == 0) {
        toast("已经没有可以一键领取的经验！");
        return;
    }
    // The free way quotes half of each sum, rounded down: 101 experience is offered as 50.
    const std::string question =
        forYuanbao ? StringTool::changeTxt("您确定要花费<font color='#ff00ff'>{0}元宝</font>找回<font "
                                           "color='#ff00ff'>百分之百</font>所有经验？<br/><font "
                                           "color='#e8ef38'>总共可找回经验：{1}   灵力：{2}</font>",
                                           allNeedGold, allCanFindExperiment, allCanFindLingli)
                   : StringTool::changeTxt(
                         "您确定要免费找回<font color='#ff00ff'>百分之五十</font>所有经验？<br/><font "
                         "color='#e8ef38'>总共可找回经验：{0}   灵力：{1}</font>",
                         allCanFindExperiment / 2, allCanFindLingli / 2);
    const int kind = forYuanbao ? CCMD33008::kAllForYuanbao : CCMD33008::kAllFree;
    // The request goes out from the dialog's callback, after this method has returned, so kind is
    // captured by value.
    Alert::show(question, "提示", Alert::kQuestion, {this, [kind] { send(33008, CCMD33008{kind}); }}, {},
                "确定", "取消");
}

void FindExperimentView::showIcon() {
    bus().dispatchEvent(EventName::ACTIVITY_DISPLAY_ICON, icon_);
}

void FindExperimentView::hideIcon() {
    // The glow and its timer end first, so that neither goes on for an icon that has left the
    // strip.
    endGlow();
    bus().dispatchEvent(EventName::ACTIVITY_CLEAR_ICON, icon_);
}

void FindExperimentView::endGlow() {
    glow_.endGlow();
    // Matches the callback added in getAllData by object and method, so it is taken off both when
    // the time is up and when the icon goes early.
    TimerManager::getInstance().remove({this, &FindExperimentView::endGlow});
}

void FindExperimentView::dropIconIfEmpty() {
    if (entries().empty()) {
        hideIcon();
    }
}

} // namespace korivan
