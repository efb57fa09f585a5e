/*
 * Shows the player as a master, with apprentices and applicants in the list, and handles accepting
 * and expelling them. updateMyselfInfo mixes the own role's data with three numbers from the
 * reply, while the list is rebuilt from MentoringModel on UPDATE_PRENTICE. Both actions start from
 * the selected member and branch on its state. Expelling through sendEviction disables the expel
 * button, and evictEnable is the way to enable it again.
 */
#include "game/mentoring/view/PrenticeContainer.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "game/mentoring/MentoringModel.hpp"
#include "game/mentoring/events.hpp"
#include "game/mentoring/records.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "ui/messages/systemMessage.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomList.hpp"

namespace korivan {
namespace {

constexpr double kButtonY = 350;
constexpr char kChooseApplicant[] = "请选择一个申请中的徒弟！";

// Must follow the order of the labels passed to SectPage, as setValue takes these as positions.
enum Value { kName, kLevel, kCareer, kMasterValue, kGradeLevel, kMembers };

} // namespace

PrenticeContainer::PrenticeContainer()
    : SectPage("prenticePage", {"师傅：", "等级：", "职业：", "师道值：", "成绩级数：", "师门人数："}) {
    // These three come from the server, so they read 0 until the first updateMyselfInfo.
    setValue(kMasterValue, "0");
    setValue(kGradeLevel, "0");
    setValue(kMembers, "0");
    addButton(*this, "接受拜师",
              {.x = 500, .y = kButtonY, .width = 76, .height = 32, .name = "acceptPrentice"},
              {this, [this](const MouseEvent&) { accept(); }});
    addButton(*this, "伯乐榜",
              {.x = 580, .y = kButtonY - 40, .width = 76, .height = 32, .name = "masterBoard"},
              {this, [](const MouseEvent&) { openPotentialBoard(); }});
    evict_ = addButton(*this, "逐出师门",
                       {.x = 580, .y = kButtonY, .width = 76, .height = 32, .name = "evictPrentice"},
                       {this, [this](const MouseEvent&) { evict(); }});
    MentoringModel::getInstance().addEventListener(MentoringModel::UPDATE_PRENTICE, this,
                                                   &PrenticeContainer::updatePrenticeList);
}

void PrenticeContainer::updateMyselfInfo(const SCMD27020& myself) {
    const PlayerBaseVo& role = ownRole();
    setValue(kName, role.name());
    setValue(kLevel, number::toText(role.lev()));
    setValue(kCareer, RoleManager::careerName(role.career));
    setValue(kMasterValue, number::toText(static_cast<int>(myself.a_masterValue)));
    setValue(kGradeLevel, number::toText(static_cast<int>(myself.b_gradeLevel)));
    setValue(kMembers, number::toText(static_cast<int>(myself.c_masterNumber)));
}

void PrenticeContainer::updatePrenticeList() {
    const std::vector<PrenticeVo>& prentices = MentoringModel::getInstance().prenticeList();
    showMembers(std::vector<MasterVo>(prentices.begin(), prentices.end()));
}

void PrenticeContainer::evictEnable() {
    evict_->setEnabled(true);
}

void PrenticeContainer::accept() {
    // Just an applicant leads to a request; an apprentice or graduate gets a message, and another
    // state does nothing.
    const MasterVo* member = selectedMember();
    if (member == nullptr) {
        raiseSystemMessage(kChooseApplicant);
    } else if (member->state == MentoringModel::kApplying) {
        GameDispatcher::getInstance().dispatchEvent(EventName::MENTORING_ACCEPT_ADD_MASTER, member->id);
    } else if (member->state == MentoringModel::kApprentice) {
        raiseSystemMessage("对方已经是您的徒弟！");
    } else if (member->state == MentoringModel::kGraduated) {
        raiseSystemMessage("对方已出师！");
    }
}

void PrenticeContainer::evict() {
    // Tested before the selection, so that an empty list is not answered with a request to choose
    // someone.
    if (list_->dataProvider()->length() == 0) {
        raiseSystemMessage("您还没有徒弟！");
        return;
    }
    const MasterVo* member = selectedMember();
    if (member == nullptr) {
        raiseSystemMessage(kChooseApplicant);
        return;
    }
    // The answer to the question may come after the list has been refreshed, so the callbacks hold
    // the id and not the member pointer.
    const int id = member->id;
    // An applicant is turned away with the value 2 and no question about a book; 1 and 0 mean with
    // and without one.
    if (member->state == MentoringModel::kApplying) {
        sendEviction(id, 2);
    } else if (!hasLeavingBook()) {
        GameDispatcher::getInstance().dispatchEvent(EventName::MENTORING_EVICT_MASTER, {.id = id, .book = 0});
    } else {
        askForBook("是否对该徒弟使用脱离师门书逐出师门？", {this, [this, id] { sendEviction(id, 1); }},
                   {this, [this, id] { sendEviction(id, 0); }});
    }
}

void PrenticeContainer::sendEviction(int id, int book) {
    // Disabled before dispatching, so that a reply handled during the dispatch can enable it again
    // through evictEnable without being overridden afterwards.
    evict_->setEnabled(false);
    GameDispatcher::getInstance().dispatchEvent(EventName::MENTORING_EVICT_MASTER, {.id = id, .book = book});
}

} // namespace korivan
