/// The strengthen panel's plate above its slots: the piece's name in its quality's colour, its level now and
/// the level it is strengthened to.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomTextfield;

class BuildLevelUpgrade : public Sprite {
public:
    BuildLevelUpgrade();

    void setEquipName(std::string_view html);
    int level() const { return level_; }
    void setLevel(int level);
    void dispose() override;

private:
    Ref<CustomTextfield> name_;
    Ref<CustomTextfield> levels_;
    int level_ = 0;
};

} // namespace korivan
