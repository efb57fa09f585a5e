/*
 * Keeps what stands above the head in step with the record. A mark's reference doubles as its
 * on/off state, while the peach and the titles are thrown away and built anew on each update. A
 * change then asks the player for a redraw or a layout, because the head layout stacks these
 * layers on one another and skips the peach or title layer while its reference is empty.
 */
#include "game/actors/player/PlayerDecorations.hpp"

#include "base/text.hpp"
#include "display/Bitmap.hpp"
#include "game/achievements/AchievementModel.hpp"
#include "game/actors/ArtClip.hpp"
#include "game/actors/CharmItem.hpp"
#include "game/actors/actorLabels.hpp"
#include "game/actors/disposeAndForget.hpp"
#include "game/actors/player/playerNameMarkup.hpp"
#include "ui/Reflection.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kNoPeach = 1;
/// Titles up to this id are achievements, shown as text; the others are pictures.
constexpr int kLastAchievementTitle = 800;
/// This title always comes last, next to the name.
constexpr int kClosingTitle = 912;
constexpr double kTitleWidth = 140;

std::string achievementTitleOf(int id) {
    return AchievementModel::getInstance().getTitleName(id);
}

Ref<CustomTextfield> makeTitleText() {
    const auto title = make<CustomTextfield>();
    title->setAlign(TextAlign::Center);
    title->setWidth(kTitleWidth);
    title->setSelectable(false);
    return title;
}

} // namespace

PlayerDecorations::PlayerDecorations(Player& player, PlayerParts& parts)
    : PlayerPart(player, parts), nameTxt(makeActorLabel({.size = kActorNameSize})) {
    player.nameLayer->addChild(nameTxt);
}

void PlayerDecorations::dispose() {
    disposeAndForget(teamMark_, digMineMark_, autoFightMark_);
    removeCharmTitles();
}

void PlayerDecorations::updateName() {
    nameTxt->setHtmlText(playerNameMarkup(record_, player_.isMainBody()));
    player_.redraw();
}

// Does nothing if the mark already is as asked, so repeated calls neither add a second clip nor
// redraw.
void PlayerDecorations::switchMark(Ref<ArtClip>& mark, const std::string& symbol, bool on, bool plays) {
    if (on == static_cast<bool>(mark)) {
        return;
    }
    if (on) {
        mark = player_.stateLayer->add<ArtClip>();
        mark->setName(symbol);
        mark->showSymbol(symbol);
        if (plays) {
            mark->loopAll();
        }
    } else {
        disposeAndForget(mark);
    }
    player_.redraw();
}

void PlayerDecorations::updateLeaderMark() {
    switchMark(teamMark_, "teamAsset", record_.isLeader() == 1, false);
}

void PlayerDecorations::updateSiegeIcon() {
    // States other than the two named here leave the icon as it is, and a repeated shown state
    // adds no second icon.
    if (record_.siegeState() == PlayerBaseVo::kSiegeShieldShown && !siegeIcon_) {
        siegeIcon_ =
            player_.stateLayer->add<Bitmap>(Reflection::createBitmapDataInstance("shield_small_icon"));
        siegeIcon_->setName("siegeShield");
    } else if (record_.siegeState() == PlayerBaseVo::kSiegeShieldRemoved) {
        player_.stateLayer->removeChild(siegeIcon_);
        siegeIcon_.reset();
    }
    player_.redraw();
}

void PlayerDecorations::updatePeach() {
    player_.removeChild(peachLayer_);
    peachLayer_.reset();
    if (record_.peachState() != kNoPeach) {
        peachLayer_ = player_.add<Sprite>();
        peachLayer_->setName("peach");
        peachLayer_->setTouchable(false);
        // State 3 looks for peach3; if there is no such symbol, the layer stays empty.
        if (const auto peach = Reflection::createInstance(fmt::format("peach{}", record_.peachState()))) {
            peachLayer_->addChild(peach);
        }
    }
    player_.layout();
}

void PlayerDecorations::removeCharmTitles() {
    if (!charmLayer_) {
        return;
    }
    for (const Ref<DisplayObject>& title : charmLayer_->children()) {
        title->dispose();
    }
    charmLayer_->removeFromParent();
    charmLayer_.reset();
}

void PlayerDecorations::updateCharmTitles() {
    removeCharmTitles();
    const std::vector<int>& ids = record_.charmTitle();
    if (ids.empty()) {
        player_.layout();
        return;
    }
    charmLayer_ = make<Sprite>();
    charmLayer_->setTouchable(false);
    double stackHeight = 0;
    // Pictures go down the layer one after another: heights 20 and 30 give y 0 and 20, and the
    // next one starts at 50.
    const auto addPicture = [&](int id) {
        const auto item = charmLayer_->add<CharmItem>(id, redrawing());
        item->setY(stackHeight);
        stackHeight += item->height();
    };
    Ref<CustomTextfield> titleTxt;
    for (const int id : ids) {
        if (id <= kLastAchievementTitle) {
            // All achievement titles share one text field, so the last of them in the list is the
            // one that shows.
            titleTxt = titleTxt ? titleTxt : makeTitleText();
            titleTxt->setHtmlText(
                fmt::format("<font color='#FFCF00'>{}</font>", text::escapeMarkup(achievementTitleOf(id))));
            charmLayer_->addChild(titleTxt);
        } else if (id != kClosingTitle) {
            addPicture(id);
        }
    }
    // The loop skipped this id so that it can go below the other pictures: 912 and 850, in that
    // order, give 850 at the top. However often it is listed, it is added once.
    if (std::ranges::count(ids, kClosingTitle) > 0) {
        addPicture(kClosingTitle);
    }
    // The layer is new and does not yet follow the player being hidden, so that state is applied
    // here.
    player_.setLayersHidden({charmLayer_}, player_.isHide());
    player_.layout();
}

} // namespace korivan
