/*
 * Fills the named parts of one symbol with a teammate's data. Each setter writes its own part at
 * once, and those whose value can be asked for again store it too. Being dead and being out of
 * range affect the same parts, so both setters store their flag and leave the drawing to showLook.
 */
#include "game/teams/view/TeammateView.hpp"

#include "display/MovieClip.hpp"
#include "display/text/TextField.hpp"
#include "game/teams/TeamModel.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kPortraitInset = 5;
constexpr int kPortraitSize = 40;
constexpr double kOutOfRangeAlpha = 0.55;

// A maximum of 0, as before any data has come, gives an empty bar instead of a division by zero.
// 30 of 120 gives 0.25, and 150 of 120 is held at 1.
double share(std::uint32_t current, std::uint32_t most) {
    return most == 0 ? 0 : std::clamp(static_cast<double>(current) / most, 0.0, 1.0);
}

} // namespace

TeammateView::TeammateView() {
    // The symbol comes first because the setters look up their parts in it, and the portrait must
    // exist before showLook fades it.
    art_ = placeSymbol<MovieClip>(*this, "_teammateView");
    portrait_ = art_->child<Sprite>("avatar_slot")
                    ->add<PicLoadingContent>("", Callback<>{}, kPortraitSize, kPortraitSize);
    portrait_->setX(kPortraitInset - 3);
    portrait_->setY(kPortraitInset - 3);
    showLook();
    setState(TeamMemberStates::MEMBER);
}

void TeammateView::setMateName(const std::string& name) {
    name_ = name;
    art_->child<TextField>("mateName_txt")->setText(name);
}

void TeammateView::setLevel(int level) {
    level_ = level;
    art_->child<TextField>("level_txt")->setText("Lv." + std::to_string(level));
}

void TeammateView::setHp(std::uint32_t current, std::uint32_t most) {
    curHp_ = current;
    art_->child<DisplayObject>("hp_bar")->setScaleX(share(current, most));
}

void TeammateView::setMp(std::uint32_t current, std::uint32_t most) {
    art_->child<DisplayObject>("mp_bar")->setScaleX(share(current, most));
}

void TeammateView::setIsLive(bool live) {
    isLive_ = live;
    showLook();
}

void TeammateView::setIntimacy(int intimacy) {
    intimacy_ = intimacy;
    // Zero or less leaves the text blank.
    art_->child<TextField>("intimacy_txt")->setText(intimacy > 0 ? "亲密度 " + std::to_string(intimacy) : "");
}

void TeammateView::setState(int state) {
    state_ = state;
    art_->child<DisplayObject>("leader_mc")->setVisible(state == TeamMemberStates::TEAMLEADER);
}

void TeammateView::setRoleIcon(const std::string& url) {
    portrait_->reload(url);
}

const std::string& TeammateView::roleIcon() const {
    return portrait_->url();
}

void TeammateView::setOutRange(bool out) {
    outRange_ = out;
    showLook();
}

void TeammateView::showLook() {
    const auto state = art_->child<TextField>("state_txt");
    // Death takes precedence: a dead mate who is also away reads as dead.
    state->setText(!isLive_ ? "死亡" : outRange_ ? "远离" : "");
    // Either condition fades the portrait to 0.55, but only distance dims the whole frame, to 0.8.
    // A dead mate nearby therefore keeps a clear name and bars.
    portrait_->setAlpha(isLive_ && !outRange_ ? 1 : kOutOfRangeAlpha);
    setAlpha(outRange_ ? kOutOfRangeAlpha + 0.25 : 1);
}

} // namespace korivan
