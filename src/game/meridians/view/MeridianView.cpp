/*
 * Runs the acupoint window: a list of meridians on the left, the chosen one's figures in the
 * middle and the raise options on the right. select() marks an entry and sends a request through
 * MeridianManager; the answer comes back as an event to onRecord(), which keeps it in shown_ and
 * fills the panel. askToRaise() works from that kept record, so a raise needs the selected
 * meridian's record to be in. raise() sends the attempt and locks the button for a while, and
 * onRaiseResult() either asks for the record again or corrects the kept one. popdispose() has to
 * take the listeners and the timer off again.
 */
#include "game/meridians/view/MeridianView.hpp"

#include "core/CodeText.hpp"
#include "core/TimerManager.hpp"
#include "display/MovieClip.hpp"
#include "display/text/TextField.hpp"
#include "game/bag/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/meridians/MeridianManager.hpp"
#include "game/meridians/meridianRules.hpp"
#include "game/meridians/view/AcupointOptions.hpp"
#include "game/meridians/view/MeridianItem.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "ui/events.hpp"
#include "ui/messages/systemMessage.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

// Place of the first list entry; the others follow below it, kEntryPitch apart.
constexpr Point kFirstEntry{18, 62};
constexpr double kEntryPitch = 44;
constexpr int kRaiseLockMs = 2500;
// One flame stands for each step of the value, so the panel needs symbols named _fire1 up to this
// count.
constexpr int kFireCount = kTopAcupoint / kAcupointStep;

constexpr CodeText kRaiseTexts[] = {
    {1, "提升奇穴失败！"}, {2, "提升奇穴失败！"},   {3, "提升奇穴成功！"}, {4, "奇穴已是最搞级！"},
    {5, "铜币不足！"},     {6, "没有奇穴提升符！"}, {7, "非法操作！"},     {8, "您没有奇穴保护符"},
};

MeridianManager& model() {
    return MeridianManager::getInstance();
}

int ownId() {
    return ownRole().id;
}

/// The bonus after the next successful raise or, at the top, the present one.
std::string effectText(const Meridian25030& record) {
    // A meridian at level 0 has no row of its own to show, so the figures of level 1 stand in for
    // it.
    const int effect = model().infoOf(record.meridianId).rowOf(std::max(record.meridianLev, 1)).effect;
    // At the top the value is not stepped further, which keeps effectWith() within the range.
    const int linggen = record.linggen == kTopAcupoint ? kTopAcupoint : record.linggen + kAcupointStep;
    return fmt::format("{}+{}", MeridianManager::effectType(record.meridianId),
                       MeridianRules::effectWith(effect, linggen));
}

} // namespace

MeridianView::MeridianView() {
    setName("acupointWindow");
    setSize(800, 430);
    setImageTitle("title_name_tishenglinggen");
    placeSymbol(*this, "_JmTextStr", 14, 30);
    addList();
    info_ = placeSymbol<Sprite>(*this, "_JMInfoPanel", 160, 30);
    // No record is in yet, so the panel starts with every flame out.
    showFires(0);
    raiseButton_ = addButton(*info_, "提升", {.x = 120, .y = 338, .width = 120, .name = "raise"},
                             {this, &MeridianView::askToRaise});
    options_ = place<AcupointOptions>(*this, 526, 30);

    // The listeners, the button and the options all stand before select(1) sends the first
    // request, because the handlers of its answer use them.
    model().addEventListener(MeridianManager::BACKSINGLEINFO, this, &MeridianView::onRecord);
    model().addEventListener(MeridianManager::UPGRADE_MERIDIAN_END, this, &MeridianView::onRaiseResult);
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS, this,
                                                    &MeridianView::showJMgoodInfo);
    dispatcher.addWeakEventListener(EventName::GOOD_DELECTED, this, &MeridianView::showJMgoodInfo);
    select(1);
}

// Defaulted here, where the classes that the header only declares are complete for the Ref
// members.
MeridianView::~MeridianView() = default;

void MeridianView::addList() {
    for (int id = 1; id <= kMeridianCount; ++id) {
        // Ids start at 1, so entry 1 sits at y 62 and entry 3 at 62 + 2 * 44 = 150.
        const auto entry = place<MeridianItem>(*this, kFirstEntry.x, kFirstEntry.y + (id - 1) * kEntryPitch);
        entry->mid = id;
        entry->setLabText(model().infoOf(id).name);
        onTap(entry, {this, [this, id] { select(id); }});
        entries_.push_back(entry);
    }
    // One extra item carries the selected look and is moved over whichever entry is chosen. It
    // takes taps of its own, and its handler reads selectedId_ at the moment of the tap, so
    // tapping the marked meridian asks for its record again.
    selectedLook_ = add<MeridianItem>();
    selectedLook_->showSelectedLook();
    onTap(selectedLook_, {this, [this] { select(selectedId_); }});
}

void MeridianView::select(int meridianId) {
    // The bound is the list itself, so the call also does nothing once popdispose() has emptied
    // it.
    if (meridianId < 1 || meridianId > std::ssize(entries_)) {
        return;
    }
    selectedId_ = meridianId;
    for (const Ref<MeridianItem>& entry : entries_) {
        entry->setSelected(entry->mid == meridianId);
        if (entry->selected()) {
            selectedLook_->move(entry->position());
            selectedLook_->setLabText(entry->labText());
        }
    }
    // shown_ still holds the former record until the answer comes; askToRaise() compares the ids
    // for that reason.
    model().dispatchEvent(MeridianManager::LOOKSINGEINFO, {.mid = meridianId, .pid = ownId()});
}

void MeridianView::onRecord(const Meridian25030& record) {
    // An answer for a meridian that the player has left meanwhile is dropped, or it would
    // overwrite the figures of the present one.
    if (record.meridianId == selectedId_) {
        shown_ = record;
        showRecord();
    }
}

