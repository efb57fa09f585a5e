/// The wire records of the mailbox, the write-mail window and the feedback to the game masters.
#pragma once

#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

/// Sends a mail; its reply is `SCMD19001`.
struct CCMD19001 {
    std::string a_receiver{};
    std::string b_title{};
    std::string c_content{};
    Int32 d_itemId{};
    /// How many of the item; the field holds no more than `kMostItems`.
    Int8 e_itemNum{};
    Int32 f_copperNum{};

    static constexpr int kMostItems = 127;
};
KORIVAN_RECORD(CCMD19001, a_receiver, b_title, c_content, d_itemId, e_itemNum, f_copperNum);

struct SCMD19001 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD19001, a_result);

/// Marks a mail read; nothing answers it.
struct CCMD19002 {
    Int32 a_id{};
};
KORIVAN_RECORD(CCMD19002, a_id);

struct CCMD19003 {
    std::vector<int> a_idList{};
};
KORIVAN_RECORD(CCMD19003, a_idList);

/// 1: deleted.
struct SCMD19003 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD19003, a_result);

/// Asks for a page of one list: 0 all, 1 system, 2 private, 3 read, 4 unread.
struct CCMD19004 {
    Int8 a_type{};
    /// From 1.
    Int8 b_page{};
};
KORIVAN_RECORD(CCMD19004, a_type, b_page);

struct SCMDMail {
    Int32 a_id{};
    /// 1 from the game, 2 from a player.
    Int8 b_type{};
    /// 2 unread, 1 read.
    Int8 c_status{};
    /// Seconds since 1970.
    Int32 d_timeStamp{};
    std::string e_sender{};
    std::string f_title{};
    std::string g_content{};
    Int32 h_goodsId{};
    Int32 i_goodsTypeId{};
    Int16 j_goodsNum{};
    Int32 k_goldNum{};
    Int32 l_copperNum{};
};
KORIVAN_RECORD(SCMDMail, a_id, b_type, c_status, d_timeStamp, e_sender, f_title, g_content, h_goodsId,
               i_goodsTypeId, j_goodsNum, k_goldNum, l_copperNum);

struct SCMD19004 {
    /// Not examined.
    Int8 a_result{};
    /// The mails that the list holds; 50 or more is a full mailbox.
    Int8 b_totalNum{};
    Int8 c_currentPage{};
    std::vector<SCMDMail> d_mailList{};
};
KORIVAN_RECORD(SCMD19004, a_result, b_totalNum, c_currentPage, d_mailList);

/// New mail: with result 1, the count to show beside the mail button.
struct SCMD19005 {
    Int16 a_result{};
    Int16 b_num{};
};
KORIVAN_RECORD(SCMD19005, a_result, b_num);

/// Takes everything that a mail carries.
struct CCMD19006 {
    Int32 a_id{};
};
KORIVAN_RECORD(CCMD19006, a_id);

struct SCMD19006 {
    Int16 a_result{};
    Int32 b_id{};
};
KORIVAN_RECORD(SCMD19006, a_result, b_id);

/// A push without a body, of which nothing is read.
struct SCMD19007 {};
KORIVAN_RECORD(SCMD19007);

/// The answer to 19008, which deletes every read mail and has no body. 1: done.
struct SCMD19008 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD19008, a_result);

/// Feedback to the game masters: 1 bug, 2 complaint, 3 suggestion, 4 other.
struct CCMD19010 {
    Int16 a_type{};
    std::string b_title{};
    std::string c_content{};
};
KORIVAN_RECORD(CCMD19010, a_type, b_title, c_content);

/// 0: not sent.
struct SCMD19010 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD19010, a_result);

} // namespace korivan
