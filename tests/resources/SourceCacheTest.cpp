/*
 * Checks the cache of decoded assets, which keeps bitmaps and frame lists by url, and the objects
 * that show them. The fixture answers by file extension, and `load` starts a request and lets it
 * finish, so a test can go straight on to the decoded result. The main concern is lifetime: which
 * entries a scene change frees, who shares a bitmap and what remains usable after its entry is
 * gone.
 */
#include "resources/SourceCache.hpp"
#include "display/Bitmap.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "resources/PicLoadingContent.hpp"
#include "resources/ResourceTest.hpp"
#include "resources/TembriBitMapData.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;

class DecodedAssets : public ResourceTest {
public:
    // The sizes tell the sources apart: a picture is 20 by 10, an animation has frames 1 and 2
    // wide, and the package has squares of 2 and 3, the second labelled `hit`. A later reply for a
    // full name takes precedence over these.
    DecodedAssets() {
        http.reply(".png", picture(20, 10));
        http.reply(".sd", animation(2).file());
        http.reply(".art", package("<root><frame>" + square(2) + "</frame><frame label='hit'>" + square(3) +
                                   "</frame></root>"));
        record(cache(), SourceCache::COMPLETE, [](const CacheEvent& event) { return "ok " + event.url; });
        record(cache(), SourceCache::IO_ERROR, [](const CacheEvent& event) { return "failed " + event.url; });
    }

    static SourceCache& cache() { return SourceCache::getInstance(); }

    void load(const std::string& url, bool collectable) {
        cache().load(url, collectable);
        settle();
    }
};

TEST_F(DecodedAssets, APackageBecomesALazyListWithOneSpareSlot) {
    load("wolf.art", true);
    const auto list = cache().getMovieClipData("wolf.art");
    // Two frames give 3, one past the last, while the label `hit` counts from 1 and gives 2.
    EXPECT_EQ(list->currentFrame(), 3);
    EXPECT_EQ(list->labelDic.at("hit"), 2);
    EXPECT_FALSE(list->bitmapFrameList[2]);
    // Asking for a frame draws it. Slot 0 stays empty afterwards, since nothing has asked for that
    // one.
    EXPECT_EQ(list->frame(3)->bitmapData->width(), 3);
    EXPECT_FALSE(list->bitmapFrameList[0]);
}

TEST_F(DecodedAssets, ASceneChangeFreesWhatIsCollectableButNotWhatStillPlays) {
    for (const char* url : {"idle.sd", "playing.art", "scene.png"}) {
        load(url, true);
    }
    // The flag keeps the picture and the animation through `gc`, but not the package: `hud.art`
    // leaves the cache all the same.
    for (const char* url : {"kept.png", "kept.sd", "hud.art"}) {
        load(url, false);
    }
    const auto idle = cache().getMovieClipData("idle.sd");
    const auto scenePicture = cache().getBitmapData("scene.png");
    const auto player = make<BitmapMovieClip>();
    // The clip takes its list before `gc`. The cache then drops the entry, but the list must stay
    // undisposed while it plays, since frame 2 is drawn from the package only when the clip
    // reaches it.
    player->setMovieClipData(cache().getMovieClipData("playing.art"));

    cache().gc();
    EXPECT_TRUE(idle->isDisposed());
    EXPECT_TRUE(scenePicture->isDisposed());
    EXPECT_TRUE(cache().has("kept.png") && cache().has("kept.sd"));
    EXPECT_FALSE(cache().has("hud.art") || cache().has("playing.art"));
    player->gotoAndStop(2);
    EXPECT_EQ(player->bitmapData()->width(), 3) << "a frame that had not been drawn yet";
}

TEST_F(DecodedAssets, AStoredAnimationCompletesInsideLoad) {
    load("spark.sd", true);
    cache().gc();
    // `gc` freed the decoded frames, but the file itself is still stored. The second event
    // therefore comes before `load` returns, with no `settle`.
    cache().load("spark.sd");
    EXPECT_THAT(heard, ElementsAre("ok spark.sd", "ok spark.sd"));
    EXPECT_FALSE(cache().isLoading("spark.sd"));
}

TEST_F(DecodedAssets, WhatFailedCanBeLoadedAgain) {
    http.fail("gone.png");
    http.reply("spark.sd", "not zlib");
    load("gone.png", false);
    load("spark.sd", false);
    // The broken animation adds no line to `heard`, so this is where the test sees that its load
    // has ended. A url left marked as loading would block the next attempt.
    EXPECT_FALSE(cache().isLoading("gone.png") || cache().isLoading("spark.sd"));
    http.reply("spark.sd", animation(1).file());
    load("spark.sd", false);
    EXPECT_THAT(heard, ElementsAre("failed gone.png", "ok spark.sd"));
}

