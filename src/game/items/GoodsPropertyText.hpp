/// The blocks of property lines in item tooltips, which the workshop also composes its own texts from.
///
/// Lines begin with their line feed. A property whose id has no name is left out.
#pragma once

#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsDynamic.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace korivan::GoodsPropertyText {

using Properties = std::vector<SCMDPropety>;

/// `text` in a font element of that colour.
std::string colored(std::string_view color, std::string_view text);

/// The basic values of an item, each compared with the worn item's when there is one.
std::string getEquipBasicProp(const GoodsDynamic& detail, const GoodsDynamic* worn = nullptr);
/// The basic values of a template.
std::string getEquipBasicPropBas(const GoodsBasic& basic);
/// The random properties, the identified ones first.
std::string getAddedProp(const Properties& properties, int quality, const Properties* worn = nullptr);
/// The bonuses of strengthening.
std::string getStrength(const Properties& properties, int quality, int strengthen);
/// The extra properties of defensive equipment.
std::string getDefenEqAdded(const Properties& properties);
/// The re-roll properties, under their heading when there are any.
std::string getXiLianProp(const Properties& properties, int quality);
/// The enchantments, always under their heading.
std::string getAttachMagic(const Properties& properties, int quality);
/// The enchanting window's list. These lines end with their line feed.
std::string getAttachPropStr(const std::vector<AttachMagicProp>& enchantments, int quality);
/// What the next cultivation level brings; empty at the last one.
std::string nextProp(const GoodsDynamic& detail);
/// Lines by property id, joined in the order in which properties are shown.
std::string propMaping(const std::map<int, std::string>& lines);

} // namespace korivan::GoodsPropertyText
