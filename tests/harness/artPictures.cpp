/*
 * Unpacks the art archive from the app folder and gathers the SVG text of its picture elements,
 * once for all callers.
 */
#include "harness/artPictures.hpp"

#include "harness/paths.hpp"

#include "formats/Xml.hpp"
#include "formats/Zip.hpp"
#include "platform/AppFolder.hpp"

namespace korivan::test {

const std::vector<std::pair<std::string, std::string>>& artPictures() {
    static const std::vector<std::pair<std::string, std::string>> pictures = [] {
        // A missing archive throws here, which leaves the static unset, so the next call tries
        // again.
        const ZipArchive archive(AppFolder(appFolder()).read("main.art").value());
        std::vector<std::pair<std::string, std::string>> found;
        for (const std::string& name : archive.names()) {
            if (!name.starts_with("art/")) {
                continue;
            }
            const Bytes part = archive.read(name);
            for (const Xml& picture : Xml::parse(ByteView(part)).descendants("picture")) {
                // Pictures in other formats are skipped; a part with several SVGs gives several
                // entries under one name.
                if (std::string text = picture.text(); text.starts_with("<svg")) {
                    found.emplace_back(name, std::move(text));
                }
            }
        }
        return found;
    }();
    return pictures;
}

} // namespace korivan::test
