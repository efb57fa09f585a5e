/// Items in chat text. An input holds "[counter,name]"; the wire carries "[id,template id,name,type]".
#pragma once

#include "base/Instances.hpp"
#include "game/items/events.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korivan {

class Pattern;

/// The last field of a wire token. Any other number means a pet, and is the colour of its name.
namespace ItemTokenType {
inline constexpr int kItem = 1;
inline constexpr int HORSE_CHAT_SHOW_TYPE = 1120;
inline constexpr int HORSE_SOUL_SHOW_TYPE = 1121;
inline constexpr int CHAT_TYPE_SHOW_BEAST_BATTLEFEILD_REPORT = 1122;
} // namespace ItemTokenType

/// Matches a "[" and all up to the next "]".
const Pattern& GOOD_REGEXP();
/// The runs between the brackets and commas of such a group; there are no empty ones.
std::vector<std::string> tokenFields(std::string_view group);

/// How the name of a wire token shows.
struct ItemTokenLink {
    /// Without "event:".
    std::string target;
    std::uint32_t color = 0;
};

/// None for an ordinary item that the catalogue lacks. `playerField` is 0 in chat and -1 in the server's
/// lines.
std::optional<ItemTokenLink> linkOfToken(const std::vector<std::string>& fields, int playerField);

/// The text with each wire token turned into its name in the colour that its link would have, for the lines
/// that cannot be tapped.
std::string namesOfTokens(std::string_view html);

/// What the tokens in the inputs stand for. It only grows, so that a recalled text keeps its links.
class ItemTokenRegistry : public Object, public Single<ItemTokenRegistry> {
public:
    /// Registers the item under the counter's present value, which then goes up. Gives the token.
    std::string add(const ItemLink& item, int& counter);
    /// Makes both inputs go on from the higher counter.
    void alignCounters();

    // Both turn registered tokens into wire tokens, and reduce typed brackets so that they cannot pass for
    // one.
    /// The chat panel's rule: a typed group of three fields or more leaves its third.
    std::string expandForChannel(std::string_view text) const;
    /// The horn's rule: a typed group with a comma leaves its second piece, less the last character.
    std::string expandForHorn(std::string_view text) const;

    /// The counters of the chat panel's input and of the horn's.
    int INDEX = 0;
    int INDEX_HORN = 0;

private:
    std::optional<std::string> wireToken(const std::string& group, std::string_view name) const;

    std::map<std::string, ItemLink> items_;
};

} // namespace korivan
