/*
 * Picks the concrete icon class and returns it by its interface type, so callers do not depend on
 * which one was made.
 */
#include "ui/icons/IconFactory.hpp"

namespace korivan {

Ref<IItemIcon> IconFactory::createItemIcon(int pictureId, int itemId, std::string name,
                                           std::string_view countText, std::string tips, std::any data,
                                           bool big) {
    // The big icon reads its picture from another folder and has a side of 55. Unlike ItemIcon, it
    // does not ask the catalogue for an equipment picture.
    if (big) {
        return make<BigItemIcon>(pictureId, itemId, std::move(name), countText, std::move(tips),
                                 std::move(data));
    }
    return make<ItemIcon>(pictureId, itemId, std::move(name), countText, std::move(tips), std::move(data));
}

Ref<ISkillIcon> IconFactory::createSkillIcon(int skillId, std::string tips, std::any data) {
    // Callers cannot give a skill icon a count here, but setNumber can set one later.
    return make<SkillIcon>(skillId, "", std::move(tips), std::move(data));
}

Ref<IItemIcon> IconFactory::createPetIcon(int pictureId, int itemId, std::string name,
                                          std::string_view countText, std::string tips, std::any data) {
    return make<PetIcon>(pictureId, itemId, std::move(name), countText, std::move(tips), std::move(data));
}

} // namespace korivan
