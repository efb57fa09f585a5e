/// Stacks the layers over a player's head, and shows the hp bar, speech and rising messages.
#pragma once

#include "display/Tween.hpp"
#include "game/actors/player/PlayerPart.hpp"
#include "platform/OneShot.hpp"

#include <list>

namespace korivan {

class NPCChat;
class ProgressBar;

class PlayerHeadDisplay : public PlayerPart {
public:
    PlayerHeadDisplay(Player& player, PlayerParts& parts);
    void dispose();

    void layout();
    void updateHpBar();
    void say(const std::string& text);
    void hush();
    void addHeadMessage(const Ref<DisplayObject>& message);

private:
    struct Rising {
        Ref<DisplayObject> message;
        OneShot start{};
        Tween motion{};
    };
    using RisingList = std::list<Rising>;

    void raise(RisingList::iterator rising);

    Ref<ProgressBar> hpBar_;
    Ref<NPCChat> chatText_;
    RisingList headMessages_;
};

} // namespace korivan
