/// The announcements of one tab of the hub's first page, under their titles.
#pragma once

#include "display/Sprite.hpp"
#include "game/daily/records.hpp"

namespace korivan {

class CustomTextfield;

class AffichePage : public Sprite {
public:
    static constexpr double kWidth = 700;

    AffichePage();

    int content() const { return content_; }
    /// The tab, 0 to 4.
    void setContent(int content);
    void setAffiches(const SCMD34002& affiches);
    double height() const override;

private:
    void show();

    int content_ = 0;
    std::vector<AfficheNode> affiches_;
    Ref<CustomTextfield> text_;
};

} // namespace korivan
