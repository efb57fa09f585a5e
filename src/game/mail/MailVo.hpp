/// One mail as the client holds it, shared by the page, its row and the reading pane.
#pragma once

#include "base/Ref.hpp"

#include <string>

namespace korivan {

class MailVo : public Object {
public:
    static constexpr int TYPE_SYSTEM = 1;
    static constexpr int TYPE_PRIVATE = 2;
    static constexpr int STATUS_UNREAD = 2;
    static constexpr int STATUS_READED = 1;

    /// Item, ingots or copper.
    bool hasAttachment() const { return goodsId != 0 || goodsTypeId != 0 || goldNum != 0 || copperNum != 0; }
    /// What taking it would pay out.
    bool hasSomethingToTake() const { return goodsNum != 0 || goldNum != 0 || copperNum != 0; }
    void dropAttachment() { goodsId = goodsTypeId = goodsNum = goldNum = copperNum = 0; }

    int id = 0;
    int type = 0;
    int status = 0;
    /// Seconds since 1970.
    int timeStamp = 0;
    std::string sender{};
    std::string title{};
    std::string content{};
    int goodsId = 0;
    int goodsTypeId = 0;
    int goodsNum = 0;
    int goldNum = 0;
    int copperNum = 0;
    /// Chosen for deletion; never on a mail that has just arrived.
    bool del = false;
};

} // namespace korivan