TEST_F(DecodedAssets, PutKeepsTheFirstEntryUnlessToldToReplace) {
    const auto first = make<BitmapData>(1, 1);
    const auto second = make<BitmapData>(2, 2);
    cache().put("key", first);
    // Ignored, as the key is taken, and `second` is left undisposed for the next step. Replacing,
    // in contrast, disposes the bitmap that was there.
    cache().put("key", second);
    EXPECT_EQ(cache().getBitmapData("key"), first);
    cache().put("key", second, true);
    EXPECT_TRUE(first->isDisposed());
    // This put does not replace either, so the bitmap that `gc` frees is still `second`.
    cache().put("key", first, false, true);
    cache().gc();
    EXPECT_TRUE(second->isDisposed());
}

TEST_F(DecodedAssets, SymbolBitmapsAreSharedAndCounted) {
    const auto shared = TembriBitMapData::getBitMapDataByKey("noPic_32");
    // Both functions hand out the same bitmap and each call counts as one use, so it takes two
    // disposals to free it. With `true` a single disposal frees it whatever the count, as with
    // `fresh` below.
    EXPECT_EQ(TembriBitMapData::getMyBitmapByClass("noPic_32"), shared);
    TembriBitMapData::disposeBitMap("noPic_32");
    EXPECT_FALSE(shared->isDisposed());
    TembriBitMapData::disposeBitMap("noPic_32");
    EXPECT_TRUE(shared->isDisposed());

    const auto fresh = TembriBitMapData::getBitMapDataByKey("noPic_32");
    TembriBitMapData::getBitMapDataByKey("noPic_32");
    EXPECT_EQ(fresh->width(), 32);
    TembriBitMapData::disposeBitMap("noPic_32", true);
    EXPECT_TRUE(fresh->isDisposed());
    // Names are matched by case.
    EXPECT_FALSE(TembriBitMapData::getBitMapDataByKey("nopic_32"));
    EXPECT_FALSE(TembriBitMapData::getBitMapDataByKey("sd1"));
}

TEST_F(DecodedAssets, HoldersShareOneLoadAndKeepTheirOwnCopies) {
    // The callback needs the holder, which exists only after `make` returns, so it reaches it
    // through a variable filled in later. A weak reference keeps the holder from owning itself
    // through its own callback.
    Weak<PicLoadingContent> watched;
    const auto onComplete =
        Callback<>::untied([&] { heard.push_back(fmt::format("{} shown", watched->numChildren())); });
    const auto sized = make<PicLoadingContent>("a.png", onComplete, 36, 36);
    const auto resized = make<PicLoadingContent>("a.png", nullptr, 36, 36);
    watched = sized;
    resized->myWidth = resized->myHeight = 50;
    // Until the picture arrives the placeholder shows at its own 32, not at the 36 asked for.
    // `resized` changes its size while waiting, and the new size is the one applied.
    EXPECT_EQ(sized->width(), 32);
    settle();
    EXPECT_EQ(http.requests().size(), 1U);
    EXPECT_DOUBLE_EQ(sized->width(), 36);
    EXPECT_DOUBLE_EQ(resized->height(), 50);

    const auto late = make<PicLoadingContent>("a.png", onComplete);
    // Two holders were given `onComplete`, yet it is called once.
    EXPECT_THAT(heard, ElementsAre("ok a.png", "0 shown"));
    // The shared bitmap goes, and `late` keeps its width of 20 because it has a copy.
    cache().disposeByUrl("a.png");
    EXPECT_EQ(late->width(), 20);
    EXPECT_EQ(late->myBitmapData()->getPixel32(9, 9), 0xFFFFFFFF);
}

TEST_F(DecodedAssets, APlaceholderFitsTheKindOfPictureAndStaysAfterAFailure) {
    http.fail(".png");
    const std::pair<const char*, double> cases[] = {{"assets/icon/mallPic/1.png", 64},
                                                    {"assets/icon/pet/buff/1.png", 17},
                                                    {"assets/icon/goods/1.png", 32},
                                                    {"", 32}};
    // By the time of the checks the download has failed, so the sizes are those of the placeholder
    // left in place. It is chosen by the path: 64 for a mall picture, 17 for a buff.
    for (const auto& [url, side] : cases) {
        const auto holder = make<PicLoadingContent>(url);
        settle();
        EXPECT_DOUBLE_EQ(holder->width(), side) << url;
        EXPECT_EQ(holder->myBitmapData()->width(), side) << url;
    }
}

TEST_F(DecodedAssets, AReloadedHolderIgnoresThePictureItWaitedFor) {
    http.hold("old.png");
    http.reply("new.png", picture(7, 7));
    const auto holder = make<PicLoadingContent>("old.png");
    holder->reload("new.png");
    settle();
    // The old picture arrives after the new one is shown. It would be 20 wide and a second child
    // if the holder still took it.
    http.release("old.png");
    settle();
    EXPECT_EQ(holder->numChildren(), 1);
    EXPECT_EQ(holder->width(), 7);
}

} // namespace
} // namespace korivan::test
