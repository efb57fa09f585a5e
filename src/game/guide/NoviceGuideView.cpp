/*
 * Loads the steps file through the shared cache, stores the parsed steps in the model and then
 * tells its own listeners.
 */
#include "game/guide/NoviceGuideView.hpp"

#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/events.hpp"
#include "game/hud/ButtomController.hpp"
#include "resources/LocalCacheManager.hpp"

namespace korivan {
namespace {

constexpr const char* kStepsFile = "assets/config/unpack/noviceGuide.xml";

} // namespace

void NoviceGuideView::loadSteps() {
    LocalCacheManager& cache = LocalCacheManager::getInstance();
    cache.addEventListener(LocalCacheManager::COMPLETE, this, &NoviceGuideView::onFileLoaded);
    cache.loadFile(kStepsFile);
}

void NoviceGuideView::onFileLoaded(const LocalCacheEvent& file) {
    // The cache is shared, so completions of other files arrive here too and must not end the
    // wait.
    if (file.url != kStepsFile) {
        return;
    }
    LocalCacheManager::getInstance().removeEventListeners(this);
    // Stored before the event below, so that listeners already find the steps in the model.
    NoviceGuideModel::getInstance().noviceXmlDic = parseGuideSteps(file.data.xml);
    dispatchEvent(EventName::NOVICE_GUIDE_CREATE_COMPLETE);
}

void NoviceGuideView::setData(const NoviceGuideVo& step) {
    ButtomController::addShowText(step.text);
}

} // namespace korivan
