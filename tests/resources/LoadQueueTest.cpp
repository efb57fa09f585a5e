/*
 * Tests a queue that loads its items one by one, a manager that fetches packages on request and a
 * loader for single packages. Queue events, the manager's callbacks and the single loader's
 * COMPLETE all go into one heard list, so their order can be compared. The pop-up used here notes
 * its text, progress and failures, and http.reply(), hold() and fail() decide how requests are
 * answered.
 */
#include "display/Sprite.hpp"
#include "display/art/SymbolSpace.hpp"
#include "resources/DelayloadedManager.hpp"
#include "resources/ILoadingPopUp.hpp"
#include "resources/ResLoader.hpp"
#include "resources/ResourceTest.hpp"
#include "resources/TempLoader.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;

class NotedPopUp : public Object, public ILoadingPopUp {
public:
    Ref<DisplayObject> openLoadingPopUp(bool modal, std::string_view text) override {
        shown = fmt::format("{}{}", modal ? "modal " : "", text);
        return layer_->add<Sprite>();
    }
    void setLoadingProgress(double loaded, double total) override {
        // Cut to whole percent: 1 of 4 gives 25.
        percent = static_cast<int>(100 * loaded / total);
    }
    void closeLoadingPopUp() override {
        shown.clear();
        layer_->removeChildren();
    }
    void showLoadingFailure(std::string_view /*text*/) override { ++failures; }

    std::string shown;
    int percent = 0;
    int failures = 0;

private:
    Ref<Sprite> layer_ = make<Sprite>();
};

class LoadQueue : public ResourceTest {
public:
    LoadQueue() {
        Instances::provide<ILoadingPopUp>(popUp_);
        http.reply(".xml", "<data/>");
        http.reply(".art", package(square(2, "name='petal'")));
        record(*queue_, ResLoader::ITEM_START, [](const LoaderItem& item) { return "start " + item.url; });
        record(*queue_, ResLoader::ITEM_COMPLETE,
               [](const LoaderItem& item) { return item.content.xml.name(); });
        record(*queue_, ResLoader::ITEM_ERROR, [](const LoaderItem& item) { return "error " + item.url; });
        record(*queue_, ResLoader::COMPLETE, [](NoPayload) { return "complete"; });
        record(*queue_, ResLoader::FAILED,
               [](const auto& items) { return fmt::format("{} failed", items.size()); });
    }

    void add(std::initializer_list<const char*> urls) {
        for (const char* url : urls) {
            queue_->addItem({url});
        }
    }

    void ask(const std::string& url, bool showLoading) {
        packages().initComponent(url, {queue_, [this, url] { heard.push_back(url); }}, showLoading);
    }

    static DelayloadedManager& packages() { return DelayloadedManager::getInstance(); }

    Ref<ResLoader> queue_ = make<ResLoader>();
    Ref<NotedPopUp> popUp_ = make<NotedPopUp>();
};

TEST_F(LoadQueue, ItemsLoadOneAtATimeWithThePreferredOneFirst) {
    add({"a.xml", "b.xml", "c.xml"});
    queue_->load();
    // Progress counts the item under way, so it is 1 of 3 before anything has arrived.
    EXPECT_EQ(queue_->getProgress(), 1);
    EXPECT_EQ(queue_->getTotal(), 3);
    EXPECT_FALSE(queue_->has("a.xml"));
    // c.xml goes ahead of b.xml but does not interrupt a.xml, which has already begun.
    queue_->setPriorityLoaderItem("c.xml");
    settle();
    EXPECT_THAT(heard,
                ElementsAre("start a.xml", "data", "start c.xml", "data", "start b.xml", "data", "complete"));
}

TEST_F(LoadQueue, StoredFilesDrainInsideOneCall) {
    add({"a.xml"});
    queue_->load();
    settle();
    heard.clear();
    // a.xml is stored by now, so load() finishes both entries before it returns, without settle().
    // The repeated one is reported again.
    add({"a.xml", "a.xml"});
    queue_->load();
    EXPECT_THAT(heard, ElementsAre("start a.xml", "data", "start a.xml", "data", "complete"));
}

