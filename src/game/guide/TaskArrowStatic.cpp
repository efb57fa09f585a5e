/*
 * Keeps one arrow clip, one text bubble and a list of tip frames, and puts them into containers
 * that callers supply. Every placement of the arrow ends in `place`, which gets the clip from
 * `taskArrow` and so creates it if needed. The frames come from `SourceCache`, at once if cached
 * and otherwise through `onArtLoaded`, so an arrow can be placed before it has a picture. The
 * bubble and the tips have their own add and remove calls, independent of the arrow.
 */
#include "game/guide/TaskArrowStatic.hpp"

#include "display/art/format.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/view/TipFrame.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "resources/SourceCache.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr int kFrameDelay = 60;
constexpr double kHalfTurn = 180;
constexpr double kQuarterTurn = 90;

constexpr int kWarehouseQuest = 83200;
constexpr int kPetSkillQuest = 40503;

constexpr double kBubbleHeight = 200;
constexpr double kBubbleTextWidth = 120;
constexpr Point kBubbleTextOffset{-50, -28};

std::string artUrl() {
    return artPackageUrl("assets/mapAssets/taskEffect/taskArrow");
}

// The art points right when unturned, so that direction and any unknown value give 0.
double angleOf(int direction) {
    switch (direction) {
    case TaskArrowStatic::kPointsLeft: return kHalfTurn;
    case TaskArrowStatic::kPointsUp: return -kQuarterTurn;
    case TaskArrowStatic::kPointsDown: return kQuarterTurn;
    default: return 0;
    }
}

// Turns `kTip` by the angle that `angleOf` gives for the same direction, so the two switches must
// agree. From (100, 55), left gives (-100, -55), up (55, -100) and down (-55, 100).
Point tipOf(int direction) {
    constexpr Point tip = TaskArrowStatic::kTip;
    switch (direction) {
    case TaskArrowStatic::kPointsLeft: return {-tip.x, -tip.y};
    case TaskArrowStatic::kPointsUp: return {tip.y, -tip.x};
    case TaskArrowStatic::kPointsDown: return {-tip.y, tip.x};
    default: return tip;
    }
}

// The field is emptied first, so a second call finds nothing and does not dispose twice.
void discard(Ref<DisplayObject>& object) {
    if (const Ref<DisplayObject> gone = std::exchange(object, nullptr)) {
        gone->removeFromParent();
        gone->dispose();
    }
}

} // namespace

TaskArrowStatic::TaskArrowStatic() = default;
TaskArrowStatic::~TaskArrowStatic() = default;

Ref<BitmapMovieClip> TaskArrowStatic::taskArrow() {
    if (!arrow_) {
        makeArrow();
    }
    arrow_->setTouchable(false);
    arrow_->setDelay(kFrameDelay);
    return arrow_;
}

void TaskArrowStatic::makeArrow() {
    arrow_ = make<BitmapMovieClip>();
    arrow_->setName("taskArrow");
    SourceCache& cache = SourceCache::getInstance();
    if (cache.has(artUrl())) {
        arrow_->setMovieClipData(cache.getMovieClipData(artUrl()));
        return;
    }
    // Listening starts before the load is requested, so even an immediate completion is heard. If
    // the art is already being loaded, waiting is enough.
    cache.addEventListener(SourceCache::COMPLETE, this, &TaskArrowStatic::onArtLoaded);
    if (!cache.isLoading(artUrl())) {
        cache.load(artUrl());
    }
}

void TaskArrowStatic::onArtLoaded(const CacheEvent& event) {
    // The cache announces other files through the same event.
    if (event.url != artUrl()) {
        return;
    }
    SourceCache& cache = SourceCache::getInstance();
    cache.removeEventListeners(this);
    // Goes through `taskArrow` because `removeArrow` may have emptied `arrow_` during the load.
    const Ref<BitmapMovieClip> arrow = taskArrow();
    arrow->setMovieClipData(cache.getMovieClipData(event.url));
    arrow->gotoAndPlay(1);
}

