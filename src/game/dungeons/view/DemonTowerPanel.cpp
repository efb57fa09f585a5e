/*
 * Runs the side panel of a demon tower run, with one tab for wave, countdown, merit and rope
 * health and another for the guards and the rope. The update methods only write values given to
 * them into labels. Presses go out as bus events carrying the item number, and levels come back
 * through setSkillLevel, which also makes an item usable. Two clocks tick each second, one for the
 * next wave and one in each item for its cooldown. The panel and its small show button take turns
 * on the UI layer.
 */
#include "game/dungeons/view/DemonTowerPanel.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "game/dungeons/events.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "platform/Timer.hpp"
#include "ui/LayerManager.hpp"
#include "ui/Reflection.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kWidth = 200;
constexpr int kLastWave = 80;
constexpr int kGuardsAtOnce = 3;
constexpr int kRefreshBackMs = 2000;
constexpr int kRopeCoolSeconds = 10;
constexpr int kItemWidth = 45;
constexpr int kItemGap = 5;
constexpr double kShowButtonY = 150;
constexpr std::uint32_t kYellow = 0xFFCC00;
constexpr std::uint32_t kGreen = 0x00FF33;
constexpr std::uint32_t kSelected = 0xFFFF00;
constexpr std::uint32_t kPlain = 0xFFFFFF;

// Indexed by item number minus one, so item 1 is 舞姬 and item 4 is 缚魔索.
constexpr std::array<const char*, 4> kItemNames{"舞姬", "术者", "斗士", "缚魔索"};

constexpr const char* kWaveReset = "当前第0波攻击";
constexpr const char* kCountdownReset = "下一波攻击时间: 0秒";
constexpr const char* kPointReset = "诛魔功勋: 0";
constexpr const char* kHpReset = "诛魔阵血量: 100%";

/// Four significant digits, trailing zeros kept: 100.0, 50.00, 7.500, 0.000.
std::string percentText(double percent) {
    // The limits lie where rounding would add a digit: 9.9996 with three decimals would read
    // 10.000, so it gets two and reads 10.00.
    int decimals = 3;
    if (percent >= 99.995) {
        decimals = 1;
    } else if (percent >= 9.9995) {
        decimals = 2;
    }
    return fmt::format("{:.{}f}", percent, decimals);
}

} // namespace

DemonTowerItem::DemonTowerItem(int item) : item_(item), cooling_(make<Timer>(1000)) {
    setName(fmt::format("item{}", item));
    useButton_ = addButton(*this, kItemNames.at(static_cast<std::size_t>(item - 1)),
                           {.width = kItemWidth, .height = 30, .name = "use"}, {this, &DemonTowerItem::use});
    levelLabel_ = addLabel(*this, "0级",
                           {.y = 32,
                            .width = kItemWidth,
                            .size = 12,
                            .color = kGreen,
                            .align = TextAlign::Center,
                            .name = "level"});
    addButton(*this, "升级", {.y = 50, .width = kItemWidth, .height = 24, .name = "upgrade"},
              {this, &DemonTowerItem::upgrade});
    cooling_->onTick({this, &DemonTowerItem::showCooling});
    // Comes last, since it writes to the button and the level label created above.
    Reset();
}

DemonTowerItem::~DemonTowerItem() {
    // The clock must not go on calling an item that is gone.
    cooling_->stop();
}

void DemonTowerItem::setLevel(int level) {
    level_ = level;
    levelLabel_->setText(fmt::format("{}级", level));
}

// Keeps the wanted state apart from the cooldown: an item enabled while cooling stays greyed out,
// and turns usable when the cooldown ends.
void DemonTowerItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    useButton_->setEnabled(enabled && coolingLeft_ <= 0);
}

void DemonTowerItem::validateMana(int mana) {
    // The costs are the server's; the item stays usable and the server answers "魔力值不足".
    (void)mana;
}

// Starts the ten seconds afresh, even when a cooldown is already running. The direct call to
// showCooling() puts "10秒" on the button at once instead of a second later.
void DemonTowerItem::runCD() {
    coolingLeft_ = kRopeCoolSeconds;
    cooling_->reset();
    cooling_->start();
    showCooling();
}

void DemonTowerItem::showCooling() {
    // The count is 0 on the direct call from runCD(), which must not use up a second. The first
    // tick then shows 9, and the tenth reaches 0, stops the clock and brings the name back.
    if (cooling_->currentCount() > 0) {
        --coolingLeft_;
    }
    if (coolingLeft_ <= 0) {
        cooling_->stop();
        useButton_->setLabel(kItemNames.at(static_cast<std::size_t>(item_ - 1)));
    } else {
        useButton_->setLabel(fmt::format("{}秒", coolingLeft_));
    }
    // Passes the stored state through again so that the button follows the new coolingLeft_.
    setEnabled(enabled_);
}

