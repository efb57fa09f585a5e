// The pet controller's operations on the pets' skills and fight skills.
#include "core/CodeText.hpp"
#include "formats/Xml.hpp"
#include "game/bag/records.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/pets/PetController.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/events.hpp"
#include "game/pets/view/CombatSkillsView.hpp"
#include "game/pets/view/PetBatchBuyView.hpp"
#include "game/pets/view/PetUpgradeView.hpp"
#include "game/pets/view/PetView.hpp"
#include "game/pets/view/SkillEggView.hpp"
#include "game/pets/view/UsePetStoneView.hpp"
#include "game/shops/VIPSystemController.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/events.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

// The location sent by askFightSkillBooks and expected back in the reply; onFightSkillBooks drops
// replies for any other location.
constexpr Int16 kFightSkillBooks{12};
// The two steps of a devour. The same request is sent first with 1, to get the question for the
// player, and then with 2, to carry it out.
constexpr int kPreview = 1;
constexpr int kConfirm = 2;
constexpr int kSkillGuideQuest = 40503;
constexpr int kSkillGuideStep = 4;
// This code and the next are answered with their own toast before the tables are consulted, which
// is why kForgetTexts has no 4 and kDrawTexts no 6.
constexpr int kGoldShortOfForgetting = 4;
constexpr int kGoldShortOfDrawing = 6;
constexpr int kIdleSlotsFull = 3;
constexpr int kArrowDown = 0;
constexpr int kArrowUp = 1;
// The two b1_type values whose redraw reply is shown as a list in the batch window; other types
// show a single skill in the manual's view.
constexpr int kBatchForGold = 3;
constexpr int kBatchForWater = 5;
constexpr double kBatchRefreshScale = 0.9;

// Code 1 is absent because onEggTaken handles success itself. The same holds for kDrawTexts,
// kBatchDrawTexts, kDevourTexts and kBatchSeparateTexts, whose handlers look up a text only on
// failure.
constexpr CodeText kEggTexts[] = {{0, "失败"},
                                  {2, "背包没有女神天赋宝典"},
                                  {3, "超过最大分离技巧格数"},
                                  {4, "女神天赋宝典随机技巧异常"},
                                  {5, "扣除女神天赋宝典异常 "},
                                  {6, "类型不对"}};
constexpr CodeText kDrawTexts[] = {{2, "背包没有女神天赋宝典"},
                                   {3, "没有免费刷新次数 "},
                                   {4, "类型不对"},
                                   {5, "免费刷新位置不对"},
                                   {7, "背包空间不足"}};
constexpr CodeText kBatchBuyTexts[] = {{1, "购买成功"},
                                       {2, "超出购买范围"},
                                       {4, "女神闲置技巧格已满"},
                                       {5, "背包空间不足"},
                                       {6, "Korivan大会不能购买女神"}};
constexpr CodeText kBatchDrawTexts[] = {
    {0, "失败"}, {2, "女神不存在"}, {3, "女神不归您所有"}, {4, "女神技巧不存在"}};
constexpr CodeText kRedrawTexts[] = {{0, "失败"},           {1, "刷新成功"},         {2, "物品不存在"},
                                     {3, "物品不归您所有"}, {4, "没有免费刷新次数"}, {5, "类型不对"},
                                     {6, "刷新元宝不够"},   {7, "圣水数量不够"},     {8, "背包空间不够"}};
constexpr CodeText kTakeTexts[] = {
    {0, "失败"},         {1, "成功"},         {2, "物品不存在"},      {3, "物品不归您所有"},
    {4, "没有对应技巧"}, {5, "删除物品错误"}, {6, "战斗宝典位置错误"}};

constexpr CodeText kSeparateTexts[] = {{0, "未知错误"},
                                       {1, "分离成功"},
                                       {2, "女神不存在"},
                                       {3, "女神不归您所有"},
                                       {4, "休息状态女神才能分离技巧"},
                                       {5, "技巧不存在 "},
                                       {6, "女神栏剩余数不足 "}};
constexpr CodeText kDevourTexts[] = {{0, "操作类型不对"},
                                     {2, "没有闲置技巧 "},
                                     {3, "需要指定女神主技巧 "},
                                     {4, "需要指定女神闲置技巧 "},
                                     {5, "该技巧已学 "},
                                     {6, "吞噬后技巧将超过女神等级10级，无法吞噬！"},
                                     {7, "内涵不够 "}};
