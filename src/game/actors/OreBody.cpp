/*
 * Copies the record's id and adds the symbol's picture, if there is one.
 */
#include "game/actors/OreBody.hpp"

#include "ui/Reflection.hpp"

namespace korivan {

OreBody::OreBody(const Ref<OreVo>& record) : id_(record->id) {
    if (const Ref<DisplayObject> art = Reflection::createInstance("oreBodyAsset")) {
        addChild(art);
    }
}

} // namespace korivan
