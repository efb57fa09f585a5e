/*
 * Shows a picture from the shared cache under a count label. requestPicture takes the cached
 * bitmap if there is one; otherwise it shows a placeholder, listens to the cache and makes sure a
 * load is running. onPictureSettled then swaps the picture in at whatever size the icon has by
 * that time. dispose empties label_, and the methods that may run afterwards test it to see
 * whether the icon is still in use.
 */
#include "ui/icons/IconBase.hpp"

#include "base/number.hpp"
#include "display/Bitmap.hpp"
#include "resources/SourceCache.hpp"
#include "ui/Reflection.hpp"
#include "ui/services.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

Ref<BitmapData> clearPicture() {
    return make<BitmapData>(IconBase::DEFAULT_WIDTH, IconBase::DEFAULT_HEIGHT, true, 0);
}

// One bitmap serves every waiting icon. If the symbol gives none, a transparent one takes its
// place, so the picture is never null.
struct SharedPlaceholder : Object, Single<SharedPlaceholder> {
    SharedPlaceholder() : picture(Reflection::createBitmapDataInstance("noPic_32")) {
        if (!picture) {
            picture = clearPicture();
        }
    }

    Ref<BitmapData> picture;
};

// An std::any made from a literal holds a const char*, which dataAs<std::string>() would not
// match.
std::any withLiteralAsText(std::any data) {
    const auto* const literal = std::any_cast<const char*>(&data);
    return literal != nullptr ? std::any(std::string(*literal)) : std::move(data);
}

Ref<CustomTextfield> makeCountLabel() {
    auto label = make<CustomTextfield>();
    label->setDefaultTextFormat({.size = 10, .align = TextAlign::Right});
    label->setSize(IconBase::DEFAULT_TEXT_WIDTH, IconBase::DEFAULT_TEXT_HEIGHT);
    label->move(IconBase::DEFAULT_TEXT_X, IconBase::DEFAULT_TEXT_Y);
    label->setSelectable(false);
    label->setMouseWheelEnabled(false);
    return label;
}

} // namespace

IconBase::IconBase(std::string url, std::string_view countText, std::string tips, std::any data)
    : url_(std::move(url)),
      tips_(std::move(tips)),
      data_(withLiteralAsText(std::move(data))),
      iconBitmap_(add<Bitmap>()),
      label_(makeCountLabel()) {
    if (auto* const tooltips = Instances::service<ITooltipService>()) {
        tipHelper_ = tooltips->createTipHelper();
        tipHelper_->setToolTips(this, tips_);
    }
    requestPicture();

    // Text that does not parse to a positive number counts as 1, although the label may still show
    // that text: "12" gives 12, "0" gives 1.
    const int count = number::parseInt(countText);
    number_ = count > 0 ? count : 1;
    if (countText != "0" && countText != "1") {
        label_->setText(countText);
    }
    // Added after the bitmap, so that the count is drawn on top of the picture.
    addChild(label_);
}

void IconBase::requestPicture() {
    SourceCache& cache = SourceCache::getInstance();
    const Ref<BitmapData> cached = cache.getBitmapData(url_);
    if (cached) {
        iconBitmap_->setBitmapData(cached);
    } else {
        const bool invisible = dataAs<MakeTransparence>() != nullptr;
        iconBitmap_->setBitmapData(invisible ? clearPicture() : SharedPlaceholder::getInstance().picture);
    }
    setPictureSize(DEFAULT_WIDTH);
    if (cached || url_.empty()) {
        return;
    }
    // Listening starts before the load, so a load that settles at once is not missed.
    cache.addEventListener(SourceCache::COMPLETE, this, &IconBase::onPictureSettled);
    cache.addEventListener(SourceCache::IO_ERROR, this, &IconBase::onPictureSettled);
    // Another icon may already have asked for the same url; its load then serves this one too.
    if (!cache.isLoading(url_)) {
        cache.load(url_);
    }
}

void IconBase::onPictureSettled(const CacheEvent& event) {
    // The cache reports every url to all its listeners, so events for other pictures are passed
    // over.
    if (event.url != url_ || !label_) {
        return;
    }
    SourceCache& cache = SourceCache::getInstance();
    cache.removeEventListeners(this);
    // When the cache has no picture, as after a failed load, the placeholder stays.
    if (const Ref<BitmapData> picture = cache.getBitmapData(url_)) {
        // The size is read before the swap and set again after it, so a 64 by 64 picture still
        // fills 35 by 35, or the larger side a subclass chose meanwhile.
        const Point size(iconBitmap_->width(), iconBitmap_->height());
        iconBitmap_->setBitmapData(picture);
        iconBitmap_->setWidth(size.x);
        iconBitmap_->setHeight(size.y);
    }
}

void IconBase::setPictureSize(double side) {
    iconBitmap_->setWidth(side);
    iconBitmap_->setHeight(side);
}

void IconBase::enlarge(double side) {
    setPictureSize(side);
    // Keeps the label in the bottom right corner: a side of 55 puts it at (30, 40), just as 35
    // gives the default (10, 20).
    label_->move(side - DEFAULT_TEXT_WIDTH, side - DEFAULT_TEXT_HEIGHT);
}

Ref<BitmapData> IconBase::iconBitmapData() const {
    return iconBitmap_->bitmapData();
}

void IconBase::setNumber(int number) {
    number_ = number;
    if (label_) {
        label_->setText(number > 1 ? std::to_string(number) : std::string());
    }
}

std::string IconBase::text() const {
    return label_ ? label_->text() : std::string();
}

void IconBase::setTips(const std::string& tips) {
    tips_ = tips;
    if (tipHelper_) {
        tipHelper_->setTips(tips);
    }
}

void IconBase::setEnabled(bool enabled) {
    enabled_ = enabled;
    setTouchable(enabled);
}

void IconBase::dispose() {
    // The member is emptied before the helper is disposed, so a repeated call cannot dispose the
    // helper twice.
    if (const Ref<ITipHelper> helper = std::exchange(tipHelper_, nullptr)) {
        helper->dispose();
    }
    removeChild(std::exchange(label_, nullptr));
    data_.reset();
    tips_.clear();
    // Keeps a load that is still running from calling back into a disposed icon.
    SourceCache::getInstance().removeEventListeners(this);
}

} // namespace korivan
