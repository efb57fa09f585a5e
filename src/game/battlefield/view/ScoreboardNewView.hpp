/// The score board of the three-camp battlefield: the three camps' scores one under the other, a flag beside
/// the own camp, and the war zone.
#pragma once

#include "display/Sprite.hpp"

#include <string_view>

namespace korivan {

class CustomTextfield;
class TextField;

class ScoreboardNewView : public Sprite {
public:
    static constexpr double kRowStep = 21;

    ScoreboardNewView();

    void setScore(int first, int second, int third);
    /// Puts the flag beside the row of the own camp group: 8, 9, or any other.
    void setFlag(int group);
    void setZhanqu(std::string_view zone);

private:
    Ref<TextField> txtT_;
    Ref<TextField> txtD_;
    Ref<TextField> txtR_;
    Ref<DisplayObject> flag_;
    double flagTop_ = 0;
    Ref<CustomTextfield> zone_;
};

} // namespace korivan