constexpr CodeText kMergeTexts[] = {
    {1, "合并成功"}, {2, "没有闲置技巧 "}, {3, "吞噬后技巧将超过女神等级10级，无法吞噬！"}};
constexpr CodeText kBatchSeparateTexts[] = {{0, "操作类型不正确"}, {2, "分离栏已满 "}};
constexpr CodeText kSkillLevelTexts[] = {{0, " 操作类型不对"},
                                         {1, "技巧等级升级成功"},
                                         {2, "没有指定主女神"},
                                         {3, "需要指定女神主技巧 "},
                                         {4, "女神技巧不能高于最高女神等级10级以上"},
                                         {5, "经验槽经验值不够此技巧升级 "},
                                         {6, "女神技巧等级不能超过60级"}};
constexpr CodeText kForgetTexts[] = {
    {1, "遗忘成功"}, {2, "女神不存在"}, {3, "女神不归您所有"}, {5, "技巧不存在"}};
constexpr CodeText kExtractTexts[] = {{1, "萃取成功"}, {2, "没有闲置技巧"}};
constexpr CodeText kStudyTexts[] = {{0, "失败"},
                                    {1, "技巧学习成功"},
                                    {2, "物品不存在"},
                                    {3, "物品不归您所有"},
                                    {4, "战斗宝典错误"},
                                    {5, "女神不存在"},
                                    {6, "女神不归您所有"},
                                    {7, "没有对应技巧"},
                                    {8, "删除物品错误"},
                                    {9, "已经学习过此种技巧"},
                                    {10, "技巧格空间不足"},
                                    {11, "已经是最高等级"},
                                    {12, "铜币不足 "},
                                    {13, "没有学初级技巧 "},
                                    {14, "没有学中级技巧 "},
                                    {15, "没有学高级技巧 "},
                                    {16, "您已经掌握了这种技巧了，不能重复学习同种类技巧"},
                                    {17, "删除技巧成功"}};
// A second successful outcome of the study reply, next to 1. It has to agree with the entry for 17
// in kStudyTexts.
constexpr int kSkillRemoved = 17;
constexpr CodeText kFightForgetTexts[] = {
    {0, "失败"}, {1, "成功"}, {2, "女神不存在"}, {3, "女神不归您所有"}, {4, "女神技巧不存在"}};
/// The seal failed for want of a stone of the skill's level.
constexpr int kNoSealStone = 5;
constexpr CodeText kSealTexts[] = {{0, "失败"},           {1, "成功"},
                                   {2, "女神不存在"},     {3, "女神不归您所有"},
                                   {4, "女神技巧不存在"}, {5, "亲，没有相应等级封印石哦"},
                                   {6, "删除物品错误 "}};

} // namespace

void PetController::CCMD41037Request() {
    send(41037);
}

// Asks for the idle skills and for the experience values together, since operations on idle skills
// can change both. The answers come back separately, to onIdleSkills and onSkillExperience.
// Handlers that also need the 41008 data ask for it themselves.
void PetController::refurbishAbruptionSkills() {
    send(41025);
    send(41037);
}

// The model is filled first because the view is told only to show the skills and is handed no
// data.
void PetController::onIdleSkills(const SCMD41025& reply) {
    model_.setAbruptionSkills(reply);
    if (petView_) {
        petView_->showAbruptionSkills();
    }
}

// Touches no view. The model stores the values and sends UPDATE_LACK_EXP, and whatever displays
// them follows that event.
void PetController::onSkillExperience(const SCMD41037& reply) {
    model_.setLackExpValue(reply);
}

// Works from the model's fields, so it must run after setLackExpValue. The upgrade page exists
// only while the pet view has one, hence both checks.
void PetController::onLackExp() {
    batchBuyView()->updateLackSettingValue(model_.lackValue, model_.ladderGetExpSetting);
    if (petView_ && petView_->upgradePage()) {
        petView_->upgradePage()->updateExpValue(model_.expValue);
    }
}

void PetController::onExperienceGained(const SCMD41038& reply) {
    // The chat message is left out for a gain of zero or less, but the flash on the upgrade page
    // is requested with whatever value came.
    if (reply.b_addExp > 0) {
        dispatcher.dispatchEvent(
            EventName::MESSAGE,
            {.content = fmt::format("<font color='#00FF00'>技巧经验获得：{}</font>", int{reply.b_addExp})});
    }
    if (petView_ && petView_->upgradePage()) {
        petView_->upgradePage()->addExpFlash(reply.b_addExp);
    }
}

