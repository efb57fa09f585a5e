/// The display layers of the game view, by name. Their fixed order decides what covers what.
#pragma once

#include "display/Sprite.hpp"

#include <cstdint>

namespace korivan {

/// From the bottom to the top.
enum class Layer : std::uint8_t {
    Scene,
    SceneUI,
    SceneEffect,
    FarmScene,
    Dialog,
    Gift,
    UI,
    Guide,
    Msg,
    Arena,
    Window,
    GoodsInfo,
    Notice,
    Black,
    Story,
    ResLoading,
    Login,
    Tips,
    Loading,
    Top,
    Plot,
};

/// `LayerManager::uiLayer()->addChild(panel)`. A layer is empty until the game view has been built.
class LayerManager {
public:
    LayerManager() = delete;

    static Ref<Sprite> layer(Layer which);
    static void setLayer(Layer which, const Ref<Sprite>& container);
    /// The top layer. When there is none yet, a stand-alone one is put on the stage.
    static Ref<Sprite> ensureTopLayer();

    static Ref<Sprite> sceneLayer() { return layer(Layer::Scene); }
    static Ref<Sprite> sceneUILayer() { return layer(Layer::SceneUI); }
    static Ref<Sprite> sceneEffectLayer() { return layer(Layer::SceneEffect); }
    static Ref<Sprite> farmSceneLayer() { return layer(Layer::FarmScene); }
    static Ref<Sprite> dialogLayer() { return layer(Layer::Dialog); }
    static Ref<Sprite> giftLayer() { return layer(Layer::Gift); }
    static Ref<Sprite> uiLayer() { return layer(Layer::UI); }
    static Ref<Sprite> guideLayer() { return layer(Layer::Guide); }
    static Ref<Sprite> msgLayer() { return layer(Layer::Msg); }
    static Ref<Sprite> arenaLayer() { return layer(Layer::Arena); }
    static Ref<Sprite> windowLayer() { return layer(Layer::Window); }
    static Ref<Sprite> goodsInfoLayer() { return layer(Layer::GoodsInfo); }
    static Ref<Sprite> noticeLayer() { return layer(Layer::Notice); }
    static Ref<Sprite> blackLayer() { return layer(Layer::Black); }
    static Ref<Sprite> storyLayer() { return layer(Layer::Story); }
    static Ref<Sprite> resLoadingLayer() { return layer(Layer::ResLoading); }
    static Ref<Sprite> loginLayer() { return layer(Layer::Login); }
    static Ref<Sprite> tipsLayer() { return layer(Layer::Tips); }
    static Ref<Sprite> loadingLayer() { return layer(Layer::Loading); }
    static Ref<Sprite> topLayer() { return layer(Layer::Top); }
    static Ref<Sprite> plotLayer() { return layer(Layer::Plot); }
};

} // namespace korivan
