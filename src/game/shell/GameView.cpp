/*
 * Builds the layer sprites from one table, gives each its input rule and registers it with
 * `LayerManager`. The table's order is the stacking order, since later children are drawn above
 * earlier ones: `sceneLayer` is at the bottom, `plotLayer` at the top. Once the layers exist, the
 * constructor adds the tips canvas, creates the tooltip and drop panel managers and hands itself
 * to `GameViewManager`, which knows a layer by its parent.
 */
#include "game/shell/GameView.hpp"

#include "game/shell/GameViewManager.hpp"
#include "game/shell/drop/OverPanelManage.hpp"
#include "game/shell/tips/TipsCanvas.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "ui/LayerManager.hpp"

#include <array>

namespace korivan {
namespace {

enum class InputRule : std::uint8_t {
    /// The layer never takes a tap, but what is on it does.
    Inert,
    /// Taps go through the layer and everything on it.
    Transparent,
    // The layer takes taps itself, as does what is on it, so it can keep them from the layers
    // below.
    Ordinary,
};

struct LayerPlan {
    Layer layer;
    const char* name;
    InputRule input;
};

// Moving a row changes what covers what. A layer without a row gets no sprite from this
// constructor.
constexpr std::array kLayers{
    LayerPlan{Layer::Scene, "sceneLayer", InputRule::Inert},
    LayerPlan{Layer::SceneUI, "sceneUILayer", InputRule::Inert},
    LayerPlan{Layer::SceneEffect, "sceneEffectLayer", InputRule::Inert},
    LayerPlan{Layer::FarmScene, "farmSceneLayer", InputRule::Inert},
    LayerPlan{Layer::Dialog, "dialogLayer", InputRule::Transparent},
    LayerPlan{Layer::Gift, "giftLayer", InputRule::Inert},
    LayerPlan{Layer::UI, "uiLayer", InputRule::Inert},
    LayerPlan{Layer::Guide, "guideLayer", InputRule::Transparent},
    LayerPlan{Layer::Msg, "msgLayer", InputRule::Inert},
    LayerPlan{Layer::Arena, "arenaLayer", InputRule::Inert},
    LayerPlan{Layer::Window, "windowLayer", InputRule::Inert},
    LayerPlan{Layer::GoodsInfo, "goodsInfoLayer", InputRule::Inert},
    LayerPlan{Layer::Notice, "noticeLayer", InputRule::Transparent},
    LayerPlan{Layer::Black, "blackLayer", InputRule::Ordinary},
    LayerPlan{Layer::Story, "storyLayer", InputRule::Ordinary},
    LayerPlan{Layer::ResLoading, "resLoadingLayer", InputRule::Ordinary},
    LayerPlan{Layer::Login, "loginLayer", InputRule::Ordinary},
    LayerPlan{Layer::Tips, "tipsLayer", InputRule::Transparent},
    LayerPlan{Layer::Loading, "loadingLayer", InputRule::Ordinary},
    LayerPlan{Layer::Top, "topLayer", InputRule::Inert},
    LayerPlan{Layer::Plot, "plotLayer", InputRule::Inert},
};

} // namespace

GameView::GameView() {
    // The container takes no taps of its own; its children still can, as each layer's rule
    // decides.
    setMouseEnabled(false);
    for (const LayerPlan& plan : kLayers) {
        const auto layer = add<Sprite>();
        layer->setName(plan.name);
        // The two flags together express the rule: Inert gives false and true, Transparent false
        // and false, Ordinary true and true.
        layer->setMouseEnabled(plan.input == InputRule::Ordinary);
        layer->setMouseChildren(plan.input != InputRule::Transparent);
        LayerManager::setLayer(plan.layer, layer);
    }
    // Has to follow the loop, which registers the tips layer used here.
    LayerManager::tipsLayer()->addChild(&TipsCanvas::getInstance());
    // From here on the widget kit has its tooltips and knows the drop panels.
    ToolTipManager::getInstance();
    OverPanelManage::getInstance();
    // Comes last, so the manager receives a view that already has all its layers.
    GameViewManager::getInstance().setView(this);
}

} // namespace korivan
