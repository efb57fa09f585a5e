/*
 * Compares the treasure at its present grade with the next one and runs attempts to break through,
 * singly or in a repeating run. initData fills both sides from SubweaponModel and stores the costs
 * that checkUptop and attempt rely on, so it has to run after each change of the treasure. An
 * attempt ends in a SUBWEAPON_UPTOP event, and the run goes on only when continueUptop is called
 * from outside, which schedules the next attempt. setAutoUpstate is the one place that switches
 * the run, its timers and the button label, and closing the window passes through it too.
 */
#include "game/treasures/view/UpTopSubweapon.hpp"

#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "core/TimerManager.hpp"
#include "display/art/format.hpp"
#include "game/actors/ArtClip.hpp"
#include "game/actors/ArtRequest.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/GoodsTables.hpp"
#include "game/items/askToBuyThen.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/placeCurrentGold.hpp"
#include "game/treasures/SubweaponModel.hpp"
#include "game/treasures/events.hpp"
#include "game/treasures/view/SWMeterialItem.hpp"
#include "game/treasures/view/SubWeaponItem.hpp"
#include "game/treasures/view/SwSkillItem.hpp"
#include "game/treasures/view/treasureParts.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

// At this grade there is no next side to fill and initData ends an automatic run.
constexpr int kTopGrade = 7;
constexpr int kFirstAutoGrade = 4;
constexpr int kMostDots = 6;
constexpr int kNextAttemptMs = 1000;
constexpr int kSuccessFrameMs = 60;
constexpr int kLowStone = 32027;
constexpr int kHighStone = 32028;

struct Cost {
    int grade;
    int material;
    int pieces;
    int copper;
};

/// By the grade to break to.
constexpr Cost kCosts[] = {{2, kLowStone, 2, 2500},    {3, kLowStone, 10, 5000},
                           {4, kHighStone, 5, 10000},  {5, kHighStone, 10, 20000},
                           {6, kHighStone, 20, 30000}, {7, kHighStone, 30, 35000}};

constexpr const char* kHelp =
    "突破瓶颈后，品阶会提升。\n品阶越高，法宝伤害越高，可学习技能就越多。\n\n"
    "每次突破失败可获得幸运值。\n幸运值越高，成功率越高，提升成功后，幸运值清0。\n\n"
    "<font color='#FF0000'>注：如果幸运值小于200，每天凌晨3点幸运值会清0。</font>";

// Looks a cost up by target grade, not by the present one: a treasure at grade 3 asks for 4 and
// gets 5 high stones and 10000 copper. A grade outside the table costs nothing but still names a
// stone, so the material widgets have something to show. A treasure at grade 7 asks for 8 and gets
// the high stone with 0 pieces.
Cost costTo(int grade) {
    for (const Cost& cost : kCosts) {
        if (cost.grade == grade) {
            return cost;
        }
    }
    return {grade, grade < 4 ? kLowStone : kHighStone, 0, 0};
}

} // namespace

