/*
 * Shows one line of chat and lays links and face pictures over its text. New content first clears
 * the old, is laid out unseen, and is converted when a short one-shot fires. The conversion makes
 * its edits to the text first, noting each stretch of interest as a span, and only then measures
 * characters and places overlays on two layers above the field. Clearing cancels a pending
 * conversion and releases the pictures, so a line can be reused at any time. The pattern that
 * finds face codes is shared by all lines.
 */
#include "game/chat/view/FaceTextField.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "display/Bitmap.hpp"
#include "display/BitmapData.hpp"
#include "display/MovieClip.hpp"
#include "display/text/TextField.hpp"
#include "display/text/markup.hpp"
#include "formats/Pattern.hpp"
#include "game/chat/itemTokens.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "resources/SourceCache.hpp"
#include "resources/TembriBitMapData.hpp"
#include "ui/Reflection.hpp"

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

constexpr double kConversionDelay = 10;
constexpr int kChatPlayerField = 0;
constexpr int kServerPlayerField = -1;
constexpr double kRightMargin = 15;
/// The channel tag and the marks in front of a sender's name.
constexpr int kPrefixLength = 6;
constexpr int kMostFaces = 5;
constexpr std::size_t kTokenFields = 4;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBadgeColor = 2038803;
constexpr GlowFilter kOutline{.color = 0x000000, .blurX = 2, .blurY = 2, .strength = 2};
/// The box on which a face is centred, and the spacing that makes four blanks as wide as it.
constexpr Point kFaceBox{27, 15};
constexpr double kFaceBlankSpacing = 2.75;
constexpr Point kStillFaceOffset{5, -2};

// The pattern stays empty until buildRegExp() has run, and replaceFaceCodes() then does nothing.
class FaceRecogniser : public Object, public Single<FaceRecogniser> {
public:
    std::optional<Pattern> pattern;
};

Ref<TextField> makeField(DisplayObjectContainer& parent) {
    Ref<TextField> field = parent.add<TextField>();
    field->setDefaultTextFormat(
        {.font = "Tahoma", .size = 16, .color = kWhite, .leading = 4, .letterSpacing = 1});
    field->setAutoSize(TextFieldAutoSize::LEFT);
    field->setSelectable(false);
    field->setMouseWheelEnabled(false);
    return field;
}

// A clip is created only while the cache lacks its symbol; later faces share the cached frames.
// The caller must expect null.
Ref<MovieClipData> framesOf(const std::string& symbol) {
    SourceCache& cache = SourceCache::getInstance();
    if (!cache.has(symbol)) {
        if (const auto clip = Reflection::createInstance<MovieClip>(symbol)) {
            cache.put(symbol, MovieClipData::fromClip(*clip));
        }
    }
    return cache.getMovieClipData(symbol);
}

} // namespace

/// A stretch of the text that something is laid over: a face, an item's link or a copy of an anchor.
struct FaceTextField::Span {
    // Counted in characters of the field's text, not in bytes. A span with neither face, item nor
    // anchor gets no overlay.
    int begin = 0;
    int length = 0;
    std::string faceNumber{};
    std::optional<ItemTokenLink> item{};
    std::string anchor{};
};

// Each code is escaped so that it matches literally. The codes must all be FaceLib::kCodeLength
// characters long, because replaceFaceCodes() blanks out that many for each match. A second call
// replaces the pattern for conversions still to come.
void FaceTextField::buildRegExp(std::span<const std::string_view> list) {
    std::vector<std::string> codes;
    for (const std::string_view number : list) {
        codes.push_back(Pattern::escape(std::string(FaceLib::FACE_TAG_PREFIX).append(number)));
    }
    FaceRecogniser::getInstance().pattern.emplace(text::join(codes, "|"));
}

// The children are added in the order in which the header declares the members, which puts faces
// above the text and links above the faces. Reordering those members would change the stacking.
FaceTextField::FaceTextField(double w, bool channelbg, bool enabled)
    : hasBadge_(channelbg),
      isInteractive_(enabled),
      field_(makeField(*this)),
      faceLayer_(add<Sprite>()),
      overlayLayer_(add<Sprite>()) {
    if (hasBadge_) {
        graphics().beginFill(kBadgeColor, 0.6).drawRoundRect(0, 1, 35, 20, 5).endFill();
    }
    setMouseEnabled(enabled);
    // With word wrap on, the width stays as set and auto-sizing changes only the height.
    field_->setWordWrap(true);
    field_->setWidth(w - kRightMargin);
    field_->setSelectable(enabled);
    field_->setFilters({kOutline});
    // Faces take no taps at all, whereas the overlay layer gives up only its own: the link fields
    // inside it still take theirs.
    faceLayer_->setTouchable(false);
    overlayLayer_->setMouseEnabled(false);
}

