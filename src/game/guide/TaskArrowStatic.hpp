/// The one guide arrow of the client, with the one text bubble and the tip frames.
#pragma once

#include "base/Instances.hpp"
#include "base/geometry.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace korivan {

class BitmapMovieClip;
class DisplayObject;
class DisplayObjectContainer;
class TipFrame;
struct CacheEvent;

/// Placing the arrow anywhere takes it away from where it was. It never takes input.
class TaskArrowStatic : public Object, public Single<TaskArrowStatic> {
public:
    using Holder = Ref<DisplayObjectContainer>;

    // The directions of `addArrowGuider`.
    static constexpr int kPointsLeft = 0;
    static constexpr int kPointsRight = 1;
    static constexpr int kPointsUp = 2;
    static constexpr int kPointsDown = 3;
    /// Where the point lies, from the arrow's origin, while it points right. It turns about the origin.
    static constexpr Point kTip{100, 55};

    TaskArrowStatic();
    ~TaskArrowStatic() override;

    /// Made on demand. It shows nothing until its frames have arrived, and then starts by itself.
    Ref<BitmapMovieClip> taskArrow();
    /// Whether an arrow exists, placed or not.
    bool checkArrow() const { return static_cast<bool>(arrow_); }
    /// Empty while the arrow is not placed. Asking makes no arrow.
    Holder arrowHolder() const;
    void removeArrow();

    void addArrowGuider(double x, double y, int direction, const Holder& container);
    /// Places the arrow so that its point is at `tip`, in the container's coordinates.
    void pointAt(Point tip, int direction, const Holder& container);
    /// Places the arrow where a step of a quest's guide says.
    void addGuider(int questId, int stepIndex, const Holder& container);

    /// Shows a step's text in the bubble, in place of the one before.
    void addTextGuider(int questId, int stepIndex, const Holder& container, std::string_view side = "right");
    void removeTextGuider();

    /// `direction` is one of `TipFrame`'s.
    void addTipsGuider(std::string_view text, int direction, const Holder& container, double x = 0,
                       double y = 0);
    /// Removes every tip whose text, without its markup, is this one.
    void removeTipsGuider(std::string_view text);
    const std::vector<Ref<TipFrame>>& tipsList() const { return tipsList_; }

private:
    void makeArrow();
    void onArtLoaded(const CacheEvent& event);
    void place(Point at, double angle, const Holder& container);

    Ref<BitmapMovieClip> arrow_;
    Ref<DisplayObject> bubble_;
    Ref<DisplayObject> bubbleText_;
    std::vector<Ref<TipFrame>> tipsList_;
};

} // namespace korivan
