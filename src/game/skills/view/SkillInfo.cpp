/*
 * Shows a skill of the tree together with what its next level takes. `setData` does this in one
 * pass: it writes the texts, picks the rows of the current and the next level, and hands them to
 * `showFigures` and `showConditions`. The button and the arrow are shown only below the top level.
 * A tap on the button bubbles `CLICKLEVELUP` without an id, so the receiver has to know which
 * skill is shown.
 */
#include "game/skills/view/SkillInfo.hpp"

#include "base/number.hpp"
#include "display/art/format.hpp"
#include "display/text/TextField.hpp"
#include "game/actors/ArtClip.hpp"
#include "game/skills/SkillTexts.hpp"
#include "game/skills/SkillVo.hpp"
#include "game/skills/view/SkillPicture.hpp"
#include "ui/place.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

constexpr Point kArrowPlace{100, 95};
constexpr std::uint32_t kBookPlaceColor = 0xFF00FF;
constexpr int kPercent = 100;

// A cost of 1 or more is an amount; one below 1 is a share of the maximum, so 0.25 reads as 25%.
std::string manaText(double cost) {
    return cost >= 1 ? number::toText(cost)
                     : fmt::format("最大内力的{}%", SkillTexts::wholeShareOf(kPercent, cost));
}

} // namespace

SkillInfo::SkillInfo() : SkillInfoPanel("skillBg", "__learnCultureTxt") {
    setName("skillInfo");
    button_ = skin_->child("__skillStdutyBtn");
    button_->setVisible(false);
    field("__isLearnTxt")->setVisible(false);
    field("__cultureBookTxt")->setVisible(false);
    onTap(button_, {this, [this] { bubbleEvent(CLICKLEVELUP); }});
}

SkillInfo::~SkillInfo() = default;

void SkillInfo::setData(const Ref<SkillVo>& skill) {
    const int level = skill->level();
    const int topLevel = static_cast<int>(skill->levs.size());
    // A skill without levels has a top level of 0 and so counts as being at the top, which hides
    // the button.
    const bool isTopLevel = level >= topLevel;

    picture_->show(skill->id);
    picture_->setTips(skill->getTips());
    setText("__skillNameTxt", skill->name);
    setText("__skilldscTxt", skill->desc);
    setText("__curLevelTxt", fmt::format("{}级", level));
    setText("__isHightLevTxt", isTopLevel ? "满级" : "未满级");
    button_->setVisible(!isTopLevel);
    showArrow(!isTopLevel);

    // A skill without levels shows a blank row.
    const auto rowAt = [&](int wanted) {
        // Keeps the level within the table: with ten levels, level 0 shows row 1 as both current
        // and next, and level 10 shows row 10 as both. Without levels the upper bound is 0, below
        // the lower one, which `std::clamp` does not allow; here the result is level 0, for which
        // the lookup gives null.
        const LevelVo* const row = skill->getLevelVo(std::min(std::max(wanted, 1), topLevel));
        return row != nullptr ? *row : LevelVo{};
    };
    const LevelVo next = rowAt(level + 1);
    showFigures(rowAt(level), next);
    showConditions(*skill, next, isTopLevel);
}

void SkillInfo::showFigures(const LevelVo& current, const LevelVo& next) {
    setText("__rangeTxt", std::to_string(next.att_area));
    setText("__mpTxt", manaText(current.mp_out));
    // `cd` is in milliseconds: 1500 is shown as 1.5 seconds.
    setText("__cdTxt", number::toText(current.cd / 1000.0) + "秒");
    setText("__harmTxt", fmt::format("{}%", SkillTexts::wholeShareOf(kPercent, current.base_att)));
    setText("__levelUpConditionTxt", current.level_desc);
}

void SkillInfo::showConditions(const SkillVo& skill, const LevelVo& next, bool isTopLevel) {
    const bool isUnlearned = skill.level() == 0;
    setText("__learnTxt", isUnlearned ? "学习条件" : "修炼条件");
    showNeeds(next.needs(), isTopLevel, isUnlearned ? "" : "级");
    field("__cultureBookTxt")->setVisible(isUnlearned);

    const Ref<TextField> bookPlace = field("__skillbookplaceTxt");
    // An empty place hides the whole line, so the label does not stand there alone.
    bookPlace->setVisible(isUnlearned && !skill.skillbook_place.empty());
    bookPlace->setText("技能书掉落路径：" + skill.skillbook_place);
    bookPlace->setTextColor(kBookPlaceColor);
}

void SkillInfo::showArrow(bool shown) {
    if (!shown) {
        // The clip is only taken off the panel, and `arrow_` keeps it for the next skill that can
        // be raised.
        removeChild(arrow_);
        return;
    }
    if (!arrow_) {
        arrow_ = make<ArtClip>();
        arrow_->setName("upgradeArrow");
        arrow_->move(kArrowPlace);
    }
    arrow_->loopArt(artPackageUrl("assets/mapAssets/taskEffect/taskArrow"), ArtLife::Permanent);
    addChild(arrow_);
}

void SkillInfo::dispose() {
    // The arrow may be off the panel at this time, so it is disposed of through its own reference
    // and not as a child.
    if (const Ref<ArtClip> arrow = std::exchange(arrow_, nullptr)) {
        arrow->dispose();
    }
    button_->removeEventListeners(this);
    removeChildren();
}

} // namespace korivan
