/*
 * Fetches the window's configuration at start, opens the window for a chosen player while asking
 * the server for that player's rank, and turns jump codes into visits to other windows. The file
 * and the rank may each arrive before the window has been made. Their handlers therefore store
 * into the shared FightValueModel first and touch the view only if it exists. The view is made on
 * the first request and reused afterwards.
 */
#include "game/role/FightValueController.hpp"

#include "core/ConfigManager.hpp"
#include "game/achievements/events.hpp"
#include "game/guild/GuildController.hpp"
#include "game/guild/events.hpp"
#include "game/mounts/HorseController.hpp"
#include "game/mounts/events.hpp"
#include "game/pets/PetController.hpp"
#include "game/pets/events.hpp"
#include "game/role/FightValueModel.hpp"
#include "game/role/FigureController.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/role/view/FightValueView.hpp"
#include "game/role/view/FigureView.hpp"
#include "game/skills/SkillController.hpp"
#include "game/skills/events.hpp"
#include "game/workshop/events.hpp"
#include "net/CustomSocket.hpp"
#include "resources/LocalCacheManager.hpp"
#include "ui/AssetManagement.hpp"

namespace korivan {
namespace {

// The payload's type is taken from the event alone, as type_identity_t keeps the second argument
// out of deduction. A literal such as 2 or "open_achievement" is thus converted to what the event
// carries, and leaving it out sends a value-initialised payload.
template <class Payload>
void raise(Event<Payload> event, const std::type_identity_t<Payload>& payload = {}) {
    GameDispatcher::getInstance().dispatchEvent(event, payload);
}

// The page is set after the opening event, and myFigureView() must yield a view by then, as its
// result is used unchecked.
void openFigure(int page) {
    raise(EventName::SHOW_UI_FIGURE, FigureOpening::Open);
    FigureController::getInstance().myFigureView()->setViewIndex(page);
}

void openPassiveSkills() {
    SkillController::getInstance().openPassivePage();
}

/// The guild window, on its skills page.
void openGuildSkills() {
    raise(EventName::SHOW_UI_FACTION);
    GuildController::getInstance().selectSkillsPage();
}

/// The jump codes from `first` to `last` lead to one place.
struct Jump {
    int first;
    int last;
    void (*go)();
};

// Both ends of a row count: code 12 falls in 11 to 13 and opens the meridians page. The rows cover
// 10 to 36 without overlapping, which must stay so, because the search does not stop at the first
// match. The lambdas capture nothing, so they convert to the plain function pointers that Jump
// holds.
constexpr Jump kJumps[] = {
    {10, 10, [] { raise(EventName::SHOW_UI_FIGURE); }},
    {11, 13, [] { openFigure(FigurePage::kMeridians); }},
    {14, 14, [] { raise(EventName::SHOW_UI_ACHIEVEMENT, "open_achievement"); }},
    {15, 15, [] { raise(EventName::SHOW_UI_BUILD, 2); }},
    {16, 16, [] { raise(EventName::SHOW_UI_BUILD, 5); }},
    {17, 17, [] { raise(EventName::SHOW_UI_STONEBUILD, 2); }},
    {18, 18, [] { raise(EventName::SHOW_UI_STONEBUILD); }},
    {19, 19, [] { raise(EventName::SHOW_UI_BUILD, 4); }},
    {20, 20, [] { raise(EventName::SHOW_UI_EQUIPUPGRADE); }},
    {21, 21, [] { raise(EventName::SHOW_UI_EQUIPCOMPOSE); }},
    {22, 22, [] { raise(EventName::SHOW_UI_BUILD, 7); }},
    {23, 23, openPassiveSkills},
    {24, 24, openGuildSkills},
    {25, 25, [] { raise(EventName::SHOW_UI_PET, true); }},
    {26, 26, [] { raise(EventName::PET_UPGRADE_QUALITY); }},
    {27, 28, [] { raise(EventName::SHOW_UI_PET, true); }},
    {29, 30,
     [] {
         raise(EventName::SHOW_UI_PET, true);
         PetController::getInstance().showSkillPage();
     }},
    {31, 32, [] { openFigure(FigurePage::kTreasure); }},
    {33, 33, [] { raise(EventName::SHOW_UI_HORSE); }},
    {34, 34, [] { HorseController::getInstance().showHorseViewAt(1); }},
    {35, 35, [] { HorseController::getInstance().showHorseViewAt(2); }},
    {36, 36, [] { HorseController::getInstance().showHorseViewAt(3); }},
};

// Used both to request the file and to recognise its arrival, so the two addresses cannot drift
// apart.
std::string configurationUrl() {
    return ConfigManager::getInstance().root + FightValueModel::kConfigurationPath;
}

} // namespace

void FightValueController::init() {
    CustomSocket::getInstance().addCmdListener(22015, this, &FightValueController::onRank);
    dispatcher.addEventListener(EventName::SHOW_FIGHT_VALUE_PANEL, this, &FightValueController::showPanel);
    dispatcher.addEventListener(EventName::FIGHTVALUE_OPEN_OTHER_PANEL, this, &FightValueController::jump);

    auto& cache = LocalCacheManager::getInstance();
    // Listening starts before the load, so a completion raised during loadFile() would still be
    // heard.
    cache.addEventListener(LocalCacheManager::COMPLETE, this, &FightValueController::onFileLoaded);
    cache.loadFile(configurationUrl());
}

void FightValueController::onFileLoaded(const LocalCacheEvent& file) {
    // The cache's completion event names its file; one for another address is ignored and the
    // listener stays in place.
    if (file.url != configurationUrl()) {
        return;
    }
    // The configuration is needed once, so listening ends with its arrival.
    LocalCacheManager::getInstance().removeEventListeners(this);
    FightValueModel::getInstance().setFightValueConfigureData(file.data.xml);
    // An open window may have been drawn without the configuration and is refreshed here.
    // Otherwise the stored data simply waits in the model.
    if (view_ && view_->isPop() && FigureController::getInstance().isFigureOpen()) {
        view_->updateFightValueView();
    }
}

void FightValueController::showPanel(int playerId) {
    const bool isOwn = playerId == ownRole().id;
    // The choice of player must be in the model before the window is shown, since the model's
    // getters use it to pick whose figures they return.
    FightValueModel::getInstance().figureDataType =
        isOwn ? FightValueModel::kOwnPlayer : FightValueModel::kViewedPlayer;
    CustomSocket::getInstance().sendMessage(22015, CCMD22015{playerId});
    if (!view_) {
        view_ = makeScaled<FightValueView>();
    }
    view_->setIsPop(true);
}

// The rank is stored even when there is no view yet, so that it is not lost.
void FightValueController::onRank(const SCMD22015& reply) {
    FightValueModel::getInstance().fightValueRank = reply.a_rank;
    if (view_) {
        view_->updateRoleInfo();
    }
}

// A code outside the table, such as 9 or 37, does nothing.
void FightValueController::jump(int code) {
    for (const Jump& row : kJumps) {
        if (code >= row.first && code <= row.last) {
            row.go();
        }
    }
}

} // namespace korivan
