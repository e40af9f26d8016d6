/*
 * Turns each framed element of an SVG sheet into a small SVG document that can be drawn alone.
 * loadSheet checks an element's attributes, Dependencies gathers what it refers to and how far its
 * filters reach, and isolate writes the new document with copies of all that. Problems are
 * collected as faults, not thrown, so one run reports them for the whole sheet. The nodes passed
 * around are handles into the SheetDocument, which must outlive them.
 */
#include "export_art/sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string_view>

#include "export_art/sheet_document.h"

namespace glovane::art {
namespace {

constexpr double kWindowWidth = 1136;
constexpr double kWindowHeight = 640;
constexpr double kLargestSide = 4096;
// Caps the margin added round a picture, however large a filter's numbers are.
constexpr double kLargestFilterReach = 128;

// librsvg silently drops an element whose filter has any other primitive.
constexpr std::string_view kFilterPrimitives[] = {"feBlend",
                                                  "feColorMatrix",
                                                  "feComponentTransfer",
                                                  "feComposite",
                                                  "feConvolveMatrix",
                                                  "feDiffuseLighting",
                                                  "feDisplacementMap",
                                                  "feFlood",
                                                  "feGaussianBlur",
                                                  "feImage",
                                                  "feMerge",
                                                  "feMorphology",
                                                  "feOffset",
                                                  "feSpecularLighting",
                                                  "feTile",
                                                  "feTurbulence"};

// The centre is in window units with y up; isolate flips it to SVG's y down.
struct Frame {
    double centreX, centreY, width, height;
};

// Wants exactly four numbers. The attempt to read a fifth word rejects trailing text, so "568 320
// 100 50 px" fails.
std::optional<Frame> parseFrame(const char* text) {
    std::istringstream numbers(text);
    Frame frame{};
    std::string rest;
    if (!(numbers >> frame.centreX >> frame.centreY >> frame.width >> frame.height) || numbers >> rest)
        return {};
    const auto [shorter, longer] = std::minmax(frame.width, frame.height);
    if (shorter < 1 || longer > kLargestSide) return {};
    return frame;
}

/// Follows a picture's references to everything it needs from the rest of its sheet.
class Dependencies {
public:
    Dependencies(const SheetDocument& document, pugi::xml_node picture) : document_(document) {
        // Style rules may apply to the picture from anywhere, so every url they mention counts. Of
        // the groups around it only the attributes are followed, since copyNesting recreates
        // those; visiting the groups would drag in the picture's neighbours.
        for (const pugi::xml_node style : document.styles()) followUrls(style.text().get());
        for (auto outer = picture.parent(); outer; outer = outer.parent()) followAttributes(outer);
        visit(picture);
        // Copies are deep, so an element whose parent was visited comes along with that parent.
        // Keeping both would put the same id in the output twice.
        std::erase_if(elements_, [&](pugi::xml_node element) {
            return element == picture || visited_.contains(element.parent());
        });
    }

    /// What must be copied beside the picture; none lies inside another.
    const std::vector<pugi::xml_node>& elements() const { return elements_; }
    const std::set<std::string>& faults() const { return faults_; }
    /// From how far away, in design units, a filter may draw colour.
    double filterReach() const { return std::min(filterReach_, kLargestFilterReach); }

private:
    void visit(pugi::xml_node element) {
        // Also ends reference cycles, such as two elements that link to each other.
        if (!visited_.insert(element).second) return;
        elements_.push_back(element);
        if (element.name() == std::string_view("filter")) inspectFilter(element);
        followAttributes(element);
        for (const pugi::xml_node child : element.children()) visit(child);
    }

    void followAttributes(pugi::xml_node element) {
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            // The whole value of a link is the reference. Other attributes, such as fill or style,
            // may hold url(...) anywhere in their text.
            if (name == "href" || name == "xlink:href") {
                follow(attribute.value());
            } else {
                followUrls(attribute.value());
            }
        }
    }

