/// The score board of the two-camp battlefield: both camps' scores, the enemy's in red, and the war zone.
#pragma once

#include "display/Sprite.hpp"

#include <string_view>

namespace korivan {

class CustomTextfield;
class TextField;

class ScoreboardView : public Sprite {
public:
    ScoreboardView();

    void setScore(int left, int right);
    bool isLeft() const { return isLeft_; }
    /// The own camp is the left one: it reads white, and the other red.
    void setIsLeft(bool isLeft);
    void setZhanqu(std::string_view zone);

private:
    Ref<TextField> leftTxt_;
    Ref<TextField> rightTxt_;
    Ref<CustomTextfield> zone_;
    bool isLeft_ = false;
};

/// The war-zone line of both boards.
std::string zoneLine(std::string_view zone);

} // namespace korivan
