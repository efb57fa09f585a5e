/*
 * Turns the sections of the build-rule file into typed rule lists and answers lookups on them by
 * linear search. The parser stores a section's rules under its type number and each lookup reads
 * back the one section it needs, so before parsing the lookups yield only default rules.
 * Strengthening and composing take the first match, inlaying the last. Hole costs come from a
 * fixed table and need no parsing.
 */
#include "game/workshop/BuildRules.hpp"

#include "base/number.hpp"
#include "formats/Xml.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kStrengthenSection = 1;
constexpr int kPerforateSection = 3;
constexpr int kInlaySection = 4;
constexpr int kComposeSection = 6;

void readBase(RuleVO& rule, const Xml& element) {
    rule.stoneId = element.childInt("stoneId");
    rule.stoneName = element.childText("stoneName");
    rule.money = element.childNumber("money");
}

// Keeps empty pieces: "3,14" gives "3" and "14", "3," gives "3" and an empty text, and an empty
// text gives one empty piece. For the last piece `comma` is npos, and `substr` cuts the oversized
// length at the end of the text.
std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

} // namespace

// The level bound is inclusive: with a `lowLevel` of 30, a listed piece of level 30 passes and one
// of level 29 does not.
bool MosaicRuleVO::allows(int subtype, int equipmentLevel) const {
    const bool listed = std::ranges::any_of(
        equipmentType, [subtype](const std::string& text) { return number::parseInt(text) == subtype; });
    return listed && lowLevel <= equipmentLevel;
}

void BuildRules::parse(const std::vector<Xml>& sections) {
    for (const Xml& section : sections) {
        const int type = section.attrInt("type");
        if (std::ranges::find(types_, type) != types_.end()) {
            continue;
        }
        // Noted before the elements are read, so even an empty or unhandled section claims its
        // type. The list outlives the call, so a later parse adds only types not seen yet.
        types_.push_back(type);
        for (const Xml& element : section.children()) {
            switch (type) {
            case kStrengthenSection: {
                StrengthenRuleVO rule;
                readBase(rule, element);
                rule.strenLevel = element.childInt("strenLevel");
                rule.successRatio = element.childNumber("successRatio");
                rule.type = element.childInt("type");
                strengthen_[type].push_back(rule);
                break;
            }
            case kPerforateSection: {
                PerforatedRuleVO rule;
                readBase(rule, element);
                rule.color = element.childInt("strenLevel");
                perforate_[type].push_back(rule);
                break;
            }
            case kInlaySection: {
                MosaicRuleVO rule;
                readBase(rule, element);
                rule.equipmentType = splitAtCommas(element.childText("equipmentType"));
                rule.successRatio = element.childNumber("successRatio");
                rule.lowLevel = element.childNumber("lowLevel");
                mosaic_[type].push_back(rule);
                break;
            }
            case kComposeSection: {
                ComposeRuleVO rule;
                readBase(rule, element);
                compose_[type].push_back(rule);
                break;
            }
            default: break;
            }
        }
    }
}

// The range test comes first: 13 gives 3, while 14 falls through to the default 4 and 22 gives 18.
int BuildRules::strengthenFamily(int subtype) {
    if (subtype < 14) {
        return 3;
    }
    switch (subtype) {
    case 22: return 18;
    case 26: return 26;
    case 27: return 27;
    default: return 4;
    }
}

StrengthenRuleVO BuildRules::strengthen(int level, int stoneTypeId, int subtype) const {
    const int family = strengthenFamily(subtype);
    if (const auto found = strengthen_.find(kStrengthenSection); found != strengthen_.end()) {
        for (const StrengthenRuleVO& rule : found->second) {
            if (rule.stoneId == stoneTypeId && rule.strenLevel == level && rule.type == family) {
                return rule;
            }
        }
    }
    // A miss is no error: the caller gets stone id 0, no cost and a ratio of 0.
    return {};
}

ComposeRuleVO BuildRules::compose(int stoneTypeId) const {
    if (const auto found = compose_.find(kComposeSection); found != compose_.end()) {
        for (const ComposeRuleVO& rule : found->second) {
            if (rule.stoneId == stoneTypeId) {
                return rule;
            }
        }
    }
    return {};
}

MosaicRuleVO BuildRules::mosaic(int stoneTypeId) const {
    if (const auto found = mosaic_.find(kInlaySection); found != mosaic_.end()) {
        // Walks backwards so that a later rule for the same gem overrides an earlier one.
        for (auto rule = found->second.rbegin(); rule != found->second.rend(); ++rule) {
            if (rule->stoneId == stoneTypeId) {
                return *rule;
            }
        }
    }
    return {};
}

PerforatedRuleVO BuildRules::perforate(int holdsCount) {
    PerforatedRuleVO rule;
    switch (holdsCount) {
    case 0: rule.money = 10000; break;
    case 1: rule.money = 30000; break;
    case 2: rule.money = 50000; break;
    // With three or more holes the cost stays 0.
    default: break;
    }
    return rule;
}

} // namespace korivan
