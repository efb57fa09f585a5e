/*
 * Mirrors the own role's figures into named children of the art it is given. The constructor
 * subscribes to the role's change events and then runs each show method once, because events
 * report only later changes. After that each event reruns the method for its part, which reads the
 * current values afresh instead of taking them from the event. Health, mana, level and sex come
 * from ownRole(), experience from the separate object behind numbers().
 */
#include "game/hud/view/RolePanel.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "display/SimpleButton.hpp"
#include "display/text/TextField.hpp"
#include "game/hud/avatarPicture.hpp"
#include "game/hud/view/PhaseView.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "resources/PicLoadingContent.hpp"

namespace korivan {
namespace {

constexpr Point kPortraitPlace{-3, -2};
constexpr double kPortraitScale = 1.12;
// A narrow glow of high strength in colour 0 works as a black outline, which keeps the percentage
// legible on top of the bar.
constexpr GlowFilter kExperienceOutline{.color = 0, .blurX = 1.2, .blurY = 1.2, .strength = 10};

PlayerInfoVo& numbers() {
    return *RoleManager::getInstance().roleInfo;
}

} // namespace

RolePanel::RolePanel(const Ref<DisplayObjectContainer>& art, const Ref<SimpleButton>& figureButton)
    : art_(art), figureButton_(figureButton) {
    art_->child("__txtExp")->setFilters({kExperienceOutline});
    listen();
    showName();
    showLevel();
    showExperience();
    showHealth();
    showMana();
    showPortrait();
    roleAvatar_->move(kPortraitPlace);
    roleAvatar_->setScale(kPortraitScale);
}

RolePanel::~RolePanel() = default;

// Current value and maximum lead to the same method, since both the "hp/maxHp" text and the width
// of the bar depend on the two together.
void RolePanel::listen() {
    ownRole().addEventListener(PlayerBaseVo::CHANGEHP, this, &RolePanel::showHealth);
    ownRole().addEventListener(PlayerBaseVo::CHANGEMAXHP, this, &RolePanel::showHealth);
    ownRole().addEventListener(PlayerBaseVo::CHANGEMP, this, &RolePanel::showMana);
    ownRole().addEventListener(PlayerBaseVo::CHANGEMAXMP, this, &RolePanel::showMana);
    ownRole().addEventListener(PlayerBaseVo::CHANGELEV, this, &RolePanel::showLevel);
    ownRole().addEventListener(PlayerBaseVo::SEX_CHANGE, this, &RolePanel::showPortrait);
    numbers().addEventListener(PlayerInfoVo::CHANGEEXP, this, &RolePanel::showExperience);
    GameDispatcher::getInstance().addWeakEventListener(EventName::ROLENAME_CHANGE, this,
                                                       &RolePanel::showName);
}

void RolePanel::showName() {
    show("__txtName", ownRole().name());
}

void RolePanel::showLevel() {
    show("__txtLV", std::to_string(ownRole().lev()));
}

void RolePanel::showHealth() {
    show("__txtHP", fmt::format("{}/{}", ownRole().hp(), ownRole().maxHp()));
    fill("_roleHP", ownRole().hp(), ownRole().maxHp());
}

void RolePanel::showMana() {
    show("__txtMP", fmt::format("{}/{}", ownRole().mp(), ownRole().maxMp()));
    fill("_roleMP", ownRole().mp(), ownRole().maxMp());
}

// The text keeps two decimals while the bar gets whole units: 250 of 1000 shows "25.00%" and a
// width of 25. The text is not capped but the bar is, so 1500 of 1000 would read "150.00%" beside
// a full bar. A limit of 0 gives "0.00%" and an empty bar. Multiplying by 100.0 first keeps the
// division out of integer arithmetic.
void RolePanel::showExperience() {
    const int limit = numbers().expLim();
    const double percent = limit > 0 ? 100.0 * numbers().exp() / limit : 0;
    show("__txtExp", number::toFixed(percent, 2) + "%");
    fill("__expBar", numbers().exp(), limit);
}

void RolePanel::showPortrait() {
    const auto holder = art_->child<Sprite>("__avatarImg");
    holder->removeChildren();
    roleAvatar_ = holder->add<PicLoadingContent>(avatarPictureUrl(ownRole().career, ownRole().sex()));

    // One picture object serves the button's three states, so the portrait looks the same whether
    // the button is idle, hovered or pressed.
    const auto face = make<PicLoadingContent>(menuAvatarPictureUrl(ownRole().career, ownRole().sex()));
    figureButton_->setUpState(face);
    figureButton_->setOverState(face);
    figureButton_->setDownState(face);
}

void RolePanel::show(std::string_view field, const std::string& text) {
    art_->child<TextField>(field)->setText(text);
}

// The width comes from PhaseView::barWidth(), so these bars share its full width of 101 and its
// clamping; art with bars of another length would need another scale.
void RolePanel::fill(std::string_view bar, int value, int limit) {
    art_->child(bar)->setWidth(PhaseView::barWidth(value, limit));
}

} // namespace korivan
