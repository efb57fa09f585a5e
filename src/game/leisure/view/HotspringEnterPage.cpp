/*
 * Builds the hot spring's entry page: a title, the rules on a backing panel, and two buttons. Both
 * close the page, but only the left one goes on to HotSpringController to ask for entry.
 */
#include "game/leisure/view/HotspringEnterPage.hpp"

#include "game/leisure/HotSpringController.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 380;
constexpr double kHeight = 300;
constexpr std::string_view kRules =
    "\n1.35级玩家通过开天城NPC马招弟进入温泉，但无法传送状态或红、灰名玩家不可进入；\n"
    "2.每天可进入三次，每次30分钟：分别为每天的13:00；18:00；23:00；\n"
    "3.对其他玩家发起拥抱、飞吻和偷窥动作，双方均可获得经验灵力；\n"
    "4.温泉内无法进行打坐、乘骑、PK、轻功等其他行为。";

} // namespace

HotspringEnterPage::HotspringEnterPage() {
    setName("hotspringEnterPage");
    setSize(kWidth, kHeight);
    setTextTitle("温泉");
    // The panel keeps 12 pixels free on each side (380 - 24 = 356) and ends at 14 + 216 = 230,
    // above the buttons at 244.
    placeSymbol(*this, "commonBg1", 12, 14, kWidth - 24, 216);
    addLabel(
        *this, kRules,
        {.x = 24, .y = 20, .width = kWidth - 48, .size = 14, .wrap = true, .leading = 4, .name = "rules"});
    addButton(*this, "进入温泉", {.x = 70, .y = 244, .style = 9, .name = "enterButton"},
              {this, [this] {
                   // The page closes first, so it is already gone if askToEnter puts up its
                   // shape-shift question.
                   setIsPop(false);
                   HotSpringController::getInstance().askToEnter();
               }});
    addButton(*this, "暂不进入", {.x = 226, .y = 244, .style = 9, .name = "laterButton"},
              {this, [this] { setIsPop(false); }});
    setCenter();
}

} // namespace korivan
