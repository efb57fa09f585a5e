/*
 * Reports how far a player has come, from the login board to level two, by posting form fields to
 * the web API. sendStep checks the step kept in LocalDB, stores the new one and only then sends
 * the fields that belong to it.
 */
#include "game/login/Funnel.hpp"

#include "core/ConfigManager.hpp"
#include "core/LocalDB.hpp"
#include "game/role/ownRole.hpp"
#include "platform/Desktop.hpp"
#include "platform/Http.hpp"
#include "ui/AssetManagement.hpp"

#include <fmt/format.h>

namespace korivan::Funnel {
namespace {

constexpr const char* kPath = "user/beforelogin.php";
constexpr const char* kVersion = "1.1.12";
// The value of macid that still calls for a lookup; any other, kNoAddress included, is kept.
constexpr const char* kNotLookedUp = "1";
constexpr const char* kNoAddress = "null";

/// Every later scene reaches the step of the first one again, which must not repeat its report.
bool isDue(Step step) {
    // The first scene is reported only while the stored step is below it. The other steps stay due
    // until level two is stored.
    const Step limit = step == Step::FirstScene ? Step::FirstScene : Step::LevelTwo;
    return LocalDB::readStep() < static_cast<int>(limit);
}

void lookUpHardwareAddress(ConfigManager& config) {
    const NetworkInfo* const network = Instances::service<NetworkInfo>();
    if (config.macid == kNotLookedUp && network != nullptr) {
        const std::vector<std::string> addresses = network->hardwareAddresses();
        config.macid = addresses.empty() ? kNoAddress : addresses.back();
    }
}

// The size is written height first: a stage 1000 wide and 600 high gives 600X1000.
FormFields firstReport(const ConfigManager& config) {
    // The web API knows this report as step 1, and gets that field twice.
    return {{"step", "1"},
            {"step", "1"},
            {"macid", config.macid == kNotLookedUp ? kNoAddress : config.macid},
            {"fenbian", fmt::format("{}X{}", AssetManagement::stageHeight(), AssetManagement::stageWidth())},
            {"banben", kVersion},
            {"qudao", config.channel}};
}

FormFields fieldsOf(Step step, const std::string& username, const ConfigManager& config) {
    if (step == Step::LoginBoard) {
        return firstReport(config);
    }
    FormFields fields{{"step", std::to_string(static_cast<int>(step))}, {"macid", config.macid}};
    if (step == Step::Account) {
        fields.emplace_back("username", username);
    } else if (step == Step::RoleCreation) {
        fields.emplace_back("sn", std::to_string(config.sn));
    } else {
        fields.emplace_back("playername", ownRole().name());
    }
    return fields;
}

} // namespace

void sendStep(Step step, const std::string& username) {
    if (!isDue(step)) {
        return;
    }
    ConfigManager& config = ConfigManager::getInstance();
    // Account and LevelTwo send the macid as the configuration holds it.
    if (step != Step::Account && step != Step::LevelTwo) {
        lookUpHardwareAddress(config);
    }
    // Stored before sending, so isDue goes by what was attempted, not by what arrived.
    LocalDB::writeStep(static_cast<int>(step));
    LocalDB::save();
    Instances::require<Http>().send({.url = config.SERVER_URL + kPath,
                                     .method = HttpRequest::Method::Post,
                                     .fields = fieldsOf(step, username, config)});
}

} // namespace korivan::Funnel
