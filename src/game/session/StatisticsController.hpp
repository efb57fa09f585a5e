/// Reports milestones of play to the publisher's statistics interface.
#pragma once

#include "core/Controller.hpp"

#include <optional>
#include <string>

namespace korivan {

struct IntoScene;

/// It is active only in a traditional-Chinese installation whose configuration switches statistics on.
class StatisticsController : public Controller, public Single<StatisticsController> {
public:
    /// Of every UTF-16 unit that is not a letter, a digit or one of `@*_+-./`, as "%E9" or "%u4E2D".
    static std::string escape(std::string_view text);

    /// Two pieces of equipment have been fused.
    void composeHandler(const std::string& secondItemName) const;

protected:
    void init() override;

private:
    void listenToReplies();
    void onGameStart();
    void onLevelUp() const;
    void onIntoScene(const IntoScene& scene) const;
    void report(int event, const std::optional<std::string>& subject = {}) const;

    /// None while the controller is not active.
    std::optional<std::string> url_;
};

} // namespace korivan
