/// Fetches the details of one of the player's items from the server for the tooltip of its icon.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Ref.hpp"

namespace korivan {

class IItemIcon;

class ItemTipLoader : public Object {
public:
    ItemTipLoader();
    ~ItemTipLoader() override;

    /// The details become the icon's tooltip when they come, if the icon is still there. An earlier request
    /// that has had no answer yet is forgotten; no icon asks nothing.
    void load(const Ref<IItemIcon>& icon);

private:
    void forget();

    ListenerHandle listener_;
};

} // namespace korivan
