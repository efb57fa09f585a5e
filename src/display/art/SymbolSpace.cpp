/*
 * Looks up symbols by name across the packages of a space and its parents, and turns them into
 * display objects, bitmaps and sound files. `SymbolBuilder::resolve` is handed the space and gives
 * the definition, whose element name decides the kind through `kindOfElement`. `packageOf` settles
 * which package holds a name, and `add` relies on it too, so what a space keeps depends on the
 * order in which packages arrive.
 */
#include "display/art/SymbolSpace.hpp"

#include "display/BitmapData.hpp"
#include "display/DisplayObject.hpp"
#include "display/art/ArtPackage.hpp"
#include "display/art/SymbolBuilder.hpp"
#include "display/art/format.hpp"
#include "platform/AppFolder.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr std::pair<std::string_view, SymbolKind> kKinds[] = {
    {"picture", SymbolKind::Picture}, {"clip", SymbolKind::Clip}, {"container", SymbolKind::Clip},
    {"button", SymbolKind::Button},   {"text", SymbolKind::Text}, {"sound", SymbolKind::Sound},
    {"undrawn", SymbolKind::Undrawn},
};

// An element name outside the table has no kind, so it counts neither as a picture nor as a sound
// below.
std::optional<SymbolKind> kindOfElement(const Xml& element) {
    const std::string name = element.name();
    for (const auto& [elementName, kind] : kKinds) {
        if (name == elementName) {
            return kind;
        }
    }
    return std::nullopt;
}

} // namespace

SymbolSpace::SymbolSpace() = default;
SymbolSpace::SymbolSpace(SymbolSpace* parent) : parent_(parent) {}
SymbolSpace::~SymbolSpace() = default;

void SymbolSpace::init() {
    // Only the application's own space loads the built-in art. Without the folder or the file it
    // starts empty.
    const AppFolder* folder = existing() == this ? Instances::service<AppFolder>() : nullptr;
    if (auto file = folder != nullptr ? folder->read(artPackageUrl(kBuiltInArt)) : std::nullopt) {
        add(make<ArtPackage>(std::move(*file)));
    }
}

void SymbolSpace::add(const Ref<ArtPackage>& package) {
    // Figures are loaded anew in every scene; one that brings no new name need not be kept.
    const auto isKnown = [this](const std::string& name) {
        const ArtPackage* const holder = packageOf(name);
        return holder != nullptr && holder->draws(name);
    };
    // A name that is only declared so far does not count as known: with `a` drawn and `b`
    // declared, a later package of just `a` is dropped, while one that also has `b` is kept.
    if (packages_.empty() ? !package->isEmpty() : !std::ranges::all_of(package->names(), isKnown)) {
        packages_.push_back(package);
    }
}

bool SymbolSpace::has(std::string_view name) const {
    return packageOf(name) != nullptr;
}

std::optional<SymbolKind> SymbolSpace::kindOf(std::string_view name) const {
    return kindOfElement(SymbolBuilder::resolve(*this, name).element);
}

Ref<DisplayObject> SymbolSpace::createDisplayObject(std::string_view name) {
    return SymbolBuilder(*this).buildSymbol(SymbolBuilder::resolve(*this, name));
}

Ref<BitmapData> SymbolSpace::createBitmapData(std::string_view name) {
    const SymbolDefinition symbol = SymbolBuilder::resolve(*this, name);
    const std::optional<SymbolKind> kind = kindOfElement(symbol.element);
    // An undrawn symbol still gives a bitmap, of a neutral shape.
    if (kind == SymbolKind::Undrawn) {
        return SymbolBuilder(*this).buildNeutralShape(symbol.name);
    }
    return kind == SymbolKind::Picture ? symbol.package->createPicture(symbol.element) : nullptr;
}

std::optional<Bytes> SymbolSpace::soundData(std::string_view name) const {
    const SymbolDefinition symbol = SymbolBuilder::resolve(*this, name);
    // An empty kind differs from `Sound` as well, so the package is touched only for a sound
    // symbol.
    if (kindOfElement(symbol.element) != SymbolKind::Sound) {
        return std::nullopt;
    }
    return symbol.package->read(symbol.element.attr("src"));
}

void SymbolSpace::noteUndrawn(std::string_view name) {
    // Passed up to the topmost space, so the names gather in one set there.
    if (parent_) {
        parent_->noteUndrawn(name);
    } else {
        undrawnUsed_.emplace(name);
    }
}

ArtPackage* SymbolSpace::packageOf(std::string_view name) const {
    // A declaration only holds the name until a package that arrives later draws it.
    ArtPackage* const inherited = parent_ ? parent_->packageOf(name) : nullptr;
    if (inherited != nullptr && inherited->draws(name)) {
        return inherited;
    }
    // In order of arrival, so the earliest drawing wins.
    for (const Ref<ArtPackage>& package : packages_) {
        if (package->draws(name)) {
            return package.get();
        }
    }
    if (inherited != nullptr) {
        return inherited;
    }
    for (const Ref<ArtPackage>& package : packages_) {
        if (package->has(name)) {
            return package.get();
        }
    }
    return nullptr;
}

} // namespace korivan
