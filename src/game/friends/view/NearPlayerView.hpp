/// The other players on the map, as they were when the window opened, to befriend, trade with, write to or
/// look at.
#pragma once

#include "ui/widgets/NearScrollRender.hpp"
#include "ui/windows/PopContainer.hpp"

#include <optional>

namespace korivan {

class CustomVScrollPane;

class NearPlayerView : public PopContainer {
public:
    NearPlayerView();

    /// Showing, also when shown, centres the window and lists the players afresh.
    void setIsPop(bool shown) override;
    /// Lists the players afresh; the index changes nothing.
    void selectPage(int index = 0);
    const std::optional<NearRowData>& selection() const { return selection_; }

private:
    void select(NearScrollRender& row);

    Ref<CustomVScrollPane> pane_;
    std::vector<Ref<NearScrollRender>> rows_;
    std::optional<NearRowData> selection_;
};

} // namespace korivan
