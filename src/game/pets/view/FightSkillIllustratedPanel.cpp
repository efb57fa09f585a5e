/*
 * Lays out a paged catalogue in which each entry stands for one kind of fight skill and carries a
 * row of four grade icons. The constructor takes the grouped skills from PetModel, sorts them and
 * joins them with the texts of a local table into entries_. The pager's PAGES_CHANGE event then
 * leads to showPage, which builds the rows of that page from scratch. A click on a grade icon goes
 * to select, which moves the page's single selection mark there and rewrites the level and time of
 * that entry.
 */
#include "game/pets/view/FightSkillIllustratedPanel.hpp"

#include "display/MovieClip.hpp"
#include "display/text/TextField.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/view/PetSkillBufItem.hpp"
#include "game/pets/view/petPictures.hpp"
#include "ui/navigation/CustomPages.hpp"
#include "ui/navigation/paging.hpp"
#include "ui/place.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace korivan {
namespace {

struct Kind {
    // Must equal the key under which PetModel::getIllusList groups the skills; getSkillObj finds
    // the row by it, so the order of the table does not matter.
    std::string_view key;
    std::string_view name;
    std::string_view description;
};

constexpr Kind kKinds[] = {
    {"att", "会心一击", "主人攻击时，女神一定概率对目标造成极大伤害"},
    {"break", "精神冲击", "主人攻击时，女神一定概率降低目标的防御和全抗"},
    {"back", "心灵压迫", "主人攻击时，女神一定概率击退目标"},
    {"flame", "野性解放", "主人攻击时，女神一定概率触发大范围烈焰伤害"},
    {"bleed", "新月之舞", "主人攻击时，女神一定概率将伤害转化为生命"},
    {"dizzy", "精神割裂", "主人攻击时，女神一定概率眩晕目标"},
    {"freeze", "重力阻断", "主人攻击时，女神一定概率使目标不能移动"},
    {"silence", "精神转移", "主人攻击时，女神一定概率令目标不能释放技巧"},
    {"slow", "念力", "主人攻击时，女神一定概率令目标减速15%"},
    {"weak", "噪音", "主人攻击时，女神一定概率降低目标攻击力"},
    {"cut", "魔爪", "主人攻击时，女神一定概率使目标每秒伤害血量"},
    {"anti_dizzy", "抵抗眩晕", "降低被女神眩晕的概率"},
    {"anti_silence", "抵抗沉默", "降低被女神沉默的概率"},
    {"anti_freeze", "抵抗定身", "降低被女神定身的概率"},
    {"anti_slow", "抵抗迟缓", "降低被女神减速的概率"},
};
constexpr double kEntryPitch = 104;
constexpr double kIconPitch = 46;
// Id of the skill picture that fills a slot without a grade.
constexpr int kPlaceholderPicture = 1;

} // namespace

FightSkillIllustratedPanel::FightSkillIllustratedPanel() {
    setName("fightSkillCatalogue");
    setSize(420, 400);
    setImageTitle("_SkillIllustratedTitle");
    for (auto& [kind, skills] : PetModel::getInstance().getIllusList()) {
        // Sorting comes first because front() must be the skill with the lowest id: it gives the
        // entry its place in the catalogue and later its initial level and time. Each kind needs
        // at least one skill here.
        std::ranges::sort(skills, {}, &PetFightSkillVo::skillId);
        const auto [name, description] = getSkillObj(kind);
        entries_.push_back({.skillId = skills.front().skillId,
                            .name = name,
                            .description = description,
                            .skillArr = skills});
    }
    std::ranges::sort(entries_, {}, &Entry::skillId);
    page_ = place<Sprite>(*this, 14, 14);
    pager_ = place<CustomPages>(*this, 150, 340);
    // Nothing else calls showPage, so the listener has to be in place before the update below sets
    // the first page.
    pager_->addEventListener(CustomPages::PAGES_CHANGE, this, &FightSkillIllustratedPanel::showPage);
    // An empty catalogue still counts as one page.
    pager_->update(std::max(1, pageCount(static_cast<int>(entries_.size()), kPerPage)), 1);
}

FightSkillIllustratedPanel::~FightSkillIllustratedPanel() = default;

// A linear search by key; reaching the end of the table yields two empty strings, so the entry
// appears without texts.
std::pair<std::string, std::string> FightSkillIllustratedPanel::getSkillObj(const std::string& kind) {
    const auto* found = std::ranges::find(kKinds, kind, &Kind::key);
    return found == std::end(kKinds) ? std::pair<std::string, std::string>{}
                                     : std::pair{std::string(found->name), std::string(found->description)};
}

