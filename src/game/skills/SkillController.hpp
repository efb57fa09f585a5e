/// Opens the skill window, casts pressed skills, and learns and upgrades skills through the server.
#pragma once

#include "core/Controller.hpp"
#include "game/skills/SkillManager.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace korivan {

class DisplayObjectContainer;
class SkillView;
struct SCMD21001;
struct SCMD21002;
struct SCMD21003;
struct SCMD21004;
struct SCMD21005;
struct SCMD21006;

class SkillController : public Controller, public Single<SkillController> {
public:
    SkillController();
    ~SkillController() override;

    /// Made on first use.
    const Ref<SkillView>& skillView();
    /// Asking builds nothing.
    static bool isWindowOpen();

    /// Opens the window, or closes it if it is open.
    void openSkillHandler();
    /// Opens the window on its page of passive skills, and hands it over for a guide's arrow.
    Ref<DisplayObjectContainer> openPassivePage();
    /// Makes room beside the open window for auto-fight's, or shows the skill's details again.
    void makeRoomForAutoFight();
    /// Puts the icon that says a skill can be learned into the tray.
    static void notifyLearnable();
    /// Asks to learn or upgrade the model's selected skill. The server does all the checking.
    void clickLevelUpHandler();
    /// The same for an upgrade that the role's skill check asks for by itself: its costs are told in the
    /// chat's system feed, not over what the player has in front.
    void upgradeByItself();
    /// Ends the cool-downs of all that is on the shortcut bar.
    void resetSkillCD();
    /// Toasts a refusal, the server's or the window's own, unless the same refusal still stands on the screen
    /// from an earlier press.
    void refuse(const std::string& text);

protected:
    void init() override;

private:
    void pressSkillHandler(int skillId);
    void handler21001(const SCMD21001& reply);
    void handler21002(const SCMD21002& reply);
    void handler21003(const SCMD21003& reply);
    void handler21004(const SCMD21004& reply);
    void handler21005(const SCMD21005& reply);
    void handler21006(const SCMD21006& reply);
    void placeNewSkill(const std::vector<LearnedSkill>& skills);

    Ref<SkillView> skillView_;
    /// The learned list as it was at the start, or when a skill was last put on the shortcut bar.
    std::vector<LearnedSkill> baseline_;
    /// The skills of the upgrades asked for by themselves whose answers have not come yet.
    std::vector<int> upgradingByThemselves_;
    std::string lastRefusal_;
    std::int64_t lastRefusalAt_ = 0;
};

} // namespace korivan
