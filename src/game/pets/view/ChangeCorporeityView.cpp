/*
 * Compares a pet's present limits with those after its next transformation, sells the pill, and
 * reports the wish to transform. updateChangeCorpData fills the texts and the current head, while
 * setNextPetPic supplies the other head separately. The transform button only dispatches
 * PET_CHANGE_CORPOREITY, leaving the rest to a listener. The constructor starts loading the
 * success animation through SourceCache, and showSuccEff plays it once it has arrived.
 */
#include "game/pets/view/ChangeCorporeityView.hpp"

#include "core/ConfigManager.hpp"
#include "display/MovieClip.hpp"
#include "display/art/format.hpp"
#include "display/text/TextField.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/pets/PItemType.hpp"
#include "game/pets/PetVo.hpp"
#include "game/pets/view/petPictures.hpp"
#include "game/shops/events.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "resources/PicLoadingContent.hpp"
#include "resources/SourceCache.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/icons/icons.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kEffectFrameMs = 60;
constexpr int kHeadSide = 100;

// The condition for one transformation, then the limits before it and after it. The views point at
// string literals, so nothing has to own the text.
struct StageTexts {
    std::string_view condition;
    std::string_view topQuality;
    std::string_view topGrowth;
    std::string_view skills;
    std::string_view nextQuality;
    std::string_view nextGrowth;
    std::string_view nextSkills;
};

constexpr StageTexts kFirst{
    "内涵达到55，等级达到25级以上", "70", "60", "最多学4个技巧", "80", "60", "最多学5个技巧"};
// The "before" limits here repeat the "after" limits of kFirst (80, 60, five skills), so a change
// to one set needs the same change in the other.
constexpr StageTexts kUltimate{
    "内涵达到80，容颜达到60。", "80", "60", "最多学5个技巧", "100", "80", "最多学6个技巧"};

// Serves both as the cache key and as the value compared with incoming events, so each call has to
// give the same string.
std::string effectUrl() {
    return artPackageUrl(ConfigManager::getInstance().root + "assets/mapAssets/subweapon/upTopEffect/suc");
}

} // namespace

ChangeCorporeityView::ChangeCorporeityView() {
    setName("petTransformWindow");
    setSize(400, 430);
    setImageTitle("_petChangeTitle");
    art_ = placeSymbol<MovieClip>(*this, "_petChangeMC", 10, 10);
    currentHead_ = place<PicLoadingContent>(*this, 40, 40, "", Callback<>{}, kHeadSide, kHeadSide);
    nextHead_ = place<PicLoadingContent>(*this, 260, 40, "", Callback<>{}, kHeadSide, kHeadSide);
    nextHead_->setName("nextForm");
    const auto pill =
        IconFactory::createItemIcon(PItemType::PET_CHANGE_PILL, 0, "", "",
                                    GoodsListManage::getInstance().getBasicProp(PItemType::PET_CHANGE_PILL));
    pill->move(40, 322);
    addChild(pill);
    count_ = place<CustomTextInput>(*this, 90, 328, 5);
    count_->setName("pillCount");
    count_->setStyle("upSkin", std::string("text_bg"));
    count_->setSize(56, 26);
    // Digits only, and three at most, keep the number between 0 and 999, so std::stoi in buy
    // cannot overflow.
    count_->setRestrict("0-9");
    count_->setMaxChars(3);
    count_->setText("1");
    addButton(*this, "购买", {.x = 154, .y = 324, .width = 70, .height = 32, .name = "buyPills"},
              {this, &ChangeCorporeityView::buy});
    addButton(*this, "变身", {.x = 150, .y = 374, .width = 100, .height = 36, .name = "transformButton"},
              {this, [this] { dispatchEvent(PET_CHANGE_CORPOREITY); }});
    loadEffect();
}

ChangeCorporeityView::~ChangeCorporeityView() = default;

