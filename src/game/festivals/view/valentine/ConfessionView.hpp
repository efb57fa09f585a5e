/// The confession wall: every confession with its votes, the most voted first, and the player's own.
#pragma once

#include "display/Sprite.hpp"
#include "ui/windows/Closable.hpp"

#include <map>
#include <vector>

namespace korivan {

class CustomTextfield;
class CustomVScrollPane;
class TextField;
struct SCMD30024;
struct SCMD30024Node;
struct SCMD30025;

/// One confession as a row shows it.
class ConfessionVO {
public:
    // Explicit, so a node never turns into a row's data unasked.
    explicit ConfessionVO(const SCMD30024Node& node);

    int id() const { return id_; }
    void setId(int id) { id_ = id; }
    const std::string& player1Name() const { return player1Name_; }
    void setPlayer1Name(std::string name) { player1Name_ = std::move(name); }
    const std::string& player2Name() const { return player2Name_; }
    void setPlayer2Name(std::string name) { player2Name_ = std::move(name); }
    const std::string& confession() const { return confession_; }
    void setConfession(std::string confession) { confession_ = std::move(confession); }
    int ticketNum() const { return ticketNum_; }
    void setTicketNum(int count) { ticketNum_ = count; }

private:
    int id_ = 0;
    std::string player1Name_;
    std::string player2Name_;
    std::string confession_;
    int ticketNum_ = 0;
};

// One row of the wall, holding its own copy of the confession. Its height follows the wrapped
// words, and dispose must run before the row is dropped so that the logo's bitmap is given up.
class ConfessionItem : public Sprite {
public:
    ConfessionItem(const ConfessionVO& confession, int rank);
    ~ConfessionItem() override;

    const ConfessionVO& confessionVO() const { return confession_; }
    // Refills the texts and measures the height again.
    void setConfessionVO(const ConfessionVO& confession);
    // Changes the count without measuring the row again, as the link does not affect its height.
    void updateTicketNum(int count);
    void setTheBestLogo();
    bool hasTheBestLogo() const { return static_cast<bool>(logo_); }
    // Reports the height computed in redraw instead of one measured from the children.
    double height() const override { return height_; }
    void dispose() override;

private:
    void redraw();
    void vote();

    ConfessionVO confession_;
    // Set once at construction; a new order on the wall means new rows.
    int rank_;
    Ref<DisplayObject> background_;
    Ref<CustomTextfield> title_;
    Ref<CustomTextfield> words_;
    Ref<CustomTextfield> voteLink_;
    // Null except on the row that received setTheBestLogo, and null again after dispose.
    Ref<DisplayObject> logo_;
    double height_ = 0;
};

class ConfessionView : public Sprite, public Closable {
public:
    // Applied as the input field's character limit.
    static constexpr int kMostCharacters = 50;

    ConfessionView();
    ~ConfessionView() override;

    void updata(const SCMD30024& wall);
    void updataConfessionTicketNum(const SCMD30025& vote);
    bool isPop() const { return isPop_; }
    void setIsPop(bool shown);

    const std::vector<Ref<ConfessionItem>>& rows() const { return rows_; }

private:
    void post();
    void centre();
    void clearInputs();

    Ref<TextField> dreamlover_;
    Ref<TextField> bestConfession_;
    Ref<CustomTextfield> input_;
    Ref<CustomVScrollPane> pane_;
    // In display order, most votes first. It is filled and cleared together with byId_, and both
    // refer to the same rows.
    std::vector<Ref<ConfessionItem>> rows_;
    // Keyed by confession id, so a vote result finds its row without a search through the list.
    std::map<int, Ref<ConfessionItem>> byId_;
    // True only while the input holds the prompt; post then treats the field as empty.
    bool isShowingPrompt_ = false;
    bool isPop_ = false;
};

} // namespace korivan
