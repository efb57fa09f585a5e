/// The meridian page of the two character windows: the figure, the eight meridians, and training the own
/// ones.
#pragma once

#include "display/Sprite.hpp"
#include "game/meridians/MeridianVos.hpp"

#include <span>

namespace korivan {

class CustomButton;
class MeridianRole;
class MovieClip;
struct CodeText;
struct SCMD25040;

/// Made to stand at (40, -20) of a window of 400 x 430 with side tabs. Each time the host shows the page, it
/// raises `MeridianManager::SHOWDETAILINFO`, and the page fills itself from the answer.
class MeridianPage : public Sprite {
public:
    /// True for the own role; false for the player in `OtherPlayer`, whose page has no buttons.
    explicit MeridianPage(bool selfShow);
    ~MeridianPage() override;

    bool selfShow() const { return selfShow_; }
    /// Empties the page until the next list arrives.
    void setSelfShow(bool selfShow);

    void dispose() override;

private:
    void addButtons();
    void listenToModel();

    int ownerId() const;
    void onList(const Meridian25020& list);
    void select(int meridianId);
    const Meridian25030* selectedMeridian() const;
    const Meridian25030* meridianInTraining() const;
    int secondsLeft(const Meridian25030& meridian) const;

    void refresh();
    void showRow(int position);
    std::string stateOf(const Meridian25030& meridian) const;
    void showDetails();
    std::string progressOf(const Meridian25030& meridian) const;
    void showButtons();
    void tick();

    void train();
    void askToCancel();
    void askToSpeedUp();
    void openAcupointWindow();
    void askToBreakThrough();
    void onTrainResult(const SCMD25040& reply);
    void onResult(std::span<const CodeText> texts, int code);
    void requestList();

    std::vector<Meridian25030> meridians_;
    /// When the list came, in milliseconds; its step times count from then.
    double listTime_ = 0;
    int selectedId_ = 1;
    bool selfShow_;

    Ref<Sprite> skin_;
    Ref<MeridianRole> figure_;
    std::vector<Ref<MovieClip>> rows_;
    Ref<Sprite> buttons_;
    Ref<CustomButton> trainButton_;
    Ref<CustomButton> speedUpButton_;
    Ref<CustomButton> cancelButton_;
    Ref<CustomButton> acupointButton_;
};

} // namespace korivan