void FaceTextField::appendChatText(std::string_view html, std::string_view htmlName) {
    clear();
    field_->setMouseEnabled(true);
    // Set after clear(), which zeroes it. The markup is stripped because only the visible
    // characters count as positions in the field.
    nameLength_ = isInteractive_ ? 0 : text::length(markup::plainText(htmlName));
    show(html, kChatPlayerField);
}

void FaceTextField::appendSystemChatText(std::string_view html) {
    static const Pattern SYSTEM_GOOD_REGEXP("<a.*?</a>", "is");
    clear();
    // The lazy pattern ends at the nearest closing tag, so two links give two anchors rather than
    // one that spans both.
    for (const PatternMatch& anchor : SYSTEM_GOOD_REGEXP.findAll(text::sanitize(html))) {
        textLink_.push_back(anchor.text());
    }
    field_->setMouseEnabled(isInteractive_);
    show(html, kServerPlayerField);
}

void FaceTextField::show(std::string_view html, int playerField) {
    // A reused line may still have the colour of an earlier setColor().
    field_->setTextColor(kWhite);
    field_->setHtmlText(html);
    // Cutting the parsed text instead of the markup cannot split a tag.
    if (field_->length() > kMostCharacters) {
        field_->replaceText(kMostCharacters, field_->length(), "…");
    }
    // The text is laid out at once, so that its characters can be measured, but it shows only once its
    // tokens and face codes have become names and pictures: a player never sees "[传音符,1]" or "a017".
    field_->setVisible(false);
    conversion_.start(kConversionDelay, {this, [this, playerField] { convert(playerField); }});
}

void FaceTextField::clear() {
    // Keeps this object alive to the end of the method, even if the teardown drops the last other
    // reference.
    const Ref<FaceTextField> alive(this);
    conversion_.cancel();
    field_->setText("");
    nameLength_ = 0;
    textLink_.clear();
    // The list is emptied before any player is disposed, so a nested call finds nothing to dispose
    // twice.
    for (const Ref<BitmapMovieClip>& player : std::exchange(players_, {})) {
        player->dispose();
    }
    faceLayer_->removeChildren();
    // The bitmaps have left the layer by now, so none is on display when its picture is given
    // back. The list has one entry for each picture obtained, so every successful fetch is matched
    // by one release.
    for (const std::string& symbol : std::exchange(stillFaces_, {})) {
        TembriBitMapData::disposeBitMap(symbol);
    }
    overlayLayer_->removeChildren();
}

/// Every change to the text moves what follows it, so nothing is placed until the text is final.
void FaceTextField::convert(int playerField) {
    // The order matters. Tokens go first, so that a face code within an item's name is recognised
    // as part of it and left alone. Face codes become as many blanks as they had characters, so
    // the token spans stay valid. Anchors are then sought in the changed text, and keepWhole()
    // comes last because its line breaks shift the spans.
    std::vector<Span> spans;
    replaceTokens(spans, playerField);
    replaceFaceCodes(spans);
    findAnchors(spans);
    keepWhole(spans);

    for (const Span& span : spans) {
        const std::optional<Rect> box = field_->getCharBoundaries(span.begin);
        if (!box) {
            continue;
        }
        const std::string symbol = std::string(FaceLib::FACE_NAME_SUFFIX) + span.faceNumber;
        if (span.faceNumber.empty()) {
            // Numbers up to FaceLib::kLastAnimated are movie clips; those above it are single
            // pictures.
            addOverlay(span, *box);
        } else if (number::parseInt(span.faceNumber) > FaceLib::kLastAnimated) {
            addStillFace(symbol, *box);
        } else {
            addAnimatedFace(symbol, *box);
        }
    }
    field_->setVisible(true);
    // The text and so the height are final here, and listeners can measure the line. Nothing
    // touches this object afterwards, so a listener may also clear it.
    dispatchEvent(CONVERTED);
}

int FaceTextField::firstConvertible() const {
    // On a badged line a name of 4 characters puts the start at 6 + 4 = 10, so the tag and the
    // name are passed over. Without a badge the name's length is ignored.
    return hasBadge_ ? kPrefixLength + nameLength_ : 0;
}

