/// The pager under a paged window: previous, "3 / 7", next.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomTextfield;

/// Pages count from 1. The first and last buttons have their room in the layout but are not shown, so the
/// pager's picture starts some way right of its origin.
class CustomPages : public Sprite {
public:
    /// With the current page, after every step, `update` and `reset`.
    static constexpr Event<int> PAGES_CHANGE{"pagesChange"};
    static constexpr int TEXT_WIDTH = 80;
    static constexpr int PADDING = 2;

    explicit CustomPages(int max = 1, int current = 1);

    int max() const { return max_; }
    int current() const { return current_; }
    /// Does not clamp.
    void update(int max, int current);
    void reset();
    /// Places the pager so that the middle of its picture is at `x`.
    void centerOn(double x);
    void dispose() override;

protected:
    virtual void firstPage();
    virtual void prevPage();
    virtual void nextPage();
    virtual void lastPage();

    int max_;
    int current_;

private:
    Ref<DisplayObject> makeButton(std::string_view symbol, double x, void (CustomPages::*step)());
    void announce();

    std::vector<Ref<DisplayObject>> buttons_;
    Ref<CustomTextfield> label_;
};

} // namespace korivan
