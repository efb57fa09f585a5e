/// A one-line input on a skinned plate.
#pragma once

#include "display/text/TextField.hpp"
#include "ui/controls/Control.hpp"

namespace korivan {

/// Styles: "upSkin", "disabledSkin", "focusRectSkin", "focusRectPadding", "textPadding", "textFormat". The
/// focus and key events of the inner field bubble up to it.
class TextInput : public Control {
public:
    /// The player pressed Enter.
    static constexpr Event<> ENTER{"enter"};

    TextInput();

    std::string text() const { return textField_->text(); }
    void setText(std::string_view text) { textField_->setText(text); }
    int length() const { return textField_->length(); }
    bool editable() const { return editable_; }
    void setEditable(bool editable);
    void setEnabled(bool enabled) override;
    int maxChars() const { return textField_->maxChars(); }
    void setMaxChars(int count) { textField_->setMaxChars(count); }
    void setRestrict(std::optional<std::string> pattern) { textField_->setRestrict(std::move(pattern)); }
    void setDisplayAsPassword(bool on) { textField_->setDisplayAsPassword(on); }
    void setSelection(int begin, int end) { textField_->setSelection(begin, end); }
    /// Does nothing off the stage.
    void setFocus();
    const Ref<TextField>& textField() const { return textField_; }

protected:
    void draw() override;
    virtual void placeField(const Rect& area);

private:
    void onKeyDown(const KeyboardEvent& event);
    void onFocusChange(const FocusEvent& event);

    Ref<TextField> textField_;
    Ref<DisplayObject> plate_;
    bool editable_ = true;
    bool focused_ = false;
};

} // namespace korivan
