/*
 * Copies a source tree into a new document and carries out the template language on the way.
 * Template files are read first, from the theme folder and then from the top folder down to the
 * source's own, so a nearer template replaces an earlier one with the same id. One recursive walk
 * handles both kinds of file: it fills the shared template table and global scope, and appends
 * whatever remains to the output. Template bodies stay unexpanded until they are used, so the
 * parsed files must live as long as the walk. Errors get the file and line of the innermost node
 * that failed.
 */
#include "packer/art/Expander.hpp"

#include <algorithm>
#include <cmath>
#include <list>
#include <map>

#include <fmt/format.h>

#include "packer/PackError.hpp"
#include "packer/art/Expression.hpp"

namespace korivan::packer {
namespace {

constexpr std::string_view kThemeFolder = "art/theme";
// Stops a template that uses itself before the recursion exhausts the stack.
constexpr int kDeepestNesting = 64;

/// An error that already says where it is.
class LocatedError : public PackError {
public:
    using PackError::PackError;
};

// Keeps the text beside the parsed document, because line numbers are counted in it.
struct SourceFile {
    Path path;
    std::string text;
    pugi::xml_document document;

    std::string locate(std::ptrdiff_t offset) const {
        const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
        return fmt::format("{}:{}", path.string(), 1 + std::count(text.begin(), end, '\n'));
    }
};

/// The use of a template that is being expanded, whose children `<content/>` stands for.
struct Call {
    pugi::xml_node element;
    // Where the call was written. Its arguments and children are evaluated here, not in the
    // template's scope.
    const Scope* scope;
    // The call around this one, or null, for a `<content/>` among this call's own children.
    const Call* outer;
};

/// "1..3", or items between "|" if there is one, else between blanks.
std::vector<std::string> itemsOf(const std::string& list) {
    // The bar is looked for first, so its items may hold blanks or dots: "a b|c" gives "a b" and
    // "c".
    if (list.find('|') != std::string::npos) {
        return splitOn(list, "|");
    }
    const auto dots = list.find("..");
    if (dots == std::string::npos) {
        return splitOn(list, " ");
    }
    std::vector<std::string> items;
    // "1..3" gives 1, 2, 3 and "0..2.5" stops at 2. A range that runs backwards, such as "1..0",
    // gives nothing, so its loop is skipped.
    const long last = std::lround(std::floor(toNumber(list.substr(dots + 2))));
    for (long i = std::lround(toNumber(list.substr(0, dots))); i <= last; ++i) {
        items.push_back(std::to_string(i));
    }
    return items;
}

class Expander {
public:
    explicit Expander(Job& job) : job_(job) {}

    std::unique_ptr<pugi::xml_document> run(std::string markup) {
        importFolder(kThemeFolder);
        Path folder;
        // For a source in `art/a` this visits `art` and then `art/a`.
        for (const Path& step : job_.source().parent_path()) {
            folder /= step;
            importFolder(folder);
        }
        auto result = std::make_unique<pugi::xml_document>();
        const pugi::xml_node source = open(job_.source(), std::move(markup));
        pugi::xml_node root = result->append_child(source.name());
        // The root is copied without going through `expand`, so its name is not looked up as a
        // template and an `if` on it is dropped untested. Its children share the global scope,
        // which lets templates see the values defined at the top of the source.
        copyAttributes(source, root, globals_);
        expandChildren(source, root, globals_, nullptr);
        return result;
    }

private:
    pugi::xml_node open(const Path& path, std::string text) {
        // Registered before parsing, so that a syntax error can be located too.
        SourceFile& file = files_.emplace_back();
        file.path = path;
        file.text = std::move(text);
        const auto parsed = file.document.load_buffer(file.text.data(), file.text.size());
        if (!parsed) {
            throw LocatedError(fmt::format("{}: {}", file.locate(parsed.offset), parsed.description()));
        }
        return file.document.document_element();
    }

    void importFolder(const Path& folder) {
        for (const Path& path : job_.list(folder, kTemplatesEnding)) {
            importFile(path);
        }
    }

    // Each path is read once. `open` registers the file before its children are expanded, so two
    // files that import each other come to an end. What the file would output goes into a document
    // that is thrown away; templates and global values are what stays.
    void importFile(const Path& path) {
        if (std::ranges::none_of(files_, [&](const SourceFile& file) { return file.path == path; })) {
            pugi::xml_document unused;
            expandChildren(open(path, job_.readText(path)), unused, globals_, nullptr);
        }
    }