void PetController::onSeparated(const SCMD41024& reply) {
    toastResult(kSeparateTexts, reply.result);
    if (reply.result == 1) {
        refurbishAbruptionSkills();
        CCMD41008Request();
    }
}

// Keeps a copy of the request because the confirmation has to repeat it. Whatever operation type
// the caller set is replaced by the preview type, so a devour cannot skip the question.
void PetController::onDevour(const CCMD41027& request) {
    skillUpgradeScmd_ = request;
    skillUpgradeScmd_->c1_OpType = kPreview;
    send(41027, *skillUpgradeScmd_);
}

void PetController::onDevoured(const SCMD41027& reply) {
    if (reply.result != 1) {
        toastResult(kDevourTexts, reply.result);
        return;
    }
    // Without a stored request there is no telling which step the reply belongs to, so it is
    // dropped.
    if (!skillUpgradeScmd_) {
        return;
    }
    // The step is read from the stored request and not from the reply. A success while the type is
    // 1 brings up the question; agreeing sets it to 2 and sends again, and the next success passes
    // this branch and finishes the devour.
    if (skillUpgradeScmd_->c1_OpType == kPreview) {
        Alert::show(reply.z_Str, "温馨提示", Alert::kQuestion,
                    {this,
                     [this] {
                         // The answer comes some time after the alert was opened, and the stored
                         // request may have been cleared by then. The guide step follows in either
                         // case.
                         if (skillUpgradeScmd_) {
                             skillUpgradeScmd_->c1_OpType = kConfirm;
                             send(41027, *skillUpgradeScmd_);
                         }
                         petSkillGuideStep();
                     }},
                    {this, &PetController::petSkillGuideStep}, "是", "否");
        return;
    }
    toast("成功");
    refurbishAbruptionSkills();
    CCMD41008Request();
    // Cleared last, once the devour is done, so that a further success reply without a new
    // onDevour is ignored.
    skillUpgradeScmd_.reset();
}

// Runs on either answer to the devour question, so declining does not stall the guide. The old
// text guide is removed before the new arrow is added.
void PetController::petSkillGuideStep() {
    if (NoviceGuideModel::getInstance().PetSkillSprite && petView_) {
        TaskArrowStatic& arrow = TaskArrowStatic::getInstance();
        arrow.removeTextGuider();
        arrow.addGuider(kSkillGuideQuest, kSkillGuideStep, petView_);
    }
}

// Refreshes the idle skills and experience only; unlike onSeparated and onDevoured it does not ask
// for 41008.
void PetController::onMerged(const SCMD41026& reply) {
    toastResult(kMergeTexts, reply.result);
    if (reply.result == 1) {
        refurbishAbruptionSkills();
    }
}

// Success shows no toast, only the refreshed data; kBatchSeparateTexts has texts for the failures
// alone.
void PetController::onBatchSeparated(const SCMD41031& reply) {
    if (reply.a_result != 1) {
        toastResult(kBatchSeparateTexts, reply.a_result);
        return;
    }
    refurbishAbruptionSkills();
    CCMD41008Request();
}

// The toast is shown for success and failure alike. Afterwards only the experience and the 41008
// data are requested, not the idle skill list.
void PetController::onSkillLevelled(const SCMD41039& reply) {
    toast(textOfCode(kSkillLevelTexts, reply.a_result, "技巧操作异常"));
    if (reply.a_result == 1) {
        CCMD41037Request();
        CCMD41008Request();
    }
}

void PetController::onForgotten(const SCMD41014& reply) {
    if (reply.a_result == kGoldShortOfForgetting) {
        toast("元宝不足");
        return;
    }
    toastResult(kForgetTexts, reply.a_result);
    if (reply.a_result == 1) {
        CCMD41008Request();
    }
}

void PetController::onExtracted(const SCMD41040& reply) {
    toastResult(kExtractTexts, reply.a_result);
    if (reply.a_result == 1) {
        refurbishAbruptionSkills();
    }
}

void PetController::onEggState(const SCMD41042& reply) {
    const PetEggState state = PetEggState::of(reply);
    // An open window is only refilled. This keeps a state reply that follows a draw from opening
    // the window again or repeating the guide arrow.
    if (skillEggView_ && skillEggView_->isPop()) {
        skillEggView_->updateData(state);
        return;
    }
    // Creates the view on first use and reopens the same one later. It is opened before the data
    // is filled in.
    madeOnce(skillEggView_)->setIsPop(true);
    skillEggView_->updateData(state);
    if (NoviceGuideModel::getInstance().usePetEgg && skillEggView_->isPop()) {
        skillEggView_->pointGuideAt(*skillEggView_->btnUpdate(), kArrowDown);
    }
}

