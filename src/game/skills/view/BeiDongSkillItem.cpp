/*
 * Fills one grid place with a passive skill and announces a press on it. The constructor stacks
 * the parts once, and `setDate` only rewrites them. A press puts the held skill on the bus but
 * does not mark the place; the mark stays hidden until the owner calls `setSelected`.
 */
#include "game/skills/view/BeiDongSkillItem.hpp"

#include "core/GameDispatcher.hpp"
#include "display/text/TextField.hpp"
#include "game/shell/effects/looks.hpp"
#include "game/skills/BeiDongSKillVo.hpp"
#include "game/skills/events.hpp"
#include "game/skills/view/SkillPicture.hpp"
#include "ui/place.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kWidth = 180;
constexpr double kPictureInset = 3;

} // namespace

BeiDongSkillItem::BeiDongSkillItem() {
    skin_ = placeSymbol<Sprite>(*this, "passiveSkillItem");
    picture_ = place<SkillPicture>(*this, kPictureInset, kPictureInset);
    selectionMark_ = placeSymbol(*this, "skillselectBg", kPictureInset, kPictureInset);
    setSelected(false);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &BeiDongSkillItem::pick);
}

BeiDongSkillItem::~BeiDongSkillItem() = default;

// A fixed figure, not a measured one, so the spacing of the columns does not depend on the
// content.
double BeiDongSkillItem::width() const {
    return kWidth;
}

// The skill must not be null, as it is read at once.
void BeiDongSkillItem::setDate(const Ref<BeiDongSKillVo>& skill) {
    skill_ = skill;
    picture_->show(skill->id);
    // A place is filled again when levels change, so the dulling has to be taken off as well as
    // put on.
    if (skill->level == 0) {
        ColorEffect::addDull(picture_);
    } else {
        ColorEffect::removeDull(picture_);
    }
    skin_->child<TextField>("name")->setText(skill->name);
    skin_->child<TextField>("level")->setText(skill->level == 0 ? "未学习"
                                                                : fmt::format("技能等级:{}级", skill->level));
}

void BeiDongSkillItem::pick() {
    if (skill_) {
        GameDispatcher::getInstance().dispatchEvent(EventName::CHANGE_BEIDONG_SKILL_SELECT, skill_);
    }
}

void BeiDongSkillItem::dispose() {
    skill_ = nullptr;
    removeChildren();
}

} // namespace korivan
