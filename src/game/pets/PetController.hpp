/// Stands between the pet windows and the server: module 41 out and in, and the windows it owns.
#pragma once

#include "core/Controller.hpp"
#include "game/pets/records.hpp"

#include <optional>
#include <utility>

namespace korivan {

class BatchRefreshSkillView;
class CelerityBuyView;
class ChangeCorporeityView;
class FightSkillIllustratedPanel;
class PetInfoView;
class PChangeNameView;
class PTrainingView;
class PetModel;
class PetBatchBuyView;
class PetShop;
class PetView;
class PetVo;
class SkillEggView;
class UsePetStoneView;
struct PetAttributes;
struct PetBarState;
struct PetCreation;
struct PetFeeding;
struct PetFightState;
struct PetQualityOrder;
struct PetRenaming;
struct PetSkill;
struct PetSkillDraw;
struct PetSkillSlot;
struct PetSkillStudy;
struct PetStoneUse;
struct SCMD15017;

/// It judges nothing that the server decides: each reply shows its code's text and, on success, is kept.
class PetController : public Controller, public Single<PetController> {
public:
    PetController();
    ~PetController() override;

    /// The pet window, made on the first read.
    const Ref<PetView>& petView();
    bool isPetWindowShown() const;
    /// Where the pet window stands, once it has been made.
    std::optional<std::pair<double, double>> petViewPosition() const;
    /// Turns the pet window, while it shows, to its skill page.
    void showSkillPage();
    const Ref<PChangeNameView>& changeNameView();
    const Ref<PTrainingView>& petTrainView();
    const Ref<ChangeCorporeityView>& changeCorporeityView();
    const Ref<PetShop>& petShopView();
    /// The batch-buy window, which exists once for the whole run.
    const Ref<PetBatchBuyView>& batchBuyView();

    void CCMD41008Request();
    void CCMD41037Request();
    /// Asks for the idle skills and the skill experience.
    void refurbishAbruptionSkills();
    /// Redraws the pet window's list while it shows.
    void updatePetListHandler();

protected:
    void init() override;

private:
    void listenToReplies();
    void listenToWindows();

    // The pet list (41001 to 41010).
    void onShowUIPet(bool open);
    void openPetWindow();
    void showPetWindow();
    void onPetTask();
    void onPetList(const SCMD41008& reply);
    void onCreate(const PetCreation& pet);
    void onCreated(const SCMD41001& reply);
    void onOnePet(const SCMD41007& reply);
    void onReleased(const SCMD41002& reply);
    void onRenamed(const SCMD41003& reply);
    void showRenameWindow(const Ref<PetVo>& pet);
    void onJoinFight(const Ref<PetVo>& pet);
    void onSleep();
    void onFightState(const SCMD41004& reply);
    void onSceneFightState(const PetFightState& state);
    void askHappiness();
    void askExperience();
    void onHappiness(const SCMD41010& reply);
    void showPanel();
    void remind(const PetBarState& bar);

    // Growth (41005 to 41041).
    void onAttributes(const SCMD41009& reply);
    void onWash(int petId);
    void onWashed(const SCMD41013& reply);
    void onUpLevel(int petId);
    void onLevelled(const SCMD41011& reply);
    void onFed(const SCMD41006& reply);
    void onItemCount(const SCMD41012& reply);
    void onQuality(const SCMD41005& reply);
    void onGrowth(const SCMD41015& reply);
    void openAtPage(int tab);
    void askBlendPreview();
    void onBlendPreview(const SCMD41022& reply);
    void onBlend();
    void onBlended(const SCMD41021& reply);
    void onTransformClick(int petId);
    void onTransformAsked();
    void onNextForm(const SCMD41041& reply);
    void onTransformed(const SCMD41019& reply);
    void continueTransform();
    void showTrainingWindow(const Ref<PetVo>& pet);
    void onTrainingStarted(const SCMD41016& reply);
    void onTrainingStopped(const SCMD41017& reply);
    void onOpenShop(std::optional<int> card);
    void onShopState(const SCMD41029& reply);
    void onShopRefreshed(const SCMD41030& reply);

    // Skills (41014, 41024 to 41044).
    void onIdleSkills(const SCMD41025& reply);
    void onSkillExperience(const SCMD41037& reply);
    void onExperienceGained(const SCMD41038& reply);
    void onSeparated(const SCMD41024& reply);
    void onDevour(const CCMD41027& request);
    void onDevoured(const SCMD41027& reply);
    void petSkillGuideStep();
    void onMerged(const SCMD41026& reply);
    void onBatchSeparated(const SCMD41031& reply);
    void onSkillLevelled(const SCMD41039& reply);
    void onForgotten(const SCMD41014& reply);
    void onEggState(const SCMD41042& reply);
    void onEggTaken(const SCMD41043& reply);
    void onDraw(const PetSkillDraw& draw);
    void onDrawn(const SCMD41044& reply);
    void onExtracted(const SCMD41040& reply);
    void onShowBatchBuy();
    void onBatchList(const SCMD41035& reply);
    void onBatchBought(const SCMD41036& reply);
    void onLackExp();
    void showBatchRefresh(const std::vector<SCMD41048SkillIdItem>& list, int luck);

    // Fight skills (15017, 41046 to 41052).
    void askFightSkillBooks();
    void onFightSkillBooks(const SCMD15017& reply);
    void recountFightMaterials();
    void onUseManual(int goodId);
    void onManualState(const SCMD41046& reply);
    void onRefreshFightSkill(const PetStoneUse& use);
    void onBatchDrawn(const SCMD41047& reply);
    void onRedrawn(const SCMD41048& reply);
    void onFightSkillTaken(const SCMD41049& reply);
    void onStudied(const SCMD41050& reply);
    void onFightSkillForgotten(const SCMD41051& reply);
    void onSealed(const SCMD41052& reply);

    PetModel& model_;
    Ref<PetView> petView_;
    Ref<PChangeNameView> changeNameView_;
    Ref<PTrainingView> petTrainView_;
    Ref<ChangeCorporeityView> changeCorporeityView_;
    Ref<PetShop> petShopView_;
    Ref<SkillEggView> skillEggView_;
    Ref<PetBatchBuyView> batchBuyView_;
    Ref<UsePetStoneView> useStoneView_;
    Ref<BatchRefreshSkillView> batchRefreshSkillView_;
    Ref<CelerityBuyView> celerityBuyView_;
    Ref<FightSkillIllustratedPanel> skillIllView_;
    Ref<PetInfoView> petInfo_;
    int forFreeType_ = 0;
    int eggGetType_ = 0;
    std::optional<CCMD41027> skillUpgradeScmd_;
    bool fromTask_ = false;
    /// Whether any list reply has come.
    bool listKnown_ = false;
    /// The window or the shop waits for the list.
    bool openOnList_ = false;
    /// The page that the window opens on once the list has come.
    std::optional<int> wantedTab_;
};

} // namespace korivan
