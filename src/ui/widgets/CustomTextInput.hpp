/// A one-line input in one of five numbered styles.
#pragma once

#include "ui/controls/TextInput.hpp"

#include <optional>

namespace korivan {

/// Styles 3 and 4 are white and right-aligned on a dark plate, 5 is centred; 1 and 2 are dark on a light
/// plate.
class CustomTextInput : public TextInput {
public:
    explicit CustomTextInput(int style = 3);

    int style() const { return style_; }
    void setStyle(int style);
    using TextInput::setStyle;
    /// In place of the style's own alignment, from now on.
    void setAlign(TextAlign align);
    /// Also changes the look. The grey of the read-only look stays for good.
    void setTextEditable(bool editable);

private:
    void usePlate(const std::string& symbol);
    void applyFormat();

    int style_ = 0;
    std::optional<TextAlign> align_;
};

} // namespace korivan
