/// The title of a solo story chapter on a plate, as the result screen shows it.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomTextfield;

class SingleTitle : public Sprite {
public:
    SingleTitle();
    ~SingleTitle() override;

    /// Keeps the last title for a key that the chapter file lacks.
    void updateTitle(int key);
    const Ref<CustomTextfield>& text() const { return text_; }

private:
    Ref<CustomTextfield> text_;
};

} // namespace korivan
