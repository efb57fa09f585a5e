/*
 * Opens a zip of symbol definitions and answers which symbols it has, what defines them and which
 * pictures they use. The manifest is read at once: symbols written in it are defined directly,
 * while part files and undrawn symbols are kept as lists of names. Asking for a definition opens
 * the part that lists it and adds its symbols to the same map. Pictures are kept by source, and
 * callers receive clones.
 */
#include "display/art/ArtPackage.hpp"

#include "base/text.hpp"
#include "display/BitmapData.hpp"
#include "display/MovieClip.hpp"
#include "display/art/SymbolBuilder.hpp"
#include "display/art/format.hpp"
#include "display/render/pictureFiles.hpp"

#include <algorithm>

namespace korivan {
namespace {

std::string betweenBlanks(std::string_view text) {
    return " " + std::string(text) + " ";
}

// Finds whole names only. In " fireball fire ", "fire" first matches inside "fireball", is refused
// for the "b" after it, and then matches at 10. `names` has to come from `betweenBlanks`: its
// outer blanks keep both index reads in range.
bool lists(std::string_view names, std::string_view name) {
    if (name.empty() || name.find(' ') != std::string_view::npos) {
        return false;
    }
    for (auto at = names.find(name); at != std::string_view::npos; at = names.find(name, at + 1)) {
        if (names[at - 1] == ' ' && names[at + name.size()] == ' ') {
            return true;
        }
    }
    return false;
}

Xml parseManifest(const Bytes& file) {
    Xml root = Xml::parse(ByteView(file));
    if (root.name() != "art") {
        throw FormatError("not an art manifest");
    }
    return root;
}

} // namespace

ArtPackage::ArtPackage(Bytes file) : ArtPackage(ZipArchive(std::move(file))) {}

// `manifest_` is read through `archive_`, so `archive_` must stay declared before it.
ArtPackage::ArtPackage(ZipArchive archive)
    : archive_(std::move(archive)), manifest_(parseManifest(read(kArtManifestName))) {
    for (const Xml& element : manifest_.children()) {
        const std::string kind = element.name();
        if (kind == "part" || kind == "undrawn") {
            listings_.push_back({element, betweenBlanks(text::replaceAll(element.text(), "\n", " "))});
        } else {
            define(element);
        }
    }
}

bool ArtPackage::has(std::string_view name) const {
    return definitions_.contains(std::string(name)) ||
           std::ranges::any_of(listings_,
                               [name](const Listing& listing) { return lists(listing.names, name); });
}

bool ArtPackage::draws(std::string_view name) const {
    return definitions_.contains(std::string(name)) ||
           std::ranges::any_of(listings_, [name](const Listing& listing) {
               return listing.element.name() != "undrawn" && lists(listing.names, name);
           });
}

std::vector<std::string> ArtPackage::names(std::string_view partPath) const {
    std::vector<std::string> names;
    // Walks the manifest rather than `definitions_`, which has no order and also gains the symbols
    // of opened parts, already named by their listings.
    for (const Xml& element : manifest_.children()) {
        if (partPath.empty() && element.hasAttr("name")) {
            names.push_back(element.attr("name"));
        }
    }
    for (const Listing& listing : listings_) {
        if (listing.element.attr("src").starts_with(partPath)) {
            std::ranges::copy(text::split(listing.names, " "), std::back_inserter(names));
        }
    }
    // Drops empty strings, such as those the outer blanks of a listing can leave.
    std::erase(names, "");
    return names;
}

// Once a part is opened, the search starts again. If that file lacks the name after all, its
// listing is now skipped and later ones are tried, so the recursion ends. A part whose reading
// throws stays unopened and is read again on the next request.
Xml ArtPackage::definition(std::string_view name) {
    const std::string key(name);
    if (const auto found = definitions_.find(key); found != definitions_.end()) {
        return found->second;
    }
    for (Listing& listing : listings_) {
        if (listing.opened || !lists(listing.names, name)) {
            continue;
        }
        if (listing.element.name() == "undrawn") {
            return listing.element;
        }
        for (const Xml& symbol : parseManifest(read(listing.element.attr("src"))).children()) {
            // A symbol that the part holds but its listing does not name is left out, so `has` and
            // `definition` agree.
            if (lists(listing.names, symbol.attr("name"))) {
                define(symbol);
            }
        }
        listing.opened = true;
        return definition(name);
    }
    return {};
}

Ref<BitmapData> ArtPackage::createPicture(const Xml& picture) {
    const bool isInline = !picture.hasAttr("src");
    const std::string source = isInline ? picture.text() : picture.attr("src");
    auto found = pictures_.find(source);
    if (found == pictures_.end()) {
        // Captures its own copy of the archive and the entry name, so the picture can be read
        // without this package.
        const auto readEntry = [archive = archive_, source] { return archive.read(source); };
        const auto pixels = isInline ? decodePictureFile(toBytes(source)) : deferPictureFile(readEntry);
        found = pictures_.emplace(source, make<BitmapData>(pixels)).first;
        // A screen that is gone for good, such as the login, would keep its pictures at the window's scale.
        found->second->setKeptForClones();
    }
    // The words go on the clone, because pictures with the same source may have different words.
    Ref<BitmapData> bitmap = found->second->clone();
    bitmap->setWords(picture.attr("words"));
    return bitmap;
}

Ref<MovieClip> ArtPackage::createRoot(SymbolSpace& space) {
    return SymbolBuilder(space).buildClip(*this, manifest_.child("root"));
}

void ArtPackage::define(const Xml& symbol) {
    if (symbol.hasAttr("name")) {
        // The first definition of a name stays, so one in the manifest itself wins over one from a
        // part opened later.
        definitions_.try_emplace(symbol.attr("name"), symbol);
    }
}

} // namespace korivan
