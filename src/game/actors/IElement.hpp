/// The contracts through which the scene view treats alike everything that stands on the map.
#pragma once

#include "display/Sprite.hpp"

#include <optional>
#include <string_view>

namespace korivan {

/// Values of `IElement::type`. The other kinds have the empty text.
namespace ElementType {
inline constexpr std::string_view kMonster = "monster";
inline constexpr std::string_view kPlayer = "player";
inline constexpr std::string_view kNpc = "npc";
inline constexpr std::string_view kExit = "exit";
inline constexpr std::string_view kItem = "item";
inline constexpr std::string_view kOre = "ore";
inline constexpr std::string_view kJewel = "jewelElement";
inline constexpr std::string_view kTreasure = "treasure";
inline constexpr std::string_view kTable = "Table";
inline constexpr std::string_view kFlag = "BattlegroundFlag";
inline constexpr std::string_view kFlagReceiver = "BattlegroundFlagReceiver";
inline constexpr std::string_view kDroppedFlag = "BattlegroundDropableElement";
} // namespace ElementType

class IDepthObject {
public:
    virtual ~IDepthObject() = default;
    /// The depth key: a greater one is drawn in front.
    virtual double ez() const = 0;
};

/// Anything the player can point at. Its position is its foot point in scene pixels.
class IElement : public Sprite, public IDepthObject {
public:
    /// Unique only within the kind.
    virtual int id() const = 0;
    virtual std::string_view type() const = 0;
    /// Only interactive things are hovered, tapped, swiped and selected.
    virtual bool isInteractive() const = 0;
    virtual void setIsInteractive(bool interactive) = 0;
    /// Whether the pointer lies on the thing.
    virtual bool isHit() const = 0;
    /// Whether a point in scene pixels does.
    virtual bool hitTest(Point point) const = 0;
    /// Where the pointer lies on the thing: whether its picture shows a pixel there or is clear. A thing that
    /// cannot tell answers nothing, and takes a tap wherever it is hit.
    virtual std::optional<bool> isPointerOnDrawnPixel() const { return std::nullopt; }
    /// The hover highlight. Kinds 1 and 2 are asked for while a skill is aimed.
    virtual void setGlow(bool on, int kind = 0) = 0;
    virtual void setSelect(bool on) = 0;
};

} // namespace korivan
