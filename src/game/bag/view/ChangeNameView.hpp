/// Takes a new name for the role or its guild, and checks it before it is sent.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTextInput;

class ChangeNameView : public PopContainer {
public:
    ChangeNameView();

    /// `RenameRequest::kRole` or `kGuild`.
    void setType(int type);

private:
    void rename();

    Ref<CustomTextInput> input_;
    int type_ = 0;
};

} // namespace korivan
