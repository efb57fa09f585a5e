/*
 * Turns expanded symbols into a zip of a manifest and the files it names, and joins such zips into
 * one. PackageBuilder copies the symbols into a manifest and finishes each copy in place: shapes
 * become SVG, notes become a WAV entry, and named files are packed. Merger takes those packages
 * one after the other, moves their symbols into part files of limited size and leaves a manifest
 * of names. It checks uses at the end, because a symbol may be drawn in a later package than the
 * one that uses it.
 */
#include "packer/art/Package.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "display/art/format.hpp"
#include "formats/Zip.hpp"
#include "packer/PackError.hpp"
#include "packer/art/Drawing.hpp"
#include "packer/art/Expression.hpp"
#include "packer/art/Synthesiser.hpp"

namespace korivan::packer {
namespace {

using Files = std::map<std::string, Bytes>;

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

class PackageBuilder {
public:
    explicit PackageBuilder(Job& job) : job_(job) {}

    // Works on copies, so the caller's tree stays as it was. The manifest is written last, when
    // every symbol has its final form.
    Bytes build(pugi::xml_node symbols) {
        pugi::xml_document document;
        pugi::xml_node manifest = document.append_child("art");
        manifest.append_attribute("source") = job_.source().c_str();
        for (const pugi::xml_node symbol : symbols.children()) {
            const std::string name = symbol.attribute("name").value();
            try {
                finishSymbol(manifest.append_copy(symbol), name);
            } catch (const PackError& error) {
                // Puts the symbol in front of the message, since the errors from deeper down don't
                // know which symbol they belong to.
                throw PackError(fmt::format("<{}> {}: {}", symbol.name(), name, error.what()));
            }
        }
        files_[std::string(kArtManifestName)] = toBytes(markupOf(manifest));
        return ZipArchive::pack(files_);
    }

private:
    void finishSymbol(pugi::xml_node symbol, const std::string& name) {
        const std::string_view kind = symbol.name();
        if (kind == "undrawn") {
            return;
        }
        // Names are later joined and split at blanks, so "a b" would be read back as two symbols.
        // The insert is part of the test: it fails for a name that an earlier symbol of this
        // package took, aliases included. A root may go without a name.
        if (kind != "root" &&
            (name.empty() || name.find(' ') != std::string::npos || !names_.insert(name).second)) {
            throw PackError("a symbol needs a name of its own, without blanks");
        }
        if (kind == "sound") {
            finishSound(symbol, name);
        } else if (kind == "root") {
            // finish() does not accept a root, so its children are handled here, and a root nested
            // inside another element is an error.
            finishChildren(symbol);
        } else if (kind != "alias") {
            finish(symbol);
        }
    }

    // Descends through the grouping elements down to the pictures. A place or text is kept as it
    // stands; any other element throws.
    void finish(pugi::xml_node element) {
        const std::string_view kind = element.name();
        if (kind == "picture") {
            finishPicture(element);
        } else if (isOneOf(kind, {"container", "clip", "frame", "button", "up", "over", "down"})) {
            finishChildren(element);
        } else if (!isOneOf(kind, {"place", "text"})) {
            throw PackError(
                fmt::format("<{}> is no template, and no shape may stand outside a picture", kind));
        }
    }

    void finishChildren(pugi::xml_node parent) {
        for (const pugi::xml_node child : parent.children()) {
            finish(child);
        }
    }

    void finishPicture(pugi::xml_node picture) {
        if (includeSource(picture)) {
            return;
        }
        // The drawing has to be made before the children are removed, as the shapes are its input.
        // After that the picture holds just the finished SVG, in a CDATA node so that its markup
        // is not escaped.
        const Drawing drawing = drawingOf(picture);
        picture.remove_children();
        picture.remove_attribute("box");
        picture.append_child(pugi::node_cdata).set_value(drawing.svg.c_str());
        // The picture's own words win over those found in the drawing. An attribute written as
        // words="" exists too, and so keeps them out.
        if (!drawing.words.empty() && picture.attribute("words").empty()) {
            picture.append_attribute("words") = drawing.words.c_str();
        }
    }

    void finishSound(pugi::xml_node sound, const std::string& name) {
        if (includeSource(sound)) {
            return;
        }
        // Names are unique within a package, so no two of its sounds share an entry. With the src
        // set, the element looks like one that named a file itself.
        const std::string entry = "sounds/" + name + ".wav";
        files_[entry] = synthesise(sound);
        sound.remove_children();
        sound.append_attribute("src") = entry.c_str();
    }

    /// Packs the file that an element names, if it names one.
    bool includeSource(pugi::xml_node element) {
        pugi::xml_attribute source = element.attribute("src");
        if (source.empty()) {
            return false;
        }
        // The path is relative to the source's folder, and its normal form is the entry name:
        // "../bird.png" in "art/ui/menu.xml" becomes "art/bird.png". Elements that spell the same
        // file differently thus share one entry, and src is rewritten to match it.
        const Path file = (job_.source().parent_path() / source.value()).lexically_normal();
        files_[file.string()] = job_.readBytes(file);
        source = file.c_str();
        return true;
    }