// Grades count from 1 while the array counts from 0, so grade 3 reads index 2. Anything outside 1
// to 4 gives an empty string.
std::string FightSkillIllustratedPanel::getSkillLvStr(int grade) {
    constexpr std::array<std::string_view, 4> kGrades{"初级", "中级", "高级", "顶级"};
    return grade >= 1 && grade <= 4 ? std::string(kGrades.at(static_cast<std::size_t>(grade - 1))) : "";
}

// Pages count from 1. With seven entries, page 2 shows indexes 3 to 5 and page 3 only index 6.
void FightSkillIllustratedPanel::showPage(int page) {
    for (const Ref<DisplayObject>& entry : page_->children()) {
        entry->dispose();
    }
    page_->removeChildren();
    // The mark was a child of the page and has just been removed with the rest; forgetting it
    // makes select create a fresh one.
    selection_ = nullptr;
    const PetModel& model = PetModel::getInstance();
    for (int index = (page - 1) * kPerPage; index < std::min<int>(page * kPerPage, std::ssize(entries_));
         ++index) {
        const Entry& entry = entries_[static_cast<std::size_t>(index)];
        const auto art = placeSymbol<MovieClip>(*page_, "_SkillIllItem", 0, (index % kPerPage) * kEntryPitch);
        art->setName(fmt::format("catalogueEntry{}", index % kPerPage + 1));
        art->child<TextField>("_skillName")->setHtmlText("<b>" + entry.name + "</b>");
        art->child<TextField>("_skillMsg")->setText(entry.description);
        // Until a grade is clicked, the entry shows the level and time of its first skill.
        const PetFightSkillVo& first = entry.skillArr.front();
        art->child<TextField>("_skillLV")->setText(getSkillLvStr(first.skillLv));
        art->child<TextField>("_skillTime")->setText(fmt::format("{}秒", first.skillTimeOut));
        const std::size_t count = entry.skillArr.size();
        for (std::size_t slot = 0; slot < 4; ++slot) {
            // Two grades stand in the last two slots, behind two placeholders.
            const std::size_t offset = count == 2 ? 2 : 0;
            // The first test also guards the subtraction, which is unsigned and would wrap below
            // zero. With two grades, slots 2 and 3 take skills 0 and 1; with three, slots 0 to 2
            // are filled and slot 3 is a placeholder.
            const bool isSkill = slot >= offset && slot - offset < count;
            const PetFightSkillVo skill = isSkill ? entry.skillArr[slot - offset] : PetFightSkillVo{};
            const auto icon = place<PetSkillBufItem>(
                *art, 190 + static_cast<double>(slot) * kIconPitch, 44,
                PetSkillBufItemVo{.url = petPictures::bigSkill(isSkill ? skill.skillId : kPlaceholderPicture),
                                  .descript =
                                      isSkill ? model.getFightSkillProp(skill.skillId) : "暂无此等级技巧"});
            icon->setName(fmt::format("gradeIcon{}", slot + 1));
            if (isSkill) {
                // The icon's own handler holds the icon and its entry weakly, because a strong
                // reference would let the icon keep itself alive. The skill is captured as a copy.
                icon->addEventListener(MouseEvent::CLICK, this,
                                       [this, weakIcon = Weak<DisplayObject>(icon),
                                        weakArt = Weak<MovieClip>(art),
                                        skill] { select(weakIcon.lock(), weakArt.lock(), skill); });
            }
        }
    }
}

void FightSkillIllustratedPanel::select(const Ref<DisplayObject>& icon, const Ref<MovieClip>& entry,
                                        const PetFightSkillVo& skill) {
    // Either one may be gone by the time the handler runs.
    if (!icon || !entry) {
        return;
    }
    if (!selection_) {
        selection_ = placeSymbol(*page_, "_skillIllSelectEff");
        // The mark lies over the icon and must not catch the clicks meant for it.
        if (InteractiveObject* const mark = selection_->asInteractive()) {
            mark->setMouseEnabled(false);
        }
    }
    // The icon's position is relative to its entry and the mark's to the page, so the two are
    // added. Slot 2 of the second entry gives x = 0 + 282 - 3 = 279 and y = 104 + 44 - 3 = 145.
    selection_->move(entry->x() + icon->x() - 3, entry->y() + icon->y() - 3);
    page_->addChild(selection_);
    entry->child<TextField>("_skillLV")->setText(getSkillLvStr(skill.skillLv));
    entry->child<TextField>("_skillTime")->setText(fmt::format("{}秒", skill.skillTimeOut));
}

} // namespace korivan
