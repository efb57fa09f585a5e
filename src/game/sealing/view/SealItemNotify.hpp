/// A scrolled list of text lines, the newest on top, that keeps at most a given number of them.
#pragma once

#include "ui/scrolling/CustomVScrollPane.hpp"

#include <vector>

namespace korivan {

class SealItemNotify : public CustomVScrollPane {
public:
    SealItemNotify(double width, double height, int max = 50);

    /// Puts the line on top, pushing the others down; the oldest goes when the list is full.
    void addToContent(const Ref<DisplayObject>& line);
    /// Removes every line.
    void clear();
    int lineCount() const { return static_cast<int>(lines_.size()); }

private:
    std::vector<Ref<DisplayObject>> lines_;
    int max_;
};

} // namespace korivan
