/// The texts of the city siege that other features show.
#pragma once

#include <string_view>

namespace korivan {

/// The tooltip of the buff that the guild holding the city has.
inline constexpr std::string_view HOST_BUFF_TIPS =
    "<font color='#0066FF'><b>开天领主福利</b></font>\n"
    "打怪获得经验增加5%，打怪灵力获得增加10%。可以与VIP和经验灵力符效果进行叠加。";

} // namespace korivan
