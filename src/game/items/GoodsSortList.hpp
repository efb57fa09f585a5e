/// The names of the kinds of item.
#pragma once

#include <string>

namespace korivan::GoodsSortList {

/// Equipment is named by its subtype (empty for an unknown one), everything else by its type.
std::string getSort(int type, int subtype = 0);

} // namespace korivan::GoodsSortList
