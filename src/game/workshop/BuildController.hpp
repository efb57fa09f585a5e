/// The workshop's one controller: it opens the forging and gem windows, keeps the mirror of the bag in step,
/// and is the only road from the workshop's panels to the server and back.
///
/// A panel raises a request (`BuildModel::CCMD_15018` and its siblings) here; the controller sends it, and
/// raises the reply here again as a result (`BuildModel::EQUIPMENT_STRENGTHEN` and the rest). It judges no
/// result code: the panels report them.
#pragma once

#include "core/Controller.hpp"

#include <optional>

namespace korivan {

class BlessView;
class BuildView;
class DestroyWeaponVIew;
class EquipmentUpgradeView;
class EquipBagView;
class GoodsBuildView;
class GoodsSmeltView;
class BatchCompose;
class EquipComposeView;
class StoneBuildView;
struct BatchComposeOrder;
struct SCMD15000;
struct SCMD15010;
struct SCMD15014;
struct SCMD15015;
struct SCMD15058;
struct SCMD15070;
struct SCMD15130;
struct SCMD15131;
struct SCMD15132;
struct RerollOrder;
struct RerollKeep;

/// The charm that composing gems of this level buys.
int composeCharmFor(int gemLevel);

class BuildController : public Controller, public Single<BuildController> {
public:
    BuildController();
    ~BuildController() override;

    /// The forging window, made hidden on first use.
    const Ref<BuildView>& buildView();
    /// The gem window, made hidden on first use.
    const Ref<StoneBuildView>& stoneBuildView();
    /// The ring-bless window, made hidden on first use.
    const Ref<BlessView>& blessView();
    /// The weapon destroy window, made hidden on first use.
    const Ref<DestroyWeaponVIew>& destroyWeaponView();
    /// The weapon cultivation window, made hidden on first use.
    const Ref<EquipmentUpgradeView>& equipUpgradeView();
    /// The weapon fusion window and the weapon list beside it, made hidden on first use.
    const Ref<EquipComposeView>& equipComposeView();
    const Ref<EquipBagView>& equipBagView();
    const Ref<EquipBagView>& existingEquipBagView() const { return equipBagView_; }
    /// The material compose window and its batch dialog, made hidden on first use.
    const Ref<GoodsBuildView>& goodsBuildView();
    const Ref<BatchCompose>& batchCompose();
    /// The fragment repair window, made hidden on first use.
    const Ref<GoodsSmeltView>& goodsSmeltView();
    /// Whether the fusion window is shown.
    bool isFusionShown() const;
    /// The weapon in the fusion window's higher slot, whose details are known; 0 for none.
    int fusionHigherWeapon() const;
    /// Empty until they are first needed.
    const Ref<BuildView>& existingBuildView() const { return buildView_; }
    const Ref<StoneBuildView>& existingStoneBuildView() const { return stoneBuildView_; }

    /// The private road of the workshop's requests and results.
    template <class Payload, class Receiver, class Function>
    ListenerHandle addEventListener(Event<Payload> event, const Receiver& receiver, Function function) {
        return channel_->addEventListener(event, receiver, std::move(function));
    }
    void removeEventListeners(const Object* receiver) { channel_->removeEventListeners(receiver); }
    template <class Payload>
    void dispatchEvent(Event<Payload> event, const std::type_identity_t<Payload>& payload) {
        channel_->dispatchEvent(event, payload);
    }
    void dispatchEvent(Event<> event) { channel_->dispatchEvent(event); }

    /// Hides the forging window, or else the gem window, whichever is shown; false when neither is.
    bool hideShownWindow();

    /// Builds the mirror of the bag afresh from the item store and the worn equipment.
    void loadBackpackData();

    /// The weapon that the last quest fusion keeps.
    int taskEquipId = 0;

protected:
    void init() override;

private:
    void listenToTheBus();
    void listenToReplies();
    void listenToRequests();

    /// The level and cross-server refusals of the forging, gem and material windows; true when refused.
    bool refusesWorkshop() const;
    void askForCounters();
    void toggleBuildView(const std::optional<int>& index);
    void toggleStoneBuildView(const std::optional<int>& index);
    /// Neither the player's level nor a cross-server scene keeps this one shut.
    void toggleBlessView(const std::optional<int>& index);
    void toggleEquipUpgradeView();
    void toggleEquipComposeView();
    void toggleGoodsBuildView(const std::optional<int>& index);
    void toggleBatchCompose(const BatchComposeOrder& order);
    void onBagChanged();
    void pruneMirror();
    bool anyWindowShown() const;
    void autoCompose();

    void onWornList(const SCMD15010& reply);
    void onCounters(const SCMD15014& reply);
    void onBindStates(const SCMD15015& reply);
    void onDecompose(const SCMD15058& reply);
    void onFusion(const SCMD15070& reply);
    void onBless(const SCMD15132& reply);
    void onReroll(const SCMD15130& reply);
    void onRerollKept(const SCMD15131& reply);

    const Ref<EventDispatcher> channel_ = make<EventDispatcher>();
    Ref<BuildView> buildView_;
    Ref<StoneBuildView> stoneBuildView_;
    Ref<BlessView> blessView_;
    Ref<DestroyWeaponVIew> destroyWeaponView_;
    Ref<EquipmentUpgradeView> equipUpgradeView_;
    Ref<EquipComposeView> equipComposeView_;
    Ref<EquipBagView> equipBagView_;
    Ref<GoodsBuildView> goodsBuildView_;
    Ref<BatchCompose> batchCompose_;
    Ref<GoodsSmeltView> goodsSmeltView_;
};

} // namespace korivan
