/// The base of the bag controller and of the parts that it hands its jobs to: the steps they all end with.
#pragma once

#include "core/Controller.hpp"
#include "game/items/GoodsListManage.hpp"
#include "net/CustomSocket.hpp"

namespace korivan {

class BagJob : public Controller {
protected:
    /// The result code of success in every reply of the bag.
    static constexpr int kDone = 1;

    /// Asks for the list of the backpack.
    void reloadBackpack();
    /// Draws the open page again and brings the shortcut bar's counts up to date.
    void redraw();
    /// A toast that also goes out on the bus. The empty text shows nowhere.
    static void report(const std::string& text);

    CustomSocket& socket = CustomSocket::getInstance();
    GoodsListManage& store = GoodsListManage::getInstance();
};

} // namespace korivan
