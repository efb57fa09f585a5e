/// What the two info panels of the skill window share: the frame, the picture and a skin of named texts.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class SkillPicture;
class TextField;
struct SkillNeeds;

class SkillInfoPanel : public Sprite {
public:
    ~SkillInfoPanel() override;

protected:
    /// The skins differ in the name of the line that shows the cultivation.
    SkillInfoPanel(std::string_view skinSymbol, std::string_view cultureField);

    Ref<TextField> field(std::string_view name) const;
    void setText(std::string_view name, std::string_view text);
    /// The three requirement lines, each red if the role falls short. At the top level they say "none".
    void showNeeds(const SkillNeeds& needs, bool isTopLevel, std::string_view levelUnit = "级");

    Ref<Sprite> skin_;
    Ref<SkillPicture> picture_;

private:
    std::string_view cultureField_;
};

} // namespace korivan