    // Takes nodes of the source files only: a node of the result belongs to none of them, and the
    // search would find nothing to dereference.
    std::string locate(pugi::xml_node element) const {
        const auto file = std::ranges::find_if(
            files_, [&](const SourceFile& each) { return each.document == element.root(); });
        return file->locate(element.offset_debug());
    }

    // The scope is shared by the siblings, so a `<let>` holds for those after it.
    void expandChildren(pugi::xml_node from, pugi::xml_node into, Scope& scope, const Call* call) {
        for (pugi::xml_node child = from.first_child(); !child.empty(); child = child.next_sibling()) {
            try {
                expand(child, into, scope, call);
            } catch (const LocatedError&) {
                throw;
            } catch (const PackError& error) {
                throw LocatedError(fmt::format("{}: {}", locate(child), error.what()));
            }
        }
    }

    void expand(pugi::xml_node node, pugi::xml_node into, Scope& scope, const Call* call) {
        if (node.type() != pugi::node_element) {
            // CDATA is copied as it stands, braces included; other text has its expressions filled
            // in.
            const bool literal = node.type() == pugi::node_cdata;
            into.append_child(node.type())
                .set_value(literal ? node.value() : interpolate(node.value(), scope).c_str());
            return;
        }
        // Tested before the name is looked at, so `if` works on directives and template calls as
        // well.
        if (const auto condition = node.attribute("if");
            !condition.empty() && !holds(condition.value(), scope)) {
            return;
        }
        const std::string_view name = node.name();
        if (name == "template") {
            // The table is global wherever the definition stands, and a later one with the same id
            // wins.
            templates_[node.attribute("id").value()] = node;
        } else if (name == "import") {
            // The file name is taken literally, and the file expands in the global scope even when
            // the import stands deeper.
            importFile(node.attribute("file").value());
        } else if (name == "let") {
            define(node, scope);
        } else if (name == "for") {
            repeat(node, into, scope, call);
        } else if (name == "error") {
            throw PackError(interpolate(node.attribute("text").value(), scope));
        } else if (name == "only") {
            // Leaves no element behind and opens no scope, so one `if` can guard several `<let>`s
            // that stay in force after it.
            expandChildren(node, into, scope, call);
        } else if (name == "content" && call != nullptr) {
            // The caller's children go here, with the caller's names. The fresh scope keeps their
            // `<let>`s out of the caller's, and `call->outer` makes a `<content/>` among them mean
            // the caller's own content.
            Scope inner(call->scope);
            expandChildren(call->element, into, inner, call->outer);
        } else if (const auto found = templates_.find(name);
                   found != templates_.end() && !isClipFrame(node, into)) {
            apply(found->second, {node, &scope, call}, into);
        } else {
            // A leading underscore gets past directives and templates: `<_for>` is written as
            // `<for>`.
            pugi::xml_node copy = into.append_child(node.name() + (name.starts_with('_') ? 1 : 0));
            copyAttributes(node, copy, scope);
            Scope inner(&scope);
            expandChildren(node, copy, inner, call);
        }
    }

    /// Directly in a clip, `<frame>` is a frame of its timeline and not the window frame.
    static bool isClipFrame(pugi::xml_node node, pugi::xml_node parent) {
        // `parent` is the node being written to, so the test also works for a frame that comes out
        // of a loop or a template.
        const std::string_view owner = parent.name();
        return std::string_view(node.name()) == "frame" && (owner == "clip" || owner == "root");
    }

    static bool holds(std::string_view condition, const Scope& scope) {
        // Both `n > 2` and `{n > 2}` are accepted.
        return isTrue(condition.starts_with('{') ? interpolate(condition, scope)
                                                 : evaluate(condition, scope));
    }

    static bool isCondition(pugi::xml_attribute attribute) {
        return std::string_view(attribute.name()) == "if";
    }

    static void copyAttributes(pugi::xml_node from, pugi::xml_node to, const Scope& scope) {
        for (auto attribute = from.first_attribute(); !attribute.empty();
             attribute = attribute.next_attribute()) {
            if (isCondition(attribute)) {
                continue;
            }
            // A value that comes out blank drops the attribute, so `size="{s}"` with an empty `s`
            // leaves the converter to its default instead of failing on "".
            if (const std::string value = interpolate(attribute.value(), scope);
                value.find_first_not_of(' ') != std::string::npos) {
                to.append_attribute(attribute.name()) = value.c_str();
            }
        }
    }

