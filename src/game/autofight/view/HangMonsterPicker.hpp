/// The boxes of the scene's monster types, whose ticks say what auto-fight hunts.
#pragma once

#include "display/Sprite.hpp"

#include <optional>

namespace korivan {

class HangManager;
class MonsterCheckBox;

class HangMonsterPicker : public Object {
public:
    explicit HangMonsterPicker(const Ref<Sprite>& container);

    /// Finds the scene's quest monsters and ticks them; the targets change with the next `saveMonsterList`.
    void setAutoMonster();
    void selectOnly(int typeId);
    /// Makes the ticked types the model's targets.
    void saveMonsterList();

private:
    void onMonsterList();
    void onQuestsChanged();
    void saveHangeTaskMonster();

    HangManager& model_;
    Ref<Sprite> container_;
    std::vector<Ref<MonsterCheckBox>> boxes_;
    std::optional<int> shownScene_;
    /// A type chosen alone before the list of the scene that holds it has come.
    std::optional<int> onlyTypeToCome_;
};

} // namespace korivan
