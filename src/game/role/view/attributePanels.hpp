/// The two panels of an attribute page: who a player is, and the player's numbers.
#pragma once

#include "display/Sprite.hpp"

#include <string>
#include <vector>

namespace korivan {

class CustomTextfield;

/// Named values in two columns.
class AttributeSheet : public Sprite {
public:
    struct Line {
        std::string_view name;
        std::string value;
    };

protected:
    /// The values stand in `area`, `rowHeight` apart.
    AttributeSheet(std::string_view skin, const Rect& area, double rowHeight);

    /// The names must be the same at every call.
    void showLines(const std::vector<Line>& lines);
    /// Does nothing before the first `showLines`.
    void showValue(std::string_view lineName, std::string_view value);

private:
    Rect area_;
    double rowHeight_;
};

/// Name, level, allegiances and the fight value, with the button that opens the fight-value window.
class IdentitySheet : public AttributeSheet {
protected:
    struct Identity {
        int id = 0;
        std::string name{};
        int level = 0;
        int career = 0;
        int realm = 0;
        std::string guild{};
        std::string spouse{};
        int fightValue = 0;
    };

    IdentitySheet();
    void showIdentity(const Identity& player);

private:
    Ref<CustomTextfield> fightValue_;
    int playerId_ = 0;
};

class FigureBaseProp : public IdentitySheet {
public:
    void initData();
};

class OtherPlayerBaseProp : public IdentitySheet {
public:
    void initData();
};

class FigureCommon : public AttributeSheet {
public:
    FigureCommon();
    void initData();
    void updateSpeed(int speed);
};

class OtherPlayerCommon : public AttributeSheet {
public:
    OtherPlayerCommon();
    void initData();
};

} // namespace korivan
