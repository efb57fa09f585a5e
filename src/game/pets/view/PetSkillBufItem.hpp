/// The icon of one pet skill: its picture, its tier as a numeral and its tip; a learned skill can be dragged.
#pragma once

#include "ui/icons/IconBase.hpp"

#include <string>

namespace korivan {

class NewPetSkillVO;
class SkillDrag;

/// What a skill icon shows.
struct PetSkillBufItemVo {
    std::string url{};
    std::string descript{};
    std::string level{};
    int skillId = 0;
    int skillIndex = 0;
    int petId = 0;
    /// With a skill id above 0 the icon shows the tier.
    Ref<NewPetSkillVO> vo{};
};

class PetSkillBufItem : public IconBase {
public:
    /// `dragName` names the icon for the drop router ("MainPetSkillIcon_2"); empty, the icon is not dragged.
    explicit PetSkillBufItem(const PetSkillBufItemVo& record, bool small = false, std::string dragName = {});
    ~PetSkillBufItem() override;

    const PetSkillBufItemVo& record() const { return record_; }
    void dispose() override;

    /// "一" to "六" by tier; "一" for anything else.
    static std::string ladderNumeral(int ladder);

private:
    void beginDrag();

    PetSkillBufItemVo record_;
    std::string dragName_;
    Ref<SkillDrag> drag_;
};

} // namespace korivan
