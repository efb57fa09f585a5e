/// The list of the rankings, member lists and logs, in the game's look.
#pragma once

#include "ui/controls/List.hpp"

namespace korivan {

/// Rows of a window's own derive from `ListRow` and are chosen with `setCellRenderer<Row>()`.
class CustomList : public List {
public:
    explicit CustomList(int style = 1);

    /// Style 1 sets the background and the row renderer; any other does nothing.
    void setMyStyle(int style);
    void setSkin(unsigned skin);
    void setAlign(TextAlign align);
    void setBold(bool bold);
    /// From now on the rows follow a finger at once, and run on a little after a quick release.
    void startScroll();
    void dispose() override;

private:
    void beginDrag();
    void followDrag();
    void releaseDrag();
    void cancelDrag() { dragging_ = false; }

    TextFormat text_;
    double listaMouseY_ = 0;
    double velocita_ = 0;
    bool dragging_ = false;
};

} // namespace korivan