TaskArrowStatic::Holder TaskArrowStatic::arrowHolder() const {
    return arrow_ ? arrow_->parent() : nullptr;
}

void TaskArrowStatic::removeArrow() {
    if (const Ref<BitmapMovieClip> arrow = std::exchange(arrow_, nullptr)) {
        arrow->removeFromParent();
        arrow->dispose();
    }
}

// The container must not be null; both callers check it. The clip restarts from frame 1 at each
// placement.
void TaskArrowStatic::place(Point at, double angle, const Holder& container) {
    const Ref<BitmapMovieClip> arrow = taskArrow();
    arrow->removeFromParent();
    arrow->move(at);
    arrow->setRotation(angle);
    arrow->gotoAndPlay(1);
    container->addChild(arrow);
}

void TaskArrowStatic::addArrowGuider(double x, double y, int direction, const Holder& container) {
    if (container) {
        place({x, y}, angleOf(direction), container);
    }
}

void TaskArrowStatic::pointAt(Point tip, int direction, const Holder& container) {
    // For a tip at (300, 200) pointing up, the offset is (55, -100), so the origin goes to (245,
    // 300).
    const Point origin = tip - tipOf(direction);
    addArrowGuider(origin.x, origin.y, direction, container);
}

void TaskArrowStatic::addGuider(int questId, int stepIndex, const Holder& container) {
    const NoviceGuideModel& model = NoviceGuideModel::getInstance();
    if (!container || !model.noviceXmlDic || !model.noviceXmlDic->contains(questId)) {
        return;
    }
    // If the quest is known but the step is not, the arrow is still made and turned back to 0, but
    // not moved.
    taskArrow()->setRotation(0);
    if (const NoviceGuideVo* step = model.step(questId, stepIndex)) {
        // The step's own `type` plays no part here: these two quests point left and all others
        // right.
        const bool pointsLeft = questId == kWarehouseQuest || questId == kPetSkillQuest;
        place({step->x, step->y}, pointsLeft ? kHalfTurn : 0, container);
    }
}

void TaskArrowStatic::addTextGuider(int questId, int stepIndex, const Holder& container,
                                    std::string_view side) {
    const NoviceGuideVo* step = NoviceGuideModel::getInstance().step(questId, stepIndex);
    // Tested before the old bubble is removed, so an unknown step leaves the current text in
    // place.
    if (!container || step == nullptr) {
        return;
    }
    removeTextGuider();
    // Any side other than "right" takes the left skin.
    const char* skin = side == "right" ? "_task_right_guide" : "_task_left_guide";
    const auto bubble = placeSymbol<Sprite>(*container, skin, step->x, step->y, 0, kBubbleHeight);
    bubble->setRotation(questId == kPetSkillQuest ? kHalfTurn : 0);
    bubble->setTouchable(false);
    bubble_ = bubble;

    // A step at (200, 100) puts its text at (150, 72). The label is the bubble's sibling, not its
    // child, so the half turn above does not flip the text, and each has to be removed separately.
    const Point at = Point(step->x, step->y) + kBubbleTextOffset;
    bubbleText_ = addHtmlLabel(*container, step->text,
                               {.x = at.x, .y = at.y, .width = kBubbleTextWidth, .size = 13, .wrap = true});
}

void TaskArrowStatic::removeTextGuider() {
    discard(bubble_);
    discard(bubbleText_);
}

void TaskArrowStatic::addTipsGuider(std::string_view text, int direction, const Holder& container, double x,
                                    double y) {
    if (container) {
        // The qualified name is needed because the member `place` hides the free function. Tips
        // add up, even with equal texts.
        tipsList_.push_back(korivan::place<TipFrame>(*container, x, y, text, direction));
    }
}

void TaskArrowStatic::removeTipsGuider(std::string_view text) {
    std::erase_if(tipsList_, [text](const Ref<TipFrame>& tip) {
        const bool matches = tip->tips() == text;
        if (matches) {
            tip->removeFromParent();
        }
        return matches;
    });
}

} // namespace korivan
