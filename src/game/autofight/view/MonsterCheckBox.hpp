/// The check box of one monster type.
#pragma once

#include "display/Sprite.hpp"
#include "game/autofight/records.hpp"
#include "game/autofight/view/hangControls.hpp"
#include "game/map/TilePoint.hpp"

namespace korivan {

class MonsterCheckBox : public Sprite {
public:
    explicit MonsterCheckBox(const MonsterNode& monster)
        : id(monster.a_id),
          point{monster.c_x, monster.d_y},
          box_(addHangCheckBox(*this, {}, monster.b_name)) {}

    const std::string& monsterName() const { return box_->label(); }
    void setMonsterName(std::string name) { box_->setLabel(std::move(name)); }
    bool selected() const { return box_->selected(); }
    void setSelected(bool selected) { box_->setSelected(selected); }

    /// The monster type, and a tile where it lives.
    int id;
    TilePoint point;

private:
    Ref<CustomCheckBox> box_;
};

} // namespace korivan
