/// A quest giver, shopkeeper or teleporter standing on the map.
#pragma once

#include "core/IRender.hpp"
#include "game/actors/SceneElement.hpp"
#include "game/map/SceneVos.hpp"

namespace korivan {

class ArtClip;
class MovieClip;
class NPCChat;
class TextField;

/// It loads its art when it is first put on the stage.
class NPC : public SceneElement, public IRender {
public:
    explicit NPC(const Ref<NPCVo>& record);
    void dispose() override;

    const Ref<NPCVo> npcVo;

    /// Keeps a bubble that the NPC is saying inside the screen's top edge.
    void step() override;
    int id() const override { return npcVo->id; }
    std::string_view type() const override { return ElementType::kNpc; }
    bool isHit() const override;
    std::optional<bool> isPointerOnDrawnPixel() const override;
    bool hitTest(Point point) const override;
    void setGlow(bool on, int kind = 0) override;

    /// A `QuestMarker`. A lower one never replaces a higher one, but 1 or less clears the mark.
    void setTaskState(int state);
    int currentTaskType() const { return currentTaskType_; }
    /// The function icon is only recorded.
    int icon() const { return npcVo->icon; }
    void setIcon(int icon);
    /// Markup.
    void say(const std::string& text);
    /// Stops saying what it says.
    void hush();
    void loadDefautRes();
    /// The name over the head.
    const Ref<TextField>& nameLabel() const { return nameTxt_; }
    /// Draws the name on `layer` rather than on the NPC himself: a layer over every figure and every
    /// player's name, whose corner lies where that of the NPC's own layer does. The name is there while the
    /// NPC is on the stage, and shown while he is.
    void showNameOn(const Ref<Sprite>& layer);
    /// How far the name stands above its own place over the head; below nought it stands lower, under the
    /// feet or beside the figure, off what it would lie on over the head. The quest mark goes up with a
    /// raised name only.
    double nameLift() const { return nameLift_; }
    /// How far the name stands right of its own place, beside the figure.
    double nameShift() const { return nameShift_; }
    /// Which of the places that the names' layout offers by his figure the name was moved to, so that it can
    /// be kept there; below nought at its own place.
    int nameSpot() const { return nameSpot_; }
    /// Whether the place was chosen with the screen at rest, and where on the stage the NPC stood then.
    bool isNameSettled() const { return nameSettled_; }
    Point nameSeenAt() const { return nameSeenAt_; }
    void setNameLift(double lift, double shift = 0, int spot = -1, bool settled = false);
    void setNameSeenAt(Point at) { nameSeenAt_ = at; }
    /// The name's box at its own place, in the NPC's coordinates.
    Rect unliftedNameBox() const;
    /// The name's box just under the feet, in the NPC's coordinates.
    Rect nameBoxUnderTheFeet() const;
    /// The figure's picture, in the NPC's coordinates.
    Rect figureBox() const;
    /// The quest mark over the head, while there is one.
    const Ref<MovieClip>& headIcon() const { return headIcon_; }
    /// The quest mark's box at its own place over the head, in the NPC's coordinates; empty without one.
    Rect ownIconBox() const;
    /// How far the quest mark stands from its own place: beside the head, where over it it would lie on
    /// another's figure and read as his.
    Point iconShift() const { return iconShift_; }
    void setIconShift(Point shift);
    /// What the NPC is saying, while it says it.
    Ref<DisplayObject> bubble() const;
    /// How far, in his own coordinates, the bubble stands right of its own place over the head: aside from
    /// a player's name that it would lie on.
    double bubbleAside() const { return bubbleAside_; }
    void setBubbleAside(double aside);

protected:
    /// While the name is drawn on a layer of its own, the NPC's bounds still take it in, as they did with the
    /// name on him: whoever measures where he stands on the screen, as the camera does, counts his name.
    Rect contentBounds() const override;

private:
    void loadArt();
    void onArtShown();
    void layoutName();
    void bringName();
    void takeNameAway();
    void placeHeadIcon();
    void removeHeadIcon();
    void stepHeadIcon();
    /// The bubble's own place, over the head.
    double bubbleOverTheHead() const;

    Ref<TextField> nameTxt_;
    Weak<Sprite> nameLayer_;
    Ref<ArtClip> body_;
    Ref<NPCChat> chatText_;
    Ref<ArtClip> tree_;
    Ref<MovieClip> headIcon_;
    int currentTaskType_ = 0;
    int iconTicks_ = 0;
    double nameLift_ = 0;
    double nameShift_ = 0;
    double bubbleAside_ = 0;
    Point iconShift_;
    int nameSpot_ = -1;
    bool nameSettled_ = false;
    Point nameSeenAt_;
    bool resLoaded_ = false;
    bool isDisposed_ = false;
};

} // namespace korivan