    void followUrls(std::string_view text) {
        for (auto start = text.find("url("); start != text.npos; start = text.find("url(")) {
            // Skips spaces and quotes after the bracket, so url('#glow') yields #glow. The min
            // covers text that ends there, where the search returns npos and remove_prefix would
            // run past the end.
            text.remove_prefix(std::min(text.find_first_not_of(" '\"", start + 4), text.size()));
            follow(text.substr(0, text.find_first_of(" '\")")));
        }
    }

    void follow(std::string_view reference) {
        // Only # and an id found in this sheet will do; a link to another file is reported as
        // dangling too.
        const pugi::xml_node target =
            reference.starts_with('#') ? document_.find(std::string(reference.substr(1))) : pugi::xml_node();
        if (target) {
            visit(target);
        } else {
            faults_.insert(fmt::format("dangling reference {}", reference));
        }
    }

    void inspectFilter(pugi::xml_node filter) {
        double reach = 0;
        for (const pugi::xml_node primitive : filter.children()) {
            const std::string_view tag = primitive.name();
            // Children without the fe prefix, such as a title, are let through.
            if (tag.starts_with("fe") && std::ranges::count(kFilterPrimitives, tag) == 0) {
                faults_.insert(
                    fmt::format("unsupported filter {} in #{}", tag, filter.attribute("id").value()));
            }
            const auto size = [&](const char* name) {
                return std::abs(primitive.attribute(name).as_double());
            };
            // Adds up all primitives, since each may work on the result of the one before. A blur
            // is taken to reach three standard deviations: stdDeviation 4 followed by an offset of
            // dx 3, dy -5 gives 12 + 5 = 17.
            reach +=
                3 * size("stdDeviation") + std::max(size("dx"), size("dy")) + size("radius") + size("scale");
        }
        filterReach_ = std::max(filterReach_, reach);
    }

    const SheetDocument& document_;
    std::set<pugi::xml_node> visited_;
    std::vector<pugi::xml_node> elements_;
    std::set<std::string> faults_;
    double filterReach_ = 0;
};

/// Rebuilds `group` and the groups around it under `parent`, empty, and returns the innermost.
pugi::xml_node copyNesting(pugi::xml_node group, pugi::xml_node parent) {
    // Goes up to the root first and builds on the way back, so the outermost group is made first.
    // `group` must be the root element or lie inside it, or the recursion would never end.
    const bool isRoot = group.parent().type() == pugi::node_document;
    if (!isRoot) parent = copyNesting(group.parent(), parent);
    // A nested svg sets up a viewport of its own and must remain one. The root becomes a plain
    // group, because isolate's inner svg already stands for the window.
    const bool isViewport = !isRoot && group.name() == std::string_view("svg");
    pugi::xml_node copy = parent.append_child(isViewport ? "svg" : "g");
    for (const pugi::xml_attribute attribute : group.attributes()) copy.append_copy(attribute);
    // The root is rebuilt twice in each picture, once for the defs and once around the element, so
    // a kept id would be doubled.
    copy.remove_attribute("id");
    // A layer hidden in the editor is still exported.
    copy.remove_attribute("display");
    return copy;
}

/// Pixels a unit: what data-resolution asks for, if it is a share of the usual.
std::optional<double> parseResolution(const pugi::xml_attribute& attribute) {
    if (!attribute) return kPixelsPerUnit;
    char* end = nullptr;
    const double resolution = std::strtod(attribute.value(), &end);
    // Refuses trailing text such as "2px". The negated range test also catches NaN, which strtod
    // accepts and which fails every comparison.
    if (end == attribute.value() || *end != '\0' || !(resolution > 0 && resolution <= kPixelsPerUnit))
        return {};
    return resolution;
}

Picture isolate(const SheetDocument& document, pugi::xml_node element, const Frame& frame,
                const Dependencies& needs, double resolution) {
    // Rounded up to whole pixels so that render can crop the margin off exactly: a reach of 17 at
    // 1.5 pixels a unit is 25.5, so 26 pixels.
    const double marginPixels = std::ceil(needs.filterReach() * resolution);
    const double margin = marginPixels / resolution;
    // The frame is brought to whole pixels as well: 100.3 units at 2 pixels a unit become 201
    // pixels, or 100.5 units. The viewBox then matches the image render makes, and one unit stays
    // exactly `resolution` pixels.
    const double width = std::round(frame.width * resolution) / resolution + 2 * margin;
    const double height = std::round(frame.height * resolution) / resolution + 2 * margin;

    // The outer viewport is the frame, which keeps librsvg's scratch surfaces small. The inner one is the
    // window, which percentages refer to.
    pugi::xml_document xml;
    // A 100 x 50 frame centred on 568 320, without margin, gets the viewBox 518 295 100 50, as 640
    // - 320 - 25 = 295. The inner svg would clip at the window's edge but for overflow="visible".
    xml.load_string(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{2}" height="{3}" )"
                                R"(xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="{0} {1} {2} {3}">)"
                                R"(<svg width="{4}" height="{5}" overflow="visible"/></svg>)",
                                frame.centreX - width / 2, kWindowHeight - frame.centreY - height / 2, width,
                                height, kWindowWidth, kWindowHeight)
                        .c_str());
    pugi::xml_node window = xml.document_element().first_child();
    // Lies inside a copy of the root, so what is put in it still inherits the root's attributes.
    pugi::xml_node defs = copyNesting(document.root(), window).append_child("defs");
    for (const pugi::xml_node style : document.styles()) defs.append_copy(style);
    for (const pugi::xml_node needed : needs.elements()) defs.append_copy(needed);
    // The rebuilt groups give the picture the transforms and styles it inherits in the sheet.
    copyNesting(element.parent(), window).append_copy(element);

