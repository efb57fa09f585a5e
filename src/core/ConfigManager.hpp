/// The client's one place for configuration: the settings of the build, the two configuration files
/// and the state of the login.
#pragma once

#include "base/Instances.hpp"
#include "formats/Json.hpp"
#include "formats/Xml.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace korivan {

class ZipArchive;

class ConfigManager : public Object, public Single<ConfigManager> {
public:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    // Languages, compared with `LANG`.
    static constexpr std::string_view SC = "SC";
    static constexpr std::string_view TC = "TC";

    // Publishers, compared with `platform`.
    static constexpr std::string_view TELMARK = "TELMARK";
    static constexpr std::string_view VESPIN = "VESPIN";
    static constexpr std::string_view KVB = "KVB";
    static constexpr std::string_view GARVELIN = "GARVELIN";
    static constexpr std::string_view PELTO = "PELTO";
    static constexpr std::string_view DORVIN = "dorvin";

    /// Reads `settings.xml`; what it leaves out stays as it is. Throws `FormatError` if it is malformed.
    void setSettingsData(std::string_view text);
    /// Reads `config.xml`. Throws `FormatError`, and changes nothing, if the text is not XML.
    void setConfigData(std::string_view text);
    /// Reads the assets configuration. Throws likewise.
    void setAssetsData(std::string_view text);

    /// The root elements; missing until their files have been read.
    const Xml& configData() const { return configData_; }
    const Xml& assetsData() const { return assetsData_; }

    /// These three come from the first `config.xml` and stay.
    const Dictionary& websites() const { return websites_; }
    const Dictionary& gmDatas() const { return gmDatas_; }
    const Dictionary& guider() const { return guider_; }
    /// An address without a host is taken from the base of the web API.
    std::optional<std::string> website(std::string_view name) const;

    /// Whether what players write is checked against the block-word list.
    bool isBlockWords() const { return isBlockWords_ != 0; }
    int statisticsNum() const { return statisticsNum_; }
    bool isClintTest() const;
    /// Whether the login parameters say that the account has no role on the chosen server.
    bool needsRole() const;

    /// The keys and values of "a=1&b=2", with escapes left as they are.
    static Json getLoginInfo2(std::string_view query);
    /// Fills `parameters` with the texts of the built-in query `url`.
    void useBuiltInParameters();

    // Settings of the installation.

    /// The base address of the web API, ending in "/".
    std::string SERVER_URL = "http://127.0.0.1:8080/";
    std::string LANG{SC};
    /// The code of the store channel; empty where players log in with a name and a password.
    std::string channel = "lumora";
    /// What the store issued for the game.
    std::string appId = "0000000000000000000";
    std::string appKey = "0000000000000";
    /// The host that is told of shares; empty for none.
    std::string jspUrl;
    /// The query that stands in for the login parameters until the login reply arrives.
    std::string url =
        "accid=100&accname=test&r=1&t=&tstamp=1300000000&ticket=00000000000000000000000000000000&sn=1";
    /// Numeric server addresses, and the host names that are dialled in their place.
    Dictionary addressSubstitutions;
    /// While set, data files are fetched one by one and logins go to the chosen server's own host.
    bool isTest = true;
    /// Non-zero resolves the paths of packed archives against `root`.
    int pkType = 1;
    /// The prefix of every resource path.
    std::string root;

    // Taken from `config.xml`.

    std::string platform = "7305";
    /// The number of players above which a line refuses entry.
    int sCount = 0;
    /// The two delays of the play-time prompt, in milliseconds.
    int enthrallmentFirst = 0;
    int enthrallmentSecond = 0;
    int isAutoFullScreen = 0;

    // The state of the login.

    /// `accid`, `accname`, `tstamp`, `ticket`, `sn`, `r`, `t`, `dd` and `debug`.
    Json parameters;
    /// The chosen server: its socket, the host of its web service and its number.
    std::string ip;
    int port = 0;
    std::string phpUrl;
    int sn = 0;
    /// The account name typed on the login board; none in a channel login.
    std::optional<std::string> username;
    int roleId = 0;
    /// The packed configuration archive, when one was loaded.
    std::shared_ptr<ZipArchive> zip;
    /// The device's hardware address; "1" until it has been looked up.
    std::string macid = "1";

    /// The daily rewards that the exit dialog shows.
    std::string todayAchieve;
    std::string tomorrowAchieve;

private:
    Xml configData_;
    Xml assetsData_;
    Dictionary websites_;
    Dictionary gmDatas_;
    Dictionary guider_;
    int isBlockWords_ = 0;
    int statisticsNum_ = 0;
};

} // namespace korivan
