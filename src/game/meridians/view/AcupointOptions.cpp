/*
 * Builds the acupoint window's right panel and runs its purchases. Cost and chance are handed in
 * through showCost and showChance, while the charm counts are read from GoodsListManage each time
 * showCharms runs. A purchase goes from askToBuy through a confirmation to buy, which raises
 * BUY_GOOD and locks the buy button until showCharms is called again. The protection choice lives
 * in its check box and is read through usesProtection; the auto-buy choice is written to
 * MeridianManager::isAutoBuy.
 */
#include "game/meridians/view/AcupointOptions.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/meridians/MeridianManager.hpp"
#include "game/meridians/meridianRules.hpp"
#include "game/role/placeCurrentGold.hpp"
#include "game/shops/events.hpp"
#include "ui/Reflection.hpp"
#include "ui/events.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/icons/SingleIconSlot.hpp"
#include "ui/messages/systemMessage.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

using MeridianRules::kProtectionCharm;
using MeridianRules::kRaisingCharm;

constexpr int kMall = 1;
/// The request carries the quantity in 16 bits.
constexpr double kMostAPurchase = 32767;

int countOf(int typeId) {
    return GoodsListManage::getInstance().getGoodsNumByTypeId(typeId);
}

} // namespace

AcupointOptions::AcupointOptions() : skin_(placeSymbol<Sprite>(*this, "_JMlinggenOptPanel")) {
    protection_ =
        addCheckBox(*this, "每次使用一张保护符", {14, 176}, {this, &AcupointOptions::onProtectionToggled});
    protection_->setName("protection");
    autoBuy_ = addCheckBox(*this, "奇穴提升符不足时\n自动购买", {14, 216},
                           {this, &AcupointOptions::onAutoBuyToggled});
    autoBuy_->setName("autoBuy");
    addPurchaseRow();
    // Runs last because it writes to the check box, the quantity field and the buy button, which
    // must exist by then.
    showCharms();
}

AcupointOptions::~AcupointOptions() = default;

void AcupointOptions::addPurchaseRow() {
    const Ref<DisplayObject> cell = Reflection::createInstance("grideBg");
    cell->move(-2.5, -2.5);
    const auto slot = place<SingleIconSlot>(*this, 16, 304, "itemSlot1", cell);
    const GoodsListManage& goods = GoodsListManage::getInstance();
    // Without a basic record for the charm, the name and icon are left out, but the rest of the
    // row is still built.
    if (const Ref<GoodsBasic> charm = goods.getBasicGood(kRaisingCharm)) {
        setText("_JMgrowupName", charm->goods_name);
        slot->putIn(IconFactory::createItemIcon(kRaisingCharm, kRaisingCharm, charm->goods_name, "0"));
    }
    slot->setLocked(true);

    addLabel(*this, "X", {.x = 60, .y = 311});
    quantity_ = place<CustomTextInput>(*this, 80, 307);
    quantity_->setName("quantity");
    quantity_->setSize(76, 30);
    buyButton_ = addButton(*this, "购买", {.x = 164, .y = 304}, {this, &AcupointOptions::askToBuy});
    placeCurrentGold(*this, 92, 354);
}

void AcupointOptions::setText(std::string_view name, std::string_view text) {
    skin_->child<TextField>(name)->setText(text);
}

void AcupointOptions::showCost(int copper) {
    setText("_JMcopper", std::to_string(copper));
}

void AcupointOptions::showChance(int percent) {
    setText("_JMsucceed", fmt::format("成功率：{}%", percent));
}

void AcupointOptions::showCharms() {
    setText("_JMProtectCount", fmt::format("{}个", countOf(kProtectionCharm)));
    setText("_JMgrowupCount", fmt::format("{}个", countOf(kRaisingCharm)));
    // With no protection charm left the tick is dropped, so usesProtection does not go on asking
    // for one.
    if (countOf(kProtectionCharm) == 0) {
        protection_->setSelected(false);
    }
    quantity_->setText("1");
    buyButton_->setEnabled(true);
}

bool AcupointOptions::usesProtection() const {
    return protection_->selected();
}

void AcupointOptions::onProtectionToggled() {
    if (protection_->selected() && countOf(kProtectionCharm) == 0) {
        raiseSystemMessage("您背包中没有奇穴保护符！");
        protection_->setSelected(false);
    }
}

void AcupointOptions::onAutoBuyToggled() {
    if (!autoBuy_->selected()) {
        MeridianManager::getInstance().isAutoBuy = 0;
        return;
    }
    // The flag becomes 1 only on a yes. A no takes the tick back, so that box and flag agree
    // again.
    Alert::show("您确定选择奇穴提升符不足时自动购买？", "", Alert::kYesNo,
                {this, [] { MeridianManager::getInstance().isAutoBuy = 1; }},
                {this, [this] { autoBuy_->setSelected(false); }});
}

void AcupointOptions::askToBuy() {
    // Clamped while still a double, so a huge entry cannot overflow the int. An entry of 40000
    // becomes 32767, and its price of 589806 yuanbao still fits.
    const int count = number::toInt(std::clamp(number::parse(quantity_->text()), 0.0, kMostAPurchase));
    if (count < 1) {
        raiseSystemMessage("请输入购买的数量！");
        return;
    }
    // The count is captured by value: the quantity that was confirmed is bought, even if the field
    // changes while the question is open.
    Alert::show(fmt::format("您确定要花费{}元宝购买{}个奇穴提升符吗？",
                            count * MeridianRules::kRaisingCharmPrice, count),
                "温馨提示", Alert::kYesNo, {this, [this, count] { buy(count); }});
}

void AcupointOptions::buy(int count) {
    // Locked before the event goes out, so that a second click cannot order again before the bag
    // is updated.
    buyButton_->setEnabled(false);
    GameDispatcher::getInstance().dispatchEvent(EventName::BUY_GOOD,
                                                {.id = kRaisingCharm, .num = count, .mallType = kMall});
}

} // namespace korivan
