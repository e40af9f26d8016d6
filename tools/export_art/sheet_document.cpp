/*
 * Loads an XML sheet, splices included files into it and gathers its pictures, styles and ids in
 * one recursive walk. The constructor parses the sheet and visits its root; an include met on the
 * way parses a further file, copies its content in and visits the copies. What goes wrong is added
 * to the fault list, and the walk goes on with the rest. The gathered nodes are handles into the
 * one document, so they are of use only while it lives.
 */
#include "export_art/sheet_document.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>

namespace glovane::art {
namespace {

int lineAt(const std::filesystem::path& file, std::ptrdiff_t offset) {
    std::ifstream stream(file);
    std::string before(offset, ' ');
    stream.read(before.data(), offset);
    return 1 + std::ranges::count(before, '\n');
}

bool isPicture(pugi::xml_node element) {
    const std::string_view id = element.attribute("id").value();
    return element.attribute("data-frame") || id.ends_with(".png") || id.ends_with(".jpg");
}

}  // namespace

SheetDocument::SheetDocument(const std::filesystem::path& file) {
    // The sheet counts as included from the start, so a file that includes it back does not bring
    // it in twice.
    included_.insert(file.lexically_normal());
    if (parse(xml_, file)) visit(root(), file);
}

pugi::xml_node SheetDocument::find(const std::string& id) const {
    const auto found = ids_.find(id);
    return found == ids_.end() ? pugi::xml_node() : found->second.element;
}

bool SheetDocument::parse(pugi::xml_document& xml, const std::filesystem::path& file) {
    const pugi::xml_parse_result result = xml.load_file(file.c_str());
    if (!result) {
        faults_.push_back(fmt::format("{} (line {} of {})", result.description(), lineAt(file, result.offset),
                                      file.filename().string()));
    }
    return result;
}

void SheetDocument::visit(pugi::xml_node element, const std::filesystem::path& file) {
    const std::string_view tag = element.name();
    if (tag == "xi:include") return include(element, file);
    if (tag == "style") styles_.push_back(element);
    if (isPicture(element)) pictures_.push_back(element);

    if (const pugi::xml_attribute id = element.attribute("id")) {
        const std::string fileName = file.filename().string();
        // A duplicate leaves the first entry in place, so find() answers with the first element in
        // document order.
        const auto [first, isFirst] = ids_.try_emplace(id.value(), Named{element, fileName});
        if (!isFirst) {
            faults_.push_back(fmt::format("{}: duplicate id (in {} and in {})", id.value(),
                                          first->second.fileName, fileName));
        }
    }
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) visit(child, file);
    }
}

// Turns the include into a group that holds the file's content. A file comes in once however often it is
// asked for, so kit files may include what they need.
void SheetDocument::include(pugi::xml_node element, const std::filesystem::path& from) {
    // The href is relative to the including file. Normalising makes "kit/../a.svg" and "a.svg" the
    // same key in included_.
    const auto file = (from.parent_path() / element.attribute("href").value()).lexically_normal();
    // The rename must come before the visit below, which would otherwise take the element for an
    // include again and never end.
    element.set_name("g");
    element.remove_attributes();
    pugi::xml_document part;
    if (!included_.insert(file).second || !parse(part, file)) return;
    // The nodes have to be copied, as `part` is destroyed on return. Visiting the copies under the
    // new file's path makes nested hrefs resolve against it.
    for (const pugi::xml_node child : part.document_element().children()) element.append_copy(child);
    visit(element, file);
}

}  // namespace glovane::art
