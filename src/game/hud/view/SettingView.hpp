/// The settings window. The volumes act at once; everything else is handed over when it closes.
#pragma once

#include "core/SettingInfo.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomButton;
class CustomCheckBox;
class CustomSlider;

class SettingView : public PopContainer {
public:
    SettingView();
    ~SettingView() override;

    /// Closing, in whatever way, raises `SETTING_CHANGED`, provided that the stored settings have arrived.
    void setIsPop(bool shown) override;

private:
    /// What exists while the window is open.
    struct Controls {
        Ref<Sprite> page;
        Ref<CustomSlider> music;
        Ref<CustomSlider> effects;
        Ref<CustomCheckBox> mute;
        Ref<CustomButton> playersButton;
        Ref<CustomButton> effectsButton;
        Ref<Sprite> furtherPanel;
        Ref<CustomCheckBox> noFriendInvites;
        Ref<CustomCheckBox> noTeamInvites;
        Ref<CustomCheckBox> noRumours;
    };

    void open();
    void closeAndSave();
    void buildSoundControls();
    Ref<CustomSlider> addVolumeRow(const char* label, const char* name, double y);
    void buildButtons();
    Ref<CustomButton> addColumnButton(int row, const char* label, const Listener<MouseEvent>& onClick);
    void buildFurtherPanel();
    void fill(const SettingInfo& settings);
    void flip(bool& hidden);
    void labelButtons() const;
    void toggleFurtherPanel();
    void onMuteSwitched() const;
    void onMusicReleased(double value) const;

    Controls controls_;
    bool isHide_ = false;
    bool hidesEffects_ = false;
};

} // namespace korivan
