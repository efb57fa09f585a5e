/// The window of frequently asked questions: a list of them beside the answer to the one picked.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomList;
class CustomUIScrollBar;

class FreshmanGuideView : public PopContainer {
public:
    FreshmanGuideView();

    /// It opens on the first question.
    void setIsPop(bool shown) override;

private:
    void showAnswer(int index);

    Ref<CustomList> bookMarks_;
    Ref<CustomUIScrollBar> answer_;
};

} // namespace korivan
