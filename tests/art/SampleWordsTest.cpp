#include "base/text.hpp"
#include "formats/Xml.hpp"
#include "game/hud/view/BuffContainer.hpp"
#include "game/items/GoodsListManage.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/paths.hpp"
#include "platform/AppFolder.hpp"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

namespace korivan::test {
namespace {

Xml packedXml(const std::string& path) {
    return Xml::parse(AppFolder(appFolder()).read(path).value_or(Bytes()));
}

using SampleWords = ClientTest;

// The map window writes an NPC's function title straight before its name.
TEST_F(SampleWords, NoNpcRepeatsItsFunctionTitleInItsName) {
    for (const Xml& npc : packedXml("standin/world.xml").select("scene/npc")) {
        const std::string title = npc.attr("shop");
        EXPECT_TRUE(title.empty() || !npc.attr("name").starts_with(title)) << npc.attr("name");
    }
}

// A step for a quest that is ready to hand in stays until it is handed in, so it is read in the
// finisher's own scene as well.
TEST_F(SampleWords, AGuideStepDoesNotSendTheRoleToWhereItStands) {
    std::map<int, std::string> sceneOfNpc;
    for (const Xml& scene : packedXml("standin/world.xml").children("scene")) {
        for (const Xml& npc : scene.children("npc")) {
            sceneOfNpc[npc.attrInt("type")] = scene.attr("name");
        }
    }
    std::map<int, int> finisherOf;
    for (const Xml& quest : packedXml("standin/story.xml").children("quest")) {
        finisherOf[quest.attrInt("id")] = quest.attrInt("finisher");
    }
    for (const Xml& step : packedXml("assets/config/unpack/noviceGuide.xml").children("item")) {
        if (step.attrInt("finishState") == 1 && finisherOf.contains(step.attrInt("taskId"))) {
            const std::string& scene = sceneOfNpc[finisherOf[step.attrInt("taskId")]];
            EXPECT_EQ(step.child("text").text().find("去" + scene), std::string::npos) << step.attr("id");
        }
    }
}

/// The words that a `<for>` of a drawing file writes on each of its symbols, by the symbol's first value.
std::map<std::string, std::string> drawnWords(const std::string& file, std::string_view symbols) {
    std::map<std::string, std::string> words;
    const Xml art = Xml::parse(ByteView(AppFolder(sourceFolder()).read(file).value()));
    for (const Xml& each : art.descendants("for")) {
        const std::vector<std::string> names = text::split(each.attr("var"), " ");
        if (names.front() != symbols) {
            continue;
        }
        const auto wordsAt = std::ranges::find(names, "words") - names.begin();
        for (const std::string& row : text::split(each.attr("in"), "|")) {
            const std::vector<std::string> values = text::split(row, " ");
            if (wordsAt < std::ssize(values)) {
                words[values.front()] = values[wordsAt];
            }
        }
    }
    return words;
}

std::string sceneName(int id) {
    for (const Xml& scene : packedXml("standin/world.xml").children("scene")) {
        if (scene.attrInt("id") == id) {
            return scene.attr("name");
        }
    }
    return {};
}

// The icon of a leader's dungeon call names the kind of dungeon the member is asked into: the layered
// dungeons from 1000, and those from 1046.
TEST_F(SampleWords, TheDungeonCallIconsNameTheirDungeons) {
    const auto words = drawnWords("art/shell/tray.xml", "symbol");
    for (const auto& [symbol, scene] :
         {std::pair{"FTSNotifyIcon", 1001}, std::pair{"ZhuXianNotifyIcon", 1046}}) {
        ASSERT_TRUE(words.contains(symbol)) << symbol;
        EXPECT_TRUE(sceneName(scene).starts_with(words.at(symbol)))
            << symbol << " reads " << words.at(symbol);
    }
}

// The strip's icon of the god-evil event carries the event's own name, which its window shows as its title.
TEST_F(SampleWords, TheGodEvilIconNamesTheEventAsItsWindowDoes) {
    const auto words = drawnWords("sample/assets/icon/activityIcon/icons.draw.xml", "icon");
    ASSERT_TRUE(words.contains("10"));
    EXPECT_TRUE(std::string("Korivan诛魔").ends_with(words.at("10"))) << words.at("10");
}

// The rewards pay bound yuanbao (绑定元宝) into the balance that the bag shows beside 元宝; the bag names
// both bound currencies as 绑 and the first word of the currency they are bound forms of.
TEST_F(SampleWords, TheBagNamesEachBoundCurrencyAfterItsOwnCurrency) {
    const auto words = drawnWords("art/bag/window.xml", "field");
    for (const auto& [bound, free] :
         {std::pair{"__txtSilver", "__txtGold"}, {"__txtBindingCopper", "__txtCopper"}}) {
        ASSERT_TRUE(words.contains(bound) && words.contains(free)) << bound;
        const std::string& own = words.at(free);
        EXPECT_EQ(words.at(bound), "绑" + own.substr(0, std::string("元").size()))
            << bound << " beside " << own;
    }
}

// A label is drawn with its middle at its `y`; a divider drawn across its height strikes the words through.
TEST_F(SampleWords, NoDividerRunsThroughALabelOfTheSamePicture) {
    const auto art = sourceFolder() / "art";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(art)) {
        if (entry.path().extension() != ".xml") {
            continue;
        }
        const auto file = std::filesystem::relative(entry.path(), sourceFolder()).generic_string();
        const Xml drawing = Xml::parse(ByteView(AppFolder(sourceFolder()).read(file).value()));
        for (const Xml& picture : drawing.descendants("picture")) {
            for (const Xml& label : picture.children("words")) {
                if (label.attr("y").find('{') != std::string::npos ||
                    label.attr("x").find('{') != std::string::npos) {
                    continue;
                }
                const double size = label.attrNumber("size", 14);
                const double middle = label.attrNumber("y");
                const double width =
                    size * static_cast<double>(std::ranges::count_if(label.attr("text"), [](char c) {
                        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
                    }));
                const std::string align = label.attr("align");
                const double left = label.attrNumber("x") - (align == "center"  ? width / 2
                                                             : align == "right" ? width
                                                                                : 0);
                for (const Xml& rule : picture.children("rule")) {
                    if (rule.attr("w").empty()) {
                        continue;
                    }
                    const double y = rule.attrNumber("y");
                    const double from = rule.attrNumber("x");
                    const bool across = y > middle - size / 2 && y < middle + size / 2 &&
                                        from < left + width && from + rule.attrNumber("w") > left;
                    EXPECT_FALSE(across)
                        << file << ": " << label.attr("text") << " at " << middle << ", rule at " << y;
                }
            }
        }
    }
}

using NewRoleWords = WithStandIn;

TEST_F(NewRoleWords, TheHealthPouchHoldsWhatTheRedPotionPackSays) {
    constexpr int kRedPotionPack = 23006;
    const int held = BuffContainer::getInstance().getHpBuffValue();
    ASSERT_GT(held, 0);
    const Ref<GoodsBasic> pack = GoodsListManage::getInstance().getBasicGood(kRedPotionPack);
    EXPECT_NE(pack->intro.find("储存" + std::to_string(held) + "点气血"), std::string::npos) << pack->intro;
}

} // namespace
} // namespace korivan::test
