/*
 * Turns a quest into font and link markup for its targets, its rewards and its description. Each
 * target is written by a short-lived TargetText, which picks a pattern by the target's type and
 * fills in names, counts and links; types without a case of their own are looked up in a table of
 * patterns. The full tip and the tracker label share the joined text of all targets, and the label
 * then cuts it at the fly-shoe markers. Nothing is kept between calls, and the weapon line alone
 * depends on the player, through the career.
 */
#include "game/quests/TaskTexts.hpp"

#include "base/isListed.hpp"
#include "base/number.hpp"
#include "base/text.hpp"
#include "core/StringTool.hpp"
#include "game/quests/TaskVO.hpp"
#include "game/role/ownRole.hpp"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace korivan {
namespace {

using namespace QuestTarget;
using namespace TaskType;
using StringTool::changeTxt;

// Compared with the quest's level, not the player's: a quest of level 12 gets no fly-shoe marker,
// one of level 13 may.
constexpr int kFirstFlyingLevel = 13;
constexpr int kTangHuntScene = 901;
// Refused in every state, while the next list is refused only as long as the quest is received and
// unfinished.
constexpr std::array kNeverFlown{82000, 82001, 82003, 82004};
constexpr std::array kFlownOnlyBack{72000, 72001, 72002, 73000, 73001, 73002, 73003, 73004, 73005};
/// These show a target of an unknown type as a piece of equipment to strengthen.
constexpr std::array kStrengthenQuests{20417, 20419, 20420};

/// A target with at most one link, which has no arguments.
/// {0} is the colour, {1} the link, {2} and {3} the counts, {4} the name with the same link, and {5} the id.
struct PlainTarget {
    // The key of the lookup, a `QuestTarget`. The search stops at the first match, so a second row
    // of the same type would never be used.
    int type;
    std::string_view pattern;
    // Rows without a link leave this and `linkKind` at their defaults. A link is built for them
    // all the same, but goes unseen, as their patterns have neither {1} nor {4}.
    std::string_view linkText{};
    int linkKind = 0;
};

// This pattern and the next have a fixed colour and no {0}, so the style's colour does not change
// them.
constexpr std::string_view kLinkAlone = "<font color='#00f0ff'>{1}</font>";
constexpr std::string_view kLinkWithCount = "<font color='#00f0ff'>{1}</font>({2}/{3})";

// clang-format off
constexpr PlainTarget kPlainTargets[] = {
    {kEquipItem, "<font color='{0}'>打开<font color='#00f0ff'>{1}</font>装备<font color='#ff8a00'>{4}</font>", "背包", TYPE4},
    {kLearnFromItem, "<font color='{0}'>打开<font color='#00f0ff'>{1}</font>学习<font color='#ff8a00'>{4}</font>", "背包", TYPE4},
    {kChooseCamp, "<font color='{0}'>打开<font color='#00f0ff'>{1}</font>选择阵营</font>", " 选择阵营面板 ", TYPE5},
    {kUseItem, "<font color='{0}'>打开<font color='#00f0ff'>{1}</font>使用<font color='#ff8a00'>{4}</font>", "背包", TYPE4},
    {kSendPetToFight, "<font color='{0}'>打开<font color='#00f0ff'>{1}</font>让媚人出战</font>", "媚人面板", TYPE6},
    {kAddFriend, "<font color='{0}'>打开<font color='#00f0ff'>{1}</font>添加好友</font>", "加好友面板", TYPE7},
    {kJoinGuild, "<font color='{0}'>打开<font color='#00f0ff'>{1}</font>加入帮派</font>", "帮派面板", TYPE8},
    {kFindMentor, "<font color='{0}'>打开<font color='#00f0ff'>{1}</font>点击‘拜师申请’或者点击'收徒登记</font>", "伯乐榜", TYPE9},
    {kFuseWeapon, "<font color='{0}'>打开<font color='#00f0ff'>{1}</font>熔合武器</font>", "头像->炼器->熔合", TYPE11},
    {kRideMount, "<font color='{0}'>打开<font color='#00f0ff'>{1}</font>坐上坐骑</font>", "背包", TYPE4},
    {kBuyInMall, "<font color='{0}'>打开<font color='#00f0ff'>{1}</font>购买<font color='#ff8a00'>{4}</font></font>", "商城", TYPE10},
    {kReachLevel, "<font color='{0}'>每天上线通过<font color='#ffff00'>活动日常</font>快速升级到<font color='#00f0ff'>{5}</font></font>"},
    {kBattlefieldKills, "<font color='{0}'>战场击杀<font color='#ffff00'>({2}/{3})</font>,时间见活动日常</font>"},
    {kKillAnyOfLevel, "<font color='{0}'>击败任意{5}级以上怪物<font color='#ffff00'>({2}/{3})</font></font>"},
    {kStartCoupleJourney, "<font color='{0}'>开始<font color='#00f0ff'>{1}</font>之旅。</font>", "仙侣情缘", TYPE13},
    {kOpenManor, "<font color='{0}'>打开<font color='#00f0ff'>{1}</font></font>", "神之庄园", TYPE12},
    {kKillOtherCamps, "<font color='{0}'>击杀非己阵营玩家<font color='#ffff00'>({2}/{3})</font></font>"},
    {kEnchant, "<font color='{0}'>打开<font color='#00f0ff'>{1}</font>，选择一件装备进行附魔。</font>", "炼器中的装备附魔", TYPE14},
    {kGuildBlessing, kLinkAlone, "帮派祝福", TYPE15},
    {kStrengthen, "<font color='{0}'>打开<font color='#00f0ff'>{1}</font>，强化一件装备<font color='#FFFF00'>(0/1)</font>。</font>", "强化面板", TYPE16},
    {kTreasureHunt, kLinkAlone, "探宝", TYPE17},
    {kUsePetTalentBook, "<font color='#ffffff'>领取并使用<font color='#39ff0b'>媚人天赋宝典</font>。</font>"},
    {kUpgradePetSkill, "<font color='{0}'>打开<font color='#39ff0b'>{1}</font>，升级媚人技巧。</font>", "媚人面板", TYPE6},
    {kFinishCoupleQuest, "<font color='#ffffff'>和伴侣完成仙侣情缘任务<font color='#ffff00'>(0/1)</font></font>"},
    {kGiveRoses, "<font color='#ffffff'>赠送伴侣一次玫瑰花<font color='#ffff00'>(0/1)</font></font>"},
    {kHotSpringWithPartner, "<font color='{0}'>在温泉和伴侣互动<font color='#ffff00'>({2}/{3})</font></font>"},
    {kClearTangHunt, "<font color='#ffffff'>通关大唐狩猎<font color='#ffff00'>(0/1)</font></font>"},
    {kUpgradePassiveSkill, "<font color='{0}'>打开<font color='#39ff0b'>{1}</font>，升级被动技巧<font color='#FFFF00'>(0/1)</font>。</font>", "被动技巧面板", TYPE21},
    {kSendMountToFight, "<font color='{0}'>打开<font color='#39ff0b'>{1}</font>，完成坐骑出战。</font>", "坐骑面板", TYPE22},
    {kChangeMountLooks, "<font color='{0}'>打开<font color='#39ff0b'>{1}</font>面板，更改坐骑外形。</font>", "坐骑展示", TYPE23},
    {kChallengeInArena, "<font color='{0}'>去<font color='#00f0ff'>{1}</font>，挑战任意一名玩家。</font>", "竞技场", TYPE24},
    {kPlaySoloStory, "<font color='{0}'>参与<font color='#00f0ff'>{1}</font></font>", "Korivan传说", TYPE25},
    {kChallengeMount, "<font color='{0}'>参与<font color='#00f0ff'>{1}</font>，挑战其他玩家坐骑一次。</font>", "斗兽", TYPE26},
    {kExpressLove, "<font color='{0}'>对爱侣<font color='#00f0ff'>{1}</font></font>", "表达爱意", TYPE27},
    {kBeastFights, kLinkWithCount, "斗兽挑战", TYPE28},
    {kArenaFights, kLinkWithCount, "竞技场挑战", TYPE29},
    {kUsePeaches, kLinkWithCount, "使用桃子", TYPE30},
    {kStayOnline, kLinkAlone, "在线3小时", TYPE31},
    {kReachDailyActivity, kLinkAlone, "活跃度100", TYPE32},
    {kBuyAnythingInMall, kLinkAlone, "商城任意购物", TYPE33},
};

// The targets whose links lead somewhere.
constexpr std::string_view kTalkText = "<font color='{0}'>去<font color='#00f0ff'>{1}</font>找<font color='#39ff0b'>{2}</font>{3}</font>";
// From {1} on, the numbers follow the order of the values given to fill(), so a pattern and its
// call must change together. Here {3} is the fly-shoe marker, empty for a quest that may not fly.
constexpr std::string_view kKillText = "<font color='{0}'>去<font color='#00f0ff'>{1}</font>杀<font color='#39ff0b'>{2}</font>{3}<font color='#ffff00'>({4}/{5})</font></font>";
// The needed amount comes twice, as {4} in the sentence and as {7} in the count: with 3 of 10
// collected, {4} is 10 and the count reads (3/10).
constexpr std::string_view kCollectText = "<font color='{0}'>去<font color='#00f0ff'>{1}</font>杀<font color='#39ff0b'>{2}</font>{3},收集{4}份<font color='#ff8a00'>{5}</font><font color='#ffff00'>({6}/{7})</font></font>";
constexpr std::string_view kCaptureText = "<font color='{0}'>去<font color='#00f0ff'>{1}</font>找<font color='#39ff0b'>{2}</font>{3}捉{4}个<font color='#ff8a00'>{5}</font><font color='#ffff00'>({6}/{7})</font></font>";
// Filled by collect() like the two above, but without {2} and {3}, so gathering shows neither a
// monster nor a fly-shoe marker.
constexpr std::string_view kGatherText = "<font color='{0}'>去<font color='#00f0ff'>{1}</font>采{4}份<font color='#ff8a00'>{5}</font><font color='#ffff00'>({6}/{7})</font></font>";
constexpr std::string_view kBuyText = "<font color='{0}'>去<font color='#00f0ff'>{1}</font>找<font color='#39ff0b'>{2}</font>{3}购买<font color='#ff8a00'>{4}</font></font>";
constexpr std::string_view kBattlefieldText = "<font color='{0}'>去<font color='#00f0ff'>{1}</font>找<font color='#39ff0b'>{2}{3}</font>进入Korivan战场</font>";
constexpr std::string_view kGuildWarText = "<font color='{0}'>去<font color='#00f0ff'>{1}</font>找<font color='#39ff0b'>{1}</font>，参加一场完整的帮派之战</font>";
// {2} is the quest's level and not a count.
constexpr std::string_view kWarehouseText = "<font color='{0}'>去<font color='#00f0ff'>{1}</font>找<font color='#39ff0b'>{1}</font>打开仓库<font color='#ffff00'>({2}级)</font></font>";
constexpr std::string_view kDigText = "<font color='{0}'>先找到<font color='#00f0ff'>{1}</font>，然后<font color='#39ff0b'>{2}</font>，得到神秘宝物。</font>";
constexpr std::string_view kTangHuntText = "<font color='{0}'>去<font color='#00f0ff'>{1}</font>杀<font color='#39ff0b'>任意3只怪物</font><font color='#ffff00'>({2}/{3})</font></font>";
// Does not go through fill(), so {0} is the link's kind and not a colour; {1} is the item type and
// {2} its name.
constexpr std::string_view kWeaponText = "<font color='#FFFF00'>\n获得天赐紫色神兵<a href='event:{0},{1}'><font color='#8800FF'><u>{2}</u></font></a></font>";
// clang-format on

struct CareerWeapon {
    int career;
    int typeId;
    std::string_view name;
};
// A career without a row gets no weapon line. For career 3 the link's value is 40103,19016.
constexpr CareerWeapon kPurpleWeapons[] = {{1, 19002, "飞星剑"},
                                           {2, 19037, "黎月匕"},
                                           {3, 19016, "爆炎弓"},
                                           {4, 19023, "太乙法剑"},
                                           {5, 19040, "峰峦剑"}};

// Decides whether the targets get the fly-shoe marker. A guild quest of level 20 is refused while
// received and unfinished, and allowed once all its targets are complete. On the acceptable list
// the first test does not hold it back.
bool mayFly(const TaskVO& quest) {
    const bool fliesOnlyBack =
        quest.type == QuestType::kGuild || quest.isDungeonQuest() || isListed(kFlownOnlyBack, quest.id);
    if (fliesOnlyBack && quest.bigType == QuestList::kReceived && !quest.isAllFinish) {
        return false;
    }
    return quest.type != QuestType::kNovice && quest.level >= kFirstFlyingLevel &&
           !isListed(kNeverFlown, quest.id);
}

std::string weaponLine() {
    const int career = ownRole().career;
    const auto* const weapon = std::ranges::find(kPurpleWeapons, career, &CareerWeapon::career);
    return weapon == std::end(kPurpleWeapons)
               ? ""
               : changeTxt(kWeaponText, kItemTipLink, weapon->typeId, weapon->name);
}

/// The text of one target.
class TargetText {
public:
    // Keeps references to the quest, the target and the style, so it must not outlive them;
    // targetsText() makes and drops one within a single expression. The extra values are split
    // once here for all the texts.
    TargetText(const TaskVO& quest, const TaskTipVO& target, const TaskTipStyle& style)
        : quest_(quest),
          target_(target),
          style_(style),
          extras_(target.extraValues()),
          marker_(mayFly(quest) ? style.flyShoeMarker : "") {}

