/// Moves the scene view under the screen: it eases toward the model's focus, and shakes.
#pragma once

#include "base/Ref.hpp"
#include "base/geometry.hpp"
#include "display/Tween.hpp"
#include "game/scene/SceneParts.hpp"

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

namespace korivan {

class DisplayObject;
class IElement;
class LiveThing;
class Monster;
class NPC;
struct DailyTransmit;
class Player;

class SceneScroll final : public SceneJob {
public:
    using SceneJob::SceneJob;

    /// One frame of easing. It stops a little short of the focus.
    void step();
    void jumpToFocus();
    /// Ignored while a quake runs.
    void screenQuake();
    bool isQuake() const { return quake_.isActive(); }
    /// Back to the scene's origin, at rest.
    void reset();

protected:
    void init() override;

private:
    void shake(Point displacement);
    /// How much lower on the screen the role should stand for what it chose above it to clear the HUD, where
    /// the screen at `goal` would show its figure among the icons at the top; 0 where it would stand clear,
    /// and for a player.
    double roomForTheTarget(Point goal) const;
    /// Where the screen at `goal` should go for a boss above the role to stand clear of the HUD with his
    /// name: how far across, and how far lower the role's room should begin.
    struct FoughtPlace {
        double across = 0;
        double drop = 0;
        double lowerBy = 0;
        /// The role's room as it reaches past its side to where the role stands there, clear of the HUD;
        /// none where the role stays in its own.
        std::optional<Rect> room;
    };
    /// Where the screen should go, instead of `goal`, for the monster that the role fights or is about to
    /// fight and the role, their figures and their names, to stand clear of the HUD, as he stands and once
    /// he has come up beside it, and either a row up or down; none where they stand clear at `goal`.
    std::optional<Point> placeForTheFought(Point goal);
    /// That for the nearest boss who waits above the role within the screen's reach, unchosen, where his
    /// figure or his name would stand over the screen's top edge or under what the HUD shows at the top.
    FoughtPlace placeForTheBossAbove(Point goal);
    /// The same for a monster's name raised over the role's own, which stands with it.
    double roomForTheNameOverTheRole(Point goal) const;
    /// Keeps the guild war's flag or stronghold that the role opens, occupies or hands in at beside it.
    void onSiteReached(const Ref<DisplayObject>& site);
    /// Notes the NPC that the map's stone is asked to set the role down beside.
    void onStone(const DailyTransmit& order);
    /// How far across the screen should move for the role and the NPC it goes to or talks to beside it, or
    /// the guild war's flag or stronghold that it goes to and stays by, to stand either side of the screen's
    /// middle; 0 with none.
    double acrossForTheNpc();
    /// Lets go of the NPC, flag or stronghold beside the role.
    void forgetWhoIsBeside();
    /// The role's spouse a few steps off; none else.
    Ref<Player> partnerBeside() const;
    /// The same for the role's spouse.
    double acrossForThePartner() const;
    /// The focus that shows the couple and the matchmaker together while their wedding is held; none else.
    std::optional<Point> focusOnTheCeremony();
    /// How far up the focus should go for the role and that NPC to come out from under the HUD, where the
    /// map's edge keeps them from the screen's middle and the icons at the top stand over them there.
    double upForTheNpc(Point goal) const;
    /// The same for the role and its spouse, their figures and their names.
    double upForThePartner(Point goal) const;
    /// How far down the focus should go for what the role guards, as the demon tower's rope a few rows below
    /// where it comes in, to come out from under the HUD along the bottom, its figure and its name, as far as
    /// the role's own stay on the screen and clear of the HUD; 0 with nothing to guard.
    double upForTheGuarded(Point goal) const;
    /// The NPC who stands alone a few steps off where the role has just come into the scene, while it
    /// stands there; none else.
    Ref<NPC> npcWhereTheRoleCameIn();
    /// The focus nearest `goal` at which the role and the NPC it talks to, or beside whom it has just come
    /// in, their figures and their names, meet none of the HUD, and their names none of the icons' words
    /// under which names fade, as far as the map allows; `goal` where none does, or where nothing is said.
    /// The spouse beside the role counts with them, and in the wedding's rooms the matchmaker beside them.
    Point clearOfTheHud(Point goal);

