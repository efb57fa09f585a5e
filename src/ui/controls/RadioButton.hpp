/// A button of which only one in its group is selected at a time.
#pragma once

#include "ui/controls/CheckBox.hpp"

#include <any>

namespace korivan {

class RadioButton;

/// The buttons keep their group alive.
class RadioButtonGroup : public EventDispatcher {
public:
    /// The player chose another button.
    static constexpr Event<> CHANGE{"change"};

    /// Empty while no button is chosen.
    Ref<RadioButton> selection() const;
    /// The `value` of the chosen button.
    template <class T = int>
    std::optional<T> selectedData() const;
    /// In the order of joining; -1 while no button is chosen.
    int selectedIndex() const;
    /// Any other index leaves no button chosen.
    void setSelectedIndex(int index);
    std::vector<Ref<RadioButton>> buttons() const;

private:
    friend class RadioButton;

    std::vector<Weak<RadioButton>> buttons_;
};

/// A button that was given no group stands in one with those of its siblings that have none either.
class RadioButton : public CheckBox {
public:
    RadioButton();

    const Ref<RadioButtonGroup>& group() const { return group_; }
    void setGroup(const Ref<RadioButtonGroup>& group);
    void setSelected(bool selected) override;

    /// What choosing this button stands for.
    std::any value;

protected:
    void toggleSelected() override;

private:
    std::vector<Ref<RadioButton>> rivals() const;

    Ref<RadioButtonGroup> group_;
};

template <class T>
std::optional<T> RadioButtonGroup::selectedData() const {
    const Ref<RadioButton> chosen = selection();
    return chosen ? std::optional(std::any_cast<T>(chosen->value)) : std::nullopt;
}

} // namespace korivan
