/// A row of a tree: indented by its level, with the icon of a leaf, an open branch or a closed one.
#pragma once

#include "ui/controls/CellRenderer.hpp"

namespace korivan {

/// The list names the icon style in `ListData::icon`: "leafIcon", "openBranchIcon" or "closedBranchIcon".
class TreeCellRenderer : public CellRenderer {
public:
    static constexpr double kIndentPerLevel = 16;

    TreeCellRenderer() : CellRenderer("TreeCellRenderer") {}

protected:
    double contentX() const override { return CellRenderer::contentX() + listData().level * kIndentPerLevel; }
};

} // namespace korivan
