/*
 * Counts the users of each named bitmap in one shared table: a hit adds a use, a release takes one
 * off, and at zero the bitmap is disposed before its entry goes.
 */
#include "resources/TembriBitMapData.hpp"

#include "display/BitmapData.hpp"
#include "display/art/SymbolSpace.hpp"

namespace korivan {

Ref<BitmapData> TembriBitMapData::getBitMapDataByKey(std::string_view name) {
    auto& bitmaps = getInstance().bitmaps_;
    if (const auto found = bitmaps.find(name); found != bitmaps.end()) {
        ++found->second.uses;
        return found->second.bitmap;
    }
    Ref<BitmapData> bitmap = SymbolSpace::getInstance().createBitmapData(name);
    // A failed name leaves no entry, so a later request tries the symbol space again.
    if (bitmap) {
        bitmaps.emplace(name, Shared{bitmap, 1});
    }
    return bitmap;
}

void TembriBitMapData::disposeBitMap(std::string_view name, bool force) {
    TembriBitMapData* table = existing();
    if (table == nullptr) {
        return;
    }
    const auto found = table->bitmaps_.find(name);
    if (found != table->bitmaps_.end() && (force || --found->second.uses <= 0)) {
        found->second.bitmap->dispose();
        table->bitmaps_.erase(found);
    }
}

} // namespace korivan