// The reply carries the new egg state itself, so the view is updated from it without another 41042
// request.
void PetController::onEggTaken(const SCMD41043& reply) {
    if (reply.a0_result == 1) {
        if (skillEggView_) {
            skillEggView_->updateData(PetEggState::of(reply));
        }
        refurbishAbruptionSkills();
        toast("成功");
        return;
    }
    toastResult(kEggTexts, reply.a0_result);
    // The guide points at the extract button only when four things hold together: the idle slots
    // are full, the egg was taken with type 1, the egg guide is active and the view exists.
    // Extracting is then shown as the way to make room.
    if (reply.a0_result == kIdleSlotsFull && eggGetType_ == 1 && NoviceGuideModel::getInstance().usePetEgg &&
        skillEggView_) {
        skillEggView_->pointGuideAt(*skillEggView_->extractButton(), kArrowUp);
    }
}

void PetController::onDraw(const PetSkillDraw& draw) {
    // Remembered because onDrawn chooses the data to reload by this type and takes only the result
    // code from the reply.
    forFreeType_ = draw.type;
    send(41044, CCMD41044{draw.type, draw.index});
}

void PetController::onDrawn(const SCMD41044& reply) {
    if (reply.a_reslut == kGoldShortOfDrawing) {
        toast("元宝不足");
        return;
    }
    if (reply.a_reslut != 1) {
        toastResult(kDrawTexts, reply.a_reslut);
        return;
    }
    // Type 1 reloads the egg state, types 2 and 3 reload the batch list. Any other type reloads
    // just the experience that is requested below for every successful draw.
    if (forFreeType_ == 1) {
        send(41042);
    } else if (forFreeType_ == 2 || forFreeType_ == 3) {
        send(41035);
    }
    CCMD41037Request();
    toast("成功");
}

// An open pet view is moved to page 3 first. The batch window opens whether or not the pet view is
// there.
void PetController::onShowBatchBuy() {
    if (petView_ && petView_->isPop()) {
        petView_->changePageView(3, true);
    }
    batchBuyView()->setIsPop(true);
}

void PetController::onBatchList(const SCMD41035& reply) {
    batchBuyView()->updateBatchList(reply);
}

void PetController::onBatchBought(const SCMD41036& reply) {
    toast(textOfCode(kBatchBuyTexts, reply.a_result, "批量购买,发生异常"));
    // A purchase changes the offers, the experience and the pets' data, so each is asked for anew.
    // A refusal leaves what is shown as it is.
    if (reply.a_result == 1) {
        send(41035);
        CCMD41037Request();
        CCMD41008Request();
    }
}

// The view is toggled, not just opened, and the id and the request follow in both cases. The
// answer reaches onManualState, which fills the view.
void PetController::onUseManual(int goodId) {
    madeOnce(useStoneView_)->togglePop();
    useStoneView_->stoneId = goodId;
    send(41046, CCMD41046{goodId});
}

void PetController::onManualState(const SCMD41046& reply) {
    if (useStoneView_) {
        useStoneView_->updateData({reply.b_luckTimes, reply.c_skillId, reply.d_usedCount});
    }
}

// A free refresh uses its own message, which has no type. Its answer goes to onBatchDrawn, and
// that of a paid one to onRedrawn.
void PetController::onRefreshFightSkill(const PetStoneUse& use) {
    if (use.forFree) {
        send(41047, CCMD41047{use.stoneId});
    } else {
        send(41048, CCMD41048{use.stoneId, use.type});
    }
}

void PetController::showBatchRefresh(const std::vector<SCMD41048SkillIdItem>& list, int luck) {
    // Scaling is part of the creation, so it is applied once and later calls reuse the scaled
    // view. Free and paid batch results share this window.
    if (!batchRefreshSkillView_) {
        batchRefreshSkillView_ =
            AssetManagement::scaleDisPlay(make<BatchRefreshSkillView>(), kBatchRefreshScale);
    }
    batchRefreshSkillView_->setIsPop(true);
    batchRefreshSkillView_->updateList(list, luck);
}

void PetController::onBatchDrawn(const SCMD41047& reply) {
    if (reply.a1_result == 1) {
        showBatchRefresh(reply.b_list, reply.a2_luckValue);
    } else {
        toastResult(kBatchDrawTexts, reply.a1_result);
    }
}

