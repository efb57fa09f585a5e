/// The text field of every window: white, 16 points, thinly outlined in black and deaf to the pointer.
#pragma once

#include "display/text/TextField.hpp"

namespace korivan {

class DisplayObjectContainer;

/// The thin black edge that keeps a text readable on any ground.
inline constexpr GlowFilter kTextOutline{.color = 0x000000, .blurX = 2.5, .blurY = 2.5, .strength = 5};

/// It is 22 high. Each format setter lays the text out afresh as plain text, so set markup after them.
class CustomTextfield : public TextField {
public:
    explicit CustomTextfield(bool withOutline = true);

    void setAlign(TextAlign align) { reformat(format_.align, align); }
    void setBold(bool bold) { reformat(format_.bold, bold); }
    void setColor(std::uint32_t color) { reformat(format_.color, color); }
    void setFont(std::string font) { reformat(format_.font, std::move(font)); }
    /// The font size.
    void setSize(double size) { reformat(format_.size, size); }
    using TextField::setSize;
    std::optional<double> letterSpacing() const { return format_.letterSpacing; }
    void setLetterSpacing(double spacing) { reformat(format_.letterSpacing, spacing); }
    void setLeading(double leading) { reformat(format_.leading, leading); }
    void setUnderline(bool underline) { reformat(format_.underline, underline); }
    /// Every style has a border; style 1 also has a background.
    void setTextStyle(int style);

    // These do nothing to a field without an outline.
    void setTextBorderColor(std::uint32_t color) { reoutline(&GlowFilter::color, color); }
    void setTextBorderAlpha(double alpha) { reoutline(&GlowFilter::alpha, alpha); }
    void setTextBorderBlurX(double blur) { reoutline(&GlowFilter::blurX, blur); }
    void setTextBorderBlurY(double blur) { reoutline(&GlowFilter::blurY, blur); }
    void setTextBorderStrength(double strength) { reoutline(&GlowFilter::strength, strength); }
    bool inner() const { return outline_ && outline_->inner; }
    void setInner(bool inner) { reoutline(&GlowFilter::inner, inner); }

    /// Also drops any filter but the field's own outline.
    void setHtmlText(std::string_view html) override;
    void dispose() override;

private:
    template <class T>
    void reformat(std::optional<T>& property, T value) {
        property = std::move(value);
        applyKeptFormat();
    }
    template <class T>
    void reoutline(T GlowFilter::* property, T value) {
        if (outline_) {
            (*outline_).*property = value;
            applyOutline();
        }
    }
    void applyKeptFormat();
    void applyOutline();

    TextFormat format_;
    std::optional<GlowFilter> outline_;
};

/// Where a label stands and how it looks. Without a width it is as wide as its text, and `align` has no
/// effect.
struct LabelSpec {
    double x = 0;
    double y = 0;
    double width = 0;
    double size = 16;
    std::uint32_t color = 0xFFFFFF;
    TextAlign align = TextAlign::Left;
    bool bold = false;
    /// Wraps at `width` and grows downwards.
    bool wrap = false;
    double leading = 0;
    std::string name{};
};

/// `addLabel(*this, "等级：", {.x = 20, .y = 40, .color = 0xFFFF00})`
Ref<CustomTextfield> addLabel(DisplayObjectContainer& parent, std::string_view text,
                              const LabelSpec& spec = {});
/// The same for markup. Given `onLink`, the label takes taps and reports its links.
Ref<CustomTextfield> addHtmlLabel(DisplayObjectContainer& parent, std::string_view html,
                                  const LabelSpec& spec = {}, const Listener<TextEvent>& onLink = {});

} // namespace korivan