UpTopSubweapon::UpTopSubweapon() {
    setName("upTopWindow");
    setSize(800, 430);
    setImageTitle("title_upTop");
    placeSymbol(*this, "upTop");
    addLabel(*this, "当前法宝", {.x = 90, .y = 14, .size = 15, .color = 0xE8EF38});
    addLabel(*this, "突破后", {.x = 610, .y = 14, .size = 15, .color = 0xE8EF38});
    current_ = makeSide(30, "1");
    next_ = makeSide(560, "2");
    const Ref<CustomTextfield> help =
        addHtmlLabel(*this, kHelp, {.x = 270, .y = 20, .width = 270, .size = 12, .wrap = true, .leading = 2});
    help->setSelectable(false);
    addLabel(*this, "成功率：", {.x = 270, .y = 190, .size = 13});
    chance_ = addLabel(*this, "", {.x = 330, .y = 190, .size = 13, .color = 0x00FF00, .name = "sucTxt"});
    addLabel(*this, "幸运值：", {.x = 270, .y = 214, .size = 13});
    luck_ = place<ValueBar>(*this, 330, 218);
    luck_->setName("luckBar");
    addLabel(*this, "突破材料：", {.x = 270, .y = 240, .size = 13});
    materialText_ =
        addLabel(*this, "", {.x = 340, .y = 240, .size = 13, .color = 0xFFD75E, .name = "materialTxt"});
    addLabel(*this, "消耗铜币：", {.x = 270, .y = 264, .size = 13});
    copperText_ =
        addLabel(*this, "", {.x = 340, .y = 264, .size = 13, .color = 0xFFD75E, .name = "copperTxt"});
    material_ = place<SWMeterialItem>(*this, 480, 240);
    buyer_ = place<MaterialBuyer>(*this, 270, 296);
    placeCurrentGold(*this, 420, 300);
    autoBuy_ = addCheckBox(*this, "材料不足时自动购买", {270, 334});
    autoBuy_->setName("autoBuy");
    break_ =
        addButton(*this, "手动突破", {.x = 270, .y = 370, .width = 120, .height = 34, .name = "breakButton"},
                  {this, [this](const MouseEvent&) { onBreak(); }});
    auto_ =
        addButton(*this, "自动突破", {.x = 410, .y = 370, .width = 120, .height = 34, .name = "autoButton"},
                  {this, [this](const MouseEvent&) { onAuto(); }});
    // The clip is loaded in advance and stays off the display list until showSuccEff adds it.
    // Mouse input is disabled so that it doesn't catch clicks while playing over the window, and
    // the load callback parks it on its first frame.
    success_ = make<ArtClip>(kSuccessFrameMs);
    success_->setName("upTopSuccess");
    success_->setMouseEnabled(false);
    success_->move(400, 240);
    success_->showArt(
        artPackageUrl(ConfigManager::getInstance().root + "assets/mapAssets/subweapon/upTopEffect/suc"),
        ArtLife::Collectable, {this, [this] { success_->gotoAndStop(1); }});
    initData();
    // The content covers the frame, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

UpTopSubweapon::~UpTopSubweapon() = default;

// Builds one column and returns its widgets. The suffix keeps the names of the two columns apart,
// so "1" yields gradeTxt1 and "2" yields gradeTxt2.
UpTopSubweapon::Side UpTopSubweapon::makeSide(double x, std::string_view suffix) {
    Side side;
    placeSymbol(*this, "commonBg4", x - 10, 40, 230, 330);
    side.item = place<SubWeaponItem>(*this, x + 74, 50);
    const auto line = [&](const char* label, double y, const char* part) {
        addLabel(*this, label, {.x = x, .y = y, .size = 13});
        return addHtmlLabel(
            *this, "",
            {.x = x + 70, .y = y, .width = 140, .size = 13, .name = fmt::format("{}{}", part, suffix)});
    };
    side.grade = line("品阶：", 126, "gradeTxt");
    side.name = line("名称：", 150, "nameTxt");
    side.fight = line("法宝攻击：", 174, "fightTxt");
    side.prob = line("触发概率：", 198, "probTxt");
    addLabel(*this, "法宝技能：", {.x = x, .y = 226, .size = 13});
    // Slots stand 52 apart, so for x = 30 they start at 34, 86, 138 and 190. The background must
    // be the first child of each slot, because fillSkills keeps child 0 and clears the rest.
    for (std::size_t i = 0; i < side.skills.size(); ++i) {
        side.skills[i] = place<Sprite>(*this, x + 4 + 52.0 * static_cast<double>(i), 252);
        placeSymbol(*side.skills[i], "grideBg", 0, 0, 40, 40);
    }
    return side;
}

void UpTopSubweapon::fillSkills(Side& side, int grade) {
    for (const Ref<Sprite>& part : side.skills) {
        // Removes everything above the background. The index stays 1 because the remaining
        // children move down after each removal, and the local reference keeps the child alive
        // until it has been disposed of.
        while (part->numChildren() > 1) {
            const Ref<DisplayObject> old = part->getChildAt(1);
            part->removeChild(old);
            old->dispose();
        }
    }
    // The slots are cleared before this lookup, so a grade without a row ends up with empty slots
    // instead of the former skills.
    const SubweaponBasicVO* row = SubweaponModel::getInstance().getBasicSubweapon(grade);
    if (row == nullptr) {
        return;
    }
    // Bounded by both sizes: skills beyond the four slots are not shown, and slots without a skill
    // stay empty.
    for (std::size_t i = 0; i < row->skillArr.size() && i < side.skills.size(); ++i) {
        const auto [id, level] = row->skillArr[i];
        place<SwSkillItem>(*side.skills[i], 2, 2, SubWeaponSkill{.a_skillId = id, .b_skillLev = level}, false,
                           false, true);
    }
}

// Refreshes both columns, luck, chance and costs. With no treasure it returns with the former
// texts and costs still in place.
void UpTopSubweapon::initData() {
    shown_ = SubweaponModel::getInstance().subweaponVO;
    if (!shown_) {
        return;
    }
    const SubweaponVO& t = *shown_;
    SubweaponModel& model = SubweaponModel::getInstance();
    const std::string color = GoodsTables::qualityColor(t.color);
    // Both names take the quality colour of the present treasure, since a break changes the grade
    // and not the colour. A grade without a row gives an empty name.
    const auto nameAt = [&](int grade) {
        const SubweaponBasicVO* row = model.getBasicSubweapon(grade);
        return fmt::format("<font color='{}'>{}</font>", color, row ? row->name : std::string{});
    };
    current_.grade->setText(fmt::format("{}", t.familiarLev));
    current_.name->setHtmlText(nameAt(t.familiarLev));
    current_.fight->setText(fmt::format("{}", t.fight));
    current_.prob->setText(fmt::format("{}%", t.fightProb));
    fillSkills(current_, t.familiarLev);
    if (t.familiarLev < kTopGrade) {
        next_.grade->setText(fmt::format("{}", t.familiarLev + 1));
        next_.name->setHtmlText(nameAt(t.familiarLev + 1));
        next_.fight->setText(fmt::format("{}", t.fight2));
        next_.prob->setText(fmt::format("{}%", t.fightProb2));
        fillSkills(next_, t.familiarLev + 1);
    } else {
        for (const Ref<CustomTextfield>& text : {next_.grade, next_.name, next_.fight, next_.prob}) {
            text->setText("");
        }
        // Nothing is left to break to, so a run that has just reached the top grade stops here,
        // including an attempt already scheduled.
        setAutoUpstate(false);
    }
    luck_->setValue(t.upLuck, t.upLuckMax);
    chance_->setText(fmt::format("{}%", t.upSuc));
    current_.item->setData(shown_);
    // The right-hand item needs a treasure object of its own. Raising familiarLev on the shared
    // one would change the model, so a separate object gets the few copied fields and the grade
    // plus one.
    const Ref<SubweaponVO> nextTreasure = make<SubweaponVO>();
    nextTreasure->color = t.color;
    nextTreasure->familiar = t.familiar;
    nextTreasure->familiarMax = t.familiarMax;
    nextTreasure->playerId = t.playerId;
    nextTreasure->familiarLev = t.familiarLev + 1;
    next_.item->setData(nextTreasure);
    auto_->setVisible(t.familiarLev >= kFirstAutoGrade);
    // The costs are kept in members because checkUptop and attempt work from them, which keeps the
    // checks equal to what the window displays.
    const Cost cost = costTo(t.familiarLev + 1);
    materialTypeId_ = cost.material;
    pieces_ = cost.pieces;
    copper_ = cost.copper;
    materialText_->setText(materialText(cost.material, cost.pieces));
    copperText_->setText(fmt::format("{}", cost.copper));
    material_->setData(cost.material);
    buyer_->typeId = cost.material;
}

// With auto-buy on, this answers true without counting anything, and missing stones are left to
// the purchase step in attempt. With it off, both stones and copper must cover one attempt.
bool UpTopSubweapon::checkUptop() const {
    if (autoBuy_->selected()) {
        return true;
    }
    return GoodsListManage::getInstance().getGoodsNumByTypeId(materialTypeId_) >= pieces_ &&
           RoleManager::getInstance().roleInfo->allcopper() >= copper_;
}

// Makes one attempt for both the manual and the automatic path. A shortage stops the run before
// the message, so it isn't repeated by a later timer.
void UpTopSubweapon::attempt() {
    if (!checkUptop()) {
        setAutoUpstate(false);
        // Stones are tested first, so if they suffice, copper must be what failed. For grade 6,
        // which costs 20 stones and 30000 copper, a bag with 18 stones reports the material even
        // if copper is short as well.
        toast(GoodsListManage::getInstance().getGoodsNumByTypeId(materialTypeId_) < pieces_ ? "突破材料不足"
                                                                                            : "铜币不足");
        return;
    }
    const bool autoBuy = autoBuy_->selected();
    // The first callback sends the request; the second ends the run without sending one, so no
    // further attempt follows on that path.
    askToBuyThen(kTreasureBuyQuestion, materialTypeId_, autoBuy ? missingInBag(materialTypeId_, pieces_) : 0,
                 {this,
                  [autoBuy] {
                      GameDispatcher::getInstance().dispatchEvent(EventName::SUBWEAPON_UPTOP,
                                                                  {.isAuto = autoBuy ? 1 : 0});
                  }},
                 {this, [this] { setAutoUpstate(false); }});
}

// Ends any run first, which also cancels a scheduled attempt, so that a click leads to a single
// attempt.
void UpTopSubweapon::onBreak() {
    setAutoUpstate(false);
    attempt();
}

// Works as a toggle: a click during a run stops it at once, and otherwise the run starts only
// after confirmation.
void UpTopSubweapon::onAuto() {
    if (autoUpstate_) {
        setAutoUpstate(false);
        return;
    }
    Alert::show("您希望自动使用背包中的道具突破法宝品阶？", "提示", Alert::kYesNo,
                {this,
                 [this] {
                     // The first attempt goes out before the run is switched on. The check after
                     // it keeps the run off when that attempt has just failed for lack of stones
                     // or copper.
                     attempt();
                     if (checkUptop()) {
                         setAutoUpstate(true);
                     }
                 }},
                {}, "自动突破", "取消");
}

// Switching on only starts the label animation and sets the flag; the attempts come from onAuto
// and continueUptop. Switching off cancels the pending attempt, stops the animation and restores
// the label, and may be called when no run is active.
void UpTopSubweapon::setAutoUpstate(bool on) {
    TimerManager& timers = TimerManager::getInstance();
    const Callback<> label{this, &UpTopSubweapon::animateLabel};
    autoUpstate_ = on;
    if (on) {
        // The callback is built anew on each call from the same object and method, which is how a
        // timer added earlier is found. The check prevents a second timer when the run is already
        // on.
        if (!timers.has(label)) {
            timers.add(1000, label);
        }
        return;
    }
    nextAttempt_.cancel();
    timers.remove(label);
    auto_->setLabel("自动突破");
}

// Draws first and counts afterwards, so the label goes through 0 to 6 dots and then returns to 0.
void UpTopSubweapon::animateLabel() {
    auto_->setLabel("自动突破中" + std::string(static_cast<std::size_t>(dots_), '.'));
    dots_ = dots_ >= kMostDots ? 0 : dots_ + 1;
}

// Does nothing outside a run. The flag is tested again when the delay ends, because the run may
// have been stopped in the meantime.
void UpTopSubweapon::continueUptop() {
    if (autoUpstate_) {
        nextAttempt_.start(kNextAttemptMs, {this, [this] {
                                                if (autoUpstate_) {
                                                    attempt();
                                                }
                                            }});
    }
}

// Skips the effect while the clip has no frames, as before its art has loaded. Otherwise it plays
// once and detaches itself, which is also what turns isShowingSuccess back to false.
void UpTopSubweapon::showSuccEff() {
    if (success_->totalFrames == 0) {
        return;
    }
    addChild(success_);
    success_->playOnce({1, success_->totalFrames}, {this, [this] { success_->removeFromParent(); }});
}

bool UpTopSubweapon::isShowingSuccess() const {
    return success_->parent() != nullptr;
}

// The run ends before the window closes, so no scheduled attempt spends materials behind a closed
// window.
void UpTopSubweapon::closeNow() {
    setAutoUpstate(false);
    PopContainer::setIsPop(false);
}

// Opening goes straight through, and closing a closed window does nothing, so the luck warning
// can't appear for it.
void UpTopSubweapon::setIsPop(bool shown) {
    if (shown) {
        PopContainer::setIsPop(true);
        return;
    }
    if (!isPop()) {
        return;
    }
    const int luck = shown_ ? shown_->upLuck : 0;
    // When warnOfLuck returns true, the closing is left to the callback; otherwise it happens
    // here. Both use closeNow, so the run is stopped either way.
    if (!warnOfLuck(luck, *this, [this] { closeNow(); })) {
        closeNow();
    }
}

} // namespace korivan
