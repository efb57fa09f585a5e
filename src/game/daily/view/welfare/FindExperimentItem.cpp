/*
 * One cell of the missed-experience page: it shows an entry and turns its two buttons into
 * recovery requests. The page makes its cells once and refills them through ResetData, which keeps
 * a copy of the entry; recover reads that copy, so a click acts on the entry last shown. Offline
 * time, trade runs and other activities differ in their text, their button labels and what a click
 * does. The requests themselves go out through the owner's getExperiment.
 */
#include "game/daily/view/welfare/FindExperimentItem.hpp"

#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "game/daily/view/welfare/FindExperimentView.hpp"
#include "game/practice/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

/// The token that missed trade runs are recovered with, one for each run: the white caravan's.
constexpr int kTradeTokenColour = 4;

} // namespace

// The owner is held by a plain pointer, so the view must outlive its cells.
FindExperimentItem::FindExperimentItem(FindExperimentView& owner) : owner_(&owner) {
    placeSymbol(*this, "commonBg1", 0, 0, kWidth, kHeight);
    pictureHolder_ = place<Sprite>(*this, 6, 6);
    name_ =
        addLabel(*this, "", {.x = 50, .y = 4, .width = 118, .size = 14, .color = 0xFFFF00, .name = "name"});
    details_ = addHtmlLabel(*this, "", {.x = 50, .y = 22, .width = 120, .size = 12, .wrap = true});
    free_ = addButton(*this, "免费找回",
                      {.x = 6, .y = 80, .width = 78, .height = 26, .style = 12, .name = "free"},
                      {this, [this] { recover(CCMD33007::kFree); }});
    paid_ = addButton(*this, "元宝找回",
                      {.x = 88, .y = 80, .width = 78, .height = 26, .style = 12, .name = "paid"},
                      {this, [this] { recover(CCMD33007::kForYuanbao); }});
}

void FindExperimentItem::ResetData(const Ref<DisplayObject>& picture, const findExperimentMsg& entry) {
    // A copy, not a reference, because the page erases and replaces entries of its list while the
    // cell stays.
    entry_ = entry;
    // The cell is used again for other entries, so the old picture goes first; a null picture
    // leaves the holder empty.
    pictureHolder_->removeChildren();
    if (picture) {
        pictureHolder_->addChild(picture);
    }
    name_->setText(entry.b_missionName);
    const int type = entry.c_missionType;
    std::string details;
    if (type == findExperimentMsg::kOffline) {
        details = fmt::format("累计：{}小时\n经验：{}\n灵力：{}", entry.e_num.value, entry.g_experiment.value,
                              entry.h_lingli.value);
    } else if (type == findExperimentMsg::kTradeRun) {
        // The last line is the total over all trade-run entries, so the owner must have counted it
        // before the cell is filled. Two entries with 2 and 3 missed runs show 2 and 3, and both
        // show 5 as the total.
        details = fmt::format("错过：{}次\n等级：{}\n共{}次跑商", entry.e_num.value, entry.f_level.value,
                              owner_->paoshangTimes);
    } else {
        details = fmt::format("错过：{}次  等级：{}\n经验：{}\n灵力：{}", entry.e_num.value,
                              entry.f_level.value, entry.g_experiment.value, entry.h_lingli.value);
    }
    details_->setText(details);

    // The offline time is turned into experience in the offline practice, not here.
    const bool offline = type == findExperimentMsg::kOffline;
    // Cells change kind as pages turn, so the labels and the visibility are set on each refill and
    // not only for the offline case.
    free_->setLabel(offline ? "前往领取" : "免费找回");
    paid_->setVisible(!offline);
    paid_->setLabel(type == findExperimentMsg::kTradeRun
                        ? "经商令找回"
                        : StringTool::changeTxt("{0}元宝", entry.i_needYB.value));
}

void FindExperimentItem::recover(int findType) {
    // For offline time the way of recovery does not matter: the click opens another window, and no
    // request is sent or queued.
    if (entry_.c_missionType == findExperimentMsg::kOffline) {
        bus().dispatchEvent(EventName::SHOW_UI_OFFLINE);
        return;
    }
    // Trade runs name the token colour 4; other activities pass 0, which is also the default of
    // getExperiment.
    owner_->getExperiment(entry_.a_id, findType,
                          entry_.c_missionType == findExperimentMsg::kTradeRun ? kTradeTokenColour : 0);
}

} // namespace korivan
