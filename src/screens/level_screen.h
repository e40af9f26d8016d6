#pragma once

#include <vector>

#include "screens/screen.h"

namespace glovane {

/// The level list: pages of twelve operations. On the very first run it lets the player pick only the first.
class LevelScreen : public Screen {
public:
    static std::unique_ptr<Scene> createScene() { return sceneWith<LevelScreen>(); }
    LevelScreen();

private:
    struct Cell {
        Node* thumbnail;
        Node* namePlate;
    };

    bool onTouchesBegan(Vec2 point) override;
    void onKeyReleased(Key key) override;

    void addPages();
    void createWalkthroughtLayer();
    /// Dims the arrow that leads nowhere.
    void Reset();
    bool isCellHit(int level);
    void pickLevel(int level);
    void tryArrow(Node& arrow, int step);

    Node& pages_;
    Node& previousArrow_;
    Node& nextArrow_;
    Node& homeButton_;
    /// The first page's picture. While it runs an action, the list takes no touch.
    Node* background_ = nullptr;
    Node* walkthroughRing_ = nullptr;
    std::vector<Cell> cells_;
    /// Counted from 0.
    int page_;
};

}  // namespace glovane
