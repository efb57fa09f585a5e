/// The playback's message box: every line of the fight so far, newest at the bottom.
#pragma once

#include "display/Sprite.hpp"

#include <string>
#include <vector>

namespace korivan {

class CustomTextfield;

class BeastFightingSystemMessage : public Sprite {
public:
    BeastFightingSystemMessage(double width, double height);

    void addMsg(std::string_view html);
    void clean();
    const std::vector<std::string>& lines() const { return lines_; }

private:
    void show();

    std::vector<std::string> lines_;
    Ref<CustomTextfield> field_;
};

} // namespace korivan
