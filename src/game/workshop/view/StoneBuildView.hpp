/// The gem window: composing, perforating, inlaying and removing gems, suit sublimation, the gold-to-purple
/// panel that has no tab, and the entries to the smelting and ring-blessing windows.
#pragma once

#include "game/workshop/view/WorkshopWindow.hpp"

namespace korivan {

class SuitEquipCompose;

class StoneBuildView : public WorkshopWindow {
public:
    static constexpr int kCompose = 0;
    static constexpr int kPerforate = 1;
    static constexpr int kInlay = 2;
    static constexpr int kRemove = 3;
    static constexpr int kToPurple = 4;
    static constexpr int kSmelt = 5;
    static constexpr int kBless = 6;
    /// Shown by the fifth tab.
    static constexpr int kSuitCompose = 7;

    StoneBuildView();

    void changeIndex(int index) override;
    /// The sublimation panel, made on first use.
    Ref<SuitEquipCompose> suitCompose();

protected:
    Ref<BaseBuild> makePanel(int index) override;
    void act(int index) override;
};

} // namespace korivan
