/// The texts of the result codes that the teleport and quest replies share.
#pragma once

#include <string>

namespace korivan::ErrorStrUtil {

/// Both give the empty text for a code that has none.
std::string getTransmitStr(int code);
std::string getTaskStr(int code);

} // namespace korivan::ErrorStrUtil
