/*
 * Builds the window once in its constructor and fills it again with each updateData, so the button
 * handlers work on the tier and draw counts of the last state given. Taking, extracting and
 * redrawing end in events on the dispatcher; the skill on show changes only through updateData. A
 * redraw runs through refresh, refreshStep and sendRefresh, and the first two may each stop for a
 * question: first the price, then the loss of a rare skill. Extraction asks only the second.
 * Redraw and extraction disable their own button for a moment, and one shared timer callback ends
 * either lock.
 */
#include "game/pets/view/SkillEggView.hpp"

#include "core/TimerManager.hpp"
#include "display/MovieClip.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/pets/PetController.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/events.hpp"
#include "game/pets/records.hpp"
#include "game/pets/view/PetBatchBuyView.hpp"
#include "game/pets/view/petPictures.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kLockMs = 800;
// From this tier up, extracting or redrawing asks the player first.
constexpr int kRareLadder = 4;
constexpr int kBestLadder = 5;
// Closes the window when it comes with skill id 0; with a real skill it has no such effect.
constexpr int kNothingLeft = 6;
constexpr int kTake = 1;
constexpr int kExtract = 2;
constexpr double kBarWidth = 200;

} // namespace

PetEggState PetEggState::of(const SCMD41042& reply) {
    // The values go to the fields by position, and all five fields are ints. Reordering the struct
    // would still compile but mix up the numbers, so both overloads must follow its order.
    return {reply.a1_lackValue, reply.c_pet_skill_id, reply.d_skill_ladder, reply.e_update_count,
            reply.f_updateTotal_count};
}

PetEggState PetEggState::of(const SCMD41043& reply) {
    return {reply.a1_lackValue, reply.c_pet_skill_id, reply.d_skill_ladder, reply.e_update_count,
            reply.f_updateTotal_count};
}

SkillEggView::SkillEggView() {
    setName("skillEggWindow");
    setSize(360, 330);
    setImageTitle("SkillEggTitleJiTi");
    placeSymbol(*this, "eggSkillExpBg", 10, 10, 340, 310);
    placeSymbol(*this, "SkillBigIconBg", 146, 24);
    skillLine_ =
        addHtmlLabel(*this, "", {.x = 20, .y = 100, .width = 320, .size = 15, .align = TextAlign::Center});
    bestLine_ =
        addHtmlLabel(*this, "", {.x = 20, .y = 124, .width = 320, .size = 13, .align = TextAlign::Center});
    btnTake_ = addButton(*this, "获取技巧",
                         {.x = 60, .y = 156, .width = 100, .height = 32, .style = 12, .name = "takeEggSkill"},
                         {this, &SkillEggView::take});
    btnUpdate_ =
        addButton(*this, "刷新技巧",
                  {.x = 200, .y = 156, .width = 100, .height = 32, .style = 12, .name = "refreshEggSkill"},
                  {this, &SkillEggView::refresh});
    ToolTipManager::getInstance().setToolTip(btnUpdate_, "刷新不能获得女神技巧和技巧经验");
    freeLine_ = addLabel(
        *this, "",
        {.x = 20, .y = 196, .width = 320, .size = 13, .color = 0xE8DCC0, .align = TextAlign::Center});
    btnDown1_ =
        addButton(*this, "萃取经验",
                  {.x = 60, .y = 222, .width = 100, .height = 32, .style = 12, .name = "extractEggSkill"},
                  {this, &SkillEggView::extract});
    addButton(*this, "批量购买",
              {.x = 200, .y = 222, .width = 100, .height = 32, .style = 12, .name = "openBatchBuy"},
              {this, [] { PetController::getInstance().batchBuyView()->togglePop(); }});
    addLabel(*this, "当前幸运值:", {.x = 24, .y = 276, .size = 14, .color = 0xFCBC08});
    const auto bar = placeSymbol<MovieClip>(*this, "luckProgress_bar", 110, 278);
    luckBar_ = bar->child("lackValueBar");
    luckText_ = addLabel(*this, "0/1000",
                         {.x = 250,
                          .y = 276,
                          .width = 90,
                          .size = 14,
                          .color = 0x00FF33,
                          .align = TextAlign::Right,
                          .name = "eggLuck"});
}

SkillEggView::~SkillEggView() = default;

