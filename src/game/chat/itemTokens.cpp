/*
 * Carries items through chat text in three steps. `add` makes a short token for an input and
 * remembers the item under that exact text. On sending, the expanding methods look up each bracket
 * group and write out the item's ids; a group that was merely typed finds no item and gets none.
 * On display, `linkOfToken` turns the wire fields into a link target and a colour.
 */
#include "game/chat/itemTokens.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "formats/Pattern.hpp"
#include "game/items/GoodsListManage.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kUnknownMountColor = 0x8800FF;
constexpr std::uint32_t kReportColor = 0xE8EF38;

/// Reads "#RRGGBB".
std::uint32_t colorOf(std::string_view text) {
    if (!text.starts_with('#')) {
        return kWhite;
    }
    // The mask keeps the 24 bits of the colour. Text that does not parse as hexadecimal reads as
    // white.
    return static_cast<std::uint32_t>(number::parseLeadingInt(text.substr(1), 16).value_or(kWhite)) & kWhite;
}

std::optional<std::uint32_t> qualityColorOf(std::string_view typeId) {
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(number::parseInt(typeId));
    if (!basic) {
        return std::nullopt;
    }
    return colorOf(GoodsTables::qualityColor(basic->color));
}

} // namespace

const Pattern& GOOD_REGEXP() {
    static const Pattern kPattern(R"(\[[^\]]*\])");
    return kPattern;
}

// Empty pieces vanish and later ones move up: "[5,,1]" gives two fields, "5" and "1", so a caller
// has to check the count.
std::vector<std::string> tokenFields(std::string_view group) {
    static const Pattern GET_GOOD_INFO_REGEXP(R"([^\[\],]+)");
    std::vector<std::string> fields;
    for (const PatternMatch& field : GET_GOOD_INFO_REGEXP.findAll(group)) {
        fields.push_back(field.text());
    }
    return fields;
}

// Needs four fields, or `at` throws. "[77,1001,Sword,1]" in chat gives the target "2,1001,0,1",
// with the template id for an ordinary item; mounts and pets use their own id from the first
// field.
std::optional<ItemTokenLink> linkOfToken(const std::vector<std::string>& fields, int playerField) {
    const std::string& id = fields.at(0);
    const std::string& typeId = fields.at(1);
    const int type = number::parseInt(fields.at(3));
    const auto itemTarget = [&](const std::string& key) {
        return fmt::format("2,{},{},{}", key, playerField, type);
    };

    switch (type) {
    case ItemTokenType::kItem:
        if (const auto color = qualityColorOf(typeId)) {
            return ItemTokenLink{itemTarget(typeId), *color};
        }
        return std::nullopt;
    case ItemTokenType::HORSE_CHAT_SHOW_TYPE:
        return ItemTokenLink{itemTarget(id), qualityColorOf(typeId).value_or(kUnknownMountColor)};
    case ItemTokenType::HORSE_SOUL_SHOW_TYPE:
        // A soul has its colour in the first field and its id in the second.
        return ItemTokenLink{"4," + typeId, colorOf(id)};
    case ItemTokenType::CHAT_TYPE_SHOW_BEAST_BATTLEFEILD_REPORT:
        return ItemTokenLink{"8," + id, kReportColor};
    // The type serves as the colour here: 65280 gives 00FF00.
    default: return ItemTokenLink{itemTarget(id), static_cast<std::uint32_t>(type) & kWhite};
    }
}

std::string ItemTokenRegistry::add(const ItemLink& item, int& counter) {
    std::string token = fmt::format("[{},{}]", counter++, item.name);
    // The two counters can reach the same number with the same name; `try_emplace` then keeps the
    // first item for that token.
    items_.try_emplace(token, item);
    return token;
}

void ItemTokenRegistry::alignCounters() {
    INDEX = INDEX_HORN = std::max(INDEX, INDEX_HORN);
}

std::optional<std::string> ItemTokenRegistry::wireToken(const std::string& group,
                                                        std::string_view name) const {
    const auto found = items_.find(group);
    if (found == items_.end()) {
        return std::nullopt;
    }
    const ItemLink& item = found->second;
    // An item whose type is 0 goes out as `kItem`.
    return fmt::format("[{},{},{},{}]", item.id, item.typeId, name,
                       item.type != 0 ? item.type : ItemTokenType::kItem);
}

// A typed "[a,b,c]" shrinks to "c", while "[a,b]" stays, since two fields are too few to pass for
// a wire token.
std::string ItemTokenRegistry::expandForChannel(std::string_view text) const {
    return GOOD_REGEXP().replaceAll(text, [this](const PatternMatch& group) {
        const std::vector<std::string> fields = tokenFields(group.text());
        if (fields.size() < 2) {
            return group.text();
        }
        return wireToken(group.text(), fields[1]).value_or(fields.size() > 2 ? fields[2] : group.text());
    });
}

std::string namesOfTokens(std::string_view html) {
    constexpr std::size_t kWireFields = 4;
    // Ends up only in the target, which is dropped below: these lines keep just the colour and the
    // name.
    constexpr int kServerLine = -1;
    return GOOD_REGEXP().replaceAll(html, [](const PatternMatch& group) {
        const std::vector<std::string> fields = tokenFields(group.text());
        if (fields.size() != kWireFields) {
            return group.text();
        }
        const std::string name = text::escapeMarkup(fields[2]);
        const std::optional<ItemTokenLink> link = linkOfToken(fields, kServerLine);
        return link ? fmt::format("<font color='#{:06X}'>{}</font>", link->color, name) : name;
    });
}

// "[3,Sword]" splits into "[3" and "Sword]", and dropping the last character removes the bracket.
// A typed "[a,bc,d]" therefore leaves "b".
std::string ItemTokenRegistry::expandForHorn(std::string_view text) const {
    return GOOD_REGEXP().replaceAll(text, [this](const PatternMatch& group) {
        const std::vector<std::string> pieces = text::split(group.text(), ",");
        if (pieces.size() < 2) {
            return group.text();
        }
        // A bracket that was left in would open a token with whatever has been typed after the group.
        const std::string name = text::replaceAll(text::slice(pieces[1], 0, -1), "[", "");
        return wireToken(group.text(), name).value_or(name);
    });
}

} // namespace korivan
