/// The packed app folder as the stand-in reads it, so that server and client know the same world.
#pragma once

#include "formats/Xml.hpp"
#include "game/items/GoodsCatalogue.hpp"
#include "platform/AppFolder.hpp"

#include <map>

namespace korivan {
class SceneInfoVo;
} // namespace korivan

namespace korivan::standin {

/// Each file is read when it is first asked for. A damaged one throws `FormatError`.
class AppFiles {
public:
    explicit AppFiles(const std::filesystem::path& folder);

    std::optional<Bytes> read(std::string_view path) const { return folder_->read(path); }
    /// The root element of a file such as "assets/config/suit.xml"; missing if there is no such file.
    const Xml& xml(const std::string& path);

    const GoodsCatalogue& catalogue();
    /// Empty for an unknown id.
    Ref<GoodsBasic> goods(int typeId);
    /// Empty for a scene without a map file.
    Ref<SceneInfoVo> map(int sceneId);

private:
    Ref<AppFolder> folder_;
    std::map<std::string, Xml> documents_;
    std::optional<GoodsCatalogue> catalogue_;
    std::map<int, Ref<SceneInfoVo>> maps_;
};

} // namespace korivan::standin
