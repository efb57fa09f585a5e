/*
 * Checks how dialog text is filled in from a role: paired tags expand to its values, speech also
 * replaces the short address codes, and answer labels leave those codes alone.
 */
#include "game/dialog/DialogText.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "harness/ClientTest.hpp"

namespace korivan::test {
namespace {

class DialogTextTest : public ClientTest {
protected:
    // Career 2 and realm 3 are fixed, so the expected values below depend on them.
    static Ref<PlayerBaseVo> roleOf(std::string name, int sex) {
        const auto role = make<PlayerBaseVo>();
        role->setName(std::move(name));
        role->setSex(sex);
        role->career = 2;
        role->realm = 3;
        return role;
    }
};

TEST_F(DialogTextTest, TagsBecomeTheRolesValues) {
    // Sex counts its choices from 1 but career from 0, so career 2 of a:b:c:d is c. A choice out
    // of range gives nothing, and a lone one gives the number itself.
    const struct {
        const char* text;
        int sex;
        const char* expanded;
    } cases[] = {
        {"[sex]Sir:Madam[/sex]", 1, "Sir"},
        {"[sex]Sir:Madam[/sex]", 2, "Madam"},
        {"<[sex]Sir:Madam[/sex]>", 0, "<>"},
        {"[career]a:b:c:d[/career] [career]x[/career] [realm][/realm]", 1, "c 2 3"},
        {"[career]a:b[/career]", 1, ""},
        {"[sex]Sir [name][/name]:Madam[/sex]", 1, "Sir Lin"},
        {"Go[find]101:1:20202[/find]", 1, "Go%s101|1|20202%s"},
        {"[[odd]kept[/odd] [open] ]", 1, "[kept [open] ]"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(DialogText::parseTaskStr(each.text, *roleOf("Lin", each.sex)), each.expanded) << each.text;
    }
}

TEST_F(DialogTextTest, OnlySpeechIsAddressedAndALabelEndsAtItsPlace) {
    const auto lin = roleOf("Lin", 2);
    // The parts are joined before codes are replaced, as n and & meet across them.
    EXPECT_EQ(DialogText::speech({"s& n", "& S&N&"}, *lin), "姑娘 Lin 姑娘Lin");
    EXPECT_EQ(DialogText::speech({"s&"}, *roleOf("Lin", 1)), "勇士");
    EXPECT_EQ(DialogText::answerLabel("n&[find]101:1:20202[/find]", *lin), "n&");
}

TEST_F(DialogTextTest, ANameIsNeverReadAsATagOrAsMarkup) {
    // Escaping turns the name's n< into n&lt;, which holds n& and must not be replaced again.
    EXPECT_EQ(DialogText::speech({"[name][/name],n&"}, *roleOf("[name][/name]n<", 1)),
              "[name][/name]n&lt;,[name][/name]n&lt;");
}

} // namespace
} // namespace korivan::test
