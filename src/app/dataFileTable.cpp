/*
 * Ties each data file's title to its parser through one constant table, which both the question
 * whether a parser exists and the parse itself consult, so the two cannot disagree.
 * `parseDataFile` wraps the loaded content in a `DataFile`, and the row's function draws from it
 * the form that its parser takes: the root element, a list of elements, the text or the raw bytes.
 * Nothing is returned, so damage shows only as an exception, which passes through to the caller.
 */
#include "app/dataFileTable.hpp"

#include "base/text.hpp"
#include "core/BackgroundSoundController.hpp"
#include "core/BlockWordHelper.hpp"
#include "core/GongGaoUtil.hpp"
#include "game/achievements/AchievementModel.hpp"
#include "game/bag/ClothesRoomManage.hpp"
#include "game/chat/ChatMessageModel.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/daily/DailyModel.hpp"
#include "game/dungeons/SingleCopyModel.hpp"
#include "game/festivals/HuoDongConfigManager.hpp"
#include "game/guide/FreshmanGurdeManager.hpp"
#include "game/items/GoodsCDList.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/leisure/RunTradeController.hpp"
#include "game/map/SceneManager.hpp"
#include "game/meridians/MeridianManager.hpp"
#include "game/pets/PetModel.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/scene/SceneIntoEffectManager.hpp"
#include "game/sealing/SealPreviewItemsDataModel.hpp"
#include "game/shops/MallController.hpp"
#include "game/shops/ShopController.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/treasures/SubweaponModel.hpp"
#include "game/workshop/BlessRingManager.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/GoodsComposeModel.hpp"
#include "resources/LoadedContent.hpp"

#include <algorithm>

namespace korivan {
namespace {

/// A data file in each of the forms that a parser may take.
struct DataFile {
    /// The document's root element.
    const Xml& xml;
    // Both members are references: a `DataFile` owns nothing and must not outlive the content it
    // was made from.
    const Bytes& bytes;

