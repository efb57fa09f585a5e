/// How text looks: a partial description to apply, and the complete style that a character carries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace korivan {

enum class TextAlign : std::uint8_t { Left, Center, Right };

/// A set of text properties, each of which may be left unset: `{.size = 16, .color = 0xFFFF00}`.
/// Applying a format changes only the properties that it sets.
struct TextFormat {
    /// Kept for callers to read back; every name is drawn with the game's one font.
    std::optional<std::string> font{};
    std::optional<double> size{};
    std::optional<std::uint32_t> color{};
    std::optional<bool> bold{};
    std::optional<bool> italic{};
    std::optional<bool> underline{};
    /// Makes the text a link. Only "event:" targets react to a tap.
    std::optional<std::string> url{};
    std::optional<TextAlign> align{};
    std::optional<double> leftMargin{};
    std::optional<double> rightMargin{};
    std::optional<double> indent{};
    /// Extra space between two lines.
    std::optional<double> leading{};
    std::optional<double> letterSpacing{};

    bool operator==(const TextFormat&) const = default;
};

/// Every property of a character. Alignment, margins and indent count at a paragraph's start.
struct TextStyle {
    std::string font = "_sans";
    double size = 12;
    std::uint32_t color = 0x000000;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::string url{};
    TextAlign align = TextAlign::Left;
    double leftMargin = 0;
    double rightMargin = 0;
    double indent = 0;
    double leading = 0;
    double letterSpacing = 0;

    /// Takes over what `format` sets, holding the measures to what can be drawn.
    void apply(const TextFormat& format);
    TextFormat toFormat() const;

    bool operator==(const TextStyle&) const = default;
};

} // namespace korivan
