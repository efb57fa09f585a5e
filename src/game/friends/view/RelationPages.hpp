/// The five list pages of the social window beside the recent chats: friends, enemies, the own guild's
/// members, master and apprentices, and the blacklist.
#pragma once

#include "game/friends/view/BaseListContainer.hpp"

namespace korivan {

class CustomTextfield;

/// The friends, online first and then by level, with their intimacy.
class FListContainer : public BaseListContainer {
public:
    FListContainer(double width, double height);

protected:
    void act(const std::string& key, const RelationRow& row) override;

private:
    void showList();

    Ref<CustomTextfield> online_;
};

class EListContainer : public BaseListContainer {
public:
    EListContainer(double width, double height);

protected:
    void act(const std::string& key, const RelationRow& row) override;

private:
    void showList();
};

class BListContainer : public BaseListContainer {
public:
    BListContainer(double width, double height);

protected:
    void act(const std::string& key, const RelationRow& row) override;

private:
    void showList();
};

/// No tab shows the guild's members here: the page only asks the guild for them.
class GListContainer : public BaseListContainer {
public:
    GListContainer(double width, double height);
};

/// Nor master and apprentices.
class FMasterContainer : public BaseListContainer {
public:
    FMasterContainer();
};

} // namespace korivan
