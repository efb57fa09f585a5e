/*
 * Turns guild numbers into what is shown: post numbers into names, the department text into a list
 * and back, a member list into display order, and post, contribution and level into the daily
 * welfare. The functions work on their arguments or on the department list; none of them touches
 * the stored fields of GuildModel.
 */
#include "game/guild/GuildModel.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korivan {

namespace DutyData {

int getDutyIndex(int duty) {
    if (duty >= 2 && duty <= GuildDuty::kLastElder) {
        return 0;
    }
    if (duty > GuildDuty::kLastElder && duty <= GuildDuty::kLastHallMaster) {
        return 1;
    }
    return 2;
}

std::string_view nameOf(int duty) {
    // The chief is tested first because getDutyIndex gives 2 for post 1, which would name him a
    // 弟子.
    return duty == GuildDuty::kChief ? "帮主" : data.at(getDutyIndex(duty));
}

} // namespace DutyData

DepartmentData DepartmentData::parse(std::string_view joined) {
    DepartmentData departments;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = joined.find(',', start);
        // Without a further comma the count runs past the end and substr takes the rest. Empty
        // parts are kept so that places do not shift: "a,,b" gives three names.
        departments.data.emplace_back(joined.substr(start, comma - start));
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    return departments;
}

int DepartmentData::getDepartmentIndex(std::string_view name) const {
    const auto found = std::ranges::find(data, name);
    return found == data.end() ? -1 : static_cast<int>(found - data.begin());
}

std::string DepartmentData::toDepartmentString() const {
    std::string joined;
    for (const std::string& name : data) {
        // Compares addresses, not text, so a later name equal to the first still gets its comma.
        if (&name != &data.front()) {
            joined += ',';
        }
        joined += name;
    }
    return joined;
}

std::string DepartmentData::nameAt(int place) const {
    return place >= 0 && place < static_cast<int>(data.size()) ? data[static_cast<std::size_t>(place)] : "";
}

std::vector<SCMDMemberInfo> GuildModel::ordered(std::vector<SCMDMemberInfo> members) {
    const auto holdsPost = [](const SCMDMemberInfo& member) {
        return member.g_duty <= GuildDuty::kLastHallMaster;
    };
    // stable_partition returns the part that failed the test, so its begin is the border between
    // the two sorts. Equal posts or levels keep their incoming order.
    const auto others = std::ranges::stable_partition(members, holdsPost).begin();
    std::stable_sort(members.begin(), others,
                     [](const SCMDMemberInfo& a, const SCMDMemberInfo& b) { return a.g_duty < b.g_duty; });
    std::stable_sort(others, members.end(),
                     [](const SCMDMemberInfo& a, const SCMDMemberInfo& b) { return a.e_level > b.e_level; });
    return members;
}

unsigned GuildModel::dailyWelfare(int duty, int contribution, int guildLevel) {
    double base = 1000;
    if (duty == GuildDuty::kChief) {
        base = 1300;
    } else if (duty >= 2 && duty <= GuildDuty::kLastElder) {
        base = 1200;
    } else if (duty > GuildDuty::kLastElder && duty <= GuildDuty::kLastHallMaster) {
        base = 1100;
    }
    // A server's negative contribution would take the logarithm below zero: it counts as none.
    const double earned = 400 * std::log(std::max(contribution, 0) + 1.0);
    // A chief with no contribution in a guild of level 2 gets 1300 + 0 + 2000 = 3300.
    const double sum = base + earned + 1000.0 * guildLevel;
    if (sum <= 0) {
        return 0;
    }
    // Capped first, as converting a double beyond the range of unsigned is undefined; the fraction
    // is cut off.
    return static_cast<unsigned>(std::min(sum, static_cast<double>(std::numeric_limits<unsigned>::max())));
}

} // namespace korivan
