/// A text in a control's box, formatted by the style "textFormat".
#pragma once

#include "display/text/TextField.hpp"
#include "ui/controls/Control.hpp"

namespace korivan {

class Label : public Control {
public:
    Label();

    std::string text() const { return textField_->text(); }
    void setText(std::string_view text);
    void setHtmlText(std::string_view html);
    /// With auto-size on, the box follows the text.
    void setAutoSize(TextFieldAutoSize mode);
    void setWordWrap(bool on);
    void setSize(double width, double height) override;
    const Ref<TextField>& textField() const { return textField_; }

protected:
    void styleChanged(std::string_view name) override;
    void draw() override;

private:
    void fitToText();

    Ref<TextField> textField_;
    bool isMarkup_ = false;
};

} // namespace korivan