    std::ostringstream text;
    xml.save(text, "", pugi::format_raw);
    return {element.attribute("id").value(),
            frame.width,
            frame.height,
            resolution,
            int(marginPixels),
            text.str()};
}

}  // namespace

Sheet loadSheet(const std::filesystem::path& file) {
    const SheetDocument document(file);
    Sheet sheet{.faults = document.faults()};
    for (const pugi::xml_node element : document.pictures()) {
        const pugi::xml_attribute id = element.attribute("id");
        const pugi::xml_attribute frameText = element.attribute("data-frame");
        const auto report = [&](std::string_view fault) {
            sheet.faults.push_back(fmt::format("{}: {}", id.as_string("unnamed picture"), fault));
        };

        const std::optional<Frame> frame = parseFrame(frameText.value());
        const pugi::xml_attribute resolutionText = element.attribute("data-resolution");
        const std::optional<double> resolution = parseResolution(resolutionText);
        // Tested apart from the frame and id, of which only the first problem is reported, so a
        // picture can show both kinds of fault at once.
        if (!resolution) {
            report(fmt::format(R"(bad data-resolution "{}": expected pixels a unit, above 0 and at most {})",
                               resolutionText.value(), kPixelsPerUnit));
        }
        if (!frameText) {
            report("missing data-frame");
        } else if (!frame) {
            report(fmt::format(R"(bad data-frame "{}": expected "CX CY W H" with sides from 1 to {})",
                               frameText.value(), kLargestSide));
        } else if (!id) {
            report(fmt::format(R"(data-frame "{}" has no id)", frameText.value()));
        }
        // Followed even if the picture will be left out, so its references and filters are
        // reported in the same run.
        const Dependencies needs(document, element);
        std::ranges::for_each(needs.faults(), report);
        // Bad references and filters are only reported; the picture is still made. The root is
        // left out because its parent is the document itself, which copyNesting cannot rebuild.
        if (frame && id && resolution && element != document.root()) {
            sheet.pictures.push_back(isolate(document, element, *frame, needs, *resolution));
        }
    }
    return sheet;
}

}  // namespace glovane::art
