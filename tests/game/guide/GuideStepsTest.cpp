/*
 * Feeds a canned noviceGuide.xml through the view and reads the parsed steps back from the model.
 * The replies have to be queued before loadSteps, and the clock advanced before the results are
 * read; the fixture counts the view's completion event to tell whether loading succeeded. A second
 * test covers a failed download.
 */
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/NoviceGuideView.hpp"
#include "game/guide/events.hpp"
#include "harness/ClientTest.hpp"
#include "harness/Heard.hpp"
#include "resources/LocalCacheManager.hpp"

namespace korivan::test {
namespace {

class GuideStepsFile : public ClientTest {
protected:
    NoviceGuideModel& model = NoviceGuideModel::getInstance();
    Ref<NoviceGuideView> view = make<NoviceGuideView>();
    Heard<NoPayload> ready{*view, EventName::NOVICE_GUIDE_CREATE_COMPLETE};
};

TEST_F(GuideStepsFile, StepsOfAQuestKeepTheirFileOrder) {
    http.reply("other.xml", "<guide><item taskId='1'/></guide>");
    http.reply("noviceGuide.xml", "\xEF\xBB\xBF<guide>"
                                  "<item taskId='5' flag='2' finishState='-1' x='1.5' goodsTypeId='12|7'>"
                                  "<text><![CDATA[<b>打开背包</b>]]></text></item>"
                                  "<item taskId='6'/><item taskId='5' step='3' goodsTypeId=''/></guide>");
    LocalCacheManager::getInstance().loadFile("other.xml");
    view->loadSteps();
    advance(1000);
    ASSERT_EQ(ready.count(), 1);

    ASSERT_TRUE(model.step(5, 0) && model.step(5, 1));
    const NoviceGuideVo& first = *model.step(5, 0);
    EXPECT_EQ(first.text, "<b>打开背包</b>");
    EXPECT_EQ(first.finishState, NoviceGuideVo::kAcceptable);
    EXPECT_EQ(first.x, 1.5);
    EXPECT_EQ(first.goodsTypeIdArr, (std::vector<std::string>{"12", "7"}));
    EXPECT_EQ(model.containerOf(first.flag), &model.bagGuideSprite);
    // The index counts within one quest in file order, so the item of quest 6 in between is
    // skipped. The step attribute, 3 here, is merely carried along.
    EXPECT_EQ(model.step(5, 1)->step, 3);
    EXPECT_FALSE(model.step(5, 1)->goodsTypeIdArr);
    // Quest 1 occurs only in other.xml, so loading that file must not add guide steps.
    EXPECT_FALSE(model.step(5, 2) || model.step(5, -1) || model.step(1, 0));
}

TEST_F(GuideStepsFile, WithoutTheFileThereAreNoSteps) {
    http.fail("noviceGuide.xml", 404);
    view->loadSteps();
    advance(5000);
    EXPECT_EQ(ready.count(), 0);
    EXPECT_FALSE(model.noviceXmlDic);
    EXPECT_FALSE(model.step(5, 0));
}

} // namespace
} // namespace korivan::test
