/// An animated decoration of the map file. It places itself, and never reacts to the pointer.
#pragma once

#include "game/actors/SceneElement.hpp"

namespace korivan {

class ArtClip;
struct ElementVo;

class ElementSprite : public SceneElement {
public:
    explicit ElementSprite(const ElementVo& record);
    void dispose() override;

    static constexpr bool isExit = false;

    /// Asks for the record's art; the scene calls it whenever the decoration comes into view.
    void loadBody() { setImage(bodyPath_); }
    const std::string& image() const { return image_; }
    void setImage(const std::string& path);
    /// The picture's offset from the corner of its tile.
    void setRx(double rx);
    void setRy(double ry);

private:
    Ref<ArtClip> clip_;
    std::string bodyPath_;
    std::string image_;
};

} // namespace korivan
