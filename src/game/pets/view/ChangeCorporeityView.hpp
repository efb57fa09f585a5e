/// The transform window: the pet's form beside the one it will take, the caps before and after, the
/// condition of the next transform, a buy box for transform pills and the transform button.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class BitmapMovieClip;
class CustomTextInput;
class MovieClip;
class PetVo;
class PicLoadingContent;
struct CacheEvent;

class ChangeCorporeityView : public PopContainer {
public:
    static constexpr Event<> PET_CHANGE_CORPOREITY{"pet_change_corporeity"};

    ChangeCorporeityView();
    ~ChangeCorporeityView() override;

    void updateChangeCorpData(const Ref<PetVo>& pet);
    void setNextPetPic(int typeId);
    const Ref<PetVo>& changePetVo() const { return pet_; }
    int changedTypeId() const { return changedTypeId_; }
    /// Plays once, if the animation has arrived.
    void showSuccEff();

private:
    void buy();
    void loadEffect();
    void onEffectLoaded(const CacheEvent& event);

    Ref<PetVo> pet_;
    int changedTypeId_ = 0;
    Ref<MovieClip> art_;
    Ref<PicLoadingContent> currentHead_;
    Ref<PicLoadingContent> nextHead_;
    Ref<CustomTextInput> count_;
    Ref<BitmapMovieClip> effect_;
};

} // namespace korivan
