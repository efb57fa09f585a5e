/*
 * Shows the escort rules, the reward and the three masters in one window, and turns clicks into
 * path-finding requests. Callers fill the reward and master lines through setAward and setFindNpc;
 * the master line is empty until the latter runs. The button and the master links each send a
 * FindVo with FIND_ELEMENT and then close the window.
 */
#include "game/daily/view/DartGuiderView.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "game/map/FindVo.hpp"
#include "game/quests/events.hpp"
#include "game/role/ownRole.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kWidth = 300;
constexpr double kHeight = 420;

struct HandIn {
    int from;
    int npcId;
    int sceneId;
};
// Bands run from the highest level down, because handInFor takes the first one the level reaches.
// A new band must keep that order, or a lower one above it would hide it.
constexpr HandIn kHandIns[] = {
    {90, 20356, 106}, {85, 20248, 104}, {80, 20227, 103}, {75, 20308, 105},
    {70, 20101, 102}, {65, 20353, 106}, {60, 20308, 105}, {55, 20309, 105},
    {50, 20107, 102}, {45, 20248, 104}, {27, 10309, 300}, {0, 20117, 310},
};

struct Master {
    const char* name;
    int npcId;
    int sceneId;
};
// setFindNpc pairs its three flags with these entries by index, so the order here must match its
// parameters.
constexpr Master kMasters[] = {{"太昊镖师", 20920, 251}, {"娲皇镖师", 20922, 201}, {"华阳镖师", 20924, 281}};

constexpr const char* kRules =
    "<font color='#FFFF00' size='18'><b>运镖注意事项：</b></font>\n\n"
    "1.运镖时，PK模式会切换到阵营模式，<font color='#FF0000'>会被其他阵营玩家击杀，抢走铜币奖励</font>。\n"
    "2.运镖放弃或失败不退押金，失败仍可获得经验奖励，没有铜币奖励。\n"
    "3.<font color='#FF0000'>您也可以抢夺其他运镖玩家的铜币奖励。</font>\n\n"
    "<font color='#FFFF00' size='18'><b>任务奖励：</b></font>";

} // namespace

DartGuiderView::DartGuiderView() {
    setName("dartGuider");
    setSize(kWidth, kHeight);
    setImageTitle("title_name_yunbiao");
    placeSymbol(*this, "commonBg1", 12, 24, kWidth - 24, kHeight - 80);
    rules_ =
        addHtmlLabel(*this, kRules, {.x = 20, .y = 30, .width = kWidth - 40, .wrap = true, .leading = 4});
    // This label hangs below the measured height of the rules, so rules_ has to exist first. The
    // sample numbers stay until setAward replaces them.
    award_ = addHtmlLabel(*this, "铜币：10000000 经验：1000000000",
                          {.x = 20,
                           .y = rules_->y() + rules_->textHeight() + 4,
                           .width = kWidth - 40,
                           .wrap = true,
                           .name = "dartAward"});
    masters_ = addHtmlLabel(
        *this, "",
        {.x = 20, .y = award_->y() + 48, .width = kWidth - 40, .wrap = true, .name = "dartMasters"},
        {this, [this](const TextEvent& link) { walkToMaster(number::toInt(number::parse(link.text))); }});
    addButton(*this, "前往交镖处",
              {.x = (kWidth - 100) / 2,
               .y = kHeight - 48,
               .width = 100,
               .height = 30,
               .style = 9,
               .name = "goToHandIn"},
              {this, &DartGuiderView::goToHandIn});
    setCenter();
}

void DartGuiderView::setAward(int copper, int experience) {
    award_->setHtmlText(fmt::format("铜币：{}{}经验：{}", copper, std::string(13, ' '), experience));
}

// A flag of 0 gives a link that carries the NPC id, any other value a grey name without a link.
// With 0, 1, 0 the first and third masters can be clicked.
void DartGuiderView::setFindNpc(int taihao, int wahuang, int huayang) {
    const int flags[] = {taihao, wahuang, huayang};
    std::string html = "<font color='#FFFF00'>刷镖点：</font>";
    for (std::size_t i = 0; i < std::size(kMasters); ++i) {
        const Master& master = kMasters[i];
        html += flags[i] == 0 ? fmt::format("<a href='event:{}'><u><font color='#00FF00'>{}</font></u></a>  ",
                                            master.npcId, master.name)
                              : fmt::format("<font color='#808080'>{}(已刷)</font>  ", master.name);
    }
    masters_->setHtmlText(html);
}

// Level 58 passes over the bands from 90 to 60 and stops at 55: NPC 20309 in scene 105.
FindVo DartGuiderView::handInFor(int level) {
    for (const HandIn& band : kHandIns) {
        if (level >= band.from) {
            return {.type = FindVo::kNpc, .sceneId = band.sceneId, .npcId = band.npcId};
        }
    }
    // Only a negative level gets here, since the last band starts at 0.
    return {};
}

void DartGuiderView::goToHandIn() {
    bus().dispatchEvent(EventName::FIND_ELEMENT, handInFor(ownRole().lev()));
    setIsPop(false);
}

// An id that is not in the table sends nothing and leaves the window open.
void DartGuiderView::walkToMaster(int npcId) {
    for (const Master& master : kMasters) {
        if (master.npcId == npcId) {
            bus().dispatchEvent(
                EventName::FIND_ELEMENT,
                FindVo{.type = FindVo::kNpc, .sceneId = master.sceneId, .npcId = master.npcId});
            setIsPop(false);
        }
    }
}

} // namespace korivan
