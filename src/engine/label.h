#pragma once

#include <optional>

#include "engine/colour.h"
#include "engine/node.h"
#include "engine/sprite_frame.h"

namespace glovane {

class Font;

enum class HorizontalAlignment { Left, Centre, Right };
enum class VerticalAlignment { Top, Centre, Bottom };

/// How a label's text is set. Lengths are in design units.
struct TextStyle {
    struct Outline {
        Colour colour;
        float width = 0;
    };
    struct Shadow {
        Colour colour;
        Vec2 offset;
    };

    /// A font file, or with `isSystemFont` the name of a face of the system.
    std::string font;
    float size = 20;
    Colour colour;
    /// The text wraps at this width, and is drawn smaller until it fits. Empty: the label takes the text's
    /// size.
    Size box;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    /// Added between the lines; may be negative. It shrinks with the text.
    float lineSpacing = 0;
    bool bold = false;
    bool isSystemFont = false;
    std::optional<Outline> outline;
    std::optional<Shadow> shadow;
};

/// A node that shows text. Its anchor starts at the centre.
class Label : public Node {
public:
    Label(std::string text, TextStyle style);
    ~Label() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);

    // Shorthands that change one thing of the style.
    void centreText();
    void setBold();
    void setOutline(Colour colour, float width);
    void setShadow(Colour colour, Vec2 offset);

    void draw(Renderer& renderer, const Transform& toTarget) override;

private:
    void refresh();

    std::string text_;
    TextStyle style_;
    Font* font_ = nullptr;
    /// The text as last drawn, at `density_` pixels a unit; that is 0 while the picture is out of date.
    SpriteFrame picture_;
    float density_ = 0;
};

}  // namespace glovane
