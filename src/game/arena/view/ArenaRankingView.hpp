/// The top of the arena ladder: rank, name, level, fight power and the rank's trend, the own row in red.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomList;
class CustomVScrollPane;

class ArenaRankingView : public PopContainer {
public:
    ArenaRankingView();

    /// Shows the last ranking that arrived; showing it again brings it to the top and refills it.
    void setIsPop(bool shown) override;
    void dispose() override;

private:
    void build();
    void fill();

    Ref<CustomVScrollPane> pane_;
    Ref<CustomList> list_;
};

} // namespace korivan
