/// A grid of icons. Its cells take the size of the first icon that is put in.
#pragma once

#include "ui/icons/IconContainerBase.hpp"

#include <stdexcept>

namespace korivan {

/// One cell of the grid.
struct SlotData {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool isEmpty = true;
};

class GridFullError : public std::runtime_error {
public:
    GridFullError() : std::runtime_error("没有足够的格子了") {}
};

class MultipleIconSlot : public IconContainerBase {
public:
    MultipleIconSlot(std::string name, const Ref<DisplayObject>& background, int rows, int columns,
                     int rowGap = 0, int columnGap = 0, bool showBackground = true);

    /// Takes the first empty cell in row order. Throws `GridFullError`, changing nothing, when there is none.
    int putIn(const Ref<IIcon>& icon) override;
    Ref<IIcon> pullOut(int index) override;
    /// Frees the icon's cell for the next icon, as `pullOut` does.
    Ref<IIcon> liftOut(int index) override;
    void clear() override;

    bool isFull() const;
    /// The cell of a held icon, or null. Marking it empty lets the next icon have it.
    SlotData* usedSlot(const Ref<IIcon>& icon);
    /// Where the first cell lies; (4, 4) unless it is set before the first icon is put in.
    void setOffset(int left, int top);

protected:
    void format(int rows, int columns, double cellWidth, double cellHeight);

private:
    struct UsedSlot {
        Weak<IIcon> icon;
        std::size_t cell = 0;
    };

    void freeCellOf(int index);

    std::vector<SlotData> slots_;
    std::vector<UsedSlot> usedSlots_;
    int rows_;
    int columns_;
    int rowGap_;
    int columnGap_;
    int leftOffset_ = 4;
    int topOffset_ = 4;
    bool isFormated_ = false;
};

} // namespace korivan
