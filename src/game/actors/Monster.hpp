/// The body of a monster of the scene model, or of something that is gathered or captured.
#pragma once

#include "core/IRender.hpp"
#include "game/actors/LiveThing.hpp"
#include "game/map/MonsterVo.hpp"
#include "platform/OneShot.hpp"

namespace korivan {

class ArtClip;
class CountdownProgressBar;
class NPCChat;
class ProgressBar;
class TextField;

/// It follows its record, and loads its art when it is first put on the stage.
class Monster : public LiveThing, public IRender {
public:
    explicit Monster(const Ref<MonsterVo>& record);

    /// Disposes of every monster there is.
    static void disposeAll();
    void dispose() override;

    const Ref<MonsterVo> monsterVo;

    void step() override { nextPosition(); }
    int id() const override { return monsterVo->id; }
    std::string_view type() const override { return ElementType::kMonster; }
    int hp() const override { return monsterVo->hp(); }
    void setHp(int hp) override { monsterVo->setHp(hp); }
    int mp() const override { return monsterVo->mp(); }
    bool has0hp() const { return hp() <= 0; }
    int attackType() const override { return monsterVo->isRanged() ? kRanged : kMelee; }
    /// "Ten" for art of 120 frames, else empty.
    std::string_view frameType() const;
    int getBodyHeight() const override;

    bool isHit() const override;
    bool hitTest(Point point) const override;
    /// Whether a swipe crosses the picture. Its end point is not sampled.
    bool hitLineTest(Point from, Point to) const;

    /// Markup.
    void say(const std::string& text);
    void toAttack() override;
    void toHited() override;
    void moveComplete() override;
    void layout() override;
    /// How far the name and the bar over it are raised, so that they clear a player's standing in front.
    double headLift() const { return headLift_; }
    void setHeadLift(double lift);
    /// The bar and the name over the head, where they stand without a lift, in the actor's space.
    Rect unliftedHeadBox() const;

    /// Whether it is gathered or captured, not fought. Any other monster ignores the three below.
    bool isCollectable() const { return monsterVo->isGatherTarget() || monsterVo->isCaptureTarget(); }
    /// 1 runs the bar; anything else stops it.
    void collect(int flag);
    void setCollectBar(bool show);
    bool getIsCollecting() const;

protected:
    void updateAction() override;
    void updateInfo() override;

private:
    void makeBar();
    void showName();
    void loadArt();
    void loopWholeArt();
    void onHpChanged();
    void showDeath();
    void fadeAway();
    void announceCorpseGone() { dispatchEvent(REMOVEDEADBODY); }
    void endAttack();
    void endHit();
    void perhapsTaunt();
    void onCollected();
    void reportCollect() const;

    Ref<TextField> nameTxt_;
    Ref<ArtClip> body_;
    Ref<ArtClip> extraArt_;
    Ref<NPCChat> chatText_;
    Ref<ProgressBar> hpBar_;
    Ref<CountdownProgressBar> collectBar_;
    OneShot corpseRemoval_;
    OneShot hitEnd_;
    OneShot attackEnd_;
    /// The gatherings needed in a row, and those done.
    int collectNum_ = 1;
    int collectNowNum_ = 0;
    double headLift_ = 0;
    bool resLoaded_ = false;
    bool isDeathShown_ = false;
};

} // namespace korivan
