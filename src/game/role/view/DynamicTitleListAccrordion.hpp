/// A column of titles, of which one at a time shows its content beneath it.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class IDynamicAccrordionTitle {
public:
    virtual ~IDynamicAccrordionTitle() = default;

    virtual void setSelectd(bool selected) = 0;
    /// The title has left its accordion.
    virtual void destroy() = 0;

    /// The title's position.
    int index = 0;
};

class DynamicTitleItem : public Sprite, public IDynamicAccrordionTitle {
public:
    void setSelectd(bool /*selected*/) override {}
    void destroy() override {}
};

class DynamicTitleListAccrordion : public Sprite {
public:
    DynamicTitleListAccrordion(double width, double height);

    void addItem(const Ref<DynamicTitleItem>& title, const Ref<DisplayObject>& content);
    void removeAllItems();
    /// Opens an item; an index of no item is ignored.
    void setSelected(int index, bool animated = true);
    int selectedIndex() const { return selectedIndex_; }

    double btnHeight = 0;
    /// The height of an opened content.
    int itemsHeight = 180;

private:
    struct Section {
        Ref<Sprite> holder;
        Ref<DynamicTitleItem> title;
        Ref<DisplayObject> content;
    };

    std::vector<Section> items_;
    int selectedIndex_ = 0;
};

} // namespace korivan
