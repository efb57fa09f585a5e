/*
 * Draws symbols of the built-in art, and then every frame of the given packages, as labelled cells
 * of one PNG. `drawContactSheet` sets up the app folder and the art, resolves each choice to names
 * and passes the created objects to a `Sheet`. The sheet turns each object into a bitmap at once
 * and keeps a cursor for the next cell, so cells appear in the order in which they are added.
 */
#include "packer/ContactSheet.hpp"

#include "base/number.hpp"
#include "display/Bitmap.hpp"
#include "display/MovieClip.hpp"
#include "display/art/ArtPackage.hpp"
#include "display/art/SymbolSpace.hpp"
#include "display/art/format.hpp"
#include "display/text/TextField.hpp"
#include "packer/PackError.hpp"
#include "platform/AppFolder.hpp"

#include <cmath>

namespace korivan::packer {
namespace {

constexpr double kSheetWidth = 1400;
constexpr double kGap = 10;
constexpr double kLabelHeight = 16;
constexpr std::uint32_t kBackground = 0xFF2F3A3A;

/// Lays cells out in rows.
class Sheet {
public:
    explicit Sheet(double scale) : scale_(scale) {}

    void add(DisplayObject& object, const std::string& name) {
        const auto label = cells_->add<TextField>();
        label->setDefaultTextFormat({.size = 10, .color = 0xB8C4C4});
        label->setAutoSize(TextFieldAutoSize::LEFT);
        label->setText(name);
        const Rect bounds = object.localBounds();
        // Rounded up so that a fractional edge is not cut off: 33.2 wide at scale 1.5 is 49.8 and
        // gets 50 pixels.
        const auto image = make<BitmapData>(number::ceil(bounds.width * scale_),
                                            number::ceil(bounds.height * scale_), false, kBackground);
        // Moves the corner of the bounds to the origin before scaling, since an object may extend
        // to the left of or above its own origin.
        image->draw(object, Matrix::translation(-bounds.x, -bounds.y).then(Matrix::scaling(scale_, scale_)));

        const double width = std::max<double>(image->width(), std::ceil(label->width()));
        // A cell of width 200 at x 1200 would end at 1400, past the limit of 1390, and starts a
        // new row. One too wide for any row gets a row to itself.
        if (next_.x > kGap && next_.x + width > kSheetWidth - kGap) {
            next_ = {kGap, bottom_};
        }
        label->move(next_);
        cells_->add<Bitmap>(image)->move(next_.x, next_.y + kLabelHeight);
        // Tracks the lowest edge so far, so a new row clears the tallest cell above it.
        bottom_ = std::max(bottom_, next_.y + kLabelHeight + image->height() + kGap);
        next_.x += width + kGap;
    }

    Bytes png() const {
        const auto picture =
            make<BitmapData>(number::toInt(kSheetWidth), number::ceil(bottom_), false, kBackground);
        picture->draw(*cells_);
        return picture->encodePng();
    }

private:
    double scale_;
    Ref<Sprite> cells_ = make<Sprite>();
    Point next_{kGap, kGap};
    double bottom_ = kGap;
};

// A choice ending in "*" keeps the names that begin with what stands before it; one without "*"
// and "art/" must match a name exactly.
std::vector<std::string> namesOf(const std::string& choice, const ArtPackage& art) {
    std::vector<std::string> names = art.names(choice.starts_with("art/") ? choice : "");
    if (choice.ends_with('*')) {
        std::erase_if(names, [&](const std::string& name) {
            return !name.starts_with(choice.substr(0, choice.size() - 1));
        });
    } else if (!choice.starts_with("art/")) {
        std::erase_if(names, [&](const std::string& name) { return name != choice; });
    }
    if (names.empty()) {
        throw PackError("no symbol fits '" + choice + "'");
    }
    return names;
}

void addFrames(Sheet& sheet, const Path& file) {
    const auto package = make<ArtPackage>(toBytes(readFile(file)));
    const Ref<MovieClip> root = package->createRoot(SymbolSpace::getInstance());
    for (int frame = 1; frame <= root->totalFrames(); ++frame) {
        // The same root is drawn for each frame, which works because `add` keeps a bitmap and not
        // the object. Frames count from 1, and the third, labelled "walk", is titled "3 walk".
        root->gotoAndStop(frame);
        sheet.add(*root, std::to_string(frame) + " " + root->currentFrameLabel().value_or(""));
    }
}

} // namespace

Bytes drawContactSheet(const SheetRequest& request) {
    // Declared first, so it is destroyed after the art and the sheet.
    const Instances instances;
    Instances::provide<AppFolder>(make<AppFolder>(request.appFolder));
    const auto art = make<ArtPackage>(toBytes(readFile(request.appFolder / artPackageUrl(kBuiltInArt))));
    Sheet sheet(request.scale);
    for (const std::string& choice : request.choices) {
        for (const std::string& name : namesOf(choice, *art)) {
            // A name for which no display object is created is left out without an error.
            if (const auto object = SymbolSpace::getInstance().createDisplayObject(name)) {
                sheet.add(*object, name);
            }
        }
    }
    for (const Path& file : request.packages) {
        addFrames(sheet, file);
    }
    return sheet.png();
}

} // namespace korivan::packer