// The pet must not be null, as it is read at once. An isChange of 0 or less shows the first stage;
// any value above 0 shows the ultimate one.
void ChangeCorporeityView::updateChangeCorpData(const Ref<PetVo>& pet) {
    pet_ = pet;
    const StageTexts& texts = pet->isChange <= 0 ? kFirst : kUltimate;
    const auto write = [this](std::string_view name, std::string_view text) {
        art_->child<TextField>(name)->setText(text);
    };
    write("currLv", std::to_string(pet->f_level));
    write("currZizhi", std::to_string(pet->o1_quality));
    write("currChengZhang", std::to_string(pet->o2_grow));
    write("chnageCondition", texts.condition);
    write("currTopZizhi", texts.topQuality);
    write("currTopChengZhang", texts.topGrowth);
    write("currSkillsTxt", texts.skills);
    write("nextTopZizhi", texts.nextQuality);
    write("nextTopChengZhang", texts.nextGrowth);
    write("nextSkillsTxt", texts.nextSkills);
    currentHead_->reload(petPictures::head(pet->c_typeId));
}

void ChangeCorporeityView::setNextPetPic(int typeId) {
    changedTypeId_ = typeId;
    nextHead_->reload(petPictures::head(typeId));
}

void ChangeCorporeityView::buy() {
    // std::stoi throws on an empty string, so an empty field counts as 0 and ends the purchase
    // below, just as a typed 0 does.
    const int count = count_->text().empty() ? 0 : std::stoi(count_->text());
    if (count <= 0) {
        return;
    }
    const Ref<GoodsBasic> pill = GoodsListManage::getInstance().getBasicGood(PItemType::PET_CHANGE_PILL);
    Alert::show(fmt::format("确定购买{}个{}，共消费{}元宝？", count_->text(), pill ? pill->goods_name : "",
                            pill ? pill->price * count : 0),
                "", Alert::kQuestion,
                {this,
                 [this, count] {
                     dispatcher.dispatchEvent(
                         EventName::BUY_GOOD,
                         {.id = PItemType::PET_CHANGE_PILL, .num = count, .mallType = 1, .mallSubType = 1});
                 }},
                {}, "是", "否");
}

void ChangeCorporeityView::loadEffect() {
    SourceCache& cache = SourceCache::getInstance();
    // With the art already cached there is no load to wait for, so the handler is called directly
    // with an event made here.
    if (cache.has(effectUrl())) {
        onEffectLoaded({effectUrl()});
        return;
    }
    // Listening starts before the load, so that its completion cannot be missed. If the same art
    // is already loading, this window just waits for that load.
    cache.addEventListener(SourceCache::COMPLETE, this, &ChangeCorporeityView::onEffectLoaded);
    if (!cache.isLoading(effectUrl())) {
        cache.load(effectUrl());
    }
}

void ChangeCorporeityView::onEffectLoaded(const CacheEvent& event) {
    // The cache reports other loads through the same event, so those with a different address are
    // ignored and the listener stays.
    if (event.url != effectUrl()) {
        return;
    }
    SourceCache::getInstance().removeEventListeners(this);
    effect_ = make<BitmapMovieClip>();
    effect_->setMovieClipData(SourceCache::getInstance().getMovieClipData(effectUrl()));
    effect_->setDelay(kEffectFrameMs);
    // The clip stays hidden until showSuccEff, and hides itself again whenever it reaches its end.
    effect_->setVisible(false);
    effect_->move(200, 100);
    effect_->addEventListener(BitmapMovieClip::END, this, [this] { effect_->setVisible(false); });
    addChild(effect_);
}

// Does nothing while the art is still loading; that success is not shown later. Otherwise the clip
// restarts from frame 1, even if it was still playing.
void ChangeCorporeityView::showSuccEff() {
    if (!effect_) {
        return;
    }
    effect_->setVisible(true);
    effect_->gotoAndPlay(1, false);
}

} // namespace korivan
