/// The pages of the social window: a list of players, and the menu that opens beside a tapped row.
#pragma once

#include "base/Callback.hpp"
#include "base/Event.hpp"
#include "display/Sprite.hpp"
#include "game/friends/view/FCellRenderer.hpp"

#include <optional>
#include <string>
#include <vector>

namespace korivan {

class CustomTextfield;
class CustomVScrollPane;
class FuncBox;

/// A page that its window shows in its page area.
class BaseListContainer : public Sprite {
public:
    /// What the row menu offers, as label and key.
    struct MenuEntry {
        const char* label;
        const char* key;
    };

    BaseListContainer(double width, double height);

    /// Takes the row menu off the page.
    virtual void removeBox();
    /// The player whose row was tapped last, until the rows are built again.
    const std::optional<RelationRow>& selection() const { return selection_; }
    /// Asks again for the page's list; the window sets it.
    void setReload(Callback<> reload) { reload_ = std::move(reload); }

protected:
    void setRows(const std::vector<RelationRow>& rows, std::string_view empty);
    static constexpr double kMenuWidth = 84;

    /// Makes the menu with these entries.
    void setMenu(const std::vector<MenuEntry>& entries, double width = kMenuWidth);
    /// For a page whose rows are not the list's own.
    void setSelection(std::optional<RelationRow> row) { selection_ = std::move(row); }
    /// One entry of the menu was tapped while `row` was selected.
    virtual void act(const std::string& key, const RelationRow& row);
    /// Asks first, then removes the player and asks for the page's list again.
    void removeAfterAsking(std::string_view question, const RelationRow& row, const Event<int>& event);
    double pageWidth() const { return width_; }
    double pageHeight() const { return height_; }

    Ref<FuncBox> box;

private:
    void select(const Ref<FCellRenderer>& row);

    double width_;
    double height_;
    Ref<CustomVScrollPane> pane_;
    Ref<CustomTextfield> empty_;
    std::vector<Ref<FCellRenderer>> rows_;
    std::optional<RelationRow> selection_;
    Callback<> reload_;
};

} // namespace korivan
