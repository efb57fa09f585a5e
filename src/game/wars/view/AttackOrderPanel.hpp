/// The god-evil event's damage list at the right edge of the screen: the players ranked by their share of
/// the damage, sliding out and in at each new list, with the ranks past 6 shown while the pointer is over it.
#pragma once

#include "display/Sprite.hpp"
#include "game/wars/godEvilRecords.hpp"

#include <vector>

namespace korivan {

class CustomTextfield;

class AttackOrderPanel : public Sprite {
public:
    static constexpr int WIDTH = 230;
    static constexpr int HEIGHT = 160;

    AttackOrderPanel();
    ~AttackOrderPanel() override;

    void SetData(const SCMD39105& record);
    void Show();
    void Hide();
    void dispose() override;

    /// The share of the damage of one entry, as the list writes it.
    static std::string shareText(int attack, int base);

private:
    void initText();
    void hidingOldMessages();
    void showingNewMessages();
    void expand();
    void collapse();
    void onOver();
    void onOut();
    void stopRows();
    void stopResize();
    void pressOnMap(const MouseEvent& event);

    SCMD39105 _data;
    std::vector<Ref<Sprite>> allSprite;
    std::vector<Ref<Sprite>> hideData;
    Ref<DisplayObject> background_;
    bool _showAll = false;
    int currentStep = 0;
    Callback<> out_;
    Callback<> in_;
    Callback<> expand_;
    Callback<> collapse_;
};

} // namespace korivan
