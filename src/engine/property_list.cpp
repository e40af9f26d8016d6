/*
 * Turns property list XML into a tree of values and looks things up in it. load reads a file and
 * hands its text to parse, which lets Reader build the tree from the first element inside plist. A
 * fault at any depth makes the whole result missing, so callers get a complete tree or none.
 */
#include "engine/property_list.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "engine/engine.h"

namespace glovane {
namespace {

/// Deeper nesting counts as malformed, rather than being followed until the stack runs out.
constexpr int kDeepestNesting = 32;

// One shared value with static lifetime, so the look-ups can return a reference to it. It has no
// items, so a look-up in it leads back to it.
const PropertyList& missing() {
    static const PropertyList kMissing;
    return kMissing;
}

}  // namespace

struct PropertyList::Reader {
    static PropertyList read(pugi::xml_node element, int depth) {
        const std::string_view tag = element.name();
        // The name is empty when there is no element, as after a last key without a value. A key
        // where a value belongs is malformed too.
        if (tag.empty() || tag == "key" || depth > kDeepestNesting) return {};
        PropertyList value;
        value.isMissing_ = false;
        if (tag != "dict" && tag != "array") {
            value.text_ = tag == "true" ? "1" : tag == "false" ? "0" : element.text().get();
            return value;
        }
        // In a dictionary each round takes two elements, the key and then its value.
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            std::string key;
            if (tag == "dict") {
                if (std::string_view(child.name()) != "key") return {};
                key = child.text().get();
                child = child.next_sibling();
            }
            PropertyList& item = value.items_.emplace_back(read(child, depth + 1));
            if (item.isMissing()) return {};
            item.key_ = std::move(key);
        }
        return value;
    }
};

PropertyList PropertyList::load(std::string_view name) {
    const Files& files = engine().files();
    const auto xml = files.read(name);
    if (!xml) return {};
    PropertyList list = parse(*xml);
    // Only a file that was read but did not parse is reported here.
    if (list.isMissing()) files.reportDamaged(name);
    return list;
}

PropertyList PropertyList::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return {};
    return Reader::read(document.child("plist").first_child(), 0);
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    // The first of duplicate keys wins. Items of an array have an empty key.
    const auto found = std::ranges::find(items_, key, &PropertyList::key_);
    return found == items_.end() ? missing() : *found;
}

const PropertyList& PropertyList::operator[](std::size_t index) const {
    return index < items_.size() ? items_[index] : missing();
}

float PropertyList::number(float fallback) const {
    float number = 0;
    // Reads a number from the start of the text, so "12 30" gives 12; empty text gives the
    // fallback.
    return std::istringstream(text_) >> number && std::isfinite(number) ? number : fallback;
}

}  // namespace glovane