void DemonTowerItem::Reset() {
    cooling_->stop();
    // Cleared before setEnabled(), which reads it.
    coolingLeft_ = 0;
    useButton_->setLabel(kItemNames.at(static_cast<std::size_t>(item_ - 1)));
    setLevel(0);
    setEnabled(false);
}

// Sends the item number, in which the rope comes fourth; CCMD43005 numbers the rope 0 instead.
void DemonTowerItem::use() {
    if (enabled_) {
        bus().dispatchEvent(EventName::DEMONTOWER_CALL, item_);
    }
}

// Unlike use(), this does not ask for enabled_, so an upgrade can be requested for an item that
// cannot be used yet.
void DemonTowerItem::upgrade() {
    bus().dispatchEvent(EventName::DEMONTOWER_UPGRADE, item_);
}

DemonTowerPanel::DemonTowerPanel() : timer_(make<Timer>(1000)) {
    setName("demonTowerPanel");
    placeSymbol(*this, "TaskFollowBg", 0, 0, kWidth + 30, 150);
    const Ref<DisplayObject> hide = placeSymbol(*this, "DemonTowerShowButton", 0, 4);
    hide->setName("hideButton");
    onTap(hide, {this, [this] { setShown(false); }});
    // Created without a parent; setShown() puts it on the UI layer only while the panel is hidden.
    showButton_ = Reflection::createInstance("DemonTowerHideButton");
    showButton_->setName("demonTowerShowButton");
    onTap(showButton_, {this, [this] { setShown(true); }});

    constexpr std::array<const char*, 2> kTabs{"通关信息", "召唤护卫"};
    for (std::size_t tab = 0; tab < tabs_.size(); ++tab) {
        const int index = static_cast<int>(tab);
        tabs_.at(tab) = addButton(
            *this, kTabs.at(tab),
            {.x = 30 + (100.0 * index), .y = 2, .width = 96, .height = 26, .name = fmt::format("tab{}", tab)},
            {this, [this, index] { selectTab(index); }});
    }
    firstGroup_ = place<Sprite>(*this, 30, 32);
    wave_ =
        addLabel(*firstGroup_, kWaveReset,
                 {.width = kWidth, .size = 14, .color = kYellow, .align = TextAlign::Center, .name = "wave"});
    countdown_ = addLabel(*firstGroup_, kCountdownReset,
                          {.y = 26,
                           .width = kWidth - 50,
                           .size = 14,
                           .color = kYellow,
                           .align = TextAlign::Center,
                           .name = "countdown"});
    refresh_ = addButton(*firstGroup_, ">>",
                         {.x = kWidth - 50, .y = 24, .width = 50, .height = 24, .name = "refresh"},
                         {this, &DemonTowerPanel::askToRefresh});
    ToolTipManager::getInstance().setToolTip(refresh_, "立刻召唤下一波");
    point_ = addLabel(
        *firstGroup_, kPointReset,
        {.y = 52, .width = kWidth, .size = 14, .color = kGreen, .align = TextAlign::Center, .name = "point"});
    hp_ = addLabel(
        *firstGroup_, kHpReset,
        {.y = 78, .width = kWidth, .size = 14, .color = kGreen, .align = TextAlign::Center, .name = "hp"});

    // Lies at the same spot as the first group; selectTab() shows one of the two at a time.
    secondGroup_ = place<Sprite>(*this, 30, 32);
    secondGroup_->setName("guards");
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // Item numbers start at 1, array positions at 0.
        items_.at(i) = place<DemonTowerItem>(*secondGroup_, static_cast<double>(i) * (kItemWidth + kItemGap),
                                             0, static_cast<int>(i) + 1);
    }
    addLabel(*secondGroup_, "护卫数:", {.y = 80, .size = 14});
    placeSymbol(*secondGroup_, "text_bg", 52, 78, 40, 22);
    called_ =
        addLabel(*secondGroup_, "0/3",
                 {.x = 52, .y = 80, .width = 40, .size = 14, .align = TextAlign::Center, .name = "called"});
    addLabel(*secondGroup_, "魔力值:", {.x = 100, .y = 80, .size = 14});
    placeSymbol(*secondGroup_, "text_bg", 152, 78, 48, 22);
    mana_ =
        addLabel(*secondGroup_, "0",
                 {.x = 152, .y = 80, .width = 48, .size = 14, .align = TextAlign::Center, .name = "mana"});
    timer_->onTick({this, &DemonTowerPanel::tick});
    selectTab(0);
}

// Both the wave clock and the delayed enabling of the refresh button call back into this panel, so
// they end with it.
DemonTowerPanel::~DemonTowerPanel() {
    timer_->stop();
    reenable_.cancel();
}

void DemonTowerPanel::selectTab(int tab) {
    firstGroup_->setVisible(tab == 0);
    secondGroup_->setVisible(tab == 1);
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        tabs_.at(i)->setTextColor(static_cast<int>(i) == tab ? kSelected : kPlain);
    }
}