    Job& job_;
    Files files_;
    std::set<std::string> names_;
};

// Call add() for each package, then finish() once. The order of packages matters, as the first
// drawing of a name is the one that stays.
class Merger {
public:
    void add(const ZipArchive& package) {
        const Bytes manifest = package.read(kArtManifestName);
        pugi::xml_document document;
        document.load_buffer(manifest.data(), manifest.size());
        const std::string source = document.document_element().attribute("source").value();
        for (const std::string& entry : package.names()) {
            if (entry != kArtManifestName) {
                // The first entry of a name stays, as with symbols: if two packages have a sound
                // "hit", both the symbol and sounds/hit.wav are taken from the earlier one.
                files_.try_emplace(entry, package.read(entry));
            }
        }
        for (const pugi::xml_node symbol : document.document_element().children()) {
            addSymbol(symbol, source);
        }
        // Closing here keeps symbols of different sources out of one part, whose entry is named
        // after a single source.
        closePart(source);
        // Collects uses at any depth, those in dropped duplicates included. For the error message,
        // the first source that uses a name is remembered.
        for (const pugi::xpath_node& use : document.select_nodes("//place/@symbol | //alias/@of")) {
            used_.emplace(use.attribute().value(), source);
        }
    }

    Bytes finish() {
        // A used symbol must be drawn by some package or at least be declared as undrawn; the
        // first name that is neither ends the merge.
        for (const auto& [name, source] : used_) {
            if (!drawn_.contains(name) && !declared_.contains(name)) {
                throw PackError(fmt::format("{} uses the unknown symbol {}", source, name));
            }
        }
        // A declaration is settled once any package draws the symbol, so the final list has only
        // names that nobody drew.
        std::erase_if(declared_, [&](const std::string& name) { return drawn_.contains(name); });
        manifest_.append_child("undrawn").text() = fmt::format("{}", fmt::join(declared_, " ")).c_str();
        files_[std::string(kArtManifestName)] = toBytes(markupOf(manifest_));
        return ZipArchive::pack(files_);
    }

    std::vector<std::string> warnings;

private:
    /// A part is parsed whole when one of its symbols is first used, so it is kept small.
    static constexpr std::size_t kPartSize = 64'000;

    void addSymbol(pugi::xml_node symbol, const std::string& source) {
        if (std::string_view(symbol.name()) == "undrawn") {
            const auto declared = splitOn(symbol.text().get(), " \n");
            declared_.insert(declared.begin(), declared.end());
            return;
        }
        const std::string name = symbol.attribute("name").value();
        if (const auto [first, isNew] = drawn_.emplace(name, source); !isNew) {
            warnings.push_back(fmt::format("{} is drawn in {} and again in {}", name, first->second, source));
            return;
        }
        partNames_.push_back(name);
        partMarkup_ += markupOf(symbol);
        // The size is tested after the symbol is added, so a part can exceed the limit by its last
        // symbol: 63,000 bytes and then 5,000 make a part of 68,000.
        if (partMarkup_.size() >= kPartSize) {
            closePart(source);
        }
    }

    void closePart(const std::string& source) {
        if (partNames_.empty()) {
            return;
        }
        // The first name makes the entry unique among the parts, since a symbol goes into one part
        // only: "ui.xml" with "ok" in front gives "ui.xml.ok".
        const std::string entry = fmt::format("{}.{}", source, partNames_.front());
        files_[entry] = toBytes("<art>" + std::exchange(partMarkup_, {}) + "</art>");
        pugi::xml_node part = manifest_.append_child("part");
        part.append_attribute("src") = entry.c_str();
        // The manifest lists the part's names beside its entry, which tells where a symbol is to
        // be found without opening the part.
        part.text() = fmt::format("{}", fmt::join(partNames_, " ")).c_str();
        partNames_.clear();
    }

    pugi::xml_document document_;
    // Must be declared after document_, from which it is initialised.
    pugi::xml_node manifest_ = document_.append_child("art");
    Files files_;
    std::vector<std::string> partNames_;
    std::string partMarkup_;
    /// By symbol name, the source that draws or uses it.
    std::map<std::string, std::string> drawn_;
    std::map<std::string, std::string> used_;
    std::set<std::string> declared_;
};

} // namespace

Bytes packageOf(pugi::xml_node symbols, Job& job) {
    return PackageBuilder(job).build(symbols);
}

std::vector<std::string> mergePackages(const std::vector<Path>& packages, const std::string& name, Job& job) {
    Merger merger;
    for (const Path& package : packages) {
        merger.add(ZipArchive(job.readBytes(package)));
    }
    // finish() runs before the write, so an unknown symbol throws without anything being written
    // here.
    job.write(name, merger.finish());
    return merger.warnings;
}

} // namespace korivan::packer
