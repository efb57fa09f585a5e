/// The parts of URLs and of form-encoded bodies.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korivan {

using FormFields = std::vector<std::pair<std::string, std::string>>;

namespace url {

/// Percent-encodes all but letters, digits and "-._~".
std::string encode(std::string_view text);
/// A broken escape stays as it is.
std::string decode(std::string_view text);

std::string encodeForm(const FormFields& fields);

/// Whether it starts with "http://" or "https://", names something and holds no control character.
bool isWeb(std::string_view address);
/// Without its query and fragment.
std::string_view withoutQuery(std::string_view address);

} // namespace url
} // namespace korivan
