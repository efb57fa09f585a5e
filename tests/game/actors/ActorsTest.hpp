/// A stage on which actors are stepped each frame, with plain blocks for all of their art.
#pragma once

#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "core/SettingInfo.hpp"
#include "core/events.hpp"
#include "display/BitmapData.hpp"
#include "display/Stage.hpp"
#include "formats/Zip.hpp"
#include "game/actors/ArtClip.hpp"
#include "game/actors/Follower.hpp"
#include "game/actors/IActorHost.hpp"
#include "game/actors/Monster.hpp"
#include "game/actors/Player.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/records.hpp"
#include "harness/ClientTest.hpp"
#include "harness/EventLog.hpp"
#include "harness/Heard.hpp"

#include <fmt/format.h>

namespace korivan::test {

using PlayerActor = korivan::Player;

/// Plays the scene's part.
class ActorGround : public Sprite, public IActorHost, public ISettingSource {
public:
    // The ground drives its actors itself: ENTER_FRAME calls stepAll, so an actor is stepped while
    // it is a child of the ground and stands still once it is taken off.
    ActorGround() { addEventListener(ENTER_FRAME, this, &ActorGround::stepAll); }

    void onMonsterCollect(int monsterId) override { collected.push_back(monsterId); }
    void onRoleLanded() override { ++landings; }
    double cultivationAngle() const override { return angle; }
    // The optional always holds a value here. Assigning to settings changes what is returned at
    // once but tells no one; changeSettings in ActorsTest also sends the event.
    std::optional<SettingInfo> currentSettings() const override { return settings; }

    std::vector<int> collected;
    int landings = 0;
    double angle = 0;
    SettingInfo settings;

private:
    // Looks at direct children only. IRender is asked for first, so a child that is both an
    // IRender and a Follower is stepped once; a child that is neither is passed over.
    void stepAll() {
        for (const Ref<DisplayObject>& child : children()) {
            if (const auto actor = child.as<IRender>()) {
                actor->step();
            } else if (const auto follower = child.as<Follower>()) {
                follower->step();
            }
        }
    }
};

class ActorStage : public ClientTest {
public:
    static constexpr int kOwnId = 7;

    // The ground and the role are members with initialisers, so both exist before this body runs.
    // The ground joins the stage and is provided under both of its interfaces here, before a
    // derived fixture or a test puts an actor on it.
    ActorStage() {
        Stage::getInstance().addChild(ground);
        Instances::provide<IActorHost>(ground);
        Instances::provide<ISettingSource>(ground);
        // The own role is filled in place, because the record belongs to RoleManager and is shared
        // with the code under test. A test that changes role changes that same record.
        describe(*role, kOwnId, "云游客");
    }

    // Gives a record a full set of plain values: male, career 3, level 45, full health of 100.
    // Expected art such as "player/1/3" in the tests follows from these, so a change here moves
    // many expectations.
    static void describe(PlayerBaseVo& record, int id, const std::string& name) {
        record.id = id;
        record.realm = 1;
        record.career = 3;
        record.setName(name);
        record.setSex(PlayerBaseVo::kMale);
        record.setLev(45);
        record.setMaxHp(100);
        record.setHp(100);
        record.setSpeed(200);
        record.setEvil(1);
    }

    // The id is kOwnId + 1 = 8, which differs from the own role's. Two records made here share
    // that id, so a test that puts several of them cannot tell them apart by it.
    static Ref<PlayerBaseVo> otherRecord(const std::string& name = "路人") {
        const auto record = make<PlayerBaseVo>();
        describe(*record, kOwnId + 1, name);
        return record;
    }

    // Health starts full, so no bar is due until a test lowers it. For kinds that are gathered,
    // maxHp doubles as the seconds of the countdown: monsterRecord(6, 3) counts down from 3.
    static Ref<MonsterVo> monsterRecord(int bigType = 1, int maxHp = 100) {
        const auto record = make<MonsterVo>();
        record->id = 50;
        record->bigType = bigType;
        record->typeId = 900;
        record->resId = 900;
        record->speed = 120;
        record->setName("山狼");
        record->setLev(30);
        record->setMaxHp(maxHp);
        record->setHp(maxHp);
        return record;
    }