// Swaps the panel and the show button, so that one of them is on the UI layer after each call. The
// panel goes in at index 0, beneath the layer's other children.
void DemonTowerPanel::setShown(bool shown) {
    const Ref<Sprite> ui = LayerManager::uiLayer();
    if (shown) {
        ui->addChildAt(this, 0);
        showButton_->removeFromParent();
    } else {
        removeFromParent();
        showButton_->move(0, kShowButtonY);
        ui->addChild(showButton_);
    }
    setVisible(shown);
}

void DemonTowerPanel::showup() {
    setShown(true);
}

void DemonTowerPanel::disappear() {
    setShown(false);
    // Must follow setShown(false), which has just put the show button on the layer; otherwise the
    // button would remain after the run.
    showButton_->removeFromParent();
}

void DemonTowerPanel::updateNumberOfAttacked(int wave) {
    // A number outside 1 to 80, such as the 0 sent before the first wave, leaves the text as it is
    // and raises no toast.
    if (wave < 1 || wave > kLastWave) {
        return;
    }
    wave_->setText(fmt::format("当前第{}波攻击", wave));
    toast(fmt::format("第{}波怪物正在接近！", wave));
}

void DemonTowerPanel::updateMana(int mana) {
    mana_->setText(number::toText(mana));
    for (const Ref<DemonTowerItem>& item : items_) {
        item->validateMana(mana);
    }
}

void DemonTowerPanel::updateNumberOfCalled(int called) {
    called_->setText(fmt::format("{}/{}", called, kGuardsAtOnce));
}

void DemonTowerPanel::updatePoint(int point) {
    point_->setText(fmt::format("诛魔功勋: {}", point));
}

void DemonTowerPanel::updateHp(double hp, double max) {
    // A maximum of 0 counts as 0 percent instead of dividing by it. With 7500 of 10000 the label
    // reads 75.00%.
    const double percent = max == 0 ? 0 : hp / max * 100;
    hp_->setText(fmt::format("缚魔索血量: {}%", percentText(percent)));
}

// Replaces a running countdown. With 0 or less the old clock is stopped and the label keeps its
// last text.
void DemonTowerPanel::startCountdown(int seconds) {
    timer_->stop();
    timer_->reset();
    seconds_ = seconds;
    if (seconds <= 0) {
        return;
    }
    // One tick for each second: from 30, the first tick writes 29 and the thirtieth writes 0,
    // after which the clock ends by itself.
    timer_->setRepeatCount(seconds);
    timer_->start();
}

void DemonTowerPanel::tick() {
    // Worked out from the tick count, so the clock has to be reset before each start.
    countdown_->setText(fmt::format("下一波攻击时间: {}秒", seconds_ - timer_->currentCount()));
}

// Items count from 1; a number out of range gives 0, the same as an item at level 0.
int DemonTowerPanel::getSkillLevel(int item) const {
    if (item < 1 || item > DemonTowerItem::kRope) {
        return 0;
    }
    return items_.at(static_cast<std::size_t>(item - 1))->level();
}

void DemonTowerPanel::setSkillLevel(int item, int level) {
    if (item < 1 || item > DemonTowerItem::kRope) {
        return;
    }
    const Ref<DemonTowerItem>& slot = items_.at(static_cast<std::size_t>(item - 1));
    slot->setLevel(level);
    // Done for any level, 0 included. An item still cooling stays greyed out until its time is up.
    slot->setEnabled(true);
}

// The rope is the last item and the only one given a cooldown here.
void DemonTowerPanel::runCD() {
    items_.back()->runCD();
}

void DemonTowerPanel::setRefreshDisable() {
    refresh_->setEnabled(false);
}

void DemonTowerPanel::askToRefresh() {
    // Drops a pending enabling, so that an earlier delay cannot cut short the one started below.
    reenable_.cancel();
    Alert::show("确定要立刻刷新下一波怪吗？", "", Alert::kYesNo,
                {this,
                 [this] {
                     // Runs only on "是"; the other answer has no handler. The button is off before
                     // the event goes out and comes back after 2000 ms, without waiting for a
                     // reply.
                     refresh_->setEnabled(false);
                     bus().dispatchEvent(EventName::DEMONTOWER_REFRESH);
                     reenable_.start(kRefreshBackMs, {this, [this] { refresh_->setEnabled(true); }});
                 }},
                {}, "是", "否");
}

// Puts back the texts that the constructor started with. Resetting the items also ends a rope
// cooldown, sets the levels to 0 and disables use until setSkillLevel() is called again.
void DemonTowerPanel::ResetAllData() {
    wave_->setText(kWaveReset);
    countdown_->setText(kCountdownReset);
    point_->setText(kPointReset);
    hp_->setText(kHpReset);
    called_->setText("0/3");
    mana_->setText("0");
    for (const Ref<DemonTowerItem>& item : items_) {
        item->Reset();
    }
}

} // namespace korivan
