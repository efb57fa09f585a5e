/// The magic treasure: asks for treasures, turns the raising and learning requests into module 46, and
/// applies the replies to the model and the own purse with their messages.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"

#include <deque>
#include <map>
#include <string>
#include <utility>

namespace korivan {

struct SCMD46000;
struct SCMD46002;
struct SCMD46003;
struct SCMD46004;
struct SCMD46005;
struct SCMD46006;
struct SCMD46007;
struct SCMD46008;
struct SCMD46010;
struct TreasureQuery;
class DisplayObject;
class LearnSwSkillView;
class RefreshSubweapon;
class SubWeaponView;
class UpColorSubweapon;
class UpFamiliarSubweapon;
class UpStepSubweapon;
class UpTopSubweapon;
class ViewAllSubWeapon;

class SubWeaponController : public Object, public Single<SubWeaponController> {
public:
    /// Asks for a role's treasure; the ranking's position asks by 46010.
    void requestTreasure(int roleId, const std::string& pos = {});
    /// The treasure page of the character window, made on the first call; the controller keeps it current.
    Ref<DisplayObject> treasurePage();
    /// Opens the character window on the treasure page, once the own treasure is known.
    void openTreasurePage();

    SubWeaponController();
    ~SubWeaponController() override;

protected:
    void init() override;

private:
    void requestOwnTreasure();
    /// The position of the oldest request of that command and role still waiting; empty without one.
    std::string takePosition(int command, int roleId);
    void onTreasure(const SCMD46000& reply);
    void onRanked(const SCMD46010& reply);
    void onQuality(const SCMD46002& reply);
    void onPotential(const SCMD46003& reply);
    void onFamiliarity(const SCMD46004& reply);
    void onBottleneck(const SCMD46005& reply);
    void onWash(const SCMD46006& reply);
    void onChoice(const SCMD46007& reply);
    void onLearned(const SCMD46008& reply);
    void refreshWindows();
    void showLearning(int itemId, int typeId);

    template <class Window>
    void show(Ref<Window>& window);

    /// The positions of the requests waiting for their reply, by command and role, oldest first.
    std::map<std::pair<int, int>, std::deque<std::string>> pending_;
    bool started_ = false;
    bool pageAwaited_ = false;
    Ref<SubWeaponView> page_;
    Ref<ViewAllSubWeapon> viewAll_;
    Ref<UpColorSubweapon> upColor_;
    Ref<UpStepSubweapon> upStep_;
    Ref<UpFamiliarSubweapon> upFamiliar_;
    Ref<UpTopSubweapon> upTop_;
    Ref<RefreshSubweapon> refresh_;
    Ref<LearnSwSkillView> learn_;
};

} // namespace korivan
