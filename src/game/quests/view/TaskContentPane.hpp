/// One quest as the quest window shows it: description, targets with their fly shoes, and rewards.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class TaskTipVO;
class TaskVO;
class TextField;

/// Taps on the links of its texts bubble up from it.
class TaskContentPane : public Sprite {
public:
    TaskContentPane();

    /// Without a quest the pane is left empty.
    void show(const Ref<TaskVO>& quest);

private:
    struct Section {
        Ref<DisplayObject> heading;
        Ref<TextField> text;
    };

    Section addSection(std::string_view heading, std::string name);
    void clear();
    void layOut();
    void showGoods(const TaskVO& quest);
    void placeFlyShoes(const Ref<TaskVO>& quest);
    void placeFlyShoesAtMarkers(const Ref<TaskVO>& quest);

    Section description_;
    Section targets_;
    Section rewards_;
    Ref<TextField> goodsLabel_;
    Ref<Sprite> goods_;
    Ref<Sprite> flyShoes_;
};

} // namespace korivan
