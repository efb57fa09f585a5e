/*
 * Turns the chapter file into a map of chapters keyed by level, and translates scene ids into
 * chapter keys and grade numbers into names. parseXML fills the map, taking each chapter's opening
 * and closing dialogue through linesOf, and chapterOf looks chapters up in it. The scene and grade
 * functions work without any parsed data.
 */
#include "game/dungeons/SingleCopyModel.hpp"

#include "formats/Xml.hpp"
#include "game/map/SceneCommon.hpp"

#include <array>

namespace korivan {
namespace {

constexpr std::array<const char*, 6> kGradeNames{"C级", "B级", "A级", "S级", "SS级", "SSS级"};

std::vector<SpeakVo> linesOf(const Xml& item, std::string_view kind) {
    std::vector<SpeakVo> lines;
    for (const Xml& line : item.children(kind)) {
        lines.push_back({.id = line.attrInt("id"),
                         .npcName = line.attr("npcName"),
                         .step = line.attrInt("step"),
                         .saying = line.childText("text")});
    }
    return lines;
}

} // namespace

int SingleCopyModel::chapterOfScene(int sceneId) {
    // Undoes sceneOfChapter: scene 1101 gives (0 + 6) * 5 = 30 and scene 1115 gives (14 + 6) * 5 =
    // 100. Ids outside that range are not rejected here; isInstance tests for them.
    return (baseSceneId(sceneId) - kFirstScene + kFirstChapter / kChapterStep) * kChapterStep;
}

bool SingleCopyModel::isInstance(int sceneId) {
    const int base = baseSceneId(sceneId);
    return base >= kFirstScene && base <= kLastScene;
}

std::string SingleCopyModel::changeGrade(int grade) {
    // Grades count from 1 while the table counts from 0, so 1 reads entry 0, 6 reads entry 5, and
    // 0 or 7 falls out here.
    if (grade < 1 || grade > static_cast<int>(kGradeNames.size())) {
        return "未通关";
    }
    return kGradeNames.at(static_cast<std::size_t>(grade - 1));
}

void SingleCopyModel::parseXML(const Xml& root) {
    for (const Xml& item : root.children("item")) {
        SingleCopyVo vo{.level = item.attrInt("level"),
                        .num = item.attrInt("num"),
                        .chapter = item.attr("chapter"),
                        .title = item.attr("title"),
                        .story = item.childText("story"),
                        .victory = item.childText("victory"),
                        .tips = item.childText("tips"),
                        .startList = linesOf(item, "start"),
                        .endList = linesOf(item, "end")};
        const int key = vo.level;
        singleDic_.insert_or_assign(key, std::move(vo));
    }
}

const SingleCopyVo* SingleCopyModel::chapterOf(int key) const {
    const auto found = singleDic_.find(key);
    // The pointer leads into the map itself, so parsing the same key again changes what it shows.
    return found != singleDic_.end() ? &found->second : nullptr;
}

} // namespace korivan
