/// A row of a list of players: the name, level, career, camp and guild of one.
#pragma once

#include "display/Sprite.hpp"

#include <string>

namespace korivan {

/// Each as the player reads it.
struct NearRowData {
    int id = 0;
    std::string name{};
    std::string level{};
    int career = 0;
    int sex = 0;
    /// The career's name, the camp's and the guild's.
    std::string camps{};
    std::string tribes{};
    std::string corps{};
};

/// It marks itself selected when tapped; its list clears the others.
class NearScrollRender : public Sprite {
public:
    static constexpr double kWidth = 370;
    static constexpr double kHeight = 34;
    static constexpr Event<> SELECT{"nearRowSelect"};

    /// The columns share out the width.
    explicit NearScrollRender(NearRowData data, double width = kWidth);

    const NearRowData& data() const { return data_; }
    bool selected() const { return selected_; }
    void setSelected(bool selected);

private:
    NearRowData data_;
    Ref<DisplayObject> plate_;
    Ref<DisplayObject> lit_;
    bool selected_ = false;
};

} // namespace korivan
