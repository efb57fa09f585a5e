/// Keeps the HUD's top left corner in step with the own role: portrait, name, level and the three bars.
#pragma once

#include "base/Ref.hpp"

#include <string>
#include <string_view>

namespace korivan {

class DisplayObjectContainer;
class PicLoadingContent;
class SimpleButton;

class RolePanel : public Object {
public:
    /// `figureButton`, on the bottom bar, wears the role's portrait too.
    RolePanel(const Ref<DisplayObjectContainer>& art, const Ref<SimpleButton>& figureButton);
    ~RolePanel() override;

    void showExperience();

private:
    void listen();
    void showName();
    void showLevel();
    void showHealth();
    void showMana();
    void showPortrait();
    void show(std::string_view field, const std::string& text);
    void fill(std::string_view bar, int value, int limit);

    Ref<DisplayObjectContainer> art_;
    Ref<SimpleButton> figureButton_;
    Ref<PicLoadingContent> roleAvatar_;
};

} // namespace korivan
