// What keeps the program from starting is told in one line that names the file, and shown in the window until
// the player closes it.
#include "app/FailureNotice.hpp"
#include "app/startUpChecks.hpp"
#include "core/ConfigManager.hpp"
#include "display/Stage.hpp"
#include "harness/ClientTest.hpp"
#include "harness/paths.hpp"

#include <gmock/gmock.h>

#include <fstream>

namespace korivan::test {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;

// Runs the check and returns the message of its std::runtime_error, after making sure that it is a
// single line. Other exception types pass through and fail the test. A check that succeeds gives
// "(no failure)", which does not match the texts the tests expect.
template <class Check>
std::string failureOf(Check check) {
    try {
        check();
    } catch (const std::runtime_error& failure) {
        const std::string line = failure.what();
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        return line;
    }
    return "(no failure)";
}

class StartUpFailureTest : public ClientTest {};

// Reads the genuine archive byte for byte, so that a test can write whole or shortened copies of
// it. Binary mode keeps line-end conversion from altering them.
std::string builtInArt() {
    std::ifstream file(appFolder() / "main.art", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST_F(StartUpFailureTest, AnAppFolderThatIsNoneIsToldInTheWindow) {
    const TempFolder folder;
    const fs::path file = folder.write("app", "");
    // A path that does not exist and one that is a plain file count as the same failure and give
    // the same text.
    for (const fs::path& appDir : {folder.path() / "none", file}) {
        EXPECT_EQ(failureOf([&] { checkAppFolder(appDir); }),
                  "--app-dir: there is no folder " + appDir.string());
        // The check runs again because playerNoticeOf() needs the exception itself, while
        // failureOf() hands back only its text.
        try {
            checkAppFolder(appDir);
        } catch (const std::exception& failure) {
            EXPECT_EQ(playerNoticeOf(failure),
                      "找不到游戏文件所在的文件夹，请重新安装游戏。\n" + appDir.string());
        }
    }
    EXPECT_NO_THROW(checkAppFolder(folder.path()));
}

TEST_F(StartUpFailureTest, AMissingOrTruncatedBuiltInArtIsNamed) {
    const TempFolder folder;
    EXPECT_THAT(failureOf([&] { checkBuiltInArt(folder.path()); }), HasSubstr("holds no main.art"));
    const std::string whole = builtInArt();
    // Even a single missing byte has to be noticed. The other lengths are an empty file, one cut
    // within its first bytes and one cut in half.
    for (const std::size_t kept : {std::size_t{0}, std::size_t{100}, whole.size() / 2, whole.size() - 1}) {
        folder.write("main.art", std::string_view(whole).substr(0, kept));
        EXPECT_THAT(failureOf([&] { checkBuiltInArt(folder.path()); }),
                    HasSubstr((folder.path() / "main.art").string() + " is damaged"))
            << kept << " bytes";
    }
    folder.write("main.art", whole);
    EXPECT_NO_THROW(checkBuiltInArt(folder.path()));
}

TEST_F(StartUpFailureTest, BadSettingsAreNamedWithTheirFile) {
    ConfigManager& config = ConfigManager::getInstance();
    const TempFolder folder;
    // An empty reason pins just the file's path and the colon after it, so the parser's own
    // wording may vary. The first case is well-formed XML whose value is refused, and there the
    // reason is spelled out.
    const std::pair<const char*, const char*> cases[] = {
        {"<settings><webApi>ftp://nowhere/</webApi></settings>", "<webApi> is not an http or https address"},
        {"<settings><webApi>", ""},
        {"\x89PNG", ""},
    };
    for (const auto& [content, reason] : cases) {
        const fs::path file = folder.write("settings.xml", content);
        EXPECT_THAT(failureOf([&] { readSettings(file, config); }), HasSubstr(file.string() + ": " + reason));
    }
    // A folder in place of the file and a missing file are both reported as unreadable, with the
    // path and no further detail.
    EXPECT_EQ(failureOf([&] { readSettings(folder.path(), config); }),
              "cannot read " + folder.path().string());
    EXPECT_EQ(failureOf([&] { readSettings(folder.path() / "none.xml", config); }),
              "cannot read " + (folder.path() / "none.xml").string());
}

TEST_F(StartUpFailureTest, ADataFolderThatIsAFileIsNamed) {
    const TempFolder folder;
    const fs::path file = folder.write("data", "");
    EXPECT_EQ(failureOf([&] { createDataFolder(file); }),
              "--data-dir: " + file.string() + " is a file, not a folder");
    // A folder cannot be made beneath a plain file, so this fails in the creation itself and gets
    // a different message. The call after it must create two levels at once.
    EXPECT_THAT(failureOf([&] { createDataFolder(file / "below"); }), HasSubstr("cannot create"));
    createDataFolder(folder.path() / "new" / "data");
    EXPECT_TRUE(fs::is_directory(folder.path() / "new" / "data"));
}

TEST_F(StartUpFailureTest, ThePlayerIsToldInTheGamesLanguageWithThePathAndTheDetailUnderIt) {
    const TempFolder folder;
    const fs::path art = folder.path() / "main.art";
    // Does for the player's notice what failureOf() does for the plain line: it catches the
    // failure while the exception object is still at hand and passes it to playerNoticeOf().
    const auto noticeOf = [](auto check) {
        try {
            check();
        } catch (const std::exception& failure) {
            return playerNoticeOf(failure);
        }
        return std::string("(no failure)");
    };
    // A missing file gives two lines, the advice and the path, with no detail in brackets under
    // them.
    EXPECT_EQ(noticeOf([&] { checkBuiltInArt(folder.path()); }),
              "游戏文件缺失，请重新安装游戏。\n" + art.string());
    // Two bytes are too few for an archive, so the file exists but is damaged. The notice then has
    // a third part, the technical detail in full-width brackets.
    folder.write("main.art", "PK");
    const std::string damaged = noticeOf([&] { checkBuiltInArt(folder.path()); });
    EXPECT_THAT(damaged, testing::StartsWith("游戏文件已损坏，请重新安装游戏。\n" + art.string() + "\n（"));
    EXPECT_THAT(damaged, HasSubstr("not an archive"));
    EXPECT_THAT(damaged, testing::Not(HasSubstr("korivan-pack")));
    const fs::path settings = folder.write("settings.xml", "<settings><webApi>");
    EXPECT_THAT(
        noticeOf([&] { readSettings(settings, ConfigManager::getInstance()); }),
        testing::StartsWith("设置文件有误，请改正或删除它后重新启动游戏。\n" + settings.string() + "\n（"));
    // The settings file written above serves as the data folder's path here, which makes the
    // creation fail.
    EXPECT_THAT(
        noticeOf([&] { createDataFolder(settings); }),
        testing::StartsWith("无法创建存放本地数据的文件夹，请检查它的位置与权限。\n" + settings.string()));
    // A failure without a notice of its own gets the general sentence, with its message on the
    // line below.
    EXPECT_EQ(playerNoticeOf(std::runtime_error("out of memory")), "游戏无法启动。\nout of memory");

    // The notice is shown with an empty callback, as this test looks at the text and does not
    // close it.
    Stage::getInstance().add<FailureNotice>(damaged, Callback<>{});
    EXPECT_TRUE(screen.shows("游戏文件已损坏，请重新安装游戏。"));
    screen.shot("start-up-failure-damaged-art");
}

TEST_F(StartUpFailureTest, TheLineShowsUntilThePlayerClosesIt) {
    int closings = 0;
    const std::string line = "korivan: --data-dir: /home/player/korivan is a file, not a folder";
    // The callback merely counts and does not remove the notice, so it is still there for the
    // second close. The button and the Enter key must each call it once.
    Stage::getInstance().add<FailureNotice>(line,
                                            Callback<>{&Stage::getInstance(), [&closings] { ++closings; }});
    EXPECT_TRUE(screen.shows(line));
    screen.shot("start-up-failure");
    player.tapText(FailureNotice::kCloseLabel);
    EXPECT_EQ(closings, 1);
    player.key(KeyCode::ENTER);
    EXPECT_EQ(closings, 2);
}

} // namespace
} // namespace korivan::test
