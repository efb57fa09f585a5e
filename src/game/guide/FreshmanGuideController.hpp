/// Opens the two help books, and carries out the links of the growth handbook.
#pragma once

#include "base/Instances.hpp"
#include "core/Controller.hpp"
#include <string>

namespace korivan {

class FreshmanGuideView;
class GrowUpView;

class FreshmanGuideController : public Controller, public Single<FreshmanGuideController> {
public:
    /// The handbook, made on first use.
    Ref<GrowUpView> growupView();
    /// Shows the questions and answers.
    void openView();

protected:
    void init() override;

private:
    void toggleHandbook();
    void followLink(const std::string& link);
    void openPractice();
    void openManor();

    Ref<GrowUpView> growupView_;
    Ref<FreshmanGuideView> view_;
};

} // namespace korivan
