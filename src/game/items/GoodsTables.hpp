/// The tables that turn an item's numbers into colours and words. The item store inherits them.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace korivan {

struct GoodsTables {
    static constexpr std::string_view GREEN = "#00FF33";
    static constexpr std::string_view BLUE = "#00ffff";
    static constexpr std::string_view YELLOW = "#F8EF38";
    static constexpr std::string_view PURPLE = "#FF00FF";

    /// By quality.
    static constexpr std::array<std::string_view, 5> COLOR_LIST{"#FFFFFF", GREEN, BLUE, YELLOW, PURPLE};
    /// By career.
    static constexpr std::array<std::string_view, 6> JOBLIST{"任何职业", "烈阳", "苍穹",
                                                             "乾坤",     "皓月", "星辰"};
    /// By a weapon's career less one.
    static constexpr std::array<std::string_view, 5> ELEMENTLIST{"风系大剑", "水系剑", "雷系弓", "火系法剑",
                                                                 "土系刀"};
    static constexpr std::array<std::string_view, 3> sexList{"无限制", "男", "女"};
    /// By property id. The ids from 21 up are percentages.
    static constexpr std::array<std::string_view, 24> PROP_LIST{
        "全抗", "气血", "法力",     "攻击",     "防御",     "命中", "闪躲", "暴击",
        "攻击", "体质", "风抗",     "火抗",     "水抗",     "雷抗", "土抗", "力量",
        "敏捷", "智力", "移动速度", "气血上限", "法力上限", "攻击", "气血", "抗性穿透"};
    /// The property ids in the order in which they are shown.
    static constexpr std::array<int, 24> PROP_MAP{15, 16, 17, 9, 6, 7, 10, 13, 12, 11, 14, 0,
                                                  2,  1,  8,  3, 4, 5, 18, 19, 20, 22, 21, 23};

    // Look-ups for numbers from outside. One that is not in its table gives white, or the empty text.
    static std::string qualityColor(int quality) { return at(COLOR_LIST, quality, COLOR_LIST[0]); }
    static std::string jobName(int career) { return at(JOBLIST, career); }
    static std::string elementName(int career) { return career > 0 ? at(ELEMENTLIST, career - 1) : ""; }
    static std::string sexName(int sex) { return at(sexList, sex); }
    static std::string propertyName(int propertyId) { return at(PROP_LIST, propertyId); }

private:
    template <std::size_t Size>
    static std::string at(const std::array<std::string_view, Size>& table, int index,
                          std::string_view otherwise = {}) {
        const auto position = static_cast<std::size_t>(index);
        return std::string(position < Size ? table[position] : otherwise);
    }
};

} // namespace korivan
