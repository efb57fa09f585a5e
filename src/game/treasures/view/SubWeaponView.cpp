/*
 * Fills the treasure page's skin with the own treasure's values and opens the windows that work on
 * it. setData is where the values come in: it writes the skin's text fields by name, passes the
 * treasure to the icon and rebuilds the skill icons. Whether a breakthrough is possible is kept in
 * isUpTopVis, apart from the button itself, so that showBtn can bring back the right state after
 * hideBtn has locked the buttons.
 */
#include "game/treasures/view/SubWeaponView.hpp"

#include "core/GameDispatcher.hpp"
#include "display/text/TextField.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/items/GoodsTables.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "game/treasures/SubweaponVO.hpp"
#include "game/treasures/events.hpp"
#include "game/treasures/view/SubWeaponItem.hpp"
#include "game/treasures/view/SwSkillItem.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kButtonStyle = 9;
constexpr double kButtonWidth = 120;
constexpr int kSkillSlots = 4;
constexpr int kLastBreakableGrade = 6;
/// A slot's own children; a skill icon is the next one.
constexpr int kSlotParts = 2;

} // namespace

int SubWeaponView::attackShare(int grade) {
    // Grade 1 gives 5, grade 4 gives 22 and grade 7 gives 45; a grade outside the table gives 0.
    constexpr int kShares[] = {5, 10, 16, 22, 29, 36, 45};
    return grade >= 1 && grade <= 7 ? kShares[grade - 1] : 0;
}

SubWeaponView::SubWeaponView() {
    setName("subweaponPage");
    skin_ = placeSymbol<Sprite>(*this, "subWeapon");
    item_ = place<SubWeaponItem>(*this, 78, 24);
    // The event is caught by reference, so whatever is passed must outlive the page; a temporary
    // would leave the click handler with a dangling reference.
    const auto button = [this](const char* label, double y, const Event<>& event, const char* name) {
        return addButton(
            *this, label,
            {.x = 258, .y = y, .width = kButtonWidth, .height = 32, .style = kButtonStyle, .name = name},
            {this, [&event](const MouseEvent&) { GameDispatcher::getInstance().dispatchEvent(event); }});
    };
    wash_ = button("洗炼法宝", 30, EventName::SHOW_UI_SUBWEAPON_REFRESH, "washButton");
    familiarity_ = button("提升熟练度", 72, EventName::SHOW_UI_SUBWEAPON_UPFAMILIAR, "familiarButton");
    bottleneck_ = button("突破瓶颈", 114, EventName::SHOW_UI_SUBWEAPON_UPTOP, "upTopButton");
    viewAll_ = button("查看所有法宝", 156, EventName::SHOW_UI_SUBWEAPON_VIEWALL, "viewAllButton");
    if (ServerGymkManager::getInstance().shielded()) {
        hideBtn();
    }
    ToolTipManager::getInstance().setToolTip(skin_->child<InteractiveObject>("_wpFight"),
                                             "无视目标的所有抗性和防御的效果的攻击力");
}

void SubWeaponView::setText(std::string_view part, std::string_view html) {
    skin_->child<TextField>(part)->setHtmlText(html);
}

void SubWeaponView::setData(const Ref<SubweaponVO>& treasure) {
    if (!treasure) {
        return;
    }
    const SubweaponVO& t = *treasure;
    setText("_wpName",
            fmt::format("<font color='{}'>{}</font>", GoodsTables::qualityColor(t.color), t.subWeaponName));
    setText("_wpFamiliar", fmt::format("{}/{}", t.familiar, t.familiarMax));
    setText("_wpFamiliarLev", fmt::format("{}", t.familiarLev));
    setText("_wpFight", fmt::format("{}", t.fight));
    setText("_wpProb", fmt::format("{}%", t.fightProb));
    setText("_fightInfo", fmt::format("({}%角色攻击力)", attackShare(t.familiarLev)));
    // A breakthrough needs full familiarity and a grade of at most 6: 300 of 300 at grade 6
    // qualifies, while 299 of 300, or grade 7, does not.
    if (t.familiar != t.familiarMax || t.familiarLev > kLastBreakableGrade) {
        bottleneck_->setEnabled(false);
        isUpTopVis = false;
    } else {
        // The flag is set even in the league, where the button is left as it is; showBtn reads it
        // later to enable the button.
        isUpTopVis = true;
        if (ServerGymkManager::getInstance().state != ServerGymkManager::kInLeague) {
            bottleneck_->setEnabled(true);
        }
    }
    item_->setData(treasure);
    for (int i = 0; i < kSkillSlots && i < static_cast<int>(t.skillArr.size()); ++i) {
        const Ref<Sprite> slot = skin_->findChild<Sprite>(fmt::format("__grid{}", i + 1));
        if (!slot) {
            continue;
        }
        // Children 0 and 1 belong to the slot, so an old skill icon sits at index 2. Removing it
        // first lets the new icon take that index; otherwise icons would pile up with each call.
        if (slot->numChildren() > kSlotParts) {
            const Ref<DisplayObject> old = slot->getChildAt(kSlotParts);
            slot->removeChild(old);
            old->dispose();
        }
        place<SwSkillItem>(*slot, 2, 2, t.skillArr[static_cast<std::size_t>(i)]);
    }
}

void SubWeaponView::hideBtn() {
    familiarity_->setEnabled(false);
    bottleneck_->setEnabled(false);
    wash_->setEnabled(false);
}

void SubWeaponView::showBtn() {
    familiarity_->setEnabled(true);
    wash_->setEnabled(true);
    bottleneck_->setEnabled(isUpTopVis);
}

} // namespace korivan
