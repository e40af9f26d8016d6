#pragma once

#include "engine/node.h"

namespace glovane {

class Texture;

/// A window-sized canvas that starts transparent and keeps what is painted on it. Its anchor is its centre.
class RenderTexture : public Node {
public:
    RenderTexture();

    /// Paints the node and its children as they are now, at the node's position taken as a point of the
    /// canvas.
    void paint(Node& node);
    /// Makes the canvas transparent again.
    void clear() { target_.reset(); }

    void draw(Renderer& renderer, const Transform& toTarget) override;

private:
    /// Null while the canvas is blank: most are, most of the time, and each is as large as the window.
    std::shared_ptr<Texture> target_;
};

}  // namespace glovane
