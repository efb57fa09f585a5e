/// The hot spring: the event's strip button and countdown, entering and leaving, the bathers' bodies, the
/// actions between them and the lotus flowers.
#pragma once

#include "base/Instances.hpp"
#include "core/Controller.hpp"
#include "game/shell/effects/FlashEffect.hpp"
#include "platform/OneShot.hpp"

namespace korivan {

class CustomTextfield;
class DisplayObject;
class HotSpringActions;
class HotSpringLotus;
class HotspringEnterPage;
class Sprite;
struct SCMD12052;
struct SCMD12053;
struct SCMD12054;
struct SCMD12055;
struct SCMD12056;
struct SCMD12057;
struct SCMD12058;
struct SCMD12059;
struct SCMD12060;
struct SCMD12063;
struct SCMD12065;

class HotSpringController : public Controller, public Single<HotSpringController> {
public:
    HotSpringController();
    ~HotSpringController() override;
    void init() override;

    /// Empty until the own role first swims or an action reply arrives; player actors and the scene call
    /// it only while the own role is in the water.
    Ref<HotSpringActions> hotSpringActions;

    /// The strip entry: the button and its countdown.
    const Ref<Sprite>& springSprite() const { return springSprite_; }
    int limitMin() const { return limitMin_; }
    int limitSec() const { return limitSec_; }
    /// Asks to enter, after the shape-shift question when the role is shape-shifted.
    void askToEnter();
    void openEnterPage();

private:
    void createSpringSprite();
    void ensureActions();
    void layOutActions();
    void tickCountDown();
    void enteringSteps();
    void onEnterDelay();

    void ActionResult(const SCMD12052& reply);
    void HotSpringOpenOrClose(const SCMD12053& reply);
    void EnterHotSpringResult(const SCMD12054& reply);
    void ActionTimeLimit(const SCMD12055& reply);
    void ActionsBroadcast(const SCMD12056& reply);
    void ExitHotSpringResult(const SCMD12057& reply);
    void LotusBroadcast(const SCMD12058& reply);
    void LotusDisappear(const SCMD12059& reply);
    void LotusReflash(const SCMD12060& reply);
    void LotusCollect(const SCMD12063& reply);
    void CutDownLotusGetting();
    void InOrOutWater(const SCMD12065& reply);
    void onGetLotus(const Ref<DisplayObject>& lotus);

    Ref<Sprite> springSprite_;
    Ref<DisplayObject> springButton_;
    Ref<CustomTextfield> countDownText_;
    FlashEffect springButtonFlashEffect_;
    Ref<HotspringEnterPage> enterPage_;
    Weak<HotSpringLotus> lotus_;
    OneShot tmpTimer_;
    int limitMin_ = 0;
    int limitSec_ = 0;
    bool isButtonLive_ = true;
    bool hasAlreadyInit_ = false;
};

} // namespace korivan