    // The forms below are worked out on call, so a row pays only for the one it takes. The UTF-8
    // check in `text()`, for one, runs for the text rows alone.
    std::vector<Xml> children() const { return xml.children(); }
    // Keeps to the children named `item`, while `children()` filters by no name; a row has to use
    // the one its parser expects.
    std::vector<Xml> items() const { return xml.children("item"); }
    std::string_view text() const { return textOfDataFile(asText(bytes)); }
};

using File = const DataFile&;

// A plain function pointer is enough because the lambdas in the table capture nothing. That also
// lets the table be `constexpr`, and `getInstance()` runs only when a row is used, not when the
// table is set up.
struct Row {
    // Compared byte for byte with the title asked for, so one differing character leaves the file
    // without a parser, and `parseDataFile` then does nothing.
    std::string_view title;
    void (*parse)(File);
};

// "地区配置" and "拍卖类别配置" are listed and fetched, but nothing reads them.
constexpr Row kDataFiles[] = {
    {"技能配置", [](File file) { SkillManager::getInstance().parseSkillXML(file.xml); }},
    {"被动技能配置", [](File file) { SkillManager::getInstance().parseBeiDongSkill(file.xml); }},
    {"物品配置",
     [](File file) { GoodsListManage::getInstance().setGoodsBasic(readGoodsCatalogue(file.bytes)); }},
    {"套装配置", [](File file) { GoodsListManage::getInstance().createSuitXML(file.children()); }},
    {"经脉配置", [](File file) { MeridianManager::getInstance().createJMXML(file.children()); }},
    {"打造规则", [](File file) { BuildModel::getInstance().parseBuildXMLData(file.children()); }},
    {"商店配置", [](File file) { ShopController::parse(file.items()); }},
    {"镇妖配置", [](File file) { SealPreviewItemsDataModel::getInstance().loadSpecialItems(file.xml); }},
    {"镇妖预览物品配置", [](File file) { SealPreviewItemsDataModel::getInstance().parser(file.xml); }},
    {"地图入口配置", [](File file) { TaskDataModel::getInstance().createMapEntranceXml(file.xml); }},
    {"女神技巧配置", [](File file) { PetModel::getInstance().createPetSkillXml(file.items()); }},
    {"商城物品配置", [](File file) { MallController::parse(file.children()); }},
    {"商城屏蔽物品配置", [](File file) { MallController::parseBandGood(file.children()); }},
    {"物品冷却配置", [](File file) { GoodsCDList::getInstance().initCDTypeList(file.items()); }},
    {"材料融合配置", [](File file) { GoodsComposeModel::getInstance().parseXMLList(file.xml); }},
    {"音乐列表", [](File file) { BackgroundSoundController::loadPlayList(file.xml); }},
    {"提示配置", [](File file) { ChatMessageModel::getInstance().parse(file.items()); }},
    {"日常任务配置", [](File file) { DailyModel::getInstance().parseDialyTaskXml(file.items()); }},
    {"答题配置", [](File file) { TaskDataModel::getInstance().parseQuestionsXml(file.xml); }},
    {"地图信息", [](File file) { SceneManager::getInstance().xml = file.xml; }},
    {"法宝技能配置", [](File file) { SubweaponModel::getInstance().parseSWSkill(file.xml); }},
    {"法宝配置", [](File file) { SubweaponModel::getInstance().parseSubweapon(file.xml); }},
    {"跑商配置", [](File file) { RunTradeController::getInstance().parseXml(file.xml); }},
    {"祝福配置", [](File file) { BlessRingManager::getInstance().parseXMLData(file.xml); }},
    {"屏蔽词", [](File file) { BlockWordHelper::loadDicTC(file.text()); }},
    {"成就配置", [](File file) { AchievementModel::getInstance().parseAchievementXml(file.xml); }},
    {"新手引导", [](File file) { FreshmanGurdeManager::getInstance().parseXML(file.xml); }},
    {"场景标题信息", [](File file) { SceneIntoEffectManager::getInstance().parseXML(file.xml); }},
    {"跨服战配置", [](File file) { ServerGymkManager::getInstance().parseXml(file.xml); }},
    {"批量使用物品配置",
     [](File file) { GoodsListManage::getInstance().parseBatchUseGood(file.children()); }},
    {"更新公告", [](File file) { GongGaoUtil::getInstance().setContent(file.text()); }},
    {"成长宝典", [](File file) { FreshmanGurdeManager::getInstance().parseGrowXml(file.xml); }},
    {"活动配置", [](File file) { HuoDongConfigManager::getInstance().parseXML(file.xml); }},
    {"Korivan传说配置", [](File file) { SingleCopyModel::getInstance().parseXML(file.xml); }},
    {"时装外形配置", [](File file) { ClothesRoomManage::getInstance().parseXMLList(file.items()); }},
    {"女神战斗技巧配置", [](File file) { PetModel::getInstance().parseXMLList(file.items()); }},
};

// The first match wins, so a second row with the same title would never run. The pointer stays
// valid for the whole run, since the table is static.
const Row* rowOf(std::string_view title) {
    const Row* row = std::ranges::find(kDataFiles, title, &Row::title);
    return row == std::end(kDataFiles) ? nullptr : row;
}

} // namespace

// The result is a view into the caller's bytes and lives no longer than they do. Six bytes, EF BB
// BF and then "abc", give the three of "abc"; without the mark the whole input comes back.
std::string_view textOfDataFile(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::string_view text = bytes.substr(bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
    // The sanitized copy serves only for comparison: if it differs, the input was not clean UTF-8.
    // The caller gets the original text or an exception, never a mended text, which would hide the
    // damage.
    if (text::sanitize(text) != text) {
        throw FormatError("a text file that is not UTF-8");
    }
    return text;
}

// Lets a caller tell a file that nothing reads from one that was parsed, since `parseDataFile`
// returns silently in both cases.
bool hasDataParser(std::string_view title) {
    return rowOf(title) != nullptr;
}

void parseDataFile(std::string_view title, const LoadedContent& content) {
    if (const Row* row = rowOf(title)) {
        // The braces follow the member order of `DataFile`, `xml` and then `bytes`. This temporary
        // lives until the parser returns, so a parser must not keep a reference to it.
        row->parse({content.xml, content.bytes});
    }
}

} // namespace korivan