    // The cases here need a scene, an NPC, extra values or an added line; the remaining types go
    // to the table through plain().
    std::string make() const {
        switch (target_.type) {
        case kTalk:
        case kTalkSecondForm:
        case kTalkThirdForm: return talk();
        case kKill: return kill();
        case kCollectByKills:
        case kCollectDrops: return collect(kCollectText);
        case kCaptureOrGather:
            // One target type serves two kinds of errand, so the quest's small type decides;
            // whatever is not a capture reads as gathering.
            return collect(quest_.smallType == QuestSmallType::kCapture ? kCaptureText : kGatherText);
        case kBuyFromNpc:
        case kBuyFromNpcSecondForm: return buy();
        case kEnterBattlefield: return fill(kBattlefieldText, sceneLink(), npcLink(target_.name), marker_);
        case kFightGuildWar: return fill(kGuildWarText, npcLink(target_.name));
        case kOpenWarehouse: return fill(kWarehouseText, npcLink(target_.name), quest_.level);
        case kDigTreasure: return fill(kDigText, link("宝藏地点", {TYPE19}), link("发掘宝藏", {TYPE20}));
        case kKillInTangHunt:
            return fill(kTangHuntText, link("大唐狩猎", {TYPE1, kTangHuntScene}), target_.nowCount,
                        target_.count);
        case kBuyInMall: return plain(kBuyInMall) + (quest_.id == kPurpleWeaponQuest ? weaponLine() : "");
        default: return plain(target_.type);
        }
    }

private:
    // Puts the style's colour first, so the first value given here lands in {1}.
    std::string fill(std::string_view pattern, const auto&... values) const {
        return changeTxt(pattern, style_.color, values...);
    }

