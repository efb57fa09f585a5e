/*
 * Reads files of the app folder on demand and keeps what it has parsed, so that later calls return
 * the stored copy. A missing file is remembered too, as an empty value.
 */
#include "standin/AppFiles.hpp"

#include "game/map/MapFile.hpp"
#include "game/map/SceneInfoVo.hpp"

namespace korivan::standin {

AppFiles::AppFiles(const std::filesystem::path& folder) : folder_(make<AppFolder>(folder)) {}

const Xml& AppFiles::xml(const std::string& path) {
    if (!documents_.contains(path)) {
        const std::optional<Bytes> file = read(path);
        // The right side is evaluated first, so a parse that throws stores no entry and the next
        // call tries again.
        documents_[path] = file ? Xml::parse(ByteView(*file)) : Xml();
    }
    return documents_[path];
}

const GoodsCatalogue& AppFiles::catalogue() {
    if (!catalogue_) {
        const std::optional<Bytes> file = read("assets/config/goods.xmlbak");
        catalogue_ = file ? readGoodsCatalogue(*file) : GoodsCatalogue();
    }
    return *catalogue_;
}

Ref<GoodsBasic> AppFiles::goods(int typeId) {
    const auto found = catalogue().find(typeId);
    return found == catalogue().end() ? nullptr : found->second;
}

Ref<SceneInfoVo> AppFiles::map(int sceneId) {
    // Maps are kept by folder id, so scenes that share a folder share one object.
    const int folderId = MapFile::folderIdOf(sceneId);
    if (!maps_.contains(folderId)) {
        const std::optional<Bytes> file = read(MapFile::mapPath(folderId));
        maps_[folderId] = file ? MapFile::decode(*file) : nullptr;
    }
    return maps_[folderId];
}

} // namespace korivan::standin
