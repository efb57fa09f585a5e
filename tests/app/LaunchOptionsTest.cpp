/*
 * Feeds argument lists to LaunchOptions::parse and checks the values, the printed answers and the
 * error text that come back. The local parse() supplies the two folder flags, so a test names just
 * the flags it is about.
 */
#include "app/LaunchOptions.hpp"

#include <gmock/gmock.h>

namespace korivan {
namespace {

using testing::HasSubstr;

LaunchOptions parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--app-dir", "/", "--data-dir", "data"});
    return LaunchOptions::parse(arguments, "1.2.3");
}

TEST(LaunchOptionsTest, ReadsTheFlagsAndALaterOneWins) {
    // The window is given twice, once as a separate word and once after an equals sign, so both
    // spellings are read and 1280x720 replaces 800x480. The web address gains a closing slash.
    const LaunchOptions options =
        parse({"--window", "800x480", "--web-api", "http://h:81", "--window=1280x720"});
    EXPECT_EQ(options.window, (WindowSize{1280, 720}));
    EXPECT_EQ(options.webApi, "http://h:81/");
    EXPECT_EQ(options.dataDir, "data");
    EXPECT_FALSE(parse({}).window);
    EXPECT_EQ(parse({"--version"}).answer, "korivan 1.2.3\n");
    EXPECT_THAT(parse({"--help"}).answer.value(), HasSubstr("--web-api URL"));
}

TEST(LaunchOptionsTest, ABadFlagGivesOneLineThatNamesIt) {
    const std::vector<std::string> cases[] = {{"--colour"},
                                              {"--window"},
                                              {"--window", "800"},
                                              {"--window", "0x0"},
                                              {"--window", "99999x99999"},
                                              {"--web-api", "ftp://h/"}};
    for (const auto& arguments : cases) {
        // The first word of each case is the flag, and the message has to contain it without a
        // line break.
        EXPECT_THAT([&] { parse(arguments); }, testing::ThrowsMessage<std::exception>(
                                                   AllOf(HasSubstr(arguments[0]), Not(HasSubstr("\n")))));
    }
}

} // namespace
} // namespace korivan
