/// A role played by taps alone through real loopback sockets against the stand-in, with what every journey
/// needs: pictures of its stages, bounded waits, and the moves a player makes again and again.
#pragma once

#include "game/actors/Item.hpp"
#include "game/actors/Monster.hpp"
#include "game/actors/Player.hpp"
#include "game/login/LoginFixture.hpp"
#include "game/map/TilePoint.hpp"
#include "harness/items.hpp"
#include "journey/LoopbackWire.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace korivan::standin {
class Role;
}

namespace korivan::test {

class JourneyFixture : public LoginFixture {
protected:
    /// The most fake time that any one wait may take.
    static constexpr int kLongWalkMs = 240'000;
    /// Long enough for a window or the menu to slide into place.
    static constexpr int kGlanceMs = 600;

    /// `heroName` is the role that the journey plays; its pictures are named `<shotPrefix>-NN-<stage>`.
    JourneyFixture(std::string heroName, std::string shotPrefix);

    /// The stand-in's side of the role played, to judge by.
    standin::Role& hero();

    /// The role has grown to `level` and stands at `tile` of the city when it logs in.
    static void growUp(standin::Role& someone, int level, TilePoint tile);
    /// A second player on a client of their own, who comes into the world now.
    HeadlessClient& bringIn(standin::Role& who);

    /// Saves a picture of the screen as the journey's next stage.
    void shot(std::string_view stage);

    /// Plays on until `condition` holds, and fails the test with `what` if it never does.
    void await(const std::string& what, const std::function<bool()>& condition);
    void awaitText(const std::string& text);
    void awaitDialog();
    /// Waits for the scene to load and the screen to settle.
    void awaitScene();

    /// Does what the open dialog invites: picks its quest, turns its page, or gives its answer.
    void readOn();
    /// Talks on until the tracker names the next goal.
    void readUntil(std::string_view goal);

    /// Opens or closes a window by its button in the raised menu.
    void toggle(const std::string& label);
    /// Taps a place on the map of the scene, and closes the map; on another player's screen too.
    void setOutFor(TilePoint tile);
    void setOutFor(HeadlessClient& client, TilePoint tile);

    /// Turns the mouse wheel over a list until its row `target` can be tapped.
    void scrollTo(const std::string& list, const std::string& target);

    /// The first of the bag's goods of a type.
    static SampleItem inTheBag(int typeId);
    /// Turns the open bag to the page that holds the item: what the role gathered before may fill the first.
    void turnTheBagTo(const SampleItem& item);
    /// The figure of the player of that name in the client's scene; nothing when none stands there.
    static Ref<korivan::Player> figureOf(HeadlessClient& client, const std::string& name);
    Ref<Item> reachableDrop() const;
    /// One in the middle of the screen, clear of the HUD.
    Ref<Monster> reachableMonster() const;

    LoopbackWire wire_{*this, standIn};

private:
    std::string heroName_;
    std::string shotPrefix_;
    int shots_ = 0;
};

} // namespace korivan::test
