/// What the quality page and the growth page share: the pet, its title, the odds, the held counts, a buy box
/// and the raise button with its lock.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomButton;
class CustomCheckBox;
class CustomTextInput;
class MovieClip;
class PetVo;
class PicLoadingContent;
class TextField;

class PetRaisePage : public Sprite {
public:
    ~PetRaisePage() override;
    void dispose() override;

    const Ref<CustomButton>& buyBtn() const { return buyBtn_; }

protected:
    struct Words {
        /// The page's heading in the band over its panel.
        std::string_view heading;
        std::string_view art;
        int item;
        std::string_view protect;
        std::string_view autoBuy;
        std::string_view autoBuyQuestion;
        std::string_view raise;
    };

    explicit PetRaisePage(const Words& words);

    /// Name, head and title picture; the rest is the page's own.
    void showPet(const Ref<PetVo>& pet, int titleScale, int band, const std::string& titleTip);
    TextField& field(std::string_view name) const;
    void setProtectCount(int count);
    /// Sends, then locks the raise button for at most 500 ms.
    void sendLocked(const Callback<>& send);
    /// The count of the buy box; 0 tells the player so.
    int countToBuy() const;

    virtual void raise() = 0;
    virtual void buy() = 0;

    Ref<PetVo> pet_;
    Ref<MovieClip> art_;
    Ref<CustomCheckBox> protect_;
    Ref<CustomCheckBox> autoBuy_;
    Ref<CustomButton> raiseBtn_;
    Ref<CustomButton> buyBtn_;
    Ref<CustomTextInput> count_;

private:
    void onAutoBuy();
    void unlock();

    Words words_;
    Ref<PicLoadingContent> head_;
    Ref<PicLoadingContent> title_;
};

} // namespace korivan
