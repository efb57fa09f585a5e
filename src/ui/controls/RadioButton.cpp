#include "ui/controls/RadioButton.hpp"

#include <algorithm>

namespace korivan {

std::vector<Ref<RadioButton>> RadioButtonGroup::buttons() const {
    std::vector<Ref<RadioButton>> living;
    for (const Weak<RadioButton>& button : buttons_) {
        if (button) {
            living.push_back(button.lock());
        }
    }
    return living;
}

Ref<RadioButton> RadioButtonGroup::selection() const {
    const int index = selectedIndex();
    return index < 0 ? nullptr : buttons()[index];
}

int RadioButtonGroup::selectedIndex() const {
    const std::vector<Ref<RadioButton>> all = buttons();
    const auto chosen = std::ranges::find_if(all, [](const auto& button) { return button->selected(); });
    return chosen == all.end() ? -1 : static_cast<int>(chosen - all.begin());
}

void RadioButtonGroup::setSelectedIndex(int index) {
    int position = 0;
    for (const Ref<RadioButton>& button : buttons()) {
        button->setSelected(position++ == index);
    }
}

RadioButton::RadioButton() : CheckBox("RadioButton") {}

void RadioButton::setGroup(const Ref<RadioButtonGroup>& group) {
    if (group_) {
        std::erase(group_->buttons_, this);
    }
    group_ = group;
    if (group_) {
        group_->buttons_.emplace_back(this);
        setSelected(selected());
    }
}

std::vector<Ref<RadioButton>> RadioButton::rivals() const {
    std::vector<Ref<RadioButton>> found;
    if (group_) {
        found = group_->buttons();
    } else if (parent()) {
        for (const Ref<DisplayObject>& sibling : parent()->children()) {
            if (const auto button = sibling.as<RadioButton>(); button && !button->group_) {
                found.push_back(button);
            }
        }
    }
    std::erase(found, this);
    return found;
}

void RadioButton::setSelected(bool selected) {
    CheckBox::setSelected(selected);
    if (selected) {
        for (const Ref<RadioButton>& rival : rivals()) {
            rival->setSelected(false);
        }
    }
}

void RadioButton::toggleSelected() {
    if (selected()) {
        return;
    }
    CheckBox::toggleSelected();
    if (group_) {
        group_->dispatchEvent(RadioButtonGroup::CHANGE);
    }
}

} // namespace korivan
