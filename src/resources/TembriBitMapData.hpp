/// One shared bitmap for each picture symbol, freed when its last user releases it.
#pragma once

#include "base/Instances.hpp"

#include <map>
#include <string>
#include <string_view>

namespace korivan {

class BitmapData;

/// Users show the bitmaps but neither change nor dispose them.
class TembriBitMapData : public Object, public Single<TembriBitMapData> {
public:
    /// Takes one use. Empty for a name that is not a picture symbol.
    static Ref<BitmapData> getBitMapDataByKey(std::string_view name);
    static Ref<BitmapData> getMyBitmapByClass(std::string_view name) { return getBitMapDataByKey(name); }
    /// Releases one use or, with `force`, all of them.
    static void disposeBitMap(std::string_view name, bool force = false);

private:
    struct Shared {
        Ref<BitmapData> bitmap;
        int uses = 0;
    };

    std::map<std::string, Shared, std::less<>> bitmaps_;
};

} // namespace korivan
