/// One line of chat text, in which item tokens become links and face codes become pictures.
#pragma once

#include "game/chat/FaceLib.hpp"
#include "game/chat/FaceText.hpp"
#include "platform/OneShot.hpp"

#include <span>

namespace korivan {

class BitmapMovieClip;
class TextField;
struct TextFormat;

/// The text shows at once; links and faces follow 10 ms later. `TextEvent::LINK` bubbles up from the line.
class FaceTextField : public FaceText {
public:
    /// What a flood may cost: a line shows no more characters than this, and links no more items.
    static constexpr int kMostCharacters = 2000;
    static constexpr int kMostItems = 32;

    /// Until this has been called, lines leave face codes as they are.
    static void buildRegExp(std::span<const std::string_view> list = FaceLib::FACE_TWO);

    /// With `channelbg` the line begins with a channel tag, on a badge. An `enabled` line can be selected.
    explicit FaceTextField(double w, bool channelbg = true, bool enabled = false);

    /// Replaces the content. Nothing is converted within the sender's name, whose markup is `htmlName`.
    void appendChatText(std::string_view html, std::string_view htmlName) override;
    using FaceText::appendChatText;
    /// Replaces the content by a line of the server's, of which only the links take taps.
    void appendSystemChatText(std::string_view html);
    void clear() override;

    /// The plain text as it stands.
    std::string text() const;
    std::uint32_t color() const;
    /// Recolours all that is there.
    void setColor(std::uint32_t color) override;
    double height() const override;
    /// How much of the line's top holds whole rows of its text and no more than `room`: down to the next
    /// row's top, or to the room's end where that lies between two rows.
    double heightOfWholeRowsWithin(double room) const;

    void playFace();
    void stopFace();
    void dispose() override;

private:
    struct Span;

    void show(std::string_view html, int playerField);
    void convert(int playerField);
    int firstConvertible() const;
    void replaceTokens(std::vector<Span>& spans, int playerField);
    void replaceFaceCodes(std::vector<Span>& spans);
    void findAnchors(std::vector<Span>& spans) const;
    bool runsOverLineEnd(const Span& span) const;
    void keepWhole(std::vector<Span>& spans);
    void addOverlay(const Span& span, const Rect& box);
    void addStillFace(const std::string& symbol, const Rect& box);
    void addAnimatedFace(const std::string& symbol, const Rect& box);

    bool hasBadge_;
    bool isInteractive_;
    Ref<TextField> field_;
    Ref<Sprite> faceLayer_;
    Ref<Sprite> overlayLayer_;
    std::vector<Ref<BitmapMovieClip>> players_;
    std::vector<std::string> stillFaces_;
    /// The anchors of a server's line, as markup.
    std::vector<std::string> textLink_;
    int nameLength_ = 0;
    bool facesPlay_ = true;
    OneShot conversion_;
};

} // namespace korivan