    // The values 1, 201 and 3005 give the link value event:1,201,3005. With links off the bare
    // words come back, so the patterns need no second form.
    std::string link(std::string_view words, const std::vector<int>& values) const {
        return style_.links ? fmt::format("<u><a href='event:{}'>{}</a></u>", fmt::join(values, ","), words)
                            : std::string(words);
    }

    std::string sceneLink() const { return link(target_.sceneName, {TYPE1, target_.sceneId}); }
    std::string npcLink(std::string_view words) const {
        return link(words, {TYPE2, target_.sceneId, target_.id});
    }
    // Does not check the index, so a caller must first make sure that enough extra values came.
    int extra(std::size_t index) const { return number::parseInt(extras_[index]); }

    std::string talk() const {
        // Once complete, this quest has no NPC to go to, so the table's guild blessing link takes
        // the place of the talk text.
        if (quest_.id == kGuildBlessingQuest && quest_.isAllFinish) {
            return fill("<font color='{0}'>{1}", plain(kGuildBlessing));
        }
        // The scene's name leads to the NPC too, whereas in buy() it leads to the scene alone.
        return fill(kTalkText, npcLink(target_.sceneName), npcLink(target_.name), marker_);
    }

    std::string kill() const {
        std::vector hunt{TYPE3, target_.sceneId, target_.id};
        // The tile is optional and goes in as a pair. Scene 201, monster 300 and the extra values
        // 12 and 34 give 2,201,300,12,34; with fewer than two extra values the link ends at 300.
        if (extras_.size() >= 2) {
            hunt.insert(hunt.end(), {extra(0), extra(1)});
        }
        return fill(kKillText, link(target_.sceneName, hunt), link(target_.name, hunt), marker_,
                    target_.nowCount, target_.count);
    }

