/// What the two pages of the mentoring window share: the bar of values, the paged member list with its jump
/// field, the player menu of a row and the question whether to use the sect-leaving book.
#pragma once

#include "base/Callback.hpp"
#include "display/Sprite.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace korivan {

class CustomButton;
class CustomDownMenu;
class CustomList;
class CustomTextInput;
class CustomTextfield;
class PagingListComponent;
struct ListEvent;
struct MasterVo;
struct MouseEvent;
class EventFlow;

class SectPage : public Sprite {
public:
    static constexpr double kWidth = 664;
    static constexpr double kHeight = 390;
    /// The item of the sect-leaving book.
    static constexpr int kLeavingBook = 28003;

    /// The bag holds a sect-leaving book.
    static bool hasLeavingBook();
    /// Opens or closes the masters board, and asks for its first page.
    static void openPotentialBoard();
    /// The box that asks whether to use the book; closing it does nothing.
    static void askForBook(std::string_view question, const Callback<>& use, const Callback<>& without);

    const Ref<CustomList>& list() const { return list_; }
    const Ref<PagingListComponent>& pager() const { return pager_; }
    const Ref<CustomDownMenu>& menu() const { return menu_; }

protected:
    /// The page's bar has these labels, three to a row.
    SectPage(const std::string& name, const std::vector<std::string_view>& labels);

    void setValue(int index, const std::string& text);
    /// Fills the pager from the whole of a model list; an empty one empties the rows.
    void showMembers(const std::vector<MasterVo>& members);
    /// The selected row's member, or null.
    const MasterVo* selectedMember() const;
    /// Closes an open menu, then opens one for the member unless the page keeps it from that row.
    void openMenu(const MasterVo& member);
    virtual bool allowsMenuFor(const MasterVo& /*member*/) const { return true; }
    void closeMenu();

    Ref<CustomList> list_;
    Ref<PagingListComponent> pager_;

private:
    void onPress(const MouseEvent& event, const EventFlow& flow);
    void choose(int index);
    void jump();

    std::vector<Ref<CustomTextfield>> values_;
    Ref<CustomTextInput> jumpField_;
    Ref<CustomDownMenu> menu_;
    int playerId_ = 0;
    std::string playerName_;
    int playerCareer_ = 1;
    int playerSex_ = 0;
};

} // namespace korivan