void FaceTextField::replaceTokens(std::vector<Span>& spans, int playerField) {
    int from = firstConvertible();
    for (const PatternMatch& group : GOOD_REGEXP().findAll(text::substr(text(), from))) {
        const std::vector<std::string> fields = tokenFields(group.text());
        if (fields.size() != kTokenFields) {
            continue;
        }
        const std::string& name = fields[2];
        // The matches come from a copy of the text made before the first replacement, and each
        // replacement shifts what follows. So the token is sought again in the current text,
        // onwards from the last one, which also tells equal tokens apart.
        const int at = text::indexOf(text(), group.text(), from);
        field_->replaceText(at, at + text::length(group.text()), " " + name + " ");
        // The blanks on either side stay outside the link: a token at 10 with a name of 5 letters
        // gives a span from 11 to 15.
        spans.push_back(
            {.begin = at + 1, .length = text::length(name), .item = linkOfToken(fields, playerField)});
        from = at + text::length(name);
        // Only tokens are in the list so far, so this counts items. Tokens past the limit stay as
        // written.
        if (spans.size() == kMostItems) {
            return;
        }
    }
}

void FaceTextField::replaceFaceCodes(std::vector<Span>& spans) {
    const std::optional<Pattern>& recogniser = FaceRecogniser::getInstance().pattern;
    if (!recogniser) {
        return;
    }
    const int from = firstConvertible();
    const std::string rest = text::substr(text(), from);
    int faces = 0;
    for (const PatternMatch& code : recogniser->findAll(rest)) {
        // The match begins at a byte offset, which is turned into characters: after two characters
        // of three bytes each, offset 6 means 2, and with `from` at 10 the code stands at 12.
        // Offsets from the old copy stay right because every replacement keeps the text's length.
        const int at = from + text::length(std::string_view(rest).substr(0, code.begin));
        const auto holdsCode = [at](const Span& span) {
            return at >= span.begin && at < span.begin + span.length;
        };
        if (std::ranges::any_of(spans, holdsCode)) {
            continue;
        }
        const int end = at + FaceLib::kCodeLength;
        field_->replaceText(at, end, std::string(FaceLib::kCodeLength, ' '));
        field_->setTextFormat({.letterSpacing = kFaceBlankSpacing}, at, end);
        spans.push_back({.begin = at,
                         .length = FaceLib::kCodeLength,
                         .faceNumber = code.text().substr(FaceLib::FACE_TAG_PREFIX.size())});
        // Codes skipped inside an item's name do not count. Once the limit is reached, later codes
        // stay as text.
        if (++faces == kMostFaces) {
            return;
        }
    }
}

void FaceTextField::findAnchors(std::vector<Span>& spans) const {
    const std::string plain = text();
    int from = 0;
    // Only server lines fill this list. `from` moves past each anchor found, so links with the
    // same words are matched to successive places; an anchor that is not found is skipped.
    for (const std::string& anchor : textLink_) {
        const std::string words = markup::plainText(anchor);
        int at = words.empty() ? -1 : text::indexOf(plain, words, from);
        // The same words may stand earlier in the line without being a link.
        while (at >= 0 && field_->getTextFormat(at).url.value_or("").empty()) {
            at = text::indexOf(plain, words, at + 1);
        }
        if (at >= 0) {
            spans.push_back({.begin = at, .length = text::length(words), .anchor = anchor});
            from = at + text::length(words);
        }
    }
}

bool FaceTextField::runsOverLineEnd(const Span& span) const {
    const std::optional<Rect> first = field_->getCharBoundaries(span.begin);
    const std::optional<Rect> last = field_->getCharBoundaries(span.begin + span.length - 1);
    // A span already at the left edge gains nothing from a line break, which would only leave an
    // empty row above it.
    if (!first || !last || first->x <= TextField::kGutter) {
        return false;
    }
    // Blanks hang over the end of a line instead of wrapping.
    const bool hangsOver = !span.faceNumber.empty() && first->x + kFaceBox.x > field_->width();
    // In a field 285 wide, a face starting at 260 would reach 287 and so hangs over. Any other
    // span is split when its last character stands lower than its first.
    return hangsOver || last->y > first->y;
}

void FaceTextField::keepWhole(std::vector<Span>& spans) {
    // Each break shifts only what follows it, so the spans must be taken from left to right. With
    // spans at 10, 20 and 30 of which the first two need a break, they end at 11, 22 and 32. Each
    // is measured after the earlier breaks have moved the text.
    std::ranges::stable_sort(spans, {}, &Span::begin);
    int breaks = 0;
    for (Span& span : spans) {
        span.begin += breaks;
        if (runsOverLineEnd(span)) {
            field_->replaceText(span.begin, span.begin, "\n");
            ++span.begin;
            ++breaks;
        }
    }
}

