/*
 * Presents a quest to buy a stone from the mall, with the reward weapon chosen by the role's
 * career. The weapon is settled in the constructor and used for both the link in the text and the
 * reward picture, so the career has to be known by then. A tap on the link shows the weapon's
 * details, and the button buys the stone and ends the guidance.
 */
#include "game/guide/view/PowerEquipView.hpp"

#include "base/number.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/items/events.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/shops/MallController.hpp"
#include "game/shops/events.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include <array>
#include <fmt/format.h>

namespace korivan {
namespace {

constexpr Point kSize{290, 400};
constexpr Point kRewardPicture{114, 140};
constexpr int kStone = 21101;
constexpr int kStonePrice = 30;
constexpr int kMall = 1;

// The default value, type 0 with no name, stands for no weapon.
struct Weapon {
    int typeId = 0;
    std::string_view name{};
};

/// By career.
constexpr std::array<Weapon, 5> kWeapons{
    {{19002, "飞星剑"}, {19009, "黎月匕"}, {19016, "爆炎弓"}, {19023, "太乙法剑"}, {19030, "峰峦剑"}}};

Weapon ownWeapon() {
    const int career = ownRole().career;
    // Careers count from 1, so career 3 takes kWeapons[2], type 19016. A career outside 1 to 5
    // gives the empty weapon instead of reading past the table.
    return career >= 1 && career <= std::ssize(kWeapons) ? kWeapons[career - 1] : Weapon();
}

std::string questText(const Weapon& weapon) {
    // The link carries the weapon's type as text, which showWeapon parses back into a number. The
    // run of line breaks leaves room for the reward picture at kRewardPicture, so adding lines
    // above it means moving the picture too.
    return fmt::format(
        "<font color='#E1EEA5'>任务名称：</font><font color='#B1EFFF'>极品神器</font>\n"
        "<font color='#E1EEA5'>任务流程：</font><font color='#B1EFFF'>从商城购买一个高级武器强化石</font>\n"
        "<font color='#E1EEA5'>任务奖励：</font><font color='#8800FF'><u><a href='event:{}'>{}</a></u></font>"
        "\n\n\n\n\n"
        "<font color='#FF00FF'>如您元宝不足：1、50级开始，每级都可领取海量元宝！2、点“任务详情”查看、接取更多任务，更快升级！</font>",
        weapon.typeId, weapon.name);
}

} // namespace

PowerEquipView::PowerEquipView() {
    setName("powerEquipView");
    setSize(kSize.x, kSize.y);
    setImageTitle("ShenBingLiQi");
    placeSymbol(*this, "commonBg1", 14, 26, kSize.x - 28, 312);
    const Weapon weapon = ownWeapon();
    addHtmlLabel(
        *this, questText(weapon),
        {.x = 26, .y = 36, .width = kSize.x - 52, .align = TextAlign::Center, .wrap = true, .leading = 5},
        {this, &PowerEquipView::showWeapon});
    place<AwardItem>(*this, kRewardPicture.x, kRewardPicture.y)
        ->setData(weapon.typeId, AwardItem::kNoCount, true, true);
    addButton(*this, "立即购买", {.x = 95, .y = 348, .width = 100}, {this, &PowerEquipView::buyStone});
}

void PowerEquipView::showWeapon(const TextEvent& link) {
    // The mouse position is turned into stage coordinates, so that the details open where the link
    // was tapped.
    dispatcher.dispatchEvent(EventName::VIEW_DOUBLE_GOOD, {.typeId = number::parseInt(link.text),
                                                           .sitPoint = localToGlobal({mouseX(), mouseY()})});
}

void PowerEquipView::buyStone() {
    // With 29 gold nothing happens: the window stays open and the guide's flag stays set. With 30
    // the purchase goes ahead.
    if (RoleManager::getInstance().roleInfo->glod() < kStonePrice) {
        return;
    }
    dispatcher.dispatchEvent(EventName::BUY_GOOD, {.id = kStone, .num = 1, .mallType = kMall});
    // The rest follows as soon as the purchase event is out: this window hides, the mall's guided
    // window closes and the flag is cleared.
    setIsPop(false);
    MallController::getInstance().closeGuidedWindow();
    NoviceGuideModel::getInstance().shenbingliqi = false;
}

} // namespace korivan
