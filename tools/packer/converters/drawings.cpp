// "*.draw.xml": pictures, art packages, frame animations and sounds, written in the language of docs/art.md.
#include <fmt/format.h>

#include "base/number.hpp"
#include "common/FrameAnimationWriter.hpp"
#include "display/art/format.hpp"
#include "packer/Converter.hpp"
#include "packer/PackError.hpp"
#include "packer/art/Drawing.hpp"
#include "packer/art/Expander.hpp"
#include "packer/art/Package.hpp"
#include "packer/art/Raster.hpp"
#include "packer/art/Synthesiser.hpp"

namespace korivan::packer {
namespace {

// Each child becomes one frame in document order. A child without content still adds an empty
// frame, because leaving it out would move the later frames forward.
Bytes frameAnimationOf(pugi::xml_node animation) {
    FrameAnimationWriter writer;
    for (const pugi::xml_node picture : animation.children()) {
        if (picture.first_child().empty()) {
            writer.addEmptyFrame();
            continue;
        }
        const Raster raster = rasterise(picture);
        writer.addFrame(number::round(numberOf(picture, "x")), number::round(numberOf(picture, "y")),
                        raster.width, raster.height, raster.pixels);
    }
    return writer.file();
}

Bytes contentOf(pugi::xml_node element, std::string_view name, Job& job) {
    if (name.ends_with(".png") || name.ends_with(".jpg")) {
        // An element with a width of its own is the picture itself; one without it wraps a picture
        // child.
        const bool wrapsPicture = element.attribute("w").empty();
        return encodePicture(rasterise(wrapsPicture ? element.child("picture") : element), name);
    }
    if (name.ends_with(kArtPackageExtension)) {
        return packageOf(element, job);
    }
    if (name.ends_with(".sd")) {
        return frameAnimationOf(element);
    }
    if (name.ends_with(".wav") || name.ends_with(".mp3")) {
        return synthesise(element);
    }
    if (name.ends_with(".xml")) {
        // The file holds the first child alone, without the element that carries the name.
        return toBytes(markupOf(element.first_child()));
    }
    throw PackError("no file of this kind can be drawn");
}

void convertDrawings(Job& job) {
    const auto document = expandSource(job);
    for (const pugi::xml_node element : document->document_element().children()) {
        const std::string name = element.attribute("name").value();
        // The elements are handed over one by one, so those before a failing one have already been
        // passed to the job. A PackError is thrown again with the element and file name in front,
        // since the inner message need not tell which drawing it belongs to; other exceptions pass
        // unchanged.
        try {
            job.write(name, contentOf(element, name, job));
        } catch (const PackError& error) {
            throw PackError(fmt::format("<{}> {}: {}", element.name(), name, error.what()));
        }
    }
}

const Converter kDrawings{".draw.xml", convertDrawings};

} // namespace
} // namespace korivan::packer
