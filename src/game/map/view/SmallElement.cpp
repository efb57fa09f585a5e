/*
 * Draws one mark of a minimap, with a picture chosen by the type of its record, and finds room for
 * its name. Exits and NPCs get a name label, the other kinds none. The map places the mark from
 * `scenePixel`, then calls `fitName` with a shared list of occupied places, to which each placed
 * name is added. Hits are judged by distance from the mark's origin, not by its picture.
 */
#include "game/map/view/SmallElement.hpp"

#include "game/map/MonsterVo.hpp"
#include "game/map/SceneVos.hpp"
#include "game/map/TileUtil.hpp"
#include "game/role/RoleManager.hpp"
#include "game/teams/TeamModel.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kReach = 13;
constexpr double kNameGap = 6;
constexpr double kNameSize = 12;
constexpr double kNameHeight = 18;
constexpr std::uint32_t kExitColor = 0x8CF0FF;
constexpr std::uint32_t kNpcColor = 0xFFF08C;

// Clamping the mark's position to the rectangle gives the rectangle's point nearest to it. A mark
// at (100, 100) and a name from x 106 and y 91 to 109 give (106, 100), 6 away and so within reach.
// A mark inside the rectangle is at distance 0.
bool isWithinReach(const SmallElement& mark, const Rect& place) {
    const Point centre = mark.position();
    const Point nearest(std::clamp(centre.x, place.x, place.right()),
                        std::clamp(centre.y, place.y, place.bottom()));
    return Point::distance(centre, nearest) < kReach;
}

} // namespace

SmallElement::SmallElement(Record record, bool flag) : data(std::move(record)) {
    setTouchable(false);
    mark_ = placeSymbol(*this, symbol(flag));
    if (const auto exit = dataAs<ExitVo>()) {
        showName(exit->name, kExitColor);
    } else if (const auto npc = dataAs<NPCVo>()) {
        showName(npc->name, kNpcColor);
    }
}

std::string SmallElement::symbol(bool flag) const {
    if (dataAs<ExitVo>()) {
        return "smallExit";
    }
    if (dataAs<NPCVo>()) {
        return flag ? "smallNPC2" : "smallNPC1";
    }
    if (dataAs<MonsterVo>()) {
        return "SmallMonster";
    }
    // Team mates are tested before the general player case, which takes whatever is left.
    if (dataAs<TeamUserVO>()) {
        return "teamMateMC";
    }
    const Ref<PlayerBaseVo> player = dataAs<PlayerBaseVo>();
    const Ref<PlayerBaseVo>& self = RoleManager::getInstance().roleBaseInfo;
    if (player == self) {
        return "smallRole";
    }
    // Without the test for an empty name, two players who both have none would count as mates.
    const bool isGuildMate = !self->bangName().empty() && player->bangName() == self->bangName();
    return isGuildMate ? "SmallPlayer2" : "SmallPlayer1";
}

void SmallElement::showName(const std::string& name, std::uint32_t color) {
    name_ = addLabel(*this, name, {.size = kNameSize, .color = color, .name = "markName"});
}

Rect SmallElement::markBounds() const {
    // Measures the picture alone, since the whole element would include the name. The shift by the
    // mark's position turns the result into the layer's coordinates.
    const Rect own = mark_->getBounds(*this);
    return own.translated(x(), y());
}

void SmallElement::fitName(Point viewSize, std::vector<Taken>& taken) {
    if (!name_) {
        return;
    }
    const double width = name_->width();
    // Centres the name under the mark, then pushes it back inside the view. With a width of 60 in
    // a view of 420, a mark at x 10 gets -10 instead of -30, so the name starts at 0; at x 400 it
    // gets -40 and ends at 420.
    const double centred = std::max(std::min(-width / 2, viewSize.x - x() - width), -x());
    // Tried in this order: below, above, right, left. At y 370 in a view 380 high, the name below
    // would end at 394, so the one above, from 346 to 364, is tried next.
    const Point spots[] = {{centred, kNameGap},
                           {centred, -kNameGap - kNameHeight},
                           {kNameGap, -kNameHeight / 2},
                           {-kNameGap - width, -kNameHeight / 2}};
    const Rect view(0, 0, viewSize.x, viewSize.y);
    for (const Point spot : spots) {
        const Rect place(x() + spot.x, y() + spot.y, width, kNameHeight);
        const bool inside =
            place.x >= 0 && place.y >= 0 && place.right() <= view.right() && place.bottom() <= view.bottom();
        // A name beside another mark, within its reach, reads as that mark's name.
        const bool clear = std::ranges::none_of(taken, [&](const Taken& other) {
            // The mark's own entry is skipped, or its name could never stand this close to it.
            return other.owner != this &&
                   (other.bounds.intersects(place) || (other.isMark && isWithinReach(*other.owner, place)));
        });
        if (inside && clear) {
            name_->move(spot);
            name_->setVisible(true);
            taken.push_back({place, this});
            return;
        }
    }
    // The map window's list names it all the same.
    name_->setVisible(false);
}

bool SmallElement::isHit() const {
    return Point(mouseX(), mouseY()).length() <= kReach;
}

Point SmallElement::scenePixel() const {
    return std::visit(
        [](const auto& record) {
            // Works for every record type in the variant, as each has a tile in `x` and `y`. It is
            // read anew on each call, so a changed record shows once the mark is placed again.
            return Point(double{TileUtil::tileWidth} * record->x, double{TileUtil::tileHeight} * record->y);
        },
        data);
}

} // namespace korivan