// Callers must have set shown_, as it is dereferenced unchecked. While the window is closed only
// the drawing is skipped; the record stays kept.
void MeridianView::showRecord() {
    if (!isPop()) {
        return;
    }
    const Meridian25030& record = *shown_;
    const bool isAtTop = record.linggen == kTopAcupoint;
    info_->child<TextField>("_JMlinggen")->setText(std::to_string(record.linggen));
    info_->child<TextField>("_JMlevel")->setText(fmt::format("等级{}", record.meridianLev));
    info_->child<TextField>("_JMeffect")->setText(effectText(record));
    info_->child<MovieClip>("_JmTitleName")->gotoAndStop(fmt::format("_jm{}", record.meridianId));
    // Level 0 and the top value both rule out a raise.
    raiseButton_->setEnabled(record.meridianLev != 0 && !isAtTop);
    if (record.meridianLev != 0) {
        // raiseCost() is asked only below the top, where there is a next step to pay for.
        options_->showCost(isAtTop ? 0 : MeridianRules::raiseCost(record.linggen));
    }
    showFires(record.linggen);
    showChance(record.linggen);
}

void MeridianView::showFires(int linggen) {
    // A value outside the range or between two steps leaves the flames as they are.
    if (linggen < 0 || linggen > kTopAcupoint || linggen % kAcupointStep != 0) {
        return;
    }
    for (int fire = 1; fire <= kFireCount; ++fire) {
        // Flame n burns once the value has reached n steps: with steps of ten, a value of 30
        // lights flames 1 to 3, and flame 4 waits for 40.
        info_->child(fmt::format("_fire{}", fire))->setVisible(fire * kAcupointStep <= linggen);
    }
}

void MeridianView::showChance(int linggen) {
    // The chance in percent is what is still missing to the top, so each step gained makes the
    // next one harder. With 70 missing and a bonus of 5, the text reads "70% +5%" and the options
    // receive 75.
    const int chance = kTopAcupoint - linggen;
    const int bonus = MeridianRules::vipBonus(RoleManager::getInstance().roleInfo->vipVo().vipLevel);
    info_->child<TextField>("_JMsucceed")
        ->setHtmlText(bonus == 0 ? fmt::format("{}%", chance)
                                 : fmt::format("{}% <font color='#fff000'>+{}%</font>", chance, bonus));
    options_->showChance(chance + bonus);
}

void MeridianView::showJMgoodInfo() {
    options_->showCharms();
}

void MeridianView::askToRaise() {
    // Until the selected meridian's record is in, nobody knows what an attempt would risk.
    if (!shown_ || shown_->meridianId != selectedId_) {
        return;
    }
    const bool isProtected = options_->usesProtection();
    if (shown_->linggen == kTopAcupoint) {
        raiseSystemMessage("当前经脉奇穴已达最高值，不可提升！");
    } else if (shown_->linggen >= MeridianRules::kRiskyAcupoint && !isProtected) {
        // The id is captured when the question is asked, so choosing another meridian while the
        // alert is open does not redirect the raise. The attempt goes out unprotected, as the
        // alert said.
        Alert::show("您没有使用奇穴保护符，提升失败奇穴将归0，是否确定提升？", "温馨提示", Alert::kYesNo,
                    {this, [this, id = selectedId_] { raise(id, false); }});
    } else {
        raise(selectedId_, isProtected);
    }
}

void MeridianView::raise(int meridianId, bool isProtected) {
    model().dispatchEvent(MeridianManager::UPGRADE_MERIDIAN_SEND,
                          {.mid = meridianId, .protect = isProtected ? 1 : 0});
    // Blocks a second attempt until the timer calls unlockRaising().
    raiseButton_->setEnabled(false);
    TimerManager::getInstance().add(kRaiseLockMs, {this, &MeridianView::unlockRaising});
}

void MeridianView::unlockRaising() {
    raiseButton_->setEnabled(true);
    // The job takes itself off the timer and so runs once per lock.
    TimerManager::getInstance().remove({this, &MeridianView::unlockRaising});
}

void MeridianView::onRaiseResult(const SCMD25070& reply) {
    const bool isRaised = reply.c_errorCode == SCMD25070::kRaised;
    if (isRaised) {
        dispatcher.dispatchEvent(EventName::PACK_REFRESH);
        // Moves the selection to the raised meridian and fetches its fresh record, so the panel is
        // not patched by hand here.
        select(reply.b_mid);
    } else if (shown_ && shown_->meridianId == reply.b_mid) {
        // Without a success the reply's own value is enough, and no new record is requested for
        // this panel.
        shown_->linggen = reply.d_linggen;
        showRecord();
    }
    raiseSystemMessage(textOfCode(kRaiseTexts, reply.c_errorCode));
    // Only these two outcomes have the detail information of the own role requested again.
    if (isRaised || reply.c_errorCode == SCMD25070::kFallen) {
        model().dispatchEvent(MeridianManager::SHOWDETAILINFO, ownId());
    }
}

void MeridianView::popdispose() {
    // Listeners go first, so that no event reaches a window that is half taken apart.
    model().removeEventListeners(this);
    GoodsListManage::getInstance().removeEventListeners(this);
    dispatcher.removeEventListeners(this);
    // Takes a pending unlock off the timer. It touches raiseButton_ and therefore runs before the
    // button is disposed of.
    unlockRaising();
    // The exchange empties entries_ before the loop, so a second call finds nothing to dispose of.
    for (const Ref<MeridianItem>& entry : std::exchange(entries_, {})) {
        entry->dispose();
    }
    raiseButton_->dispose();
    PopContainer::popdispose();
}

} // namespace korivan
