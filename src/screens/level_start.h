#pragma once

#include "screens/screen.h"

namespace glovane {

/// The popup between the level list and the picked level.
class Levelstart : public Screen {
public:
    static std::unique_ptr<Scene> createScene() { return sceneWith<Levelstart>(); }
    Levelstart();

private:
    bool onTouchesBegan(Vec2 point) override;

    Node& background_;
    Node& panel_;
    Node& listButton_;
    Node& startButton_;
    Node& closeButton_;
};

}  // namespace glovane
