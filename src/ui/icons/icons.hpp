/// The kinds of icon: items, mall goods, pets and skills.
#pragma once

#include "ui/icons/IconBase.hpp"

namespace korivan {

/// An icon that stands for an item.
class IItemIcon : public IconBase {
public:
    /// The item's own id, or its template's where there is no instance.
    int itemId() const { return itemId_; }
    /// A price that shops attach.
    int money() const { return money_; }
    void setMoney(int money) { money_ = money; }

protected:
    IItemIcon(std::string url, int itemId, std::string name, std::string_view countText, std::string tips,
              std::any data);

private:
    int itemId_;
    int money_ = 0;
};

/// 35 x 35. Equipment shows its picture in the tooltip, unless the data is the text `kIgnoreEquip`.
class ItemIcon : public IItemIcon {
public:
    static constexpr const char* kIgnoreEquip = "ignoreequip";

    ItemIcon(int pictureId, int itemId, std::string name, std::string_view countText, std::string tips = {},
             std::any data = {});

    void setPic(const Ref<DisplayObject>& picture) override;

private:
    std::string itemTips_;
};

/// 55 x 55, with the mall's picture.
class BigItemIcon : public IItemIcon {
public:
    BigItemIcon(int pictureId, int itemId, std::string name, std::string_view countText,
                std::string tips = {}, std::any data = {});
};

/// 55 x 55.
class PetIcon : public IItemIcon {
public:
    PetIcon(int pictureId, int itemId, std::string name, std::string_view countText, std::string tips = {},
            std::any data = {});
};

/// An icon that stands for a skill.
class ISkillIcon : public IconBase {
public:
    virtual int skillId() const = 0;

protected:
    using IconBase::IconBase;
};

class SkillIcon : public ISkillIcon {
public:
    SkillIcon(int skillId, std::string_view countText, std::string tips = {}, std::any data = {});

    int skillId() const override { return skillId_; }

private:
    int skillId_;
};

/// The picture at any address.
class PetSkillItem : public IconBase {
public:
    using IconBase::IconBase;
};

} // namespace korivan
