/// The rules of the build-rule file that drive the workshop's panels: strengthen costs and chances, gem
/// compose costs and where a gem may be inlaid. The server decides every outcome; these only show costs and
/// refuse what cannot work before a request goes out.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace korivan {

class Xml;

struct RuleVO {
    int stoneId = 0;
    std::string stoneName;
    double money = 0;
};

struct StrengthenRuleVO : RuleVO {
    /// The level the step reaches.
    int strenLevel = 0;
    double successRatio = 0;
    /// The family of equipment the rule serves: 3 weapons, 18 mounts, 26 weapon fashion, 27 pendant fashion,
    /// 4 the rest.
    int type = 0;
};

/// Only the fields of `RuleVO` are read from the file.
struct ComposeRuleVO : RuleVO {
    int stoneCount = 0;
    double successRatio = 0;
    int newStoneId = 0;
    std::string newStoneName;
};

struct PerforatedRuleVO : RuleVO {
    int color = 0;
};

struct MosaicRuleVO : RuleVO {
    double successRatio = 0;
    double lowLevel = 0;
    /// The subtypes that may take the gem, as decimal texts.
    std::vector<std::string> equipmentType;

    bool allows(int subtype, int equipmentLevel) const;
};

class BuildRules {
public:
    /// The sections of the file; the first section of a type wins.
    void parse(const std::vector<Xml>& sections);

    /// A rule with the defaults when none matches.
    StrengthenRuleVO strengthen(int level, int stoneTypeId, int subtype) const;
    ComposeRuleVO compose(int stoneTypeId) const;
    /// The last rule of the gem.
    MosaicRuleVO mosaic(int stoneTypeId) const;
    /// Fixed by the holes already opened; the file's perforate section is not consulted.
    static PerforatedRuleVO perforate(int holdsCount);

    static int strengthenFamily(int subtype);

private:
    std::map<int, std::vector<StrengthenRuleVO>> strengthen_;
    std::map<int, std::vector<ComposeRuleVO>> compose_;
    std::map<int, std::vector<PerforatedRuleVO>> perforate_;
    std::map<int, std::vector<MosaicRuleVO>> mosaic_;
    /// Every section type read, those with no rules of their own included.
    std::vector<int> types_;
};

} // namespace korivan
