#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glovane {

/// A value of an XML property list: a dictionary, an array or a single value. Asking for what is not there
/// gives a missing value, so look-ups can be chained: `table["Play"][0].text()`.
class PropertyList {
public:
    /// Reads one of the app's files. A malformed file counts as missing.
    static PropertyList load(std::string_view name);
    static PropertyList parse(std::string_view xml);

    bool isMissing() const { return isMissing_; }
    const PropertyList& operator[](std::string_view key) const;
    const PropertyList& operator[](std::size_t index) const;

    /// Empty for anything but a single value.
    const std::string& text() const { return text_; }
    /// A finite number, however it is tagged; true and false are 1 and 0.
    float number(float fallback = 0) const;

private:
    struct Reader;

    std::string key_;  ///< Its name in the dictionary that holds it.
    std::string text_;
    std::vector<PropertyList> items_;
    bool isMissing_ = true;
};

}  // namespace glovane
