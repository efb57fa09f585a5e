/// The data file of scene titles, story voice-overs and scene names, and the presenters of the first two.
#pragma once

#include "base/Instances.hpp"

#include <string>
#include <vector>

namespace korivan {

class SceneTitle;
class SceneVoiceOver;
class Xml;

struct SceneEffectVo {
    /// The scene, for a title or a name.
    int id = 0;
    std::string name{};
    /// The quest of a voice-over, and its state: 0 accepted, 1 completed.
    int taskId = 0;
    int taskState = 0;
};

class SceneIntoEffectManager final : public Object, public Single<SceneIntoEffectManager> {
public:
    /// Only through `getInstance()`.
    SceneIntoEffectManager();

    /// Takes the root element, whose three sections count by their position.
    void parseXML(const Xml& root);

    /// The scene's display name, or its title; null when the file has none.
    const SceneEffectVo* getSceneNameById(int id) const;
    const SceneEffectVo* getSceneVoById(int id) const;
    const std::vector<SceneEffectVo>& voiceOvers() const { return voiceOvers_; }

    void showScreenTitle(int id);
    /// Where the story would speak; this game tells none over the scene.
    void showStoryVoiceOver(int /*taskId*/ = -1, int /*state*/ = -1) {}

    SceneTitle& sceneTitle();
    SceneVoiceOver& sceneVoiceOver();

    /// While false, no title is shown.
    bool visible = true;

private:
    std::vector<SceneEffectVo> titles_;
    std::vector<SceneEffectVo> voiceOvers_;
    std::vector<SceneEffectVo> names_;
    Ref<SceneTitle> sceneTitle_;
    Ref<SceneVoiceOver> sceneVoiceOver_;
};

} // namespace korivan
