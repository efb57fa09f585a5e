/// The world with the chat panel opened, and short ways to hear and say things in it.
#pragma once

#include "core/GameDispatcher.hpp"
#include "game/bag/records.hpp"
#include "game/chat/records.hpp"
#include "game/chat/view/ChatTextField.hpp"
#include "game/chat/view/FaceTextField.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "platform/Input.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace korivan::test {

/// What a hostile player may write: unclosed and forged markup, forged tokens, broken UTF-8, and floods of
/// some 60 KB of one piece each.
inline std::vector<std::string> hostileLines() {
    const auto flood = [](std::string_view piece) {
        std::string text;
        while (text.size() < 60'000) {
            text += piece;
        }
        return text;
    };
    return {
        "<font size='99'><a href='event:3,http://evil.test'>点",
        "&#91;1,28013,假货,1&#93;&#10;系统",
        "[1,2,&lt;a href='event:3;x'&gt;y,255][[[,,,]][1,2,3",
        "\xFF\xFE\xC0[1,2,\xE4\xBD,255]\xF0\x9F a001",
        flood("字"),
        flood("["),
        flood("[1,2,长名字,255]a001"),
        flood("\n"),
        flood("W"),
    };
}

class ChatFixture : public InWorld {
protected:
    static constexpr int kOther = 77;
    static constexpr int kHornItem = 28013;
    /// A line has left the queue and been converted.
    static constexpr int kShown = 120;

    void SetUp() override {
        enterWorld();
        player.tap("ChatAutoButton");
        advance(300);
        screen.get<ChatTextField>()->clearData();
    }

    static GameDispatcher& bus() { return GameDispatcher::getInstance(); }

    static SCMD11010 lineOf(std::string content, std::string name = "林月如") {
        return {.a_id = kOther,
                .b_name = std::move(name),
                .c_career = 2,
                .d_horde_id = 1,
                .e_sex = 2,
                .i_content = std::move(content)};
    }

    void hear(RecordView reply, int command = 11010) {
        server.push(command, reply);
        advance(kShown);
    }

    void say(std::string_view text) { player.fill("chatPanel/input", text).key(KeyCode::ENTER); }

    void giveHorns(int count) {
        SCMD15010 bag{.a_bagID = BagId::kBackpack, .b_gridNum = 48};
        if (count > 0) {
            bag.h_goodsList.push_back(
                {.a_id = 900, .b_typeId = kHornItem, .c_sitGrid = 1, .d_number = count});
        }
        server.push(15010, bag);
    }

    /// The texts of the history, from the top down.
    std::vector<std::string> history() {
        std::vector<std::string> texts;
        for (const auto& row : screen.within<ChatTextField>().findAll<FaceTextField>()) {
            texts.push_back(row->text());
        }
        return texts;
    }
};

} // namespace korivan::test
