/// The skills page of the guild window: the three basic and seven advanced guild skills on the left, the
/// chosen one's effect and what its next level needs on the right.
#pragma once

#include "display/Sprite.hpp"
#include "game/guild/records.hpp"

#include <array>
#include <optional>

namespace korivan {

class CustomButton;
class CustomTextfield;
struct GuildSkillInfoData;

class GuildSkillPanel : public Sprite {
public:
    GuildSkillPanel();

    void updateSkillPoint(int points);
    void updateSkillToken(int tokens);
    /// Keeps the records of ids 10 to 12, or of 13 to 19; others are ignored.
    void updateBasicSkillInfo(const std::vector<SCMDSkillInfo>& records);
    void updateAdvSkillInfo(const std::vector<SCMDSkillInfo>& records);
    void displaySkillInfo(const GuildSkillInfoData& skill);

    /// The record last received for that client id, if any.
    const std::optional<SCMDSkillInfo>& skill(int id) const;

private:
    void placeIcon(int id, double x, double y);
    void store(const std::vector<SCMDSkillInfo>& records, int first, int last);
    void select(int id);
    void redrawSelected();
    void levelUp();

    std::array<std::optional<SCMDSkillInfo>, 10> skills_{};
    std::optional<int> selected_{};
    Ref<CustomTextfield> points_;
    Ref<CustomTextfield> tokens_;
    Ref<Sprite> details_;
    Ref<CustomTextfield> name_;
    Ref<CustomTextfield> level_;
    Ref<CustomTextfield> desc_;
    Ref<CustomTextfield> nextTitle_;
    Ref<CustomTextfield> nextDesc_;
    Ref<CustomTextfield> money_;
    Ref<CustomTextfield> guildLevel_;
    Ref<CustomTextfield> point_;
    Ref<CustomButton> levelUp_;
};

} // namespace korivan