    std::string collect(std::string_view pattern) const {
        // Indexes up to 3 are read below, so a shorter list gives an empty text.
        if (extras_.size() < 4) {
            return {};
        }
        // The monster comes from the extra values, since the target's own name is the thing to
        // collect. Index 1 is left out because it is the monster's name, not a number.
        const std::vector hunt{TYPE3, target_.sceneId, extra(0), extra(2), extra(3)};
        return fill(pattern, link(target_.sceneName, hunt), link(extras_[1], hunt), marker_, target_.count,
                    link(target_.name, hunt), target_.nowCount, target_.count);
    }

    std::string buy() const {
        if (extras_.size() < 2) {
            return {};
        }
        return fill(kBuyText, sceneLink(), link(extras_[1], {TYPE2, target_.sceneId, extra(0)}), marker_,
                    target_.name);
    }

    std::string plain(int type) const {
        const auto* const row = std::ranges::find(kPlainTargets, type, &PlainTarget::type);
        // For a type that the table lacks, only the listed quests still get a text; others give an
        // empty one.
        if (row == std::end(kPlainTargets)) {
            return isListed(kStrengthenQuests, quest_.id) ? fill(kLinkAlone, link("强化装备", {TYPE34})) : "";
        }
        // Each row is offered the same values, and its pattern picks what it needs: `kReachLevel`
        // takes only the colour and {5}, as its id is the level.
        return fill(row->pattern, link(row->linkText, {row->linkKind}), target_.nowCount, target_.count,
                    link(target_.name, {row->linkKind}), target_.id);
    }

