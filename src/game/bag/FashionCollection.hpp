/// Opens the fashion collection and its preview, and puts a collected look on.
#pragma once

#include "game/bag/BagJob.hpp"

namespace korivan {

class ClothesPreView;
class ClothesRoomView;
struct SCMD15142;
struct SCMD15143;

class FashionCollection : public BagJob {
public:
    FashionCollection();
    ~FashionCollection() override;

protected:
    void init() override;

private:
    void toggleCollection();
    void showPreview(int typeId);
    void onLooks(const SCMD15142& reply);
    void onLookPutOn(const SCMD15143& reply);

    Ref<ClothesRoomView> clothesView_;
    Ref<ClothesPreView> preview_;
};

} // namespace korivan
