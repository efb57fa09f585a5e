/// Stands between the mount windows and the server: the mount requests of module 16 out and their replies in.
#pragma once

#include "core/Controller.hpp"
#include "game/mounts/records.hpp"

#include <optional>
#include <string_view>

namespace korivan {

class HorseAppendView;
class HorseCatchSoulPanel;
class HorseFeedView;
class HorseManager;
class HorseView;
struct MountEvolution;
struct MountFeeding;
struct MountWindowOpening;

/// It judges nothing that the server decides: each reply shows its code's text and, on success, is kept.
class HorseController : public Controller, public Single<HorseController> {
public:
    HorseController();
    ~HorseController() override;

    /// The mount window, made on the first read.
    const Ref<HorseView>& horseView();
    bool isHorseViewShown() const;
    /// Closes the mount window if it is open.
    void closeHorseView();
    /// Opens the mount window at a page: 0 overview, 1 evolve, 2 train, 3 soul pressures, 4 album.
    void showHorseViewAt(int page);
    const Ref<HorseCatchSoulPanel>& horseCatchSoulPanel() const { return catchSoulPanel_; }
    void requestHorseList();

protected:
    void init() override;

private:
    void listenToReplies();
    void listenToWindows();

    void onShowUIHorse(const MountWindowOpening& opening);
    void toggleAddPanel();
    void refillAddPanel();
    void toggleFeedView();
    void toggleRenameView();
    void showCatchSoulPanel();
    void onFeed(const MountFeeding& feeding);
    void onEvolve(const MountEvolution& evolution);
    void onSkillsUpgrade(const CCMD16027& request);

    void onFightOrder(const SCMD16015& reply);
    void tellOnOverview(std::string_view text);
    void onFed(const SCMD16016& reply);
    void onRenamed(const SCMD16017& reply);
    void onRidden(const SCMD16018& reply);
    void onAnagenesisData(const SCMD16019& reply);
    void onEvolved(const SCMD16020& reply);
    void onDomesticateData(const SCMD16021& reply);
    void onTrained(const SCMD16022& reply);
    void onCaught(const SCMD16026& reply);
    void onSoulOperation(const SCMD16027& reply);
    void onActivated(const SCMD16028& reply);
    void onSoulExperience(const SCMD16034& reply);
    void onSoulGained(const SCMD16038& reply);
    void onLookChanged(const SCMD16039& reply);
    void onExperience(const SCMD16036& notice);
    void onHorseList(const SCMD16013& reply);

    /// Asks the server for the fighting mount, when there is one.
    void askFightHorse();
    void askAnagenesis();
    void askSoulState();
    void switchAutoAnagenOff();
    void scheduleBagRefresh();
    void refreshBagItem();
    void updateExperience();
    void onEnterCrossServer();

    HorseManager& model_;
    Ref<HorseView> horseView_;
    Ref<HorseAppendView> appendView_;
    Ref<HorseFeedView> feedView_;
    Ref<HorseCatchSoulPanel> catchSoulPanel_;
    std::optional<CCMD16027> ccmd16027_;
    bool isOpenHorseView_ = false;
    /// Whether a mount list has come since the start.
    bool hasHorseList_ = false;
    /// A page that needs the fighting mount, asked for before the first list said which mount that is.
    std::optional<int> pageAwaitingList_;
};

} // namespace korivan
