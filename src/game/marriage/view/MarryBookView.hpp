/// The marriage certificate, shown for ten seconds after the ceremony.
#pragma once

#include "display/Sprite.hpp"
#include "platform/OneShot.hpp"

#include <string_view>

namespace korivan {

class CustomTextfield;

class MarryBookView : public Sprite {
public:
    static constexpr int kShownFor = 10000;

    MarryBookView();

    void setInfo(std::string_view boyName, std::string_view girlName, std::string_view time, int num);
    bool isPop() const { return parent() != nullptr; }
    /// Shown, it hides itself after ten seconds.
    void setIsPop(bool shown);

private:
    Ref<DisplayObject> skin_;
    Ref<CustomTextfield> text_;
    OneShot hide_;
};

} // namespace korivan
