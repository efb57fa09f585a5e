/// Loads the data and art files of the assets configuration, in its order, behind the loading screen.
#pragma once

#include "resources/ResLoader.hpp"

#include <set>

namespace korivan {

/// It can rest and go on again: at a lost connection, and at a file that cannot be had or read.
class StartUpLoad : public Object {
public:
    explicit StartUpLoad(const Callback<>& onComplete);

    /// Goes on with the first file that has not been parsed. Does nothing while it runs, or once it is
    /// complete.
    void resume();
    /// The file under way is not parsed, and no other is started.
    void pause();

private:
    enum class State : std::uint8_t { Resting, Running, Complete };

    void itemCompleteHandler(const LoaderItem& item);
    /// Gives the name of the file that could not be read, if there is one.
    static std::optional<std::string> parse(const LoaderItem& item);
    static std::optional<std::string> parseXML();
    /// `file` is the item's, or that of an entry of its archive.
    void fail(const LoaderItem& item, const std::string& file, bool isUnreadable);
    void onDrained();

    std::vector<LoaderItem> items_;
    std::size_t parsed_ = 0;
    Ref<ResLoader> loader_;
    State state_ = State::Resting;
    Callback<> onComplete_;
    /// The items that were fetched afresh once after they could not be read.
    std::set<std::string> refetched_;
};

} // namespace korivan
