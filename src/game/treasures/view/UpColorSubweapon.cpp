/*
 * Raises the own treasure's quality by single attempts or by an automatic run. initData draws the
 * treasure and stores the material, pieces and copper of the next step, which checkUpColor and
 * attempt then use, so it must run again after the treasure changes. An attempt only sends
 * SUBWEAPON_UPCOLOR; a run goes on because continueUpColor schedules the next attempt a second
 * later while autoUpstate_ is set. A run ends through setAutoUpstate(false), which clears the
 * flag, the waiting attempt and the label timer together.
 */
#include "game/treasures/view/UpColorSubweapon.hpp"

#include "core/GameDispatcher.hpp"
#include "core/TimerManager.hpp"
#include "display/MovieClip.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/GoodsTables.hpp"
#include "game/items/askToBuyThen.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/placeCurrentGold.hpp"
#include "game/treasures/SubweaponModel.hpp"
#include "game/treasures/events.hpp"
#include "game/treasures/view/SWMeterialItem.hpp"
#include "game/treasures/view/SubWeaponItem.hpp"
#include "game/treasures/view/treasureParts.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

constexpr int kTopColor = 4;
constexpr int kFirstAutoColor = 2;
constexpr int kMostDots = 4;
constexpr int kNextAttemptMs = 1000;

struct Cost {
    int material;
    int pieces;
    int copper;
};

/// By the current quality colour.
constexpr Cost kCosts[] = {
    {32021, 4, 1000}, {32021, 6, 7500}, {32021, 8, 15000}, {32022, 5, 30000}, {32022, 0, 0}};

constexpr const char* kHelp = "法宝品级分为：白、绿、蓝、金、紫。"
                              "法宝的品质越高，可洗炼的最大值越高。并且洗炼出好属性的概率会大大提升。"
                              "每次提升失败会随机增加幸运值，幸运值会对成功率进行加成，成功后，幸运值清0。"
                              "<font color='#FF0000'>如果幸运值小于200，每天凌晨3点幸运值会清0。</font>";

} // namespace

