/// What the skills page shows of one guild skill: its effect now and at the next level, and what the next
/// level needs.
#pragma once

#include <string>

namespace korivan {

struct SCMDSkillInfo;

struct GuildSkillInfoData {
    /// The client's ids: the basic skills, then the advanced ones.
    static constexpr int kFirstBasic = 10;
    static constexpr int kFirstAdvanced = 13;
    static constexpr int kLast = 19;

    static GuildSkillInfoData of(const SCMDSkillInfo& skill);
    static bool isBasic(int id) { return id >= kFirstBasic && id < kFirstAdvanced; }
    static bool isAdvanced(int id) { return id >= kFirstAdvanced && id <= kLast; }
    /// The highest level of each skill.
    static int topLevel(int id);

    int id = 0;
    std::string name{};
    int lv = 0;
    int nextLv = 0;
    int money = 0;
    int guildLv = 0;
    /// Points for a basic skill, tokens for an advanced one.
    int point = 0;
    /// Markup.
    std::string desc{};
    std::string nextLvDesc{};
    bool isMax = false;
};

} // namespace korivan
