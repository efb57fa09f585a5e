/// The themed row of a `CustomList`, and `ListRow`, the base for a window's own rows.
#pragma once

#include "ui/controls/CellRenderer.hpp"

namespace korivan {

class CustomTextfield;

/// Shows the item's label, or else columns of text.
class CustomCellListRenderer : public CellRenderer {
public:
    CustomCellListRenderer();

protected:
    /// Lays centred columns of these widths side by side.
    void setColumns(const std::vector<double>& widths, double fontSize = 16);
    /// One text of markup for each column.
    void showColumns(const std::vector<std::string>& cells);
    const Ref<CustomTextfield>& column(int index) const { return columns_.at(index); }
    void draw() override;

private:
    std::vector<Ref<CustomTextfield>> columns_;
};

/// A row of a list that was filled by `setRows` with records of one type:
///
///     class RankRow : public ListRow<Rank> {
///     public:
///         RankRow() { setColumns({60, 160}); }
///         void show(const Rank& rank) override { showColumns({rank.place, text::escapeMarkup(rank.name)}); }
///     };
template <class Record>
class ListRow : public CustomCellListRenderer {
public:
    void setData(const ListItem& item) override {
        CustomCellListRenderer::setData(item);
        show(record());
    }
    const Record& record() const { return data().template as<Record>(); }

protected:
    virtual void show(const Record& record) = 0;
};

} // namespace korivan
