/// The fitting room of the mall's fashion tab: the own figure, dressed in a tapped fashion or set on a
/// tapped mount, turned and walked at will.
#pragma once

#include "display/Sprite.hpp"

#include <string>

namespace korivan {

class ArtClip;
class CustomButton;
class CustomTextfield;

class DressUpPreview : public Sprite {
public:
    static constexpr double kWidth = 450;
    static constexpr double kHeight = 324;

    DressUpPreview();
    ~DressUpPreview() override;

    /// Each opening of the mall, with the plain body: sex x 10 + career.
    void showDressUp(int code);
    void closeDressUp();
    /// The mall's fashion tab (mode 2) shows the note and the filter button.
    void changeInfo(int mode);

    void addBody(int id);
    void addHorse(int id);
    void removeDress();
    void removeHorse();

    int angle() const { return angle_; }
    bool isWalking() const { return walking_; }
    int bodyId() const { return bodyId_; }
    int horseId() const { return horseId_; }
    bool isDressed() const { return dressed_; }
    bool isMounted() const { return mounted_; }

private:
    void onSelected(int id);
    void showBody(int id);
    void onBodyArrived();
    void onHorseArrived();
    void turn(int by);
    void setPose(bool walking);
    void revert();
    void toggleFilter();
    void setDelay();
    void changeAngle();
    void showFilterLabel();
    static int ownBody();

    Ref<Sprite> rig_;
    Ref<ArtClip> body_;
    Ref<ArtClip> horse_;
    Ref<CustomButton> filter_;
    Ref<CustomTextfield> note_;
    std::string bodyPath_;
    std::string horsePath_;
    int bodyId_ = 0;
    int horseId_ = 0;
    int angle_ = 1;
    bool walking_ = false;
    bool dressed_ = false;
    bool mounted_ = false;
};

} // namespace korivan
