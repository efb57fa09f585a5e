/*
 * Turns the bytes of a fetched file into a picture, an XML tree, an art package or the bytes
 * unchanged, chosen by the ending of its URL. Both package routes, from bytes and from an opened
 * archive, meet in loadPackage, which picks the symbol space.
 */
#include "resources/LoadedContent.hpp"

#include "base/text.hpp"
#include "display/Bitmap.hpp"
#include "display/MovieClip.hpp"
#include "display/art/ArtPackage.hpp"
#include "display/art/SymbolSpace.hpp"
#include "display/art/format.hpp"
#include "formats/Zip.hpp"

#include <algorithm>

namespace korivan {
namespace {

// Compared with the end of the URL in order, case included: "a.png" ends in "ng" and is a picture,
// "a.xml" ends in "ml" and is a document.
constexpr std::pair<std::string_view, ContentKind> kEndings[] = {
    {kArtPackageExtension.substr(kArtPackageExtension.size() - 2), ContentKind::Package},
    {"ng", ContentKind::Picture},
    {"pg", ContentKind::Picture},
    {"ml", ContentKind::Document},
    {"sd", ContentKind::Raw},
    {"xx", ContentKind::Raw},
    {"at", ContentKind::Raw},
    {"ak", ContentKind::Raw},
    {"kz", ContentKind::Raw},
};

constexpr std::string_view kSeparateSpaces[] = {"assets/mapAssets/npc", "assets/mapAssets/player/",
                                                "assets/mapAssets/magicWeapon"};

Ref<MovieClip> loadPackage(std::string_view url, const Ref<ArtPackage>& package) {
    Ref<SymbolSpace> space = &SymbolSpace::getInstance();
    if (std::ranges::any_of(kSeparateSpaces,
                            [&](std::string_view path) { return text::contains(url, path); })) {
        // The package is then added to a space of its own, so its symbols do not enter the shared
        // one.
        space = make<SymbolSpace>(space.get());
    }
    Ref<MovieClip> root = package->createRoot(*space);
    space->add(package);
    return root;
}

} // namespace

ContentKind contentKindOf(std::string_view url) {
    for (const auto& [ending, kind] : kEndings) {
        if (url.ends_with(ending)) {
            return kind;
        }
    }
    return ContentKind::Unknown;
}

LoadedContent decodeContent(std::string_view url, Bytes bytes) {
    switch (contentKindOf(url)) {
    case ContentKind::Package: return {.clip = loadPackage(url, make<ArtPackage>(std::move(bytes)))};
    case ContentKind::Picture: return {.bitmap = make<Bitmap>(BitmapData::decode(bytes))};
    case ContentKind::Document: return {.xml = Xml::parse(ByteView(bytes))};
    // Raw and unknown kinds both come back undecoded; a caller that must tell them apart asks
    // contentKindOf.
    default: return {.bytes = std::move(bytes)};
    }
}

LoadedContent decodePackage(std::string_view url, const ZipArchive& archive) {
    // The ending is not checked here, so the caller must already know that the URL names a
    // package.
    return {.clip = loadPackage(url, make<ArtPackage>(archive))};
}

} // namespace korivan
