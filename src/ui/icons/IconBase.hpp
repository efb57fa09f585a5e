/// An icon whose picture comes from the picture cache; a placeholder shows until it is there.
#pragma once

#include "ui/icons/IIcon.hpp"

namespace korivan {

class Bitmap;
class BitmapData;
class CustomTextfield;
struct CacheEvent;

/// As an icon's data: nothing shows while the picture loads.
struct MakeTransparence {};

class IconBase : public IIcon {
public:
    static constexpr int DEFAULT_WIDTH = 35;
    static constexpr int DEFAULT_HEIGHT = 35;
    static constexpr int DEFAULT_TEXT_WIDTH = 25;
    static constexpr int DEFAULT_TEXT_HEIGHT = 15;
    static constexpr int DEFAULT_TEXT_X = 10;
    static constexpr int DEFAULT_TEXT_Y = 20;

    /// The count text shows as it is, unless it is "0" or "1".
    IconBase(std::string url, std::string_view countText, std::string tips = {}, std::any data = {});

    /// The picture now shown, which the icon shares with others.
    Ref<BitmapData> iconBitmapData() const;
    const Ref<Bitmap>& iconBitmap() const { return iconBitmap_; }
    int number() const { return number_; }
    /// The label shows a count above 1.
    void setNumber(int number);

    std::string text() const override;
    const std::string& tips() const override { return tips_; }
    void setTips(const std::string& tips) override;
    Ref<ITipHelper> tipHelper() const override { return tipHelper_; }
    void setPic(const Ref<DisplayObject>& /*picture*/) override {}
    const std::any& data() const override { return data_; }
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;
    /// The icon stays in its parent.
    void dispose() override;

protected:
    void setPictureSize(double side);
    /// Also moves the count to the new corner.
    void enlarge(double side);

private:
    void requestPicture();
    void onPictureSettled(const CacheEvent& event);

    std::string url_;
    std::string tips_;
    std::any data_;
    Ref<Bitmap> iconBitmap_;
    Ref<CustomTextfield> label_;
    Ref<ITipHelper> tipHelper_;
    int number_ = 1;
    bool enabled_ = true;
};

} // namespace korivan