void FaceTextField::addOverlay(const Span& span, const Rect& box) {
    if (!span.item && span.anchor.empty()) {
        return;
    }
    const Ref<TextField> overlay = makeField(*overlayLayer_);
    if (span.item) {
        // Set as plain text and a format, so that nothing a sender wrote is read as markup.
        overlay->setText(text::substr(text(), span.begin, span.length));
        overlay->setTextFormat(
            {.color = span.item->color, .underline = true, .url = "event:" + span.item->target});
    } else {
        // The copy starts from the format of the text beneath it, so that both are set alike.
        overlay->setDefaultTextFormat(field_->getTextFormat(span.begin));
        overlay->setHtmlText(span.anchor);
    }
    // A field draws its text one gutter inside its edge, so stepping back by that much puts the
    // copy's letters on the originals.
    overlay->move(box.x - TextField::kGutter, box.y - TextField::kGutter);
    // A link wider than the whole line has to wrap as the text beneath it does.
    if (overlay->width() > field_->width()) {
        overlay->setWordWrap(true);
        overlay->setWidth(field_->width());
    }
}

void FaceTextField::addStillFace(const std::string& symbol, const Rect& box) {
    if (const Ref<BitmapData> picture = TembriBitMapData::getBitMapDataByKey(symbol)) {
        stillFaces_.push_back(symbol);
        faceLayer_->add<Bitmap>(picture)->move(box.topLeft() + kStillFaceOffset);
    }
}

void FaceTextField::addAnimatedFace(const std::string& symbol, const Rect& box) {
    const Ref<MovieClipData> frames = framesOf(symbol);
    if (!frames) {
        return;
    }
    const Ref<BitmapMovieClip> player = faceLayer_->add<BitmapMovieClip>();
    players_.push_back(player);
    player->setMovieClipData(frames);
    // Whole pixels keep so small a picture sharp.
    player->move(std::floor(box.x + (kFaceBox.x - player->width()) / 2) + BitmapMovieClip::offsetX,
                 std::round(box.y) - std::floor((player->height() - kFaceBox.y) / 2) +
                     BitmapMovieClip::offsetY);
    // stopFace() may have been called before the conversion ran; such a face waits for playFace().
    if (facesPlay_) {
        player->gotoAndPlay(1);
    }
}

std::string FaceTextField::text() const {
    return field_->text();
}

std::uint32_t FaceTextField::color() const {
    return field_->textColor();
}

void FaceTextField::setColor(std::uint32_t color) {
    field_->setTextColor(color);
}

double FaceTextField::height() const {
    return field_->height();
}

// Walks the characters row by row and stops at the first that reaches below `room`. With rows at 0
// to 20, 24 to 44 and 48 to 68, a room of 50 gives 48, the top of the row that does not fit, and a
// room of 45 gives 45, which lies between two rows. The result is 0 when not even the first row
// fits.
double FaceTextField::heightOfWholeRowsWithin(double room) const {
    double whole = 0;
    double foot = 0;
    int row = 0;
    for (int at = 0; at < field_->length(); ++at) {
        const std::optional<Rect> box = field_->getCharBoundaries(at);
        if (!box) {
            continue;
        }
        if (const int line = field_->getLineIndexOfChar(at); line != row) {
            // The row above has fitted: what lies between it and this one cuts no text.
            whole = std::min(room, field_->y() + box->y);
            row = line;
        }
        // Characters of one row may differ in height, so the lowest bottom so far decides.
        foot = std::max(foot, field_->y() + box->bottom());
        if (foot > room) {
            return whole;
        }
    }
    return std::min(room, height());
}

void FaceTextField::playFace() {
    // Remembered for faces that a later conversion adds. Those already there start again from
    // their first frame.
    facesPlay_ = true;
    for (const Ref<BitmapMovieClip>& player : players_) {
        player->gotoAndPlay(1);
    }
}

void FaceTextField::stopFace() {
    facesPlay_ = false;
    for (const Ref<BitmapMovieClip>& player : players_) {
        player->stop();
    }
}

void FaceTextField::dispose() {
    const Ref<FaceTextField> alive(this);
    // Cancels a pending conversion before the field is detached. The line cannot be shown again
    // after this, since only the constructor adds the field and its layers.
    clear();
    graphics().clear();
    removeChildren();
}

Ref<FaceText> makeFaceText(double width) {
    // With no badge, tokens and face codes are converted from the first character on, even within
    // a sender's name.
    return make<FaceTextField>(width, false, false);
}

} // namespace korivan
