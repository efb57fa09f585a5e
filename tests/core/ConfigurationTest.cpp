/*
 * Checks what remains of configuration and stored values when a file is partial or malformed, a
 * save is refused, or a value is read as another type. The configuration tests feed XML to the one
 * ConfigManager and look at which fields change. The account tests write through LocalDB, whose
 * values reach the store and the keyring only on save(). restart() ends the run, after which
 * LocalDB::init() has to come before the next read.
 */
#include "core/ConfigManager.hpp"
#include "core/LocalDB.hpp"
#include "core/SharedData.hpp"
#include "harness/ClientTest.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

using Configuration = ClientTest;
using AccountStore = ClientTest;

constexpr const char* kAccountRecord = "ice_data/Ostrel.dorsk.";

TEST_F(Configuration, ALaterFileChangesEverythingButTheDictionaries) {
    auto& config = ConfigManager::getInstance();
    config.setConfigData(R"(<xml>
        <socket type="0"><sNum>5000</sNum></socket>
        <website><item name="newGuy"> <![CDATA[http://forum.test/?a=1&b=2]]> </item></website>
        <gm><item name="keeper"/></gm>
        <isTest value="0"/><enthrallment first="10000" second="5"/><platform name="TELMARK"/>
        <autoFull value="1"/><BlockWords isBlockTCWords="1"/><statistics num="1"/></xml>)");
    EXPECT_EQ(config.sCount, 5000);
    EXPECT_EQ(config.enthrallmentFirst, 10000);
    EXPECT_EQ(config.enthrallmentSecond, 5);
    EXPECT_EQ(config.platform, ConfigManager::TELMARK);
    EXPECT_TRUE(config.isAutoFullScreen == 1 && config.isBlockWords() && config.statisticsNum() == 1);
    EXPECT_FALSE(config.isClintTest());

    // A malformed file is refused before a field has been touched, so the earlier count stands.
    EXPECT_THROW(config.setConfigData("<xml><socket>"), FormatError);
    EXPECT_EQ(config.sCount, 5000);

    config.setConfigData(R"(<xml><isTest value="1"/><website><item name="tw_gm">x</item></website></xml>)");
    EXPECT_TRUE(config.isClintTest());
    // Fields that the new file leaves out fall back to their empty values and do not keep the old
    // ones. The website and gm dictionaries stay as the first file filled them.
    EXPECT_EQ(config.sCount, 0);
    EXPECT_EQ(config.platform, "");
    EXPECT_EQ(config.website("newGuy"), "http://forum.test/?a=1&b=2");
    EXPECT_EQ(config.website("tw_gm"), std::nullopt);
    EXPECT_THAT(config.gmDatas(), ElementsAre(Key("keeper")));
}

TEST_F(Configuration, SettingsReplaceOnlyWhatTheyName) {
    auto& config = ConfigManager::getInstance();
    config.setSettingsData(R"(<settings><webApi> https://api.test/game </webApi><channel/>
        <substitute address="192.0.2.1" host="s1.test"/></settings>)");
    EXPECT_EQ(config.SERVER_URL, "https://api.test/game/");
    EXPECT_EQ(config.channel, "");
    EXPECT_EQ(config.LANG, "SC");
    EXPECT_EQ(config.addressSubstitutions.at("192.0.2.1"), "s1.test");
    EXPECT_THROW(config.setSettingsData("<settings><webApi>file:///etc</webApi></settings>"), FormatError);
}

TEST_F(Configuration, TheBuiltInQueryGivesTexts) {
    auto& config = ConfigManager::getInstance();
    config.url = "accid=123&t=&sn=1";
    config.useBuiltInParameters();
    // Values stay texts, so 123 is not turned into a number, and a parameter without a value is
    // kept as an empty text.
    EXPECT_EQ(config.parameters.dump(), R"({"accid":"123","t":"","sn":"1"})");
}

TEST_F(AccountStore, OnlySavedValuesOutliveTheRunAndThePasswordStaysOutOfTheRecord) {
    LocalDB::init();
    EXPECT_EQ(LocalDB::readName(), "");
    EXPECT_EQ(LocalDB::readStep(), 1);
    LocalDB::writeName("侠客");
    LocalDB::writePwd("secret");
    LocalDB::writeStep(4);
    // Writing changes only the values of the run; the keyring gets the password on save().
    EXPECT_THAT(keyring.secrets, IsEmpty());
    LocalDB::save();
    // These two come after the save and must be lost with the run.
    LocalDB::writemode("NO_SCALE");
    LocalDB::writePwd("unsaved");

    restart();
    LocalDB::init();
    EXPECT_EQ(LocalDB::readName(), "侠客");
    EXPECT_EQ(LocalDB::readPwd(), "secret");
    EXPECT_EQ(LocalDB::readStep(), 4);
    EXPECT_EQ(LocalDB::readmode(), "");
    // The record holds the name and the step alone; the password went to the keyring.
    EXPECT_THAT(store.records.at(kAccountRecord), ElementsAre(Key(".name."), Key("SETSTEP")));
}

TEST_F(AccountStore, ARefusedSaveKeepsTheOldRecordAndNoPassword) {
    LocalDB::init();
    LocalDB::writeName("old");
    LocalDB::save();
    // Both places refuse from here on. The new values must still serve this run, while the next
    // one finds the old name and no password.
    store.isFull = true;
    keyring.hasKeyring = false;
    LocalDB::writeName("new");
    LocalDB::writePwd("secret");
    LocalDB::save();
    EXPECT_EQ(LocalDB::readName(), "new");
    EXPECT_EQ(LocalDB::readPwd(), "secret");

    restart();
    LocalDB::init();
    EXPECT_EQ(LocalDB::readName(), "old");
    EXPECT_EQ(LocalDB::readPwd(), "");
}

TEST_F(AccountStore, AReadConvertsWhateverIsStored) {
    auto& data = SharedData::getInstance();
    data.writeNumber("real", 1);
    data.writeString("junk", "many");
    data.writeInt("negative", -1);
    // The values given to save() replace those written before, so "real" is 7.9 and no longer 1.
    data.save("", {{"real", 7.9}});
    EXPECT_EQ(data.load("_file").size(), 3U);
    EXPECT_EQ(data.readInt("real"), 7);
    EXPECT_EQ(data.readString("real"), "7.9");
    // The fallback of 5 is for an absent field; one that is present but unreadable gives 0.
    EXPECT_EQ(data.readInt("junk", 5), 0);
    // -1 wraps to 2^32 - 1.
    EXPECT_EQ(data.readUint("negative"), 0xFFFFFFFFU);
    EXPECT_TRUE(data.readBool("absent"));
}

} // namespace
} // namespace korivan::test
