/// The pager of the festival pages: previous, "3 / 7" and next, spread over a given width.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomTextfield;

/// Pages count from 1. Setting `currentIndex` to another page shows it by raising `PAGES_CHANGE`; setting the
/// page already shown raises nothing, until `clear` has emptied the pager.
class NewPage : public Sprite {
public:
    /// With the page to show.
    static constexpr Event<int> PAGES_CHANGE{"pagesChange"};

    explicit NewPage(double width = 400);

    int max() const { return max_; }
    void setMax(int max);
    /// 0 while empty.
    int currentIndex() const { return current_; }
    void setCurrentIndex(int index);
    /// Back to no pages and no page shown.
    void clear();
    void dispose() override;

private:
    Ref<DisplayObject> makeButton(std::string_view symbol, double x, void (NewPage::*step)());
    void previous();
    void next();
    void redraw();

    std::vector<Ref<DisplayObject>> buttons_;
    Ref<CustomTextfield> label_;
    int max_ = 0;
    int current_ = 0;
};

} // namespace korivan
