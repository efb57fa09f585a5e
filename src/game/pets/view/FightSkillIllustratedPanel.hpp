/// The catalogue of the pet fight skills: one entry for each kind, three to a page, with the icons of the
/// kind's grades.
#pragma once

#include "game/pets/PetFightSkillVo.hpp"
#include "ui/windows/PopContainer.hpp"

#include <vector>

namespace korivan {

class CustomPages;
class MovieClip;

class FightSkillIllustratedPanel : public PopContainer {
public:
    static constexpr int kPerPage = 3;

    struct Entry {
        int skillId = 0;
        std::string name{};
        std::string description{};
        std::vector<PetFightSkillVo> skillArr{};
    };

    FightSkillIllustratedPanel();
    ~FightSkillIllustratedPanel() override;

    /// The kinds, sorted by the id of their first skill.
    const std::vector<Entry>& getSkillIllusList() const { return entries_; }
    /// The kind's name and description; empty for a kind that the table lacks.
    static std::pair<std::string, std::string> getSkillObj(const std::string& kind);
    static std::string getSkillLvStr(int grade);

private:
    void showPage(int page);
    void select(const Ref<DisplayObject>& icon, const Ref<MovieClip>& entry, const PetFightSkillVo& skill);

    std::vector<Entry> entries_;
    Ref<Sprite> page_;
    Ref<CustomPages> pager_;
    Ref<DisplayObject> selection_;
};

} // namespace korivan
