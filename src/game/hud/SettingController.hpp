/// Loads, holds and saves the player's settings, and opens their window.
#pragma once

#include "core/Controller.hpp"
#include "core/SettingInfo.hpp"

namespace korivan {

class SettingView;
struct SCMD34000;

class SettingController : public Controller, public ISettingSource, public Single<SettingController> {
public:
    /// None until the stored settings have arrived.
    const std::optional<SettingInfo>& settingInfo() const { return settingInfo_; }
    std::optional<SettingInfo> currentSettings() const override { return settingInfo_; }

    void load();
    /// Does nothing before the stored settings have arrived, which it would overwrite.
    void save(const SettingInfo& record);
    /// Saves both volumes as off, or as a middling one.
    void mute(bool on);

protected:
    void init() override;

private:
    void onLoaded(const SCMD34000& reply);
    void onCostumeToggled(bool showup);
    void toggleWindow();

    std::optional<SettingInfo> settingInfo_;
    Ref<SettingView> view_;
};

} // namespace korivan