    template <class T>
    Ref<T> put(const Ref<T>& thing, Point at = {400, 300}) {
        // The place is set before the thing joins the ground, so its first step already finds it
        // there. The two frames afterwards let it run its first steps before the test looks.
        thing->move(at);
        ground->addChild(thing);
        advanceFrames(2);
        return thing;
    }

    // The record goes in before the actor joins the ground, so the actor is not stepped without
    // one.
    Ref<PlayerActor> putPlayer(const Ref<PlayerBaseVo>& record, Point at = {400, 300}) {
        const auto actor = make<PlayerActor>();
        actor->setPlayerVo(record);
        return put(actor, at);
    }

    const Ref<ActorGround> ground = make<ActorGround>();
    const Ref<PlayerBaseVo> role = RoleManager::getInstance().roleBaseInfo;
};

class ActorsTest : public ActorStage {
public:
    /// Every figure is a block of 40 x 80 that stands on the foot point.
    ActorsTest() {
        // Replies are matched by a part of the address. A test that needs other art adds a
        // narrower reply, such as "exit" or "monster/900", on top of these.
        http.reply(".art", figure(180));
        http.reply(".png", make<BitmapData>(60, 30, true, 0xFF336699)->encodePng());
    }

    // Packs a manifest with one picture and the given number of empty frames. The block spans x 80
    // to 120 and y 20 to 100, so its foot is at (100, 100). For an actor at (400, 300) it covers x
    // 380 to 420 and y 220 to 300, which the hit tests rely on. The frames carry nothing of their
    // own, so tests tell them apart by number.
    static Bytes figure(int frames) {
        std::string root = R"(<picture x="80" y="20" w="40" h="80"><![CDATA[<svg width="40" height="80">)"
                           R"(<rect width="40" height="80" fill="#f00"/></svg>]]></picture>)";
        for (int i = 0; i < frames; ++i) {
            root += "<frame/>";
        }
        return ZipArchive::pack({{"manifest.xml", toBytes(fmt::format("<art><root>{}</root></art>", root))}});
    }

    /// The package that a clip shows, as "player/1/3"; empty for none.
    static std::string artOf(const Ref<ArtClip>& clip) {
        // A missing clip and a clip without data both give the empty string, so callers need no
        // check of their own.
        const std::string url = clip && clip->movieClipData() ? clip->movieClipData()->url : "";
        return text::replaceAll(text::replaceAll(url, "assets/mapAssets/", ""), ".art", "");
    }

    /// The art of all that shows in a branch, bottom first.
    std::vector<std::string> artIn(const Ref<DisplayObject>& branch) {
        // Art arrives through requests, so they are settled before the branch is read; otherwise
        // the list would depend on how far loading had come.
        settle();
        std::vector<std::string> shown;
        for (const Ref<ArtClip>& clip : screen.within(branch).findAll<ArtClip>()) {
            if (clip->movieClipData()) {
                shown.push_back(artOf(clip));
            }
        }
        return shown;
    }

    // Takes the clip named "body", or else the topmost child of the body layer. The layer must not
    // be empty, because back() has no meaning then.
    static Ref<ArtClip> bodyOf(const Ref<LiveThing>& actor) {
        const auto named = actor->bodyLayer->findChild<ArtClip>("body");
        return named ? named : actor->bodyLayer->children().back().as<ArtClip>();
    }

    // The ground is updated before the event goes out, so a listener that asks the setting source
    // instead of reading the event finds the same values.
    void changeSettings(const SettingInfo& settings) {
        ground->settings = settings;
        GameDispatcher::getInstance().dispatchEvent(EventName::SETTING_CHANGED, settings);
    }

    static void enterBattlefield() {
        const auto map = make<SceneInfoVo>();
        map->type = 6;
        SceneManager::getInstance().buildScene(map);
    }
};

} // namespace korivan::test
