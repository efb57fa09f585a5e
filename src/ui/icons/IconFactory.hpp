/// Makes item, skill and pet icons.
#pragma once

#include "ui/icons/icons.hpp"

namespace korivan {

class IconFactory {
public:
    IconFactory() = delete;

    /// `pictureId` is the item's icon number or, when it has none, its template id.
    static Ref<IItemIcon> createItemIcon(int pictureId, int itemId, std::string name,
                                         std::string_view countText, std::string tips = {},
                                         std::any data = {}, bool big = false);
    static Ref<ISkillIcon> createSkillIcon(int skillId, std::string tips = {}, std::any data = {});
    static Ref<IItemIcon> createPetIcon(int pictureId, int itemId, std::string name,
                                        std::string_view countText, std::string tips = {},
                                        std::any data = {});
};

} // namespace korivan
