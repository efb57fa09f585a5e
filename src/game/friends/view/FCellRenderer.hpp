/// A row of the friend, enemy and blacklist pages of the social window.
#pragma once

#include "display/Sprite.hpp"

#include <string>

namespace korivan {

class CustomTextfield;

/// What a row shows of one player.
struct RelationRow {
    int id = 0;
    std::string name{};
    int level = 0;
    int career = 0;
    int sex = 0;
    bool online = true;
    /// The last column: the intimacy of a friend, the state of an enemy.
    std::string note{};
};

class FCellRenderer : public Sprite {
public:
    static constexpr double kWidth = 300;
    static constexpr double kHeight = 42;

    explicit FCellRenderer(RelationRow row);

    const RelationRow& data() const { return row_; }
    bool selected() const { return selected_; }
    void setSelected(bool selected);

private:
    RelationRow row_;
    Ref<DisplayObject> plate_;
    Ref<DisplayObject> lit_;
    bool selected_ = false;
};

} // namespace korivan
