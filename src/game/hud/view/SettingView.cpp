/*
 * Builds the settings window's controls anew at each opening and takes them down at closing.
 * setIsPop() is the single way in and out: it calls open() or closeAndSave() on a real change of
 * state. fill() copies settings into the controls and the two hide flags, and closeAndSave() reads
 * them back into a copy of the stored settings and raises SETTING_CHANGED. The sliders and the
 * mute box pass volumes to the sound managers straight away. controls_ holds references only while
 * the window is open, so the methods that use it must not run outside that time.
 */
#include "game/hud/view/SettingView.hpp"

#include "base/number.hpp"
#include "core/BackgroundSoundController.hpp"
#include "core/CustomSoundManager.hpp"
#include "core/events.hpp"
#include "game/guide/events.hpp"
#include "game/hud/events.hpp"
#include "game/login/channel/PlatformManager.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomSlider.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/PopManage.hpp"

namespace korivan {
namespace {

constexpr Point kWindowSize{436, 330};
constexpr Rect kSoundPanel{18, 40, 276, 222};
constexpr double kLabelX = 38;
constexpr double kSliderX = 108;
constexpr double kMusicY = 96;
constexpr double kEffectsY = 152;
constexpr Point kMutePlace{112, 206};

// Row n of the column starts at y = 40 + 46 * n, so buttons 38 high have a gap of 8 between them;
// row 2 starts at 132.
constexpr Rect kFirstButton{306, 40, 112, 38};
constexpr double kButtonPitch = 46;
// Centred in the window: 163 + 110 / 2 = 218, half of 436.
constexpr Rect kSaveButton{163, 274, 110, 40};

/// It unfolds beside the window, level with its button.
constexpr Rect kFurtherPanel{432, 84, 172, 136};
// Counted from the panel's own corner, not the window's; the third box lies at y = 16 + 2 * 40 =
// 96.
constexpr Point kFirstBox{14, 16};
constexpr double kBoxPitch = 40;

constexpr double kFullVolume = 100;

ButtonSpec specOf(const Rect& box) {
    return {.x = box.x, .y = box.y, .width = box.width, .height = box.height};
}

int volumeOf(const CustomSlider& slider) {
    return number::toInt(slider.value());
}

} // namespace

SettingView::SettingView() {
    setSize(kWindowSize.x, kWindowSize.y);
    setImageTitle("SettingViewTitle");
}

SettingView::~SettingView() = default;

// Acts only when the state changes. A second call to open would otherwise build a second set of
// controls, and a second call to close would read controls that are already gone.
void SettingView::setIsPop(bool shown) {
    if (shown && !isPop()) {
        open();
    } else if (!shown && isPop()) {
        closeAndSave();
    }
}

void SettingView::open() {
    // Runs before this window is marked as open, so clearing away the open windows comes ahead of
    // showing this one.
    PopManage::getInstance().removeAllContainer();
    PopContainer::setIsPop(true);
    controls_.page = add<Sprite>();
    buildSoundControls();
    buildButtons();
    buildFurtherPanel();
    setHasCloseBtn(true);
    // The controls must all exist by now, as fill() writes to them without checking. If the stored
    // settings have not arrived, defaults stand in, and the listener on the next line fills the
    // window again once they do, replacing whatever was changed in between.
    fill(playerSettings().value_or(SettingInfo{}));
    dispatcher.addWeakEventListener(EventName::SETTING_LOADED, this, &SettingView::fill);
}

void SettingView::closeAndSave() {
    PopContainer::setIsPop(false);
    // Has to go before controls_ is emptied: a late SETTING_LOADED would make fill() write through
    // null references.
    dispatcher.removeEventListener(EventName::SETTING_LOADED, this, &SettingView::fill);
    // Leaves controls_ empty at once, while the local copy keeps the widgets alive until their
    // values have been read and they have been removed.
    const Controls controls = std::exchange(controls_, {});
    // Starts from the stored settings and overwrites what the window offers, so other settings
    // keep their values. With nothing stored there is no basis to write on: no event is raised,
    // but the widgets are still cleared away.
    if (std::optional<SettingInfo> settings = playerSettings()) {
        settings->hideOtherPlayerAndPet = isHide_;
        settings->hideSkillEffect = hidesEffects_;
        settings->disableFriendInvite = controls.noFriendInvites->selected();
        settings->disableTeamInvite = controls.noTeamInvites->selected();
        settings->disableLegend = controls.noRumours->selected();
        settings->music = volumeOf(*controls.music);
        settings->soundEffect = volumeOf(*controls.effects);
        dispatcher.dispatchEvent(EventName::SETTING_CHANGED, *settings);
    }
    controls.music->dispose();
    controls.effects->dispose();
    controls.page->removeFromParent();
}

void SettingView::buildSoundControls() {
    placeSymbol(*controls_.page, "settingSoundPanel", kSoundPanel.x, kSoundPanel.y);
    placeSymbol(*controls_.page, "settingSoundHeading", kSoundPanel.x + 4, kSoundPanel.y + 4);
    controls_.music = addVolumeRow("音乐", "musicSlider", kMusicY);
    controls_.music->addEventListener(CustomSlider::CHANGE, this, &SettingView::onMusicReleased);
    controls_.effects = addVolumeRow("音效", "effectSlider", kEffectsY);
    // Moving the effects slider changes its own volume and leaves the mute box alone; the box
    // follows the music slider, as onMusicReleased() shows.
    controls_.effects->addEventListener(
        CustomSlider::CHANGE, this, [](double value) { CustomSoundManager::getInstance().setVolume(value); });
    controls_.mute = addCheckBox(*controls_.page, "静音", kMutePlace, {this, &SettingView::onMuteSwitched});
    controls_.mute->setTextFormat({.size = 20, .color = 0xFF0000});
    controls_.mute->setHeight(32);
}

Ref<CustomSlider> SettingView::addVolumeRow(const char* label, const char* name, double y) {
    addLabel(*controls_.page, label, {.x = kLabelX, .y = y - 5, .size = 18});
    const auto slider = place<CustomSlider>(*controls_.page, kSliderX, y, 0, kFullVolume);
    slider->setName(name);
    return slider;
}

// The row number advances only past buttons that are really added, so the column has no holes:
// without a user centre, the account button moves up from row 5 to row 4. The first two labels are
// empty because labelButtons() sets them from fill().
void SettingView::buildButtons() {
    int row = 0;
    controls_.playersButton = addColumnButton(row++, "", {this, [this] { flip(isHide_); }});
    controls_.effectsButton = addColumnButton(row++, "", {this, [this] { flip(hidesEffects_); }});
    addColumnButton(row++, "其他设置", {this, &SettingView::toggleFurtherPanel});
    addColumnButton(row++, "帮助", {this, [this] {
                                        // The handbook opens over the window; the panel that unfolds beside
                                        // it would stand out alone, so it folds.
                                        controls_.furtherPanel->removeFromParent();
                                        // The settings window itself stays open behind this, so
                                        // nothing is saved yet.
                                        dispatcher.dispatchEvent(EventName::SHOW_GROW_KNOWLEDGE);
                                    }});
    if (PlatformManager::HAS_USERCENTER) {
        addColumnButton(row++, "用户中心", {this, [] { PlatformManager::center(); }});
    }
    if (PlatformManager::HAS_SWITCHACCOUNT) {
        addColumnButton(row, "切换账号", {this, [] { PlatformManager::switchAccount(); }});
    }
    // Saving is simply closing; closeAndSave() does the work, just as for any other way of
    // closing.
    addButton(*controls_.page, "保存", specOf(kSaveButton), {this, [this] { setIsPop(false); }});
}

Ref<CustomButton> SettingView::addColumnButton(int row, const char* label,
                                               const Listener<MouseEvent>& onClick) {
    return addButton(*controls_.page, label, specOf(kFirstButton.translated(0, row * kButtonPitch)), onClick);
}

// The panel is built but not attached to the page. The reference in controls_ keeps it alive while
// folded, so fill() and closeAndSave() can use its boxes even if the player never unfolds it.
void SettingView::buildFurtherPanel() {
    const auto panel = make<Sprite>();
    panel->move(kFurtherPanel.topLeft());
    placeSymbol(*panel, "settingFurtherPanel", 0, 0, kFurtherPanel.width, kFurtherPanel.height);
    const auto addBox = [&panel](int row, const char* label) {
        const auto box = addCheckBox(*panel, label, kFirstBox + Point(0, row * kBoxPitch));
        box->setWidth(kFurtherPanel.width - kFirstBox.x);
        return box;
    };
    controls_.noFriendInvites = addBox(0, "关闭好友邀请");
    controls_.noTeamInvites = addBox(1, "关闭组队邀请");
    controls_.noRumours = addBox(2, "关闭传闻消息");
    controls_.furtherPanel = panel;
}

void SettingView::fill(const SettingInfo& settings) {
    isHide_ = settings.hideOtherPlayerAndPet;
    hidesEffects_ = settings.hideSkillEffect;
    labelButtons();
    controls_.noFriendInvites->setSelected(settings.disableFriendInvite);
    controls_.noTeamInvites->setSelected(settings.disableTeamInvite);
    controls_.noRumours->setSelected(settings.disableLegend);
    controls_.music->setValue(settings.music);
    controls_.effects->setValue(settings.soundEffect);
    // Muting is not a setting of its own here: a music volume of 0 stands for it, whatever the
    // effects volume is.
    controls_.mute->setSelected(settings.music == 0);
}

// Changes the flag and its label and nothing else; the game learns of it when the window closes.
void SettingView::flip(bool& hidden) {
    hidden = !hidden;
    labelButtons();
}

// Each label names what a tap will do, not the present state: while players are hidden the button
// offers to show them.
void SettingView::labelButtons() const {
    controls_.playersButton->setLabel(isHide_ ? "显示玩家" : "隐藏玩家");
    controls_.effectsButton->setLabel(hidesEffects_ ? "打开特效" : "隐藏特效");
}

void SettingView::toggleFurtherPanel() {
    if (controls_.furtherPanel->parent()) {
        controls_.furtherPanel->removeFromParent();
    } else {
        controls_.page->addChild(controls_.furtherPanel);
    }
}

// Unmuting does not bring back the earlier volumes. Both sliders and both managers get
// DEFAULT_VALUE, or 0 when muted.
void SettingView::onMuteSwitched() const {
    const bool muted = controls_.mute->selected();
    const int volume = muted ? 0 : BackgroundSoundController::DEFAULT_VALUE;
    controls_.music->setValue(volume);
    controls_.effects->setValue(volume);
    BackgroundSoundController::getInstance().setVolume(volume);
    CustomSoundManager::getInstance().setVolume(volume);
    dispatcher.dispatchEvent(EventName::SETTING_MUTE, muted);
}

void SettingView::onMusicReleased(double value) const {
    const int volume = number::toInt(value);
    // True when the box disagrees with the slider. Say the sound is muted and the slider is
    // released at 30: the box is cleared, onMuteSwitched() sets both volumes to the default and
    // raises SETTING_MUTE, and the music slider is then put back to 30. The effects stay at the
    // default. A release at 0 silences the effects as well.
    if (controls_.mute->selected() != (volume == 0)) {
        controls_.mute->setSelected(volume == 0);
        onMuteSwitched();
        controls_.music->setValue(volume);
    }
    // Must come after the block above, since onMuteSwitched() has just given the music manager the
    // default volume.
    BackgroundSoundController::getInstance().setVolume(volume);
}

} // namespace korivan
