/// A line of the guild log: its day, three spaces and what happened, as plain text.
#pragma once

#include "game/guild/records.hpp"
#include "ui/widgets/CustomCellListRenderer.hpp"

namespace korivan {

class LogListCellRenderer : public ListRow<SCMDLogInfo> {
public:
    static constexpr double kWidth = 480;
    static constexpr double kHeight = 25;

    LogListCellRenderer();

    void setSelected(bool) override {}
    void setMouseState(MouseState) override {}

protected:
    void show(const SCMDLogInfo& line) override;
};

} // namespace korivan