    /// The scene's position without the quake: minus the focus, once the easing is done.
    Point offset_;
    Point displacement_;
    /// The focus eased to: the scene's, or below it while the role faces what it chose.
    Point goal_;
    bool isEasing_ = false;
    Tween quake_;
    /// The NPC chosen last, or the guild war's flag or stronghold, while the role stays where the walk to it
    /// ended.
    Weak<IElement> npc_;
    /// The tile of the stronghold among them, which goes up anew when a guild takes it.
    std::optional<std::tuple<int, int>> strongholdTile_;
    /// How much lower the role stood for the stronghold beside it, kept while the stronghold goes up anew.
    double roomForTheSite_ = 0;
    /// The tile of the flag among them, which leaves its place once it is taken and stands there again a
    /// while later: the role that took it stays in sight where it stands, with the flag that it now carries.
    std::optional<std::tuple<int, int>> flagTile_;
    std::optional<Point> talkingAt_;
    /// Where the role was set down as it came into the scene, until it goes on from there; until when the
    /// HUD may come over the NPC beside it there; and whether it has, so that the camera shows him.
    std::optional<Point> cameInAt_;
    std::int64_t cameInUntil_ = 0;
    bool cameInLeads_ = false;
    /// The NPC that the map's stone is to set the role down beside, from where, and until when.
    struct Stone {
        int npcType = 0;
        std::optional<Point> from;
        std::int64_t until = 0;
    };
    std::optional<Stone> stone_;
    /// The talk's focus last worked out: from which goal, with which windows in front, for which NPC talked
    /// to from where, and whether it leaves the goal.
    struct Cleared {
        Point goal;
        Point focus;
        std::vector<Rect> windows;
        const IElement* npc = nullptr;
        std::optional<Point> at;
        /// Where the spouse stood in the wedding's rooms.
        std::optional<Point> partnerAt;
        /// Whether the role's words stood over its head beside the NPC by where it came in.
        bool says = false;
        bool found = false;
    };
    std::optional<Cleared> cleared_;
    /// The place found for the monster fought, held while he and the role leave no more under the HUD there
    /// than they did when it was found but for a stride's worth, and their names no more: their figures move
    /// with each blow and each step, and the screen stays. It holds as well while the foe felled there falls
    /// and fades.
    struct Fought {
        const LiveThing* who = nullptr;
        Weak<LiveThing> foe;
        Point focus;
        double lost = 0;
        double namesLost = 0;
    };
    std::optional<Fought> fought_;
    /// The place worked out for the boss above the role, from which goal.
    struct BossAbove {
        const Monster* who = nullptr;
        Point goal;
        std::optional<Point> at;
        FoughtPlace place;
    };
    std::optional<BossAbove> bossAbove_;
    /// Whether the camera went to the fight's place in the last frame, and whether it is on its way back from
    /// it.
    bool wasAtTheFight_ = false;
    bool backFromTheFight_ = false;
    /// Whether the camera must come all the way to the focus worked out for the talk.
    bool toTheClearFocus_ = false;
    /// The lowest that the ceremony's lines at the top have reached on the stage while it is held, and the
    /// highest.
    double captionFloor_ = 0;
    double captionTop_ = 0;
    /// Where the camera found the ceremony's group clear of the HUD, with how much of their names the
    /// ceremony's lines would run across there, of their figures, and of what they say the lines or the HUD
    /// would, and who was speaking; it holds while the same speak and none of these grows.
    struct Held {
        Point at;
        double lines = 0;
        double figures = 0;
        double words = 0;
        unsigned speaking = 0;
    };
    std::optional<Held> ceremonyTop_;
    /// How much of the ceremony's group the HUD would stand on, of their names the lines would run across, of
    /// their figures, and of what they say the lines or the HUD would, in that order of weight.
    struct Covered {
        double first = 0;
        double second = 0;
        double third = 0;
        double fourth = 0;
        auto operator<=>(const Covered&) const = default;
        bool isClear() const { return first <= 0 && second <= 0 && third <= 0 && fourth <= 0; }
    };
    /// What the camera last looked at for the ceremony's group, and the place it chose.
    struct Sought {
        Point middle;
        std::vector<Rect> figures;
        std::vector<Rect> names;
        std::vector<Rect> words;
        std::vector<Rect> hud;
        Point best;
    };
    std::optional<Sought> ceremonySought_;
};

} // namespace korivan
