/*
 * Fills the configuration from XML texts and answers questions about it. Settings overwrite the
 * built-in defaults one by one, while each later configuration text replaces the previous document
 * but not the dictionaries taken from the first. `website` builds on both, joining a short address
 * from the configuration to the base address from the settings.
 */
#include "core/ConfigManager.hpp"

#include "base/bytes.hpp"
#include "base/text.hpp"
#include "platform/Url.hpp"

namespace korivan {
namespace {

// Key and value are both the item's name, so a lookup tells only whether the name is listed.
ConfigManager::Dictionary namesUnder(const Xml& section) {
    ConfigManager::Dictionary names;
    for (const Xml& item : section.children("item")) {
        names[item.attr("name")] = item.attr("name");
    }
    return names;
}

} // namespace

void ConfigManager::setSettingsData(std::string_view text) {
    const Xml settings = Xml::parse(text);
    const auto take = [&settings](std::string_view name, std::string& setting) {
        // A missing element keeps the current value, but an empty one clears it.
        if (settings[name].exists()) {
            setting = text::trim(settings[name].text());
        }
    };
    take("webApi", SERVER_URL);
    take("language", LANG);
    take("channel", channel);
    take("appId", appId);
    take("appKey", appKey);
    take("testQuery", url);
    take("shareHost", jspUrl);
    for (const Xml& substitution : settings.children("substitute")) {
        addressSubstitutions[substitution.attr("address")] = substitution.attr("host");
    }
    if (!url::isWeb(SERVER_URL)) {
        throw FormatError("<webApi> is not an http or https address");
    }
    // `website` appends addresses directly, so the base has to end in a slash.
    if (!SERVER_URL.ends_with('/')) {
        SERVER_URL += '/';
    }
}

void ConfigManager::setConfigData(std::string_view text) {
    // Must be read before the assignment below, after which the root exists.
    const bool isFirst = !configData_.exists();
    // Parsing comes before any change, so a text that fails to parse leaves the old configuration
    // whole.
    configData_ = Xml::parse(text);
    if (isFirst) {
        for (const Xml& item : configData_.select("website/item")) {
            websites_[item.attr("name")] = text::trim(item.text());
        }
        gmDatas_ = namesUnder(configData_["gm"]);
        guider_ = namesUnder(configData_["guider"]);
    }
    // Unlike the dictionaries above, these values are taken anew on every read.
    sCount = configData_["socket"].childInt("sNum");
    enthrallmentFirst = configData_["enthrallment"].attrInt("first");
    enthrallmentSecond = configData_["enthrallment"].attrInt("second");
    platform = configData_["platform"].attr("name");
    isAutoFullScreen = configData_["autoFull"].attrInt("value");
    isBlockWords_ = configData_["BlockWords"].attrInt("isBlockTCWords");
    statisticsNum_ = configData_["statistics"].attrInt("num");
}

void ConfigManager::setAssetsData(std::string_view text) {
    assetsData_ = Xml::parse(text);
}

std::optional<std::string> ConfigManager::website(std::string_view name) const {
    const auto entry = websites_.find(name);
    if (entry == websites_.end()) {
        return std::nullopt;
    }
    const std::string& address = entry->second;
    // A colon marks a complete address. An empty one stays empty instead of turning into the bare
    // base address.
    return address.empty() || text::contains(address, ":") ? address : SERVER_URL + address;
}

bool ConfigManager::needsRole() const {
    // A missing `r` does not count as 0, so the answer is then false.
    return !parameters["r"].isNull() && parameters["r"].toNumber() == 0;
}

bool ConfigManager::isClintTest() const {
    return configData_["isTest"].attrInt("value") == 1;
}

Json ConfigManager::getLoginInfo2(std::string_view query) {
    Json pairs = Json::object();
    for (const std::string& pair : text::split(query, "&")) {
        // "t=" splits into "t" and an empty text and is kept; a piece without "=" is skipped.
        if (const std::vector<std::string> sides = text::split(pair, "="); sides.size() > 1) {
            pairs.set(sides[0], sides[1]);
        }
    }
    return pairs;
}

void ConfigManager::useBuiltInParameters() {
    // Replaces the parameters as a whole, so earlier ones do not linger.
    parameters = getLoginInfo2(url);
}

} // namespace korivan
