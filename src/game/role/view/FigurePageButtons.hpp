/// The column of page buttons down the left side of a character window.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomButton;

class FigurePageButtons : public Sprite {
public:
    /// With the page of the button that was pressed, which is highlighted by then.
    static constexpr Event<int> PAGE_PRESSED{"figurePagePressed"};

    /// The buttons "p_0" and onwards, of the first `count` pages.
    FigurePageButtons(int count, std::string highlightSymbol);

    /// As if the player did; it works on a hidden button too.
    void press(int page);
    void highlight(int page);
    void setOffered(int page, bool isOffered);

private:
    std::vector<Ref<CustomButton>> buttons_;
    std::string highlightSymbol_;
};

} // namespace korivan
