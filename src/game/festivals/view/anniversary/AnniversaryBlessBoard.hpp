/// The festival's wall of wishes: every player's wish and dream item, and the player's own wish to post.
#pragma once

#include "display/Sprite.hpp"
#include "ui/windows/Closable.hpp"

#include <vector>

namespace korivan {

class BlessWordsItem;
class CustomTextfield;
class CustomVScrollPane;
struct SCMD30016Node;

class AnniversaryBlessBoard : public Sprite, public Closable {
public:
    static constexpr int kMostCharacters = 100;

    AnniversaryBlessBoard();
    ~AnniversaryBlessBoard() override;

    /// Replaces the wishes shown.
    void setBlessData(const std::vector<SCMD30016Node>& wishes);
    /// Forgets the dream item and the words.
    void clearChose();
    bool isPop() const { return isPop_; }
    /// Hiding also forgets the choice.
    void setIsPop(bool shown);

    const Ref<CustomTextfield>& input() const { return input_; }
    const std::vector<Ref<BlessWordsItem>>& wishes() const { return wishes_; }

private:
    void onClickSendBlessHandler();
    void onChooseBlessGoodHandler(int typeId);
    void place();

    Ref<CustomVScrollPane> pane_;
    std::vector<Ref<BlessWordsItem>> wishes_;
    Ref<CustomTextfield> input_;
    Ref<CustomTextfield> itemLabel_;
    int chosenGood_ = 0;
    std::string words_;
    bool isPop_ = false;
};

} // namespace korivan