void PetController::onRedrawn(const SCMD41048& reply) {
    // Shown before the result is checked, so success gets a toast too; kRedrawTexts therefore has
    // an entry for 1.
    toastResult(kRedrawTexts, reply.a_result);
    if (reply.a_result != 1) {
        return;
    }
    // Types 3 and 5 bring a list of skills. For the others only the first skill of the reply is
    // used, together with the luck value and the used count.
    if (reply.b1_type == kBatchForGold || reply.b1_type == kBatchForWater) {
        showBatchRefresh(reply.e_skillArr, reply.b2_stoneLuckValue);
    } else if (useStoneView_) {
        // A reply without a skill leaves the manual without one.
        const int skillId = reply.e_skillArr.empty() ? 0 : int{reply.e_skillArr.front().a_skillId};
        useStoneView_->updateData({reply.b2_stoneLuckValue, skillId, reply.d_usedCount});
    }
}

void PetController::onFightSkillTaken(const SCMD41049& reply) {
    toastResult(kTakeTexts, reply.a_result);
    if (reply.a_result != 1) {
        return;
    }
    // The skill may have been taken from the manual's view or from the batch window, so both are
    // closed where they exist. The books are then asked for again.
    if (useStoneView_) {
        useStoneView_->setIsPop(false);
    }
    if (batchRefreshSkillView_) {
        batchRefreshSkillView_->setIsPop(false);
    }
    askFightSkillBooks();
}

void PetController::askFightSkillBooks() {
    send(15017, CCMD15017{kFightSkillBooks});
}

void PetController::onFightSkillBooks(const SCMD15017& reply) {
    if (reply.b_loc != kFightSkillBooks) {
        return;
    }
    GoodsListManage& store = GoodsListManage::getInstance();
    // The reply holds the complete set for the location, so the old books are discarded first. An
    // empty reply leaves an empty list.
    model_.fightSkillBooks.clear();
    for (const SCMD15000& detail : reply.c_dynamicGood) {
        // Name, type, subtype and colour come from the basic goods data, the rest from the reply.
        // A book whose type is unknown there is reported and left out, so the list can be shorter
        // than the reply.
        const Ref<GoodsBasic> basic = store.getBasicGood(detail.b_typeID);
        if (!basic) {
            Alert::show(fmt::format("女神战斗宝典未能显示：typeId {}", detail.b_typeID));
            continue;
        }
        const auto book = make<GoodsInfo>();
        book->id = detail.a_id;
        book->typeId = detail.b_typeID;
        book->sitGrid = detail.c_sit;
        book->number = detail.d_number;
        book->isBindable = detail.e_isBind;
        book->name = basic->goods_name;
        book->type = basic->type;
        book->subtype = basic->subtype;
        book->color = basic->color;
        book->icon = detail.zi4_icon;
        model_.fightSkillBooks.push_back(book);
    }
    // Runs once after the loop, and also when no book was added, so that the count on the page can
    // drop to zero.
    recountFightMaterials();
}

// Does nothing unless the pet view has a combat page; the model's list is kept regardless.
void PetController::recountFightMaterials() {
    if (petView_ && petView_->combatPage()) {
        petView_->combatPage()->updateMaterialCount();
    }
}

void PetController::onStudied(const SCMD41050& reply) {
    toastResult(kStudyTexts, reply.a_result);
    // Learning and removing a skill both arrive through this reply, and both lead to fresh books
    // and fresh 41008 data. Code 17 must stay in this condition, or a removal would show its toast
    // but leave old data on display.
    if (reply.a_result == 1 || reply.a_result == kSkillRemoved) {
        askFightSkillBooks();
        CCMD41008Request();
    }
}

// Asks only for the 41008 data; the books are not requested again.
void PetController::onFightSkillForgotten(const SCMD41051& reply) {
    toastResult(kFightForgetTexts, reply.a_result);
    if (reply.a_result == 1) {
        CCMD41008Request();
    }
}

void PetController::onSealed(const SCMD41052& reply) {
    // A missing stone opens the quick purchase and then goes on to the toast, so the player sees
    // the reason as well. The refresh below is for code 1 only.
    if (reply.a_result == kNoSealStone) {
        VIPSystemController::getInstance().showSealFastBuy();
    }
    toastResult(kSealTexts, reply.a_result);
    if (reply.a_result == 1) {
        CCMD41008Request();
        askFightSkillBooks();
    }
}

} // namespace korivan