    const TaskVO& quest_;
    const TaskTipVO& target_;
    const TaskTipStyle& style_;
    std::vector<std::string> extras_;
    std::string_view marker_;
};

/// Leaves the outer font open.
std::string targetsText(const TaskVO& quest, const TaskTipStyle& style) {
    std::string html = "<font size='20' color='#ffffff'>";
    for (const Ref<TaskTipVO>& target : quest.taskTips) {
        // The separator also follows the last target and one whose text is empty.
        html += TargetText(quest, *target, style).make() + (style.lineBreaks ? "\n" : "  ");
    }
    return html;
}

} // namespace

std::string TaskTexts::makeTaskTip(const TaskVO& quest, const TaskTipStyle& style) {
    return targetsText(quest, style) + "</font>";
}

std::string TaskTexts::makeTrackerLabel(const TaskVO& quest) {
    // Names and texts have dashes of their own, so the marker here is something that they cannot hold.
    constexpr std::string_view kMarker = "\x1F";
    // Two markers give three pieces, of which the third is dropped. With one marker the whole text
    // stays, and with none the first piece is all there is.
    const std::vector<std::string> pieces = text::split(
        targetsText(quest,
                    {.color = "#ff00ff", .links = false, .lineBreaks = false, .flyShoeMarker = kMarker}),
        kMarker);
    const std::string label = pieces.size() > 1 ? pieces[0] + " " + pieces[1] : pieces[0];
    return fmt::format("<font color='#39ff0b'>{}</font>", label);
}

// Covers the rewards that are plain amounts; the reward items are not part of this text.
std::string TaskTexts::makeGoodInfo(const TaskVO& quest) {
    const std::pair<std::string_view, int> rewards[] = {
        {"经验：", quest.experience},
        {"金币：", quest.gold},
        {"铜币：", quest.copper},
        {"灵力：", quest.spiritualPower},
        {"修为：", quest.cultivation},
        {"绑定铜：", quest.bingdingOfCopper},
        {"帮派贡献：", quest.gangContribution},
        {"帮派经验：", quest.gangExperience},
        {"帮派资金：", quest.gangFund},
        {"荣誉：", quest.honor},
        {"阵营荣誉：", quest.realmHonor},
    };
    std::string html = "<font size='18' color='#ffffff'>";
    for (const auto& [label, amount] : rewards) {
        // With 500 experience, 0 gold and 20 copper, two entries appear, in the order of the
        // table. Without any reward the font pair stays empty.
        if (amount > 0) {
            html += fmt::format("{}<font color='#FFff00'>{}</font>  ", label, amount);
        }
    }
    return html + "</font>";
}

std::string TaskTexts::makeDescription(const TaskVO& quest) {
    // The description is a value and not part of the pattern, so braces in it stay plain text.
    return fmt::format("<font size='18' color='#ffffff'>{}</font>", quest.description);
}

} // namespace korivan
