/// A scrolling text area, whose bar shows only while the text is longer than the area.
#pragma once

#include "display/Sprite.hpp"
#include "ui/widgets/TextFieldExtension.hpp"

namespace korivan {

class UIScrollBar;

/// `TextEvent::LINK` bubbles up from its text, so a window can listen on the area.
class CustomUIScrollBar : public Sprite {
public:
    /// The bar lies outside the area's width.
    enum class BarSide : std::uint8_t { RIGHT, LEFT };

    CustomUIScrollBar(double width, double height, BarSide direction = BarSide::RIGHT,
                      bool withOutline = true, double fontSize = 18);

    std::string text() const { return textField_->text(); }
    void setText(std::string_view text);
    void setHtmlText(std::string_view html);
    void setType(TextFieldType type);
    void setTxtSelectable(bool on) { textField_->setSelectable(on); }
    void setMaxChar(int count) { textField_->setMaxChars(count); }
    void setStrict(std::optional<std::string> pattern) { textField_->setRestrict(std::move(pattern)); }
    void setTextFormat(const TextFormat& format) { textField_->setDefaultTextFormat(format); }
    void setCondenseWhite(bool on) { textField_->setCondenseWhite(on); }
    void setMultiline(bool on) { textField_->setMultiline(on); }
    void setSkin(unsigned skin);
    const Ref<TextFieldExtension>& textFieldExtension() const { return textField_; }
    const Ref<UIScrollBar>& UIBar() const { return bar_; }

    double width() const override { return size_.x; }
    double height() const override { return size_.y; }
    void dispose() override;

private:
    void updateBar();

    Point size_;
    Ref<TextFieldExtension> textField_;
    Ref<UIScrollBar> bar_;
};

} // namespace korivan
