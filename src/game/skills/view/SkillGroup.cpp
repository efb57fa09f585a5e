/*
 * Builds a fixed grid of places for passive skills and keeps the mark on the picked one. The
 * places are made empty; a subclass fills them through `setSkillDate` when the levels arrive. A
 * pick travels over the bus, whether it comes from a press on a place or from the first fill, and
 * `mark` answers it, so the grid and the event's other listeners follow the same skill.
 */
#include "game/skills/view/SkillGroup.hpp"

#include "core/GameDispatcher.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/skills/events.hpp"
#include "game/skills/view/BeiDongSkillItem.hpp"
#include "ui/place.hpp"

namespace korivan {
namespace {

constexpr Point kFirstItem{27, 10};
constexpr double kColumnOverlap = 23;
constexpr double kRowPitch = 65;
constexpr Point kFirstSeparator{13, 64};
constexpr double kSeparatorWidth = 346;

} // namespace

SkillGroup::SkillGroup(int rows, int columns) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto item = add<BeiDongSkillItem>();
            // Places 180 wide that overlap by 23 lie 157 apart, so the second column starts at x
            // 184.
            item->move(kFirstItem + Point(column * (item->width() - kColumnOverlap), row * kRowPitch));
            items_.push_back(item);
        }
        // Lines stand only between rows: six rows get five.
        if (row + 1 < rows) {
            placeSymbol<Sprite>(*this, "skilline", kFirstSeparator.x, kFirstSeparator.y + row * kRowPitch,
                                kSeparatorWidth)
                ->setTouchable(false);
        }
    }
    GameDispatcher::getInstance().addWeakEventListener(EventName::CHANGE_BEIDONG_SKILL_SELECT, this,
                                                       &SkillGroup::mark);
    SkillManager::getInstance().addEventListener(SkillManager::CHANGE_BEIDONG_SKILLLIST, this,
                                                 &SkillGroup::onSkillChangeHandler);
}

SkillGroup::~SkillGroup() = default;

void SkillGroup::setSkillDate(const std::vector<Ref<BeiDongSKillVo>>& skills) {
    for (std::size_t index = 0; index < skills.size() && index < items_.size(); ++index) {
        // A skill that the manager does not find leaves its place as it was; the later ones do not
        // move up.
        if (SkillManager::getInstance().getBeiDongSkill(skills[index]->id)) {
            items_[index]->setDate(skills[index]);
        }
    }
    // An empty list does not use up the first fill, because the flag is set only after the list is
    // found to hold something. The places are filled before the event goes out, so `mark` can find
    // the skill in them.
    if (!skills.empty() && !std::exchange(isInit_, true)) {
        GameDispatcher::getInstance().dispatchEvent(EventName::CHANGE_BEIDONG_SKILL_SELECT, skills.front());
    }
}

void SkillGroup::unSelectd() {
    mark(nullptr);
}

void SkillGroup::mark(const Ref<BeiDongSKillVo>& picked) {
    for (const Ref<BeiDongSkillItem>& item : items_) {
        // Compares objects, so the event has to carry the very object that the place holds; null
        // clears the marks.
        item->setSelected(picked && item->beidongSkillVo() == picked);
    }
}

void SkillGroup::dispose() {
    GameDispatcher::getInstance().removeEventListeners(this);
    SkillManager::getInstance().removeEventListeners(this);
    // The list is emptied before its items are disposed of, so nothing can reach them through it
    // any more.
    for (const Ref<BeiDongSkillItem>& item : std::exchange(items_, {})) {
        item->dispose();
    }
    removeChildren();
}

} // namespace korivan
