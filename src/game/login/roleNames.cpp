/*
 * Judges the name that a player wants for a role and draws names at random. `nameCheck` runs its
 * tests in a fixed order and returns the text for the first one that fails. `getAutoFillName`
 * joins one word from each of three pools, with the given-name pools chosen by sex.
 */
#include "game/login/roleNames.hpp"

#include "base/text.hpp"
#include "core/BlockWordHelper.hpp"
#include "platform/Random.hpp"

#include <algorithm>
#include <array>

namespace korivan {
namespace {

// `drawFrom` splits the pools at single spaces. Each literal that is continued on the next line
// therefore ends with a space; without it two words would merge into one.
constexpr std::string_view kSurnames =
    "司马 欧阳 端木 上官 独孤 夏侯 尉迟 赫连 皇甫 公孙 慕容 长孙 宇文 司徒 轩辕 百里 呼延 令狐 诸葛 南宫 "
    "东方 西门 李 王 张 刘 陈 杨 赵 黄 周 胡 林 梁 宋 郑 唐 冯 董 程 "
    "曹 袁 许 沈 曾 彭 吕 蒋 蔡 魏 叶 杜 夏 汪 田 方 石 熊 白 秦 "
    "江 孟 龙 万 段 雷 武 乔 洪 鲁 葛 柳 岳 梅 辛 耿 关 苗 童 项 "
    "裴 鲍 霍 甘 景 包 柯 阮 华 滕 穆 燕 敖 冷 卓 花 蓝 楚 荆";
// A word that stands twice, such as `小`, is drawn twice as often as one that stands once.
constexpr std::string_view kMaleFirst = "峰 不 近 小 千 万 百 一 求 笑 双 凌 伯 仲 叔 震 飞 晓 昌 霸 "
                                        "冲 志 留 九 子 立 小 云 文 安 博 才 光 弘 华 清 灿 俊 凯 乐 "
                                        "良 明 健 辉 天 星 永 玉 英 真 修 义 雪 嘉 成 傲 欣 逸 飘 凌 "
                                        "青 火 森 杰 思 智 辰 元 夕 苍 劲 巨 潇 紫 邪 尘";
constexpr std::string_view kMaleSecond = "败 悔 南 宝 仞 刀 斐 德 云 天 仁 岳 宵 忌 爵 权 敏 阳 狂 冠 "
                                         "康 平 香 刚 强 凡 邦 福 歌 国 和 康 澜 民 宁 然 顺 翔 晏 宜 "
                                         "怡 易 志 雄 佑 斌 河 元 墨 松 林 之 翔 竹 宇 轩 荣 哲 风 霜 "
                                         "山 炎 罡 盛 睿 达 洪 武 耀 磊 寒 冰 潇 痕 岚 空";
constexpr std::string_view kFemaleFirst = "思 冰 夜 痴 依 小 香 绿 向 映 含 曼 春 醉 之 新 雨 天 如 若 "
                                          "涵 亦 采 冬 安 芷 绮 雅 飞 又 寒 忆 晓 乐 笑 妙 元 碧 翠 初 "
                                          "怀 幻 慕 秋 语 觅 幼 灵 傲 冷 沛 念 寻 水 紫 易 惜 诗 青 雁 "
                                          "盼 尔 以 雪 夏 凝 丹 迎 问 宛 梦 怜 听 巧 凡 静";
constexpr std::string_view kFemaleSecond = "烟 琴 蓝 梦 丹 柳 冬 萍 菱 寒 阳 霜 白 丝 南 真 露 云 芙 筠 "
                                           "容 香 荷 风 儿 雪 巧 蕾 芹 柔 灵 卉 夏 岚 蓉 萱 珍 彤 蕊 曼 "
                                           "凡 兰 晴 珊 易 青 春 玉 瑶 文 双 竹 凝 桃 菡 绿 枫 梅 旋 山 "
                                           "松 之 亦 蝶 莲 柏 波 安 天 薇 海 翠 槐 秋 雁 夜";

constexpr std::array kForbiddenSigns{"<", ">", ",", "【", "】", " ", "'", "\"", "_"};
/// With these a player could pose as staff or as a seller of currency.
constexpr std::array kReservedWords{"元宝",   "销售",     "Korivan", "7305", "Wendral",
                                    "Yorvik", "Wendrals", "Yorviks", "gm"};
// Both limits are inclusive and count weighted letters: two to five Chinese characters, or four to
// ten ASCII ones.
constexpr int kShortestName = 4;
constexpr int kLongestName = 10;
constexpr char16_t kLastAscii = 127;

std::string drawFrom(std::string_view pool) {
    const std::vector<std::string> words = text::split(pool, " ");
    // `at` throws on an index outside the pool instead of reading past its end.
    return words.at(static_cast<std::size_t>(Random::getInstance().below(static_cast<int>(words.size()))));
}

// Reserved words match anywhere in the name and in any case, as both sides are lowered: `xGMx` is
// caught by `gm`. The block word helper gets the name as it was typed.
bool isSensitive(std::string_view name) {
    const std::string lowered = text::toLower(name);
    const auto isHeld = [&lowered](const char* word) { return text::contains(lowered, text::toLower(word)); };
    return std::ranges::any_of(kReservedWords, isHeld) || !BlockWordHelper::isAllow(name) ||
           BlockWordHelper::checkBlockWord(name);
}

/// A Chinese character counts as two letters.
int weightedLength(std::string_view name) {
    // `李abc` weighs 2 + 3 = 5. A character that needs two UTF-16 units counts as four, since both
    // units lie above the ASCII range.
    int length = 0;
    for (const char16_t unit : text::toUtf16(name)) {
        length += unit > kLastAscii ? 2 : 1;
    }
    return length;
}

} // namespace

std::optional<std::string> nameCheck(std::string_view name) {
    if (name.empty()) {
        return "请输入您的昵称";
    }
    if (std::ranges::any_of(kForbiddenSigns,
                            [name](const char* sign) { return text::contains(name, sign); })) {
        return "只能填入中文,字母及数字";
    }
    // Tested before the length, so `gm`, which is also too short, is reported as sensitive.
    if (isSensitive(name)) {
        return "含有敏感词！";
    }
    if (const int length = weightedLength(name); length < kShortestName || length > kLongestName) {
        return "角色名长度不正确！";
    }
    return std::nullopt;
}

// The surname has one or two characters and each given-name word has one, so the weighted length
// is 6 or 8, within the limits of `nameCheck`.
std::string getAutoFillName(bool female) {
    std::string name = drawFrom(kSurnames);
    name += drawFrom(female ? kFemaleFirst : kMaleFirst);
    name += drawFrom(female ? kFemaleSecond : kMaleSecond);
    return name;
}

} // namespace korivan
