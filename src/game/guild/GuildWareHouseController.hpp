/// The guild's warehouse: the list of what the guild keeps, and the put-ins, take-outs and item details that
/// the window asks for.
#pragma once

#include "core/Controller.hpp"

#include <map>

namespace korivan {

class DisplayObject;
class GuildWareHouseView;
class IItemIcon;
struct SCMD40051;
struct SCMD40052;
struct SCMD40053;
struct SCMD40054;

class GuildWareHouseController : public Controller, public Single<GuildWareHouseController> {
public:
    GuildWareHouseController();
    ~GuildWareHouseController() override;

    void loadItems();
    void getItem(int itemId);
    void putItem(int itemId, int typeId, int number);
    /// Fetches the detail of a warehouse icon's item, unless it is there already.
    void loadTips(const Ref<IItemIcon>& icon);

    /// Empty until the first opening.
    const Ref<GuildWareHouseView>& view() const { return view_; }

protected:
    void init() override;

private:
    void open();
    void onPutIn(const Ref<DisplayObject>& icon);
    void onList(const SCMD40051& reply);
    void onTaken(const SCMD40052& reply);
    void onPut(const SCMD40053& reply);
    void onDetail(const SCMD40054& reply);

    Ref<GuildWareHouseView> view_;
    /// The icons whose details have been asked for, by item id.
    std::map<int, Weak<IItemIcon>> waitingTips_;
};

} // namespace korivan