TEST_F(LoadQueue, AStoppedQueueReportsOnlyTheItemUnderWay) {
    add({"a.xml", "b.xml"});
    queue_->load();
    // Stopping lets a.xml finish, but no other item starts and no completion is told.
    queue_->stopLoad();
    settle();
    EXPECT_THAT(heard, ElementsAre("start a.xml", "data"));
}

TEST_F(LoadQueue, AFailedItemIsReportedAndTheQueueNeverClaimsSuccess) {
    http.fail("gone.xml");
    // Three of the four fail. The queue still goes on to a.xml, then ends with FAILED in place of
    // COMPLETE.
    add({"gone.xml", "", "odd.txt", "a.xml"});
    queue_->load();
    settle();
    EXPECT_THAT(heard, ElementsAre("start gone.xml", "error gone.xml", "start ", "error ", "start odd.txt",
                                   "error odd.txt", "start a.xml", "data", "3 failed"));
}

TEST_F(LoadQueue, WaitingCallsRunInOrderAndThePopUpFollowsTheLastRequest) {
    EXPECT_TRUE(packages().has("x/assets/ui/bag.art"));
    EXPECT_FALSE(packages().has("assets/UI/bag.art"));
    packages().loadStepResource();
    packages().loadStepResource();
    // Holding c.art keeps its download open, so that the state and progress in the middle of a
    // load can be checked.
    http.hold("c.art");
    ask("a.art", true);
    ask("b.art", false);
    ask("c.art", false);
    // Asking again, now with the pop-up, moves c.art ahead of b.art, and its two callbacks share
    // one download.
    ask("c.art", true);
    EXPECT_EQ(popUp_->shown, "正在加载");
    EXPECT_EQ(popUp_->percent, 1);
    settle();
    EXPECT_THAT(takeHeard(), ElementsAre("a.art"));
    EXPECT_TRUE(packages().isLoading("c.art"));
    http.held().front()->reportProgress({1, 4});
    EXPECT_EQ(popUp_->percent, 25);

    http.release("c.art");
    settle();
    EXPECT_THAT(heard, ElementsAre("c.art", "c.art", "b.art"));
    EXPECT_EQ(popUp_->shown, "");
    EXPECT_EQ(http.requests("c.art").size(), 1U);
}

TEST_F(LoadQueue, APackageThatCannotBeHadClosesThePopUpAndCanBeAskedForAgain) {
    packages().loadStepResource();
    http.fail("a.art");
    ask("a.art", true);
    settle();
    EXPECT_FALSE(packages().has("a.art") || packages().isLoading("a.art"));
    EXPECT_EQ(popUp_->shown, "");
    EXPECT_EQ(popUp_->failures, 1);

    http.reply("a.art", package(""));
    ask("a.art", true);
    settle();
    // Two requests give one entry: the callback of the failed one is dropped, not kept for the
    // later success.
    EXPECT_THAT(heard, ElementsAre("a.art"));
}

TEST_F(LoadQueue, ASinglePackageLoadsBehindTheWaitPopUp) {
    TempLoader& loader = TempLoader::getInstance();
    record(loader, TempLoader::COMPLETE, [](const std::string& url) { return url; });
    // This download succeeds, but its content is not a package, which counts as a failure too.
    http.reply("bad.art", "junk");
    loader.load("bad.art");
    settle();
    EXPECT_FALSE(TempLoader::has("bad.art") || loader.isLoading("bad.art"));
    EXPECT_EQ(popUp_->failures, 1);

    loader.load("rose.art");
    // The pop-up is opened by load() itself, before any answer has come.
    EXPECT_EQ(popUp_->shown, "modal 正在加载");
    settle();
    EXPECT_THAT(heard, ElementsAre("rose.art"));
    EXPECT_EQ(popUp_->shown, "");
    // petal is the symbol in the package that the fixture serves for .art files, so its presence
    // shows that the content was registered.
    EXPECT_TRUE(SymbolSpace::getInstance().has("petal"));
}

} // namespace
} // namespace korivan::test
