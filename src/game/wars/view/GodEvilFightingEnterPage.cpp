/*
 * Builds the rules page and its two buttons; the one for entering goes through enter(), which
 * sends the command and closes the page, the other just closes it.
 */
#include "game/wars/view/GodEvilFightingEnterPage.hpp"

#include "game/wars/records.hpp"
#include "net/send.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr int kEnterCommand = 39102;

constexpr std::string_view kRules =
    "1.37级及以上的角色均可参加，活动日的活动时间内随时可以进入。\n"
    "2.活动时间：每周二、周五、周日的20:35至21:35。\n"
    "3.攻击场景中的怪物和首领，每次攻击都会按照造成的伤害获得经验和灵力。\n"
    "4.最后一个首领被击败后会掉落冥王之核，持有满5分钟，持有者可获得额外的经验、灵力和物品奖励，"
    "所在帮派的成员也可获得经验和灵力。\n"
    "5.击败冥王之核的持有者即可夺得它。\n"
    "6.在场景中击杀玩家，只增加野外一半的罪恶值。";

} // namespace

GodEvilFightingEnterPage::GodEvilFightingEnterPage() {
    setName("godEvilFightingEnterPage");
    setSize(270, 410);
    setTextTitle("Korivan诛魔");
    // The bar starts at 350 and the buttons at 365, so they stand on it; moving one means moving
    // the other.
    setBottomBar(8, 350, 265, 65);
    const Ref<CustomTextfield> rules =
        addLabel(*this, kRules,
                 {.x = 10, .y = 30, .width = 250, .size = 12, .wrap = true, .leading = 8, .name = "rules"});
    rules->applyFormat({.indent = 30});
    // The wheel is switched off so that it does not scroll the text within its field.
    rules->setMouseWheelEnabled(false);
    addButton(*this, "立刻进入", {.x = 40, .y = 365, .style = 9, .name = "enter"},
              {this, [this] { enter(); }});
    addButton(*this, "暂不进入", {.x = 150, .y = 365, .style = 9, .name = "stayOut"},
              {this, [this] { setIsPop(false); }});
}

void GodEvilFightingEnterPage::enter() {
    // The page closes straight after sending and waits for no reply.
    send(kEnterCommand, CCMD39102{CCMD39102::kEnter});
    setIsPop(false);
}

} // namespace korivan
