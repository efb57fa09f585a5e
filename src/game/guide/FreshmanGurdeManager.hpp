/// The texts of the two help books: the questions and answers, and the growth handbook.
#pragma once

#include "base/Instances.hpp"
#include <string>
#include <vector>

namespace korivan {

class Xml;

struct GrowArticle {
    /// The group's number followed by the article's position, as "11".
    std::string name{};
    std::string title{};
    /// Markup.
    std::string text{};
};

struct GrowGroup {
    std::vector<GrowArticle> itemArr{};
};

class FreshmanGurdeManager : public Object, public Single<FreshmanGurdeManager> {
public:
    /// Both take the root element of their file.
    void parseXML(const Xml& root);
    void parseGrowXml(const Xml& root);

    /// The questions, and their answers as markup.
    std::vector<std::string> titleList;
    std::vector<std::string> contentList;
    /// In the order of the handbook's tabs.
    std::vector<GrowGroup> growList;
};

} // namespace korivan
