/// A row of pictures that spells a combat word and a number, or the name of a skill.
#pragma once

#include "display/Sprite.hpp"

#include <optional>

namespace korivan {

class ImageTxt : public Sprite {
public:
    /// Sets: 1 damage to the own role, 2 to anyone else, 3 healing, 4 mana loss, 5 a swipe cut.
    void createTxt(const std::optional<std::string>& label, int set = 0, std::string_view digits = {});
    /// Sets: 1 a gain, 2 a loss.
    void createPropertyTxt(const std::optional<std::string>& code, int set = 0, std::string_view digits = {});
    void createSubweaponSkillTxt(int skillId);

    /// Gives the picture holders back to the cache's pool.
    void dispose() override;

private:
    void addDigits(const std::string& prefix, std::string_view digits);
    void addPicture(const std::string& symbol, double top, double gapAfter);

    double nextX_ = 0;
};

} // namespace korivan
