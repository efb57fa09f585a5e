// The pet controller's operations on a pet's numbers, fusion, transformation, training and the shop.
#include "core/CodeText.hpp"
#include "game/crossserver/crossServerShield.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/pets/PItemType.hpp"
#include "game/pets/PetController.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/PetVo.hpp"
#include "game/pets/events.hpp"
#include "game/pets/view/ChangeCorporeityView.hpp"
#include "game/pets/view/PTrainingView.hpp"
#include "game/pets/view/PUpQualityView.hpp"
#include "game/pets/view/PetBlendView.hpp"
#include "game/pets/view/PetShop.hpp"
#include "game/pets/view/PetView.hpp"
#include "game/role/RoleManager.hpp"
#include "net/send.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/confirm.hpp"

namespace korivan {
namespace {

// Shown in place of a table text when a quality, growth or training reply carries its gold-short
// code. Those handlers test the code before calling toastResult and return at once, so a
// gold-short reply neither changes a pet nor asks for the list again.
constexpr std::string_view kGoldShort = "元宝不足";
// Result codes are numbered separately for each reply, so a code has no meaning without its
// command. Here 8 is short gold, while in the fusion table 8 refuses a novice, and the 9 of growth
// and training is a missing quality of 80 in the transformation table. That is why there is one
// constant per reply, even where two are equal.
constexpr int kGoldShortOfQuality = 8;
constexpr int kGoldShortOfGrowth = 9;
constexpr int kGoldShortOfTraining = 9;

constexpr CodeText kAttributeTexts[] = {{0, "女神加点失败"},
                                        {1, "女神加点成功"},
                                        {2, "女神不存在"},
                                        {3, "女神不归您所有"},
                                        {4, "女神已经处于休息状态"}};
constexpr CodeText kWashTexts[] = {{0, "女神洗点失败"},
                                   {1, "女神洗点成功"},
                                   {2, "女神不存在"},
                                   {3, "女神不归您所有"},
                                   {4, "没有女神洗点符"}};
constexpr CodeText kLevelTexts[] = {{0, "女神升级失败"},   {1, "女神升级成功"}, {2, "女神不存在"},
                                    {3, "女神未到达15级"}, {4, "经验值未满"},   {5, "物品使用错误"}};
constexpr CodeText kFeedTexts[] = {
    {0, "背包无女神粮食"}, {1, "女神侍奉成功"}, {2, "女神不存在"}, {3, "背包中无女神丝袜"},
    {4, "女神不归您所有"}, {5, "快乐值已满"},   {6, "未知"},       {7, "物品类型不正确"},
    {8, "物品数量错误"}};
constexpr CodeText kQualityTexts[] = {{0, "女神内涵提升失败"}, {1, "女神内涵提升成功"}, {2, "女神不存在"},
                                      {3, "女神不归您所有"},   {4, "女神内涵卷不足"},   {5, "内涵已到上限"},
                                      {6, "铜币不足"},         {7, "物品类型错误"}};
constexpr CodeText kGrowthTexts[] = {{0, "女神提升失败"},   {1, "女神提升成功"},   {2, "女神不存在"},
                                     {3, "女神不归您所有"}, {4, "物品信息不存在"}, {5, "容颜已到上限"},
                                     {6, "物品类型错误"}};
// This table also decides what counts as a refusal: onBlendPreview stops at a code that has a text
// here and builds the preview for one that has none. An entry added for the success code would
// therefore suppress the preview.
constexpr CodeText kPreviewTexts[] = {{0, "预览失败"},
                                      {2, "女神不存在"},
                                      {3, "女神不归您所有"},
                                      {5, "训练状态下的女神不能参与融合"},
                                      {7, "副女神有技巧不能融合"},
                                      {8, "新手不能融合女神"}};
// A refusal that has no entry in the preview table, so onBlendPreview must test for it by itself.
constexpr int kPreviewRefusedSilently = 6;
constexpr CodeText kBlendTexts[] = {{0, "熔合失败"},
                                    {1, "熔合成功"},
                                    {2, "女神不存在"},
                                    {3, "女神不归您所有"},
                                    {4, "出战状态下的女神不能参与融合"},
                                    {5, "训练状态下的女神不能参与融合"},
                                    {6, "不能和自身进行融合"},
                                    {7, "副女神有技巧不能融合"},
                                    {8, "新手不能融合女神"}};
constexpr CodeText kTransformTexts[] = {{1, "变身成功"},
                                        {2, " 女神不存在"},
                                        {3, "女神不归您所有"},
                                        {4, "变身需要女神等级25级"},
                                        {5, "变身需要女神内涵达到55"},
                                        {6, "您的女神已经变身"},
                                        {7, "您的背包中没有变身果实"},
                                        {8, "没有出战女神"},
                                        {9, "终极变身需要女神内涵达到80"},
                                        {10, "终极变身需要女神容颜值达到60"},
                                        {11, "吉祥鹿不能变身"}};
constexpr CodeText kTrainingTexts[] = {{1, "成功"},
                                       {2, "女神不存在"},
                                       {3, "女神不归您所有"},
                                       {4, "女神正在训练中"},
                                       {5, "女神丝袜不足"},
                                       {6, "使用铜币训练女神丝袜不能超过3个"},
                                       {7, "使用铜币训练不能选择自动升级"},
                                       {8, "训练所需的铜币不足"},
                                       {10, "参数错误"}};
constexpr CodeText kStopTexts[] = {
    {1, "取消成功"}, {2, "女神不存在"}, {3, "女神不归您所有"}, {4, "当前女神不在训练中"}};

// The value of a pet's isChange at which no further transformation is offered. Lower values still
// let the transformation window go on.
constexpr int kUltimate = 2;

// Looks at the client's own goods list, so a request that is bound to fail can be answered with a
// toast and without a round trip. The server still gives the final result in its reply.
bool holds(int typeId) {
    return GoodsListManage::getInstance().getGoodsNumByTypeId(typeId) > 0;
}

} // namespace

// The server sends the new totals, not differences, so they overwrite the pet's fields and a
// repeated reply does no harm. A pet that is no longer in the list is skipped, but its gains are
// still shown.
void PetController::onAttributes(const SCMD41009& reply) {
    toastResult(kAttributeTexts, reply.a_result);
    if (reply.a_result == 1) {
        if (const Ref<PetVo> pet = model_.searchPetList(reply.b_id)) {
            pet->k_curStrength = reply.c_curStrength;
            // The reply carries agility before wit, the reverse of the order in the pet, so these
            // two lines must be matched by name and not by letter.
            pet->l_curWit = reply.e_curWit;
            pet->m_curAgility = reply.d_curAgility;
            pet->n_curPhysical = reply.f_curPhysical;
            pet->j_residualPoints = reply.g_residualPoints;
        }
        const std::pair<std::string_view, int> gains[] = {{"气血增加 +", reply.h_hpAdded},
                                                          {"攻击增加 +", reply.i_attAdded},
                                                          {"命中增加 +", reply.j_aimAdded},
                                                          {"法力增加 +", reply.k_mpAdded}};
        // Joins the positive gains, one per line, with a break before each line but the first.
        // Gains of 20, 0, 5 and 0 give "气血增加 +20", a break, then "命中增加 +5".
        std::string lines;
        for (const auto& [label, gain] : gains) {
            if (gain > 0) {
                lines += (lines.empty() ? "" : "\n") + std::string(label) + std::to_string(gain);
            }
        }
        toast(lines);
    }
    // Stands outside the success branch, so the list is redrawn from the model after a refusal as
    // well.
    updatePetListHandler();
}

// Sends nothing when the bag has no wash card. Otherwise the pet stays as it is until onWashed
// receives the reply to 41013.
void PetController::onWash(int petId) {
    if (!holds(PItemType::PET_WASH_ABILITY_CARD)) {
        toast("背包中无女神洗点符");
        return;
    }
    send(41013, CCMD41013{petId});
}

void PetController::onWashed(const SCMD41013& reply) {
    toastResult(kWashTexts, reply.a_result);
    if (reply.a_result != 1) {
        return;
    }
    if (const Ref<PetVo> pet = model_.searchPetList(reply.b_petId)) {
        pet->j_residualPoints = reply.c_residualPoints;
        // The reply brings just the free points. A wash takes back what was spent, so the four
        // spent values are set to zero here; leaving them would show points as both spent and
        // free.
        pet->k_curStrength = 0;
        pet->l_curWit = 0;
        pet->m_curAgility = 0;
        pet->n_curPhysical = 0;
    }
    updatePetListHandler();
}

void PetController::onUpLevel(int petId) {
    if (!holds(PItemType::PET_UPLEVEL_CARD)) {
        toast("背包中无女神合欢散");
        return;
    }
    // The request names the card's type as well as the pet, and it is the same type that was just
    // looked for in the bag.
    send(41011, CCMD41011{petId, PItemType::PET_UPLEVEL_CARD});
}

void PetController::onLevelled(const SCMD41011& reply) {
    toastResult(kLevelTexts, reply.a_result);
    if (reply.a_result != 1) {
        return;
    }
    if (const Ref<PetVo> pet = model_.searchPetList(reply.b_petId)) {
        pet->f_level = reply.c_level;
        pet->i_curHappy = reply.d_happy;
        pet->g_curExp = reply.e_exp;
        pet->h_maxExp = reply.f_maxExp;
        pet->j_residualPoints = reply.g_residualPoints;
    }
    // Sent with the reply's own numbers, so listeners hear of the new level even if the pet was
    // not found in the list. The model is written first, so a listener that reads the pet from it
    // sees the same values.
    dispatcher.dispatchEvent(EventName::PET_EXP_CHANGE, {.petId = reply.b_petId,
                                                         .happy = reply.d_happy,
                                                         .maxHappy = PItemType::PET_MAX_HAPPY,
                                                         .exp = reply.e_exp,
                                                         .maxExp = reply.f_maxExp,
                                                         .level = reply.c_level});
    updatePetListHandler();
}

void PetController::onFed(const SCMD41006& reply) {
    toastResult(kFeedTexts, reply.a_result);
    if (reply.a_result != 1) {
        return;
    }
    if (const Ref<PetVo> pet = model_.searchPetList(reply.b_petId)) {
        pet->i_curHappy = reply.c_happy;
    }
    // Carries happiness alone; the experience and level fields that onLevelled fills keep their
    // defaults here, so a listener must not read them for this event.
    dispatcher.dispatchEvent(
        EventName::PET_HAPPY_CHANGE,
        {.petId = reply.b_petId, .happy = reply.c_happy, .maxHappy = PItemType::PET_MAX_HAPPY});
    updatePetListHandler();
}

// The count of an item decides what happens next, by item. For pet food it carries on a feeding:
// with none left there is a toast, otherwise one piece is offered to the pet selected in the
// window. For the two quality items it refreshes the numbers on the quality page, and other items
// are ignored.
void PetController::onItemCount(const SCMD41012& reply) {
    if (reply.b_goodsId == PItemType::PET_FEEDID) {
        // Reads the field and not petView(), which would make the window just because a count
        // arrived. With no window there is no selected pet, and a positive count then does
        // nothing.
        const Ref<PetVo> pet = petView_ ? petView_->curPet() : Ref<PetVo>{};
        if (reply.c_goodsNum <= 0) {
            toast("背包中无女神粮食!");
        } else if (pet) {
            dispatcher.dispatchEvent(EventName::PET_FEED,
                                     {.id = pet->a_id, .goodId = PItemType::PET_FEEDID, .num = 1});
        }
        return;
    }
    PUpQualityView* const page = petView_ ? petView_->qualityPage().get() : nullptr;
    if (page == nullptr) {
        return;
    }
    if (reply.b_goodsId == PItemType::PET_QULATYID) {
        page->curSelectIndex = petView_->curSelectIndex();
        page->showBuyButton();
        page->setQualityNum(reply.c_goodsNum);
    } else if (reply.b_goodsId == PItemType::PET_QULATYID_PROTECTID) {
        page->setQualityProtectNum(reply.c_goodsNum);
    }
}

// Except for short gold, the reply's values are stored whatever the code, unlike in onWashed or
// onLevelled, which stop unless it is 1. Quality, success ratios and cost therefore follow the
// server after an unsuccessful attempt too.
void PetController::onQuality(const SCMD41005& reply) {
    if (reply.a_result == kGoldShortOfQuality) {
        toast(kGoldShort);
        return;
    }
    toastResult(kQualityTexts, reply.a_result);
    const Ref<PetVo> pet = model_.searchPetList(reply.b_petId);
    if (!pet) {
        return;
    }
    pet->o1_quality = reply.c_quality;
    // The page exists only once the window has been made, so both are tested. The pet itself is
    // updated either way.
    if (petView_ && petView_->qualityPage()) {
        petView_->qualityPage()->setQualityNum(reply.d_maxQualitySigilNum);
        petView_->qualityPage()->setQualityProtectNum(reply.e_maxQualityProtectSigilNum);
    }
    pet->v_successRatios = reply.f_successRatios;
    pet->w_cost = reply.g_cost;
    updatePetListHandler();
}

// Works like onQuality: a code other than short gold still writes the growth and the free points
// to the pet.
void PetController::onGrowth(const SCMD41015& reply) {
    if (reply.a_result == kGoldShortOfGrowth) {
        toast(kGoldShort);
        return;
    }
    toastResult(kGrowthTexts, reply.a_result);
    const Ref<PetVo> pet = model_.searchPetList(reply.b_petId);
    if (!pet) {
        return;
    }
    pet->o2_grow = reply.c_grow;
    pet->j_residualPoints = reply.f_leftAddPoint;
    updatePetListHandler();
    // Comes after the pet has been written, because the event takes its growth from the pet and
    // not from the reply.
    dispatcher.dispatchEvent(EventName::PET_GROW_CHANGE, {.petId = pet->a_id, .grow = pet->o2_grow});
}

// Opening may have to wait for the pet list. If the window is up after the call, the page is
// turned at once; if the opening is pending, the page is kept in wantedTab_ until the list comes.
// If neither holds, the opening did not go ahead and the page is dropped, so it cannot affect a
// later opening.
void PetController::openAtPage(int tab) {
    onShowUIPet(true);
    if (isPetWindowShown()) {
        petView_->selectTab(tab);
    } else if (openOnList_) {
        wantedTab_ = tab;
    }
}

// Needs both pets of the fusion, the main one sent first. While either is unchosen no request goes
// out, and the page is given a null pet so that it does not keep the preview of an earlier pair.
void PetController::askBlendPreview() {
    const Ref<PetVo>& high = model_.hightPet();
    const Ref<PetVo>& low = model_.lowPet();
    if (high && low) {
        send(41022, CCMD41022{high->a_id, low->a_id});
    } else if (petView_ && petView_->blendPage()) {
        petView_->blendPage()->prePetInfo(nullptr);
    }
}

void PetController::onBlendPreview(const SCMD41022& reply) {
    // Must come before the text lookup: 6 has no text, so it would otherwise pass for success and
    // a preview would be built from a refused reply.
    if (reply.a_error == kPreviewRefusedSilently) {
        return;
    }
    if (const std::string text = textOfCode(kPreviewTexts, reply.a_error); !text.empty()) {
        toast(text);
        return;
    }
    // A pet made for the preview alone. It is handed to the page and never added to the model's
    // list, so searching the list does not find this object.
    const auto pet = make<PetVo>();
    pet->a_id = reply.b_petId;
    pet->b_player_id = reply.c_playerId;
    pet->c_typeId = reply.d_goodsId;
    pet->d_name = reply.e_petName;
    pet->e_renameCount = reply.f_rename_count;
    pet->f_level = reply.g_level;
    pet->g_curExp = reply.h_curExp;
    pet->h_maxExp = reply.i_maxExp;
    pet->i_curHappy = reply.j_happy;
    pet->j_residualPoints = reply.k_point;
    pet->k_curStrength = reply.l1_forza;
    pet->l_curWit = reply.l2_wit;
    pet->m_curAgility = reply.m_agile;
    pet->n_curPhysical = reply.n_physique;
    pet->o1_quality = reply.o_aptitude;
    pet->o2_grow = reply.p_grow;
    pet->p_fight = reply.q_status;
    model_.setPetSkillListVO(reply.r_skillArray, *pet);
    pet->u_time = reply.y_time;
    pet->v_successRatios = reply.z1_ratio;
    pet->w_cost = reply.z2_cost;
    pet->x_trainingTime = reply.z3_train;
    pet->isChange = reply.z4_change;
    if (petView_ && petView_->blendPage()) {
        petView_->blendPage()->prePetInfo(pet);
    }
}

// Does nothing, and says nothing, unless both pets are chosen. The order matters: the main pet
// goes first and the secondary one, which the fusion uses up, goes second.
void PetController::onBlend() {
    const Ref<PetVo>& high = model_.hightPet();
    const Ref<PetVo>& low = model_.lowPet();
    if (high && low) {
        send(41021, CCMD41021{high->a_id, low->a_id});
    }
}

void PetController::onBlended(const SCMD41021& reply) {
    toastResult(kBlendTexts, reply.a_error);
    // After a refusal the page keeps its two pets, so the player can change one and try again.
    if (reply.a_error != 1) {
        return;
    }
    if (petView_ && petView_->blendPage()) {
        petView_->blendPage()->clearView();
    }
    // The secondary pet is gone and the main one has changed.
    CCMD41008Request();
}

// Opens the transformation window for a pet and asks for the look of its next form, which
// onNextForm fills in when the reply comes. A pet in its ultimate form gets a toast and no window.
void PetController::onTransformClick(int petId) {
    if (refusedByCrossServerShield()) {
        return;
    }
    const Ref<PetVo> pet = model_.searchPetList(petId);
    if (!pet) {
        return;
    }
    if (pet->isChange == kUltimate) {
        toast("您的女神已经终极变身");
        return;
    }
    // The accessor is called first and the field is used directly after it. The field can still be
    // empty before that, as the test in continueTransform shows, so the two lines must not change
    // places.
    changeCorporeityView()->togglePop();
    changeCorporeityView_->updateChangeCorpData(pet);
    send(41041, CCMD41041{pet->c_typeId});
}

void PetController::onNextForm(const SCMD41041& reply) {
    changeCorporeityView()->setNextPetPic(reply.a_typeId);
}

// Checks for the pill before asking, so the player is not made to confirm something that cannot be
// done.
void PetController::onTransformAsked() {
    if (!holds(PItemType::PET_CHANGE_PILL)) {
        toast("您的背包中没有变身丹");
        return;
    }
    askToConfirm("确定使用变身丹，对女神进行变身？",
                 {this,
                  [this] {
                      // Runs when the player answers, not when the question is put, so it takes
                      // the pet that the window holds at that moment. With none there, the answer
                      // sends nothing.
                      if (const Ref<PetVo>& pet = changeCorporeityView_->changePetVo()) {
                          send(41019, CCMD41019{pet->a_id});
                      }
                  }},
                 "提示", "是", "否");
}

void PetController::onTransformed(const SCMD41019& reply) {
    toastResult(kTransformTexts, reply.a_error);
    if (reply.a_error != 1) {
        return;
    }
    if (petView_) {
        petView_->onPetListViewClick();
    }
    changeCorporeityView()->showSuccEff();
}

// Prepares the window for a further transformation after one has been made. It does nothing if the
// window was never made, no changed form is recorded (type 0) or it holds no pet.
void PetController::continueTransform() {
    if (!changeCorporeityView_ || changeCorporeityView_->changedTypeId() == 0 ||
        !changeCorporeityView_->changePetVo()) {
        return;
    }
    // Looks the pet up again by its id, so that the form tested below is the one in the model's
    // list, even if the window still holds an older object for the same pet.
    const Ref<PetVo> pet = model_.searchPetList(changeCorporeityView_->changePetVo()->a_id);
    if (!pet) {
        return;
    }
    // With isChange at 2 there is no next form, so the window is closed. At 1 it is refilled with
    // the current pet and the next form is asked for.
    if (pet->isChange == kUltimate) {
        changeCorporeityView_->setIsPop(false);
        return;
    }
    changeCorporeityView_->updateChangeCorpData(pet);
    // Asks by the type the pet has changed into, as recorded by the window, where onTransformClick
    // asks by the pet's own type.
    send(41041, CCMD41041{changeCorporeityView_->changedTypeId()});
}

void PetController::showTrainingWindow(const Ref<PetVo>& pet) {
    // Sets the window open and does not toggle it, so a call while it is already open leaves it
    // open and just changes the pet.
    petTrainView()->setIsPop(true);
    petTrainView_->setPetvo(pet);
}

void PetController::onTrainingStarted(const SCMD41016& reply) {
    if (reply.a_result == kGoldShortOfTraining) {
        toast(kGoldShort);
        return;
    }
    toastResult(kTrainingTexts, reply.a_result);
    if (reply.a_result == 1) {
        // No training time is taken from the reply here; asking for the whole list brings the
        // pet's new state. onTrainingStopped does the same.
        CCMD41008Request();
    }
}

void PetController::onTrainingStopped(const SCMD41017& reply) {
    toastResult(kStopTexts, reply.a_result);
    if (reply.a_result == 1) {
        CCMD41008Request();
    }
}

void PetController::onOpenShop(std::optional<int> card) {
    if (refusedByCrossServerShield()) {
        return;
    }
    petShopView()->togglePop();
    // Without a card the selection is 0. The window is toggled first, through the accessor, so the
    // field is set by the time it is used here.
    petShopView_->setShopItemSelect(card.value_or(0));
}

void PetController::onShopState(const SCMD41029& reply) {
    petShopView()->updateBuyTime(reply.a_pets, reply.b_time);
}

void PetController::onShopRefreshed(const SCMD41030& reply) {
    if (reply.a_result == 1) {
        toast("刷新成功");
        petShopView()->recoverBtnVisible();
    } else {
        toast("刷新失败");
    }
    // Outside the branch on purpose of both outcomes: the balance in the reply replaces the role's
    // gold whether the refresh succeeded or failed.
    RoleManager::getInstance().roleInfo->setGlod(reply.b_glod);
}

} // namespace korivan
