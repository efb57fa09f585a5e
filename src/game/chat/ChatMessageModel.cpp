/*
 * Supplies one shared pattern of digits, currency words and contact hints, and gathers tip texts
 * from XML items into a list.
 */
#include "game/chat/ChatMessageModel.hpp"

#include "formats/Pattern.hpp"
#include "formats/Xml.hpp"

namespace korivan {

const Pattern& ChatMessageModel::filterDataReg() {
    // Static, so the long alternation is built on the first call and reused by later ones.
    static const Pattern kPattern("[0-9０-９]|[零壹贰叁肆伍陆柒捌玖拾一二三四五六七八九十〇]|"
                                  "[⒈-⒛㈠-㈩①-⑩⑴-⒇]|[въЪЬ]|"
                                  "=|＝|等于|等|换|售|买|萬|货后付钱|元|沅|邧|百|千|万|YB|ＹＢ|ＹB|YＢ|￥|ぇ|"
                                  "寶|圓|圆|员|ｑ|q|Q|Ｑ|扣|騰|腾|讯|訊|tx|秋|"
                                  "ＲＭＢ|RMB|RＭＢ|RＭB|RMＢ|ＲMＢ|ＲMB|o|ｏ",
                                  "i");
    return kPattern;
}

void ChatMessageModel::parse(const std::vector<Xml>& items) {
    for (const Xml& item : items) {
        message_.push_back(item.childText("tips"));
    }
}

} // namespace korivan
