/// The championship's rules: the schedule, who may sign up, the selection, the knock-out, the rewards,
/// betting and watching.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class RuleView : public PopContainer {
public:
    RuleView();
};

/// The notice that greets the player at the selection (type 1) or the knock-out (type 2).
class RegistSGView : public PopContainer {
public:
    RegistSGView();
    /// 1 the selection's notice, 2 the knock-out's; any other changes nothing.
    void setType(int type);

private:
    Ref<class CustomTextfield> headline_;
    Ref<class CustomUIScrollBar> text_;
};

} // namespace korivan
