/// The toggles with which the player shields channels. Every tap tells the server all of them.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class IconTabBar : public Sprite {
public:
    struct Toggle {
        int index = 0;
        /// True when the position is now shielded.
        bool state = false;
    };

    static constexpr Event<Toggle> SELECTED{"selected"};

    IconTabBar(double width, double height) : size_(width, height) {}

    /// Replaces the toggles, of which there are six at most. Each position keeps its state.
    void setDataProvider(const std::vector<std::string>& labels);
    /// The words over the toggles that say what they do, before `setDataProvider`; none by default.
    void setCaption(std::string caption) { caption_ = std::move(caption); }

    double width() const override { return size_.x; }
    double height() const override { return size_.y; }

private:
    void flip(int index);

    Point size_;
    std::string caption_;
    std::vector<Ref<DisplayObject>> markers_;
    int mask_ = 0;
};

} // namespace korivan
