/*
 * Puts one long rules text into a scroll pane over a matching background, all in the constructor.
 * The text field sits in a content object whose height tells the pane how far it can scroll.
 */
#include "game/wars/view/SiegeDescView.hpp"

#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr std::string_view kRules =
    "<font color='#ffcc00'><b>1.报名规则：</b></font><br/>"
    "    1.1报名时间：除比赛时间20:35-20:55外的任何时间均可报名下一场攻城战，攻城战于每周三、周六的"
    "20:35-20:55进行。<br/>"
    "    1.2报名地点：开天城<br/>"
    "    1.3报名条件：帮派等级达到3级或以上，帮派资金不少于100000，且须由帮主或长老报名；报名成功将扣除"
    "100000铜的帮派资金。上一场的胜利方自动报名。<br/><br/>"
    "<font color='#ffcc00'><b>2.攻城规则：</b></font><br/>"
    "    2.1攻城开始时龙柱在城中出现，上一场的胜利方首先占领龙柱。<br/>"
    "    2.2对龙柱伤害积分最高的帮派暂时占领龙柱，伤害积分包括帮派成员的伤害和最后一击。<br/>"
    "    2.3龙柱被摧毁后立即重生，可以再次争夺。<br/>"
    "    2.4 30分钟结束时占领龙柱的帮派成为开天城新的城主。<br/>"
    "    2.5攻击方对龙柱造成伤害可获得灵力。<br/><br/>"
    "<font color='#ffcc00'><b>3.防守规则：</b></font><br/>"
    "    3.1防守方玩家在龙柱附近可持续提升龙柱的防御。<br/>"
    "    3.2每击败一名防守方玩家，龙柱的防御会小幅下降。<br/>"
    "    3.3防守方提升龙柱防御可获得灵力。";

} // namespace

SiegeDescView::SiegeDescView() {
    setName("siegeDescView");
    setSize(380, 400);
    setImageTitle("siege_desc_title");
    placeSymbol(*this, "commonBg1", 8, 12, 365, 380);
    // The pane has the same place and size as the background, so the two must be changed together.
    const Ref<CustomVScrollPane> pane = place<CustomVScrollPane>(*this, 8, 12, 365, 380);
    pane->setName("rulesPane");
    const Ref<ScrollPaneContent> content = make<ScrollPaneContent>();
    pane->setContent(content);
    const Ref<CustomTextfield> rules = make<CustomTextfield>();
    rules->setName("rules");
    rules->setSize(14);
    rules->setWordWrap(true);
    rules->setWidth(300);
    rules->setHtmlText(kRules);
    // The text's height is a fixed figure and is not measured from the text. Longer rules need a
    // larger one both here and in the content's height below.
    rules->setHeight(460);
    rules->move(20, 8);
    content->addChild(rules);
    // 8 + 460 makes 468 against the pane's 380, which leaves about 88 to scroll.
    content->setHeight(rules->y() + 460);
    pane->addedStageWheelEventListener();
    // Comes last so that the pane works with the content's final height.
    pane->update();
}

} // namespace korivan