UpColorSubweapon::UpColorSubweapon() {
    setName("upColorWindow");
    setSize(400, 430);
    setImageTitle("title_upColor");
    placeSymbol(*this, "upColor");
    placeSymbol(*this, "ImageBg", 26, 22, 88, 88);
    pictureHolder_ = place<Sprite>(*this, 30, 26);
    name_ = addHtmlLabel(*this, "", {.x = 130, .y = 24, .width = 200, .size = 16, .name = "nameTxt"});
    colorMark_ = placeSymbol<MovieClip>(*this, "SubweaponColor", 130, 52);
    colorMark_->setName("colorMark");
    addLabel(*this, "成功率：", {.x = 130, .y = 82, .size = 13});
    chance_ = addLabel(*this, "", {.x = 190, .y = 82, .size = 13, .color = 0x00FF00, .name = "sucTxt"});
    addLabel(*this, "幸运值：", {.x = 130, .y = 108, .size = 13});
    luck_ = place<ValueBar>(*this, 190, 112);
    luck_->setName("luckBar");
    addLabel(*this, "消耗材料：", {.x = 30, .y = 140, .size = 13});
    materialText_ =
        addLabel(*this, "", {.x = 100, .y = 140, .size = 13, .color = 0xFFD75E, .name = "materialTxt"});
    addLabel(*this, "消耗铜币：", {.x = 30, .y = 166, .size = 13});
    copperText_ =
        addLabel(*this, "", {.x = 100, .y = 166, .size = 13, .color = 0xFFD75E, .name = "copperTxt"});
    material_ = place<SWMeterialItem>(*this, 300, 140);
    buyer_ = place<MaterialBuyer>(*this, 30, 200);
    placeCurrentGold(*this, 220, 204);
    autoBuy_ = addCheckBox(*this, "材料不足时自动购买", {30, 240});
    autoBuy_->setName("autoBuy");
    raise_ =
        addButton(*this, "提  升", {.x = 70, .y = 276, .width = 110, .height = 34, .name = "raiseButton"},
                  {this, [this](const MouseEvent&) { onRaise(); }});
    auto_ =
        addButton(*this, "自动提升", {.x = 220, .y = 276, .width = 110, .height = 34, .name = "autoButton"},
                  {this, [this](const MouseEvent&) { onAuto(); }});
    const Ref<CustomTextfield> help =
        addHtmlLabel(*this, kHelp, {.x = 24, .y = 324, .width = 352, .size = 12, .wrap = true, .leading = 3});
    help->setSelectable(false);
    initData();
    // The content covers the frame, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

UpColorSubweapon::~UpColorSubweapon() = default;

void UpColorSubweapon::initData() {
    shown_ = SubweaponModel::getInstance().subweaponVO;
    if (!shown_) {
        raise_->setEnabled(false);
        auto_->setVisible(false);
        return;
    }
    const SubweaponVO& t = *shown_;
    // Clamping keeps the index inside kCosts, whose entries run from 0 to 4. Frames count from 1,
    // so colour 0 shows frame 1 and colour 4 shows frame 5.
    const int color = std::clamp(t.color, 0, kTopColor);
    name_->setHtmlText(
        fmt::format("<font color='{}'>{}</font>", GoodsTables::qualityColor(color), t.subWeaponName));
    colorMark_->gotoAndStop(color + 1);
    luck_->setValue(t.upColorLuck, t.upColorLuckMax);
    chance_->setText(fmt::format("{}%", t.upColorSuc));
    pictureHolder_->removeChildren();
    place<PicLoadingContent>(*pictureHolder_, 0, 0, SubWeaponItem::pictureUrl(t.familiarLev), Callback<>{},
                             80, 80);
    const bool automatic = color >= kFirstAutoColor;
    auto_->setVisible(automatic);
    raise_->setLabel(automatic ? "手动提升" : "提  升");
    // Colour 0 asks for 4 pieces and 1000 copper, colour 3 for 5 pieces of the other material and
    // 30000 copper. The entry for colour 4 costs nothing and still supplies an icon; both buttons
    // are disabled there.
    const Cost& cost = kCosts[color];
    materialTypeId_ = cost.material;
    pieces_ = cost.pieces;
    copper_ = cost.copper;
    materialText_->setText(materialText(cost.material, cost.pieces));
    copperText_->setText(fmt::format("{}", cost.copper));
    material_->setData(cost.material);
    buyer_->typeId = cost.material;
    raise_->setEnabled(color < kTopColor);
    auto_->setEnabled(color < kTopColor);
    // At the top colour there is nothing left to try, so a run that has just reached it ends here.
    if (color >= kTopColor) {
        setAutoUpstate(false);
    }
}

bool UpColorSubweapon::checkUpColor() const {
    // With automatic buying on, neither pieces nor copper is compared here; attempt hands the
    // shortage of pieces to askToBuyThen.
    if (autoBuy_->selected()) {
        return true;
    }
    return GoodsListManage::getInstance().getGoodsNumByTypeId(materialTypeId_) >= pieces_ &&
           RoleManager::getInstance().roleInfo->allcopper() >= copper_;
}

void UpColorSubweapon::attempt() {
    if (!checkUpColor()) {
        setAutoUpstate(false);
        // If both fall short, the material is the one named.
        toast(GoodsListManage::getInstance().getGoodsNumByTypeId(materialTypeId_) < pieces_ ? "材料不足"
                                                                                            : "铜币不足");
        return;
    }
    const bool autoBuy = autoBuy_->selected();
    // The second callback ends a run, which would otherwise keep its flag and moving label
    // although no request was sent.
    askToBuyThen(kTreasureBuyQuestion, materialTypeId_, autoBuy ? missingInBag(materialTypeId_, pieces_) : 0,
                 {this,
                  [autoBuy] {
                      GameDispatcher::getInstance().dispatchEvent(EventName::SUBWEAPON_UPCOLOR,
                                                                  {.isAuto = autoBuy ? 1 : 0});
                  }},
                 {this, [this] { setAutoUpstate(false); }});
}

void UpColorSubweapon::onRaise() {
    // A manual attempt takes over from a run, so the run's scheduled attempt cannot follow it as a
    // second request.
    setAutoUpstate(false);
    attempt();
}

void UpColorSubweapon::onAuto() {
    if (autoUpstate_) {
        setAutoUpstate(false);
        return;
    }
    Alert::show("您希望自动使用背包中的道具提升法宝的品质？", "提示", Alert::kYesNo,
                {this,
                 [this] {
                     attempt();
                     // The attempt may have been turned down for lack of material or copper; the
                     // same check then keeps the run from starting.
                     if (checkUpColor()) {
                         setAutoUpstate(true);
                     }
                 }},
                {}, "自动提升", "取消");
}

void UpColorSubweapon::setAutoUpstate(bool on) {
    TimerManager& timers = TimerManager::getInstance();
    // Built anew at each call, so has and remove can find the timer only if callbacks to the same
    // object and method compare equal. Asking has first keeps a second start from adding another
    // timer.
    const Callback<> label{this, &UpColorSubweapon::animateLabel};
    autoUpstate_ = on;
    if (on) {
        if (!timers.has(label)) {
            timers.add(1000, label);
        }
        return;
    }
    // Ending a run also withdraws the attempt it had scheduled.
    next_.cancel();
    timers.remove(label);
    auto_->setLabel("自动提升");
}

void UpColorSubweapon::animateLabel() {
    // Shows 0 to 4 dots in turn, one more each second, and after 4 starts again at none.
    auto_->setLabel("自动提升中" + std::string(static_cast<std::size_t>(dots_), '.'));
    dots_ = dots_ >= kMostDots ? 0 : dots_ + 1;
}

void UpColorSubweapon::continueUpColor() {
    if (autoUpstate_) {
        // The flag is tested again when the delay ends, because a run can be stopped during that
        // second.
        next_.start(kNextAttemptMs, {this, [this] {
                                         if (autoUpstate_) {
                                             attempt();
                                         }
                                     }});
    }
}

void UpColorSubweapon::closeNow() {
    setAutoUpstate(false);
    // The base version is called directly; going through this class's setIsPop would ask about the
    // luck again.
    PopContainer::setIsPop(false);
}

void UpColorSubweapon::setIsPop(bool shown) {
    if (shown) {
        PopContainer::setIsPop(true);
        return;
    }
    // Hiding a window that is already closed must not raise the luck warning.
    if (!isPop()) {
        return;
    }
    const int luck = shown_ ? shown_->upColorLuck : 0;
    // True means the warning has taken over and closing is left to the callback given to it; false
    // means the window closes at once. Without a treasure the luck counts as 0.
    if (!warnOfLuck(luck, *this, [this] { closeNow(); })) {
        closeNow();
    }
}

} // namespace korivan
