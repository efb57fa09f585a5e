/*
 * Fills the sect tab with the own master's details and the sect's members, and turns button
 * presses into dispatcher events. The details are pushed in through updateMasterInfo, while the
 * member list is pulled from MentoringModel when it announces UPDATE_MASTER. The buttons send
 * requests without waiting for an answer; the display changes when one of those two update methods
 * runs.
 */
#include "game/mentoring/view/MasterContainer.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "game/mentoring/MentoringModel.hpp"
#include "game/mentoring/events.hpp"
#include "game/mentoring/records.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "ui/widgets/CustomButton.hpp"

namespace korivan {
namespace {

constexpr double kButtonY = 350;

// Positions in the label list given to SectPage, so the order must match it: kReport is 3, the
// fourth label.
enum Value { kName, kLevel, kCareer, kReport, kMembers };

} // namespace

MasterContainer::MasterContainer()
    : SectPage("masterPage", {"师傅：", "等级：", "职业：", "汇报级数：", "师门人数："}) {
    addButton(*this, "汇报成绩", {.x = 500, .y = kButtonY, .width = 76, .height = 32, .name = "reportGrade"},
              {this, [](const MouseEvent&) {
                   GameDispatcher::getInstance().dispatchEvent(EventName::MENTORING_REPROT_GRADE);
               }});
    addButton(*this, "出师", {.x = 500, .y = kButtonY - 40, .width = 76, .height = 32, .name = "graduate"},
              {this, [](const MouseEvent&) {
                   GameDispatcher::getInstance().dispatchEvent(EventName::MENTORING_GRADUATE);
               }});
    addButton(*this, "伯乐榜",
              {.x = 580, .y = kButtonY - 40, .width = 76, .height = 32, .name = "masterBoard"},
              {this, [](const MouseEvent&) { openPotentialBoard(); }});
    addButton(*this, "退出师门", {.x = 580, .y = kButtonY, .width = 76, .height = 32, .name = "quitMaster"},
              {this, [this](const MouseEvent&) { quit(); }});
    MentoringModel::getInstance().addEventListener(MentoringModel::UPDATE_MASTER, this,
                                                   &MasterContainer::updateMasterList);
}

void MasterContainer::updateMasterInfo(const SCMD27010& master) {
    // Without this early return a zeroed record would show level 0 and career 无.
    if (master.a_id == 0 && master.b_name.empty()) {
        // A blank record names no master: the bar stays empty, as before any reply.
        for (int value = kName; value <= kMembers; ++value) {
            setValue(value, "");
        }
        return;
    }
    const int career = master.d_career;
    setValue(kName, master.b_name);
    setValue(kLevel, number::toText(static_cast<int>(master.c_level)));
    // careerName is asked just for 1 to 5; a career of 0 or 6 shows as 无.
    setValue(kCareer, career >= 1 && career <= 5 ? RoleManager::careerName(career) : "无");
    setValue(kReport, number::toText(static_cast<int>(master.e_levleReport)));
    setValue(kMembers, number::toText(static_cast<int>(master.f_masterNumber)));
}

void MasterContainer::updateMasterList() {
    showMembers(MentoringModel::getInstance().masterList());
}

bool MasterContainer::allowsMenuFor(const MasterVo& member) const {
    return member.id != ownRole().id;
}

void MasterContainer::quit() {
    const auto leave = [](int book) {
        GameDispatcher::getInstance().dispatchEvent(EventName::MENTORING_QUIT_MASTER, book);
    };
    // With no book there is nothing to ask, so the event goes out at once with 0. Otherwise the
    // first callback sends 1 for using a book and the second sends 0; both ask to leave the sect.
    if (!hasLeavingBook()) {
        leave(0);
        return;
    }
    askForBook("是否使用脱离师门书退出师门？", {this, [leave] { leave(1); }}, {this, [leave] { leave(0); }});
}

} // namespace korivan