void SkillEggView::updateData(const PetEggState& state) {
    // There is no picture before the first update. Later the old one must be taken off here, since
    // a new one is placed each time.
    if (picture_) {
        picture_->dispose();
        picture_->removeFromParent();
    }
    const PetModel& model = PetModel::getInstance();
    skillLine_->setHtmlText(model.getSkillNewVoBySkillId(state.skillId, state.ladder));
    // Asks for the text of the same skill at tier 5, whatever tier was drawn. An experience egg
    // has no skill to improve, so the line is hidden for it.
    bestLine_->setHtmlText("最高可以获得" + model.getSkillNewVoBySkillId(state.skillId, kBestLadder));
    bestLine_->setVisible(state.skillId != 0);
    if (state.skillId == 0 && state.ladder == kNothingLeft) {
        setIsPop(false);
    }
    // An experience egg counts as tier 0 whatever tier the state carries, so the rare-skill
    // question never comes up for it.
    ladder_ = state.skillId == 0 ? 0 : state.ladder;
    freeTotalCount_ = state.updateTotalCount;
    updateCount_ = state.updateCount;
    // With 6 free draws and 2 used the line shows 4. refresh compares the same two fields, so the
    // line and the price question agree.
    freeLine_->setText(fmt::format("(今日免费刷新剩余次数:{}, 每天0点重置)", freeTotalCount_ - updateCount_));
    luckText_->setText(fmt::format("{}/1000", state.lackValue));
    if (luckBar_) {
        // A luck of 250 scales the bar to 0.25. Above 1000 the bar stays full, while the text
        // still shows the number as given.
        luckBar_->setScaleX(std::clamp(state.lackValue / 1000.0, 0.0, 1.0));
    }
    picture_ =
        place<PicLoadingContent>(*this, 152, 30, petPictures::bigSkill(state.skillId), Callback<>{}, 60, 60);
    picture_->setName("eggPicture");
}

void SkillEggView::pointGuideAt(const CustomButton& button, int direction) {
    // Points at the middle of the button's top edge: for btnTake_, 60 + 100 / 2 gives x 110 at y
    // 156. The position is passed with this window as container, so the button must be a direct
    // child of it.
    TaskArrowStatic::getInstance().addArrowGuider(button.x() + button.width() / 2, button.y(), direction,
                                                  Ref<DisplayObjectContainer>(this));
}

void SkillEggView::take() {
    TaskArrowStatic::getInstance().removeArrow();
    dispatcher.dispatchEvent(EventName::PET_EGG_SKILL_EXT_OP, kTake);
}

void SkillEggView::extract() {
    // The flag is cleared before the question, so it stays cleared even if the player then
    // cancels.
    NoviceGuideModel::getInstance().usePetEgg = false;
    TaskArrowStatic::getInstance().removeArrow();
    const auto send = [this] {
        lock(btnDown1_);
        dispatcher.dispatchEvent(EventName::PET_EGG_SKILL_EXT_OP, kExtract);
    };
    if (ladder_ >= kRareLadder) {
        Alert::show("4阶以上的女神技巧非常珍贵，您确定要萃取吗？", "提示", Alert::kQuestion, {this, send}, {},
                    "确定", "取消");
        return;
    }
    send();
}

void SkillEggView::refresh() {
    // The price question is skipped while free draws remain or once the player has turned it off.
    // With 6 of 6 used, 6 > 6 is false and the question appears.
    if (freeTotalCount_ > updateCount_ || !isSetAlert_) {
        refreshStep();
        return;
    }
    Alert::show("您确定要花费10元宝来刷新新技巧吗？", "提示", Alert::kYesNoNever,
                {this, &SkillEggView::refreshStep}, {}, "确定", "取消", true, "不再提示", {this, [this] {
                                                                                               // Turning the question off also carries on with this
                                                                                               // redraw. The choice lasts as long as this window
                                                                                               // object, as nothing here sets the flag back.
                                                                                               isSetAlert_ =
                                                                                                   false;
                                                                                               refreshStep();
                                                                                           }});
}

void SkillEggView::refreshStep() {
    if (NoviceGuideModel::getInstance().usePetEgg) {
        pointGuideAt(*btnTake_, 0);
    }
    // This check also covers free draws, so a paid redraw of a tier 4 skill can ask two questions
    // in a row.
    if (ladder_ >= kRareLadder) {
        Alert::show("4阶以上的女神技巧非常珍贵，您确定要刷新吗？", "提示", Alert::kQuestion,
                    {this, &SkillEggView::sendRefresh}, {}, "确定", "取消");
        return;
    }
    sendRefresh();
}

void SkillEggView::sendRefresh() {
    lock(btnUpdate_);
    dispatcher.dispatchEvent(EventName::PET_UPDATE_SKILL_FOR_FREE, {.type = 1, .index = 0});
}

void SkillEggView::lock(const Ref<CustomButton>& button) {
    button->setEnabled(false);
    // The lock ends by time, not by an answer to the event.
    TimerManager::getInstance().add(kLockMs, {this, &SkillEggView::unlock});
}

void SkillEggView::unlock() {
    // Both buttons are enabled without asking which one was locked, so a lock on one can be ended
    // by the timer of the other.
    btnDown1_->setEnabled(true);
    btnUpdate_->setEnabled(true);
    TimerManager::getInstance().remove({this, &SkillEggView::unlock});
}

} // namespace korivan
