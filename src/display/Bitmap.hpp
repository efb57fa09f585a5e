/// Shows a `BitmapData`, always smoothed. Its whole rectangle takes hits, on behalf of its parent.
#pragma once

#include "display/BitmapData.hpp"
#include "display/DisplayObject.hpp"

namespace korivan {

struct SlicedCut;

struct PixelBox;

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(const Ref<BitmapData>& data = {});
    ~Bitmap() override;

    const Ref<BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(const Ref<BitmapData>& data);

    /// Makes it a nine-slice: the grid is the middle part, which stretches, while the corners keep their size
    /// when the bitmap or its parent is resized. They do grow with a whole window that is enlarged.
    const std::optional<Rect>& scale9Grid() const { return grid_; }
    void setScale9Grid(const std::optional<Rect>& grid);

    /// Whether painting it through the matrix at a larger scale shows more than stretching what it paints
    /// at this one.
    bool showsMoreWhenLarger(const Matrix& matrix) const;

    /// Rasterises on the spare cores what the stage's bitmaps that were given pixels since the last call
    /// will paint, at the stage's scale: a new window's pictures, most of all.
    static void rasteriseNewAhead(const Stage& stage, Point deviceScale, const PixelBox& window);

protected:
    Rect contentBounds() const override;
    void paintContent(Painter& painter) override;
    void releaseRasters() override;
    void arrivedOnStage() override;

private:
    friend class BitmapData;
    void pixelsChanged();
    void stopViewing();
    /// Lists the bitmap among those whose pictures the next frame rasterises ahead.
    void rasteriseAhead();

    Ref<BitmapData> data_;
    std::optional<Rect> grid_;
    std::shared_ptr<SlicedCut> slices_;
    std::optional<Matrix> lastPainted_;
};

} // namespace korivan
