/// The auto-fight window: it edits the stored settings, picks the PK mode, and starts and stops auto-fight.
#pragma once

#include "game/autofight/HangSetVO.hpp"
#include "ui/windows/PopContainer.hpp"

#include <optional>

namespace korivan {

class BattleModeView;
class CustomButton;
class HangManager;
class HangMonsterPicker;
class HangSettingsForm;
class HangSkillPage;
class MovieClip;
struct MedicineThresholds;

/// Three of its six pages have no tab, but carry their settings like the others.
class HangView : public PopContainer {
public:
    /// The window has opened and wants the scene's monsters.
    static constexpr Event<> MSG_SCMD26001{"msg_scmd26001"};
    /// 1 asks to start, 0 to stop.
    static constexpr Event<int> MSG_SCMD26003{"msg_scmd26003"};
    /// The model's record has been saved.
    static constexpr Event<> MSG_SCMD26004{"msg_scmd26004"};
    /// Buys hang time; no control raises it.
    static constexpr Event<int> MSG_SCMD26005{"msg_scmd26005"};

    HangView();

    void setIsPop(bool shown) override;

    /// Asks to start (1) or stop (0) auto-fight.
    void setAutoFight(int state) { dispatchEvent(MSG_SCMD26003, state); }
    /// Labels the start button.
    void showRunning(bool isRunning);

    /// A record without skills and potion orders is replaced by the one-key set-up.
    void setHangSetVO(const HangSetVO& settings);
    /// Writes the controls into the model and asks for them to be stored.
    void saveSet();
    void tickAutoUseSkill();

    /// Ticks the monsters that accepted quests ask for.
    void rescanAutoMonster();
    /// Hunts only this type, or every type if the scene's list lacks it.
    void autoFightMonsterById(int typeId);

    void addGJarrow();
    void setBattleModeSelected();

    int leavTime = 0;

private:
    void buildButtons();
    void buildPages();
    void addTab(int page, double y);
    void showPage(int page);
    void onStartPressed();
    void autoSet();
    void setDefaultSkill();
    void setDefaultGoods();
    void loadPotions(const HangSetVO& settings);
    void announceThresholds();
    void onThresholdsDragged(const MedicineThresholds& thresholds);

    HangManager& model_;
    std::vector<Ref<Sprite>> pages_;
    std::vector<Ref<CustomButton>> tabs_;
    Ref<CustomButton> saveButton_;
    Ref<CustomButton> startButton_;
    Ref<CustomButton> oneKeyButton_;
    Ref<HangSettingsForm> form_;
    Ref<HangSkillPage> skills_;
    Ref<HangMonsterPicker> monsters_;
    Ref<BattleModeView> battleMode_;
    Ref<MovieClip> guideArrow_;
    std::optional<std::int64_t> lastStartPress_;
};

} // namespace korivan
