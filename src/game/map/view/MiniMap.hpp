/// What both minimaps share: a whole scene stretched into one view, marks on it, and the flag of the last
/// tap.
#pragma once

#include "core/GameDispatcher.hpp"
#include "game/map/view/SmallElement.hpp"

namespace korivan {

class Bitmap;
class BitmapData;
class FlagElement;

class MiniMap : public Sprite {
public:
    static constexpr double maxWidth = 420;
    static constexpr double maxHeight = 380;

    ~MiniMap() override;

protected:
    /// A tap raises `otherFlagRemoval` on the bus, and `ownFlagRemoval` takes this map's flag away.
    MiniMap(Event<> ownFlagRemoval, Event<> otherFlagRemoval);

    /// The scene that a new flag marks.
    virtual int flaggedScene() const = 0;
    virtual void onMarkTap(const SmallElement& mark) = 0;
    virtual void onGroundTap(Point scenePixel) = 0;

    void setSceneSize(Point size);
    Point toView(Point scenePixel) const;
    /// Empty for none.
    void showPicture(const Ref<BitmapData>& picture);

    /// A new layer above those so far.
    Ref<Sprite> addMarkLayer();
    Ref<SmallElement> addMark(Sprite& layer, SmallElement::Record record, bool flag = false) const;
    /// Puts the mark at its record's present tile.
    void placeMark(SmallElement& mark) const;
    /// Names each mark where its name stands clear of the other marks and names, or leaves it unnamed.
    void layOutNames() const;

    const Ref<FlagElement>& flag() const { return flag_; }
    void removeFlag();

    GameDispatcher& dispatcher = GameDispatcher::getInstance();

private:
    void onTap(const MouseEvent& event);
    Ref<SmallElement> markUnderPointer() const;

    Event<> otherFlagRemoval_;
    Ref<Bitmap> picture_;
    std::vector<Ref<Sprite>> markLayers_;
    Ref<FlagElement> flag_;
    /// Scene pixels for each pixel of the view.
    Point scale_{1, 1};
};

} // namespace korivan
