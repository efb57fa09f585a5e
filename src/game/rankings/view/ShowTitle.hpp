/// A heading of the ranking window: the fixed one over the tree, the category's name, or its column heads.
#pragma once

#include "display/Sprite.hpp"

#include <string_view>

namespace korivan {

class CustomTextfield;

class ShowTitle : public Sprite {
public:
    enum Kind { kRegular = 1, kName, kColumns };

    explicit ShowTitle(int kind);

    void setTitle(std::string_view category);
    void setListTitle(std::string_view category);

private:
    int kind_;
    Ref<CustomTextfield> name_;
    Ref<Sprite> columns_;
};

} // namespace korivan
