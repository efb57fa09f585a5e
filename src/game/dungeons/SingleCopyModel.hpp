/// The chapters of the solo story Korivan传说 from `singleCopy.xml`, the names of its grades, and the score
/// of the last finished run.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"
#include "game/dungeons/records.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korivan {

class Xml;

/// One line of a chapter's dialogue.
struct SpeakVo {
    /// 0 is the own role; any other value is the speaking NPC, which also names its portrait.
    int id = 0;
    std::string npcName;
    int step = 0;
    std::string saying;
};

/// One chapter. Never changed once parsed.
struct SingleCopyVo {
    int level = 0; ///< The chapter's key.
    int num = 0;
    std::string chapter;
    std::string title;
    std::string story;
    std::string victory;
    std::string tips;
    std::vector<SpeakVo> startList;
    std::vector<SpeakVo> endList;
};

class SingleCopyModel : public EventDispatcher, public Single<SingleCopyModel> {
public:
    static constexpr int kFirstChapter = 30;
    static constexpr int kLastChapter = 100;
    static constexpr int kChapterStep = 5;
    static constexpr int kChapterCount = 15;
    static constexpr int kFirstScene = 1101;
    static constexpr int kLastScene = 1115;

    /// The instance scene of a chapter.
    static int sceneOfChapter(int key) {
        return kFirstScene + key / kChapterStep - kFirstChapter / kChapterStep;
    }
    /// The chapter of an instance scene's id, whatever its higher digits.
    static int chapterOfScene(int sceneId);
    static bool isInstance(int sceneId);
    /// "C级" to "SSS级"; "未通关" for any other grade.
    static std::string changeGrade(int grade);

    /// A later chapter of the same key replaces the earlier one.
    void parseXML(const Xml& root);
    /// Null for a key that the file lacks.
    const SingleCopyVo* chapterOf(int key) const;
    const std::map<int, SingleCopyVo>& singleDic() const { return singleDic_; }

    /// The last score received; kept after the instance is left.
    std::optional<SCMD35013> scmd35013;

private:
    std::map<int, SingleCopyVo> singleDic_;
};

} // namespace korivan