    // Goes in attribute order, so a later value can use an earlier one: `a="2" b="{a * 3}"` sets b
    // to 6.
    static void define(pugi::xml_node element, Scope& scope) {
        for (const pugi::xml_attribute attribute : element.attributes()) {
            if (!isCondition(attribute)) {
                scope.set(attribute.name(), interpolate(attribute.value(), scope));
            }
        }
    }

    void repeat(pugi::xml_node loop, pugi::xml_node into, const Scope& scope, const Call* call) {
        const auto names = splitOn(loop.attribute("var").as_string("i"), " ");
        const auto items = itemsOf(interpolate(loop.attribute("in").value(), scope));
        for (std::size_t index = 0; index < items.size(); ++index) {
            // With one name an item is taken whole, blanks included. With var="x y" the list "1
            // 2|3 4" gives two rounds, the first with x = 1 and y = 2.
            const auto values = names.size() == 1 ? std::vector{items[index]} : splitOn(items[index], " ");
            if (values.size() != names.size()) {
                throw PackError(fmt::format("'{}' does not hold {} values", items[index], names.size()));
            }
            // New for each round, so a `<let>` in the body does not reach the next one.
            Scope inner(&scope);
            inner.set("index", std::to_string(index));
            for (std::size_t i = 0; i < names.size(); ++i) {
                inner.set(names[i], values[i]);
            }
            expandChildren(loop, into, inner, call);
        }
    }

    void apply(pugi::xml_node definition, const Call& call, pugi::xml_node into) {
        if (++depth_ > kDeepestNesting) {
            throw PackError("the template uses itself without end");
        }
        // The parent is the global scope and not the caller's, so a template sees its parameters
        // and the globals but no local names from where it is used.
        Scope parameters(&globals_);
        bind(definition, call, parameters);
        try {
            expandChildren(definition, into, parameters, &call);
        } catch (const LocatedError& error) {
            // Each call on the way out adds its place, so the message reads from the fault to the
            // outermost use.
            throw LocatedError(fmt::format("{}, from {}", error.what(), locate(call.element)));
        }
        // Not reached after an error, which ends the whole run and this object with it.
        --depth_;
    }

    /// An argument that is given but empty takes the default, so a template can hand on its own.
    static void bind(pugi::xml_node definition, const Call& call, Scope& parameters) {
        // Every template has these three without declaring them.
        parameters.set("name", "");
        parameters.set("x", "0");
        parameters.set("y", "0");
        // Kept apart from the scope, because the presets above must not count as given: a
        // template's own default for `x` still replaces the "0".
        std::map<std::string, std::string> given;
        for (const pugi::xml_attribute argument : call.element.attributes()) {
            const std::string key = argument.name();
            if (isCondition(argument)) {
                continue;
            }
            if (key != "name" && key != "x" && key != "y" && definition.attribute(argument.name()).empty()) {
                throw PackError(fmt::format("<{}> has no parameter '{}'", call.element.name(), key));
            }
            if (std::string value = interpolate(argument.value(), *call.scope); !value.empty()) {
                parameters.set(key, value);
                given[key] = std::move(value);
            }
        }
        for (const pugi::xml_attribute parameter : definition.attributes()) {
            if (!given.contains(parameter.name())) {
                // Evaluated among the parameters, so a default can build on arguments and on
                // parameters declared before it. With w="10" h="{w * 2}" a call that gives w="30"
                // gets h = 60.
                parameters.set(parameter.name(), interpolate(parameter.value(), parameters));
            }
        }
    }

    Job& job_;
    // A list, because growing it leaves the documents in place that `templates_` points into.
    std::list<SourceFile> files_;
    std::map<std::string, pugi::xml_node, std::less<>> templates_;
    Scope globals_;
    int depth_ = 0;
};

} // namespace

std::unique_ptr<pugi::xml_document> expandSource(Job& job) {
    return expandMarkup(job, job.readText(job.source()));
}

// The markup takes the place of the source's text: templates come from the source's folders, and
// errors name its path with lines counted in the markup.
std::unique_ptr<pugi::xml_document> expandMarkup(Job& job, std::string markup) {
    return Expander(job).run(std::move(markup));
}

} // namespace korivan::packer
