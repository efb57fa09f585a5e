#include "formats/Xml.hpp"
#include "game/hud/view/BuffContainer.hpp"
#include "game/items/GoodsListManage.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/paths.hpp"
#include "platform/AppFolder.hpp"

#include <map>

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
