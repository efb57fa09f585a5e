/// The right side of the material compose window: the chosen formula's materials, its copper and its chance,
/// the enough-materials filter, and the buttons that compose once or open the batch dialog.
#pragma once

#include "display/Sprite.hpp"

#include <string>
#include <vector>

namespace korivan {

class CustomCheckBox;
class FrameText;
class MtComponent;
struct SCMD15059;

class GoodsComposePanel : public Sprite {
public:
    GoodsComposePanel();

    /// Shows a formula of that sub-category.
    void setData(int formulaId, const std::string& category, const std::string& subCategory);
    void cancelHandler();

    int formulaId() const { return formulaId_; }
    const std::vector<Ref<MtComponent>>& materials() const { return materials_; }

private:
    void compose();
    void batch();
    void onFilter();
    void composeHandler(const SCMD15059& reply);

    int formulaId_ = 0;
    std::string category_;
    std::string subCategory_;
    Ref<Sprite> materialArea_;
    std::vector<Ref<MtComponent>> materials_;
    Ref<FrameText> cost_;
    Ref<FrameText> rate_;
    Ref<CustomCheckBox> enoughOnly_;
};

} // namespace korivan
