/*
 * Gives each kind of icon its picture folder, its size and its id. IconBase requests the picture
 * and first shows it at 35 by 35; the constructors here then change the size where needed, and a
 * picture that loads later keeps that size. ItemIcon alone also asks the catalogue for an
 * equipment picture to put in its tooltip.
 */
#include "ui/icons/icons.hpp"

#include "base/Instances.hpp"
#include "ui/services.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kBigSide = 55;

// For example, "pet" and 12 give "assets/icon/pet/12.png".
std::string pictureUrl(std::string_view folder, int id) {
    return fmt::format("assets/icon/{}/{}.png", folder, id);
}

/// A few pictures are not items but rewards that are shown larger.
double itemPictureSide(int pictureId) {
    switch (pictureId) {
    case 9:
    case 19: return 60;
    case 11:
    case 17:
    case 18: return 50;
    default: return IconBase::DEFAULT_WIDTH;
    }
}

} // namespace

IItemIcon::IItemIcon(std::string url, int itemId, std::string name, std::string_view countText,
                     std::string tips, std::any data)
    : IconBase(std::move(url), countText, std::move(tips), std::move(data)), itemId_(itemId) {
    setName(std::move(name));
}

// The base class gets a copy of the tips because it is built before itemTips_; moving them there
// would leave nothing for the member.
ItemIcon::ItemIcon(int pictureId, int itemId, std::string name, std::string_view countText, std::string tips,
                   std::any data)
    : IItemIcon(pictureUrl("goodsPic", pictureId), itemId, std::move(name), countText, tips, std::move(data)),
      itemTips_(std::move(tips)) {
    // Changes only the picture; the count keeps its default place, unlike with enlarge.
    setPictureSize(itemPictureSide(pictureId));
    const auto* const marker = dataAs<std::string>();
    auto* const catalogue = Instances::service<IItemCatalogue>();
    // Data equal to kIgnoreEquip turns the equipment picture off. A literal works too, because
    // IconBase has already stored it as a std::string; no data, or data of another type, leaves
    // the picture on.
    if (catalogue != nullptr && (marker == nullptr || *marker != kIgnoreEquip)) {
        if (const Ref<DisplayObject> picture = catalogue->equipTooltipPicture(itemId, pictureId)) {
            // Named with its class, as an override further down cannot be reached during
            // construction.
            ItemIcon::setPic(picture);
        }
    }
}

void ItemIcon::setPic(const Ref<DisplayObject>& picture) {
    if (const Ref<ITipHelper> helper = tipHelper()) {
        // Sets text and picture together, using the text kept from construction.
        helper->setToolTips(this, itemTips_, picture);
    }
}

BigItemIcon::BigItemIcon(int pictureId, int itemId, std::string name, std::string_view countText,
                         std::string tips, std::any data)
    : IItemIcon(pictureUrl("mallPic", pictureId), itemId, std::move(name), countText, std::move(tips),
                std::move(data)) {
    // Runs after the base constructor has set the side to 35, and moves the count to (30, 40).
    enlarge(kBigSide);
}

PetIcon::PetIcon(int pictureId, int itemId, std::string name, std::string_view countText, std::string tips,
                 std::any data)
    : IItemIcon(pictureUrl("pet", pictureId), itemId, std::move(name), countText, std::move(tips),
                std::move(data)) {
    enlarge(kBigSide);
}

SkillIcon::SkillIcon(int skillId, std::string_view countText, std::string tips, std::any data)
    : ISkillIcon(pictureUrl("skill", skillId), countText, std::move(tips), std::move(data)),
      skillId_(skillId) {}

} // namespace korivan
