#pragma once

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

namespace glovane::art {

/// A sheet's XML with its includes spliced in and its ids indexed.
class SheetDocument {
public:
    explicit SheetDocument(const std::filesystem::path& file);

    pugi::xml_node root() const { return xml_.document_element(); }
    /// The element with that id, or a null node.
    pugi::xml_node find(const std::string& id) const;
    /// Every element that has a frame or is named like a picture file, in drawing order.
    const std::vector<pugi::xml_node>& pictures() const { return pictures_; }
    const std::vector<pugi::xml_node>& styles() const { return styles_; }
    /// Malformed XML, missing includes and duplicate ids.
    const std::vector<std::string>& faults() const { return faults_; }

private:
    bool parse(pugi::xml_document& xml, const std::filesystem::path& file);
    void visit(pugi::xml_node element, const std::filesystem::path& file);
    void include(pugi::xml_node element, const std::filesystem::path& from);

    struct Named {
        pugi::xml_node element;
        std::string fileName;
    };

    pugi::xml_document xml_;
    std::set<std::filesystem::path> included_;
    std::map<std::string, Named> ids_;
    std::vector<pugi::xml_node> pictures_;
    std::vector<pugi::xml_node> styles_;
    std::vector<std::string> faults_;
};

}  // namespace glovane::art
