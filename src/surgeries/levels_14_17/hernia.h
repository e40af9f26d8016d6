#pragma once

#include <array>

#include "surgeries/operation.h"

namespace glovane {

/// Level 17: keyhole repair of a hernia. Two pipes go into the belly, the trapped gut is pushed back, a mesh
/// is sewn over the hole, and the keyholes are closed.
class Hernia : public SurgeryScene {
public:
    explicit Hernia(const LevelTraits& traits);

private:
    /// One of the two small incisions, with all that lies on it.
    struct Keyhole {
        MSSprite* antiseptic;
        MSSprite* guideLine;
        BarTimer* markerLine;
        MSSprite* incision;
        MSSprite* pipe;
        /// A copy of the skin that hides the buried half of the pipe.
        MSSprite* skinOverPipe;
        bool isClean;
        bool hasPipe;
        bool isClosed;
    };

    void createFirstLayer();
    void createSecondLayer();
    void createThirdLayer();

    // The operation, in order.
    void cleanSkin();
    void markKeyholes();
    void cutKeyholes();
    void handPipeOver();
    void guidePipe();
    void sinkPipe(int keyhole);
    void pushGutBack();
    void cutLining();
    void openLining();
    void sewMesh();
    void returnToAbdomen();
    void pullPipeOut(int keyhole, Callback then);
    void closeKeyholes();

    void pointAtUncleanSkin();
    void sparkleOnKeyholes();

    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* bulge;
    } abdomen_{};
    std::array<Keyhole, 2> keyholes_{};
    int marksCut_ = 0;

    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* gut;
        MSSprite* lining;
    } inner_{};

    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* mesh;
        std::vector<MSSprite*> stitches;
    } repair_{};
};

}  // namespace glovane
