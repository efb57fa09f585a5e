/*
 * Shows the fighting pet's bar from records that the caller hands in. showBar does the full
 * refresh: it stores currentPetId, fills the texts and bars, and rebuilds the head picture and the
 * skill icons. showExperience and showHappiness then change the figures alone, and they drop a
 * record when the panel is hidden or the id differs from currentPetId, so showBar has to come
 * first. The constructor leaves the panel hidden, and showing it is left to the caller.
 */
#include "game/pets/view/PetInfoView.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "display/MovieClip.hpp"
#include "display/Shape.hpp"
#include "display/text/TextField.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/events.hpp"
#include "game/pets/view/PetSkillBufItem.hpp"
#include "game/pets/view/petPictures.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/Reflection.hpp"
#include "ui/place.hpp"

#include <fmt/format.h>

#include <cmath>

namespace korivan {
namespace {

constexpr double kHeadSide = 40;
constexpr double kSkillPitch = 19;

// A limit of zero or less, or a value at or above the limit, gives the full width, so the bar
// can't outgrow its frame and the division can't meet zero. 30 of 120 on a width of 35 gives 35 *
// 30 / 120 = 8.75; the double comes first, so integer division cuts nothing off.
double filled(int value, int limit, double width) {
    return limit <= 0 || value >= limit ? width : width * value / limit;
}

} // namespace

// The symbol must exist before head_ is looked up in it by name and before its height places the
// skill row.
PetInfoView::PetInfoView() {
    setName("petInfoPanel");
    _petPanel = Reflection::createInstance<MovieClip>("__petPanel");
    addChild(_petPanel);
    head_ = _petPanel->child("petHead");
    onTap(head_, {this, [this] { setPetBtMenuVisible(!open_); }});
    bufSprite = place<Sprite>(*this, 0, _petPanel->height() + 2);
    setVisible(false);
}

PetInfoView::~PetInfoView() = default;

// A tap on the head passes the opposite of open_, so a caller that changes the window's state has
// to come through here to keep the next tap right.
void PetInfoView::setPetBtMenuVisible(bool open) {
    open_ = open;
    bus().dispatchEvent(EventName::SHOW_UI_PET, open);
}

void PetInfoView::showBar(const PetBarState& bar) {
    currentPetId = bar.petId;
    _petPanel->child<TextField>("_pet_name_text")->setText(bar.petName);
    _petPanel->child<TextField>("_pet_level_text")->setText(std::to_string(bar.level));
    showNumbers(bar.exp, bar.maxExp, bar.happy, bar.maxHappy);
    const auto holder = head_.as<DisplayObjectContainer>();
    if (holder) {
        for (const Ref<DisplayObject>& old : holder->children()) {
            if (old->name() == "petHeadPicture") {
                old->dispose();
                old->removeFromParent();
            }
        }
        const auto picture =
            place<PicLoadingContent>(*holder, 2, 2, petPictures::head(bar.typeId), Callback<>{},
                                     static_cast<int>(kHeadSide), static_cast<int>(kHeadSide));
        picture->setName("petHeadPicture");
        // The old veil goes on every refresh, so veils can't pile up and a pet that is happy again
        // gets a clear head.
        if (veil_) {
            veil_->removeFromParent();
            veil_ = nullptr;
        }
        if (bar.happy == 0) {
            // Added after the picture, with the same corner and side, so that it darkens exactly
            // the picture.
            const auto veil = make<Shape>();
            veil->graphics().beginFill(0x000000, 0.6);
            veil->graphics().drawRect(2, 2, kHeadSide, kHeadSide);
            holder->addChild(veil);
            veil_ = veil;
            ToolTipManager::getInstance().setToolTip(head_.as<InteractiveObject>(), "女神快乐为0");
        }
    }
    for (const Ref<DisplayObject>& icon : bufSprite->children()) {
        icon->dispose();
    }
    bufSprite->removeChildren();
    const PetModel& model = PetModel::getInstance();
    double x = 0;
    for (std::size_t index = 0; index < bar.skillArr.size(); ++index) {
        const int skillId = bar.skillArr[index];
        if (skillId <= 0) {
            // An empty slot doesn't advance x, so the icons close up: ids 5, 0, 7 stand at x 0 and
            // 19.
            continue;
        }
        // The two arrays run in parallel; a skill without an effect entry counts as 0. Effects are
        // in hundredths of a percent, so 1250 is passed on as 12.5.
        const int effect = index < bar.skillEffectArr.size() ? bar.skillEffectArr[index] : 0;
        place<PetSkillBufItem>(*bufSprite, x, 0,
                               PetSkillBufItemVo{.url = petPictures::buff(skillId),
                                                 .descript = model.getPetSkillDescript(
                                                     skillId, number::toText(effect / 100.0) + "%"),
                                                 .level = "-1",
                                                 .skillId = skillId},
                               true);
        x += kSkillPitch;
    }
}

void PetInfoView::showExperience(const PetExperience& experience) {
    if (visible() && experience.petId == currentPetId) {
        _petPanel->child<TextField>("_pet_level_text")->setText(std::to_string(experience.level));
        showNumbers(experience.exp, experience.maxExp, experience.happy, experience.maxHappy);
    }
}

void PetInfoView::showHappiness(const PetHappiness& happiness) {
    if (!visible() || happiness.petId != currentPetId) {
        return;
    }
    _petPanel->child("_pet_happy_bar")->setWidth(filled(happiness.happy, happiness.maxHappy, kHappyBarWidth));
    _petPanel->child<TextField>("_pet_happy_text")
        ->setText(fmt::format("{:.0f}%",
                              happiness.maxHappy > 0 ? 100.0 * happiness.happy / happiness.maxHappy : 0));
}

// Experience is rounded down, so 999 of 1000 reads 99% and 100% appears only once the level is
// full. Happiness is rounded to the nearest whole, so the same ratio reads 100%. A maximum of zero
// or less reads 0%.
void PetInfoView::showNumbers(int exp, int maxExp, int happy, int maxHappy) {
    _petPanel->child<TextField>("_pet_exp_text")
        ->setText(fmt::format("{}%", maxExp > 0 ? number::toInt64(std::floor(100.0 * exp / maxExp)) : 0));
    _petPanel->child("_pet_exp_bar")->setWidth(filled(exp, maxExp, kExpBarWidth));
    _petPanel->child("_pet_happy_bar")->setWidth(filled(happy, maxHappy, kHappyBarWidth));
    _petPanel->child<TextField>("_pet_happy_text")
        ->setText(fmt::format("{:.0f}%", maxHappy > 0 ? 100.0 * happy / maxHappy : 0));
}

} // namespace korivan
