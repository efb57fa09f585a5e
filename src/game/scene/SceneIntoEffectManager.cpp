/*
 * Loads three lists of records from one XML tree and answers lookups by id from them. The parse
 * fills the lists, and until it has run every lookup gives null. Showing a title goes through the
 * same lookup and then to a presenter that is made on first use and kept.
 */
#include "game/scene/SceneIntoEffectManager.hpp"

#include "base/SingleGuard.hpp"
#include "formats/Xml.hpp"
#include "game/scene/view/SceneTitle.hpp"
#include "game/scene/view/SceneVoiceOver.hpp"

#include <algorithm>

namespace korivan {
namespace {

std::vector<SceneEffectVo> recordsOf(const Xml& section) {
    std::vector<SceneEffectVo> records;
    for (const Xml& item : section.children()) {
        records.push_back({.id = item.attrInt("id"),
                           .name = item.attr("name"),
                           .taskId = item.attrInt("taskId"),
                           .taskState = item.attrInt("taskState")});
    }
    return records;
}

// With duplicate ids the first record in file order wins. The pointer leads into the vector
// itself, so it dangles once a new parse replaces that list.
const SceneEffectVo* findById(const std::vector<SceneEffectVo>& records, int id) {
    const auto found = std::ranges::find(records, id, &SceneEffectVo::id);
    return found != records.end() ? &*found : nullptr;
}

} // namespace

SceneIntoEffectManager::SceneIntoEffectManager() {
    guardSingle(typeid(SceneIntoEffectManager), "非法创建对象！");
}

void SceneIntoEffectManager::parseXML(const Xml& root) {
    std::vector<Xml> sections = root.children();
    // Makes the three indexes below valid: with two sections a default `Xml` is appended as the
    // third, with four the last is dropped.
    sections.resize(3);
    titles_ = recordsOf(sections[0]);
    voiceOvers_ = recordsOf(sections[1]);
    names_ = recordsOf(sections[2]);
}

const SceneEffectVo* SceneIntoEffectManager::getSceneNameById(int id) const {
    return findById(names_, id);
}

const SceneEffectVo* SceneIntoEffectManager::getSceneVoById(int id) const {
    return findById(titles_, id);
}

void SceneIntoEffectManager::showScreenTitle(int id) {
    const SceneEffectVo* const title = getSceneVoById(id);
    // Tested before `sceneTitle()`, so a hidden or unknown title creates no presenter.
    if (visible && title != nullptr) {
        sceneTitle().showTitleByid(*title);
    }
}

SceneTitle& SceneIntoEffectManager::sceneTitle() {
    if (!sceneTitle_) {
        sceneTitle_ = make<SceneTitle>();
    }
    return *sceneTitle_;
}

SceneVoiceOver& SceneIntoEffectManager::sceneVoiceOver() {
    if (!sceneVoiceOver_) {
        sceneVoiceOver_ = make<SceneVoiceOver>();
    }
    return *sceneVoiceOver_;
}

} // namespace korivan
