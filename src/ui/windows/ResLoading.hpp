/// The full-screen loading screen of the start. While it exists it keeps the logical stage size up to date.
#pragma once

#include "base/Instances.hpp"
#include "display/Sprite.hpp"

namespace korivan {

class TextField;

class ResLoading : public Sprite, public Single<ResLoading> {
public:
    static constexpr Event<> CLOSE{"close"};

    ResLoading();

    /// The file that is loading now.
    void setProgressSingle(double progress, double total);
    /// Only records.
    void setProgressSingle(double progress) { progressSingle_ = progress; }
    void setTotalSingle(double total) { setProgressSingle(progressSingle_, total); }

    /// The whole load.
    void setProgress(double progress, double total);
    /// These two only record.
    void setProgress(double progress) { progress_ = progress; }
    void setTotal(double total) { total_ = total; }
    void reset() { total_ = 0; }

    void setText(std::string_view text);
    double barWidth() const;
    /// The percentage follows the current file alone; this changes nothing.
    void setProgressTxt(double /*value*/) {}
    /// Stretches the screen over the stage; off the stage it hides itself.
    void fixPosition();
    void close();
    void dispose() override;

    /// The highest percentage that the whole load has reached.
    int lockMax = 0;

private:
    void showStatus();
    void onFirstShown();

    Ref<Sprite> art_;
    Ref<Sprite> loadingMc_;
    Ref<TextField> status_;
    Ref<TextField> tip_;
    Rect artBounds_;
    std::string text_;
    double progress_ = 0;
    double total_ = 0;
    double progressSingle_ = 0;
    double totalSingle_ = 0;
};

} // namespace korivan
