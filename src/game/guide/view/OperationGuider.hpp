/// A short hint on a key, which closes by itself.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTextfield;

class OperationGuider : public PopContainer {
public:
    OperationGuider();

    void openWindow();
    /// 1 is the key of auto-fight, 2 that of picking up; any other kind has no text.
    void setText(int kind);

private:
    void closeIfShown();

    Ref<CustomTextfield> text_;
    Ref<DisplayObject> key_;
};

} // namespace korivan
