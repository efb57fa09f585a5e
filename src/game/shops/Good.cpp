#include "game/shops/Good.hpp"

#include "base/number.hpp"
#include "base/text.hpp"

#include <optional>
#include <string>
#include <vector>

namespace korivan {
namespace {

/// The parts of the first tag of the other data of that kind (and key, if one is given). A tag is an
/// entry between ";", of which the first and last characters (its brackets) are dropped and the rest
/// is split at ",".
std::optional<std::vector<std::string>> tagOf(std::string_view otherData, std::string_view kind,
                                              std::string_view key) {
    for (const std::string& entry : text::split(otherData, ";")) {
        const std::vector<std::string> parts =
            text::split(text::slice(entry, 1, text::length(entry) - 1), ",");
        if (parts.size() >= 2 && parts[0] == kind && (key.empty() || parts[1] == key)) {
            return parts;
        }
    }
    return std::nullopt;
}

int shopPrice(std::string_view otherData, std::string_view key) {
    const auto parts = tagOf(otherData, "shop", key);
    return parts && parts->size() > 2 ? number::parseInt((*parts)[2]) : 0;
}

} // namespace

int Good::teHuiPrice() const {
    return shopPrice(otherData, "th");
}

int Good::liQuanPrice() const {
    return shopPrice(otherData, "lq");
}

int Good::jifenPrice() const {
    return shopPrice(otherData, "jf");
}

int Good::tcs() const {
    return shopPrice(otherData, "tcs");
}

int Good::mysteriousBusi() const {
    const auto parts = tagOf(otherData, "busi", {});
    return parts ? number::parseInt((*parts)[1]) : 0;
}

} // namespace korivan
