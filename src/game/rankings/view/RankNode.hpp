/// One group of the ranking tree: a header that opens and closes it, and its categories under it.
#pragma once

#include "display/Sprite.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace korivan {

class CustomButton;

/// A category in a group.
class RankNodeItem : public Sprite {
public:
    explicit RankNodeItem(std::string_view label);

    const std::string& label() const { return label_; }
    bool selected() const { return selected_; }
    void setSelected(bool selected);

private:
    Ref<CustomButton> button_;
    std::string label_;
    bool selected_ = false;
};

class RankNode : public Sprite {
public:
    /// With the chosen category's name.
    static constexpr Event<std::string> SELECTED_RANK_LIST{"selectedRankList"};
    /// The group has opened or closed.
    static constexpr Event<> UPDATE_RANK_NODE_HEIGHT{"updateRankNodeHeight"};
    static constexpr double kHeaderHeight = 30;
    static constexpr double kItemHeight = 26;

    RankNode(std::string_view headerSymbol, bool openAtStart, const std::vector<std::string_view>& entries);

    /// As it is now, open or closed.
    double height() const override;
    /// Clears the chosen entry, or does nothing.
    void setSelected(bool selected);
    bool isOpen() const { return open_; }
    void hide();
    /// Back to how it was built, its first entry chosen if it was open then.
    void reset();

    Ref<Sprite> body;
    std::vector<Ref<RankNodeItem>> items;

private:
    void toggle();
    void choose(RankNodeItem& item);

    bool openAtStart_;
    bool open_;
};

} // namespace korivan
