/*
 * Stamps, stores and announces feed entries. Listeners hear of one only after the queue is back
 * within its limit.
 */
#include "game/chat/SystemMessageModel.hpp"

#include "core/DateUtil.hpp"

namespace korivan {

void SystemMessageModel::addData(SystemInfo info) {
    info.time = DateUtil::getNowDateString();
    messages_.push_back(info);
    if (messages_.size() > MAX_COUNT) {
        messages_.pop_front();
    }
    dispatchEvent(DATA_CHANGE, info);
}

} // namespace korivan
