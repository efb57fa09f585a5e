/// A push button with a label and a skin for each state; in toggle mode a tap flips `selected`.
#pragma once

#include "display/text/TextField.hpp"
#include "ui/controls/Control.hpp"

namespace korivan {

class Timer;

enum class MouseState : std::uint8_t { UP, OVER, DOWN };

/// Styles: "upSkin", "overSkin", "downSkin", "disabledSkin", the same four as "selectedUpSkin" and so on,
/// "textFormat" and "disabledTextFormat". A toggle flips before any other listener hears the tap.
class Button : public Control {
public:
    /// On a press and, with `autoRepeat`, again and again while it lasts.
    static constexpr Event<> BUTTON_DOWN{"buttonDown"};

    explicit Button(std::string_view kind = "Button");
    ~Button() override;

    const std::string& label() const { return label_; }
    void setLabel(std::string label);
    const Ref<TextField>& textField() const { return textField_; }

    bool toggle() const { return toggle_; }
    void setToggle(bool on);
    /// Only a toggle is ever selected.
    bool selected() const { return toggle_ && selected_; }
    virtual void setSelected(bool selected);
    void setEnabled(bool enabled) override;
    void setAutoRepeat(bool on) { autoRepeat_ = on; }
    virtual void setMouseState(MouseState state);

    void onClick(const Listener<MouseEvent>& listener) { addEventListener(MouseEvent::CLICK, listener); }

protected:
    void draw() override;
    /// Runs on a tap in toggle mode.
    virtual void toggleSelected();
    /// The style name of a part in the present state: "selectedDownSkin" for "Skin".
    std::string stateStyle(std::string_view part) const;
    void drawSkin();
    /// Centres the label vertically in `area`, a little smaller if it is too wide for it.
    void placeLabel(const Rect& area, TextAlign align);

private:
    void onPress();
    void onRelease(const MouseEvent& event);
    void onRollOver(const MouseEvent& event);
    void onRollOut();
    void onTap();
    void repeat();

    std::string label_;
    Ref<TextField> textField_;
    Ref<DisplayObject> skin_;
    Ref<Timer> repeater_;
    MouseState state_ = MouseState::UP;
    bool toggle_ = false;
    bool selected_ = false;
    bool pressed_ = false;
    bool greyed_ = false;
    bool autoRepeat_ = false;
};

} // namespace korivan
