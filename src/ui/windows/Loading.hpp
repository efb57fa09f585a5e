/// The wait pop-up: a line of text and perhaps a percentage. It takes no input.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class TextField;

/// `PopUpManager::createPopUp<Loading>()->setText("正在加载")`; it may also be a plain child.
class Loading : public Sprite {
public:
    Loading();

    /// Takes the open wait pop-up, if there is one, off the screen.
    static void removeOpen();

    void setText(std::string_view text);
    /// The percentage shows while the total is not 0.
    void setProgress(double progress, double total);
    double progress() const { return progress_; }
    void setProgress(double progress) { setProgress(progress, total_); }
    double total() const { return total_; }
    void setTotal(double total) { setProgress(progress_, total); }
    /// Asks the pop-up manager to remove it.
    void close();

private:
    void redraw();

    Ref<TextField> label_;
    std::string text_;
    double progress_ = 0;
    double total_ = 0;
    double skinWidth_ = 0;
};

} // namespace korivan
