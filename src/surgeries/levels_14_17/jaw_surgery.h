#pragma once

#include "surgeries/operation.h"

namespace glovane {

/// Level 16: the gum is opened, the upper jaw is sawn free, moved to meet the lower teeth and plated, and the
/// gum is sewn up again.
class JawSurgery : public SurgeryScene {
public:
    explicit JawSurgery(const LevelTraits& traits);

private:
    /// How far the retractors hold the lip up, and the mouth that shows then.
    struct Retraction {
        float height;
        const char* mouth;
    };

    void createFirstView();
    void createSecondView();

    // The operation, in order.
    void cutGum();
    void liftGum();
    void sawJaw();
    void moveJaw();
    void setPlates();
    void driveScrews();
    void returnToMouth();
    void stitchGum();
    void removeRightRetractor();
    void removeLeftRetractor();

    void moveRetractors(Retraction to, float hintDelay, Callback next);
    void sweepUnderGum();
    void dropScrews();
    Action driving(int screw) const;

    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* gum;
        MSSprite* leftRetractor;
        MSSprite* rightRetractor;
    } mouth_{};

    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* skull;
        MSSprite* jaw;
        MSSprite* cutLine;
        EraseSurface* surface;
        std::vector<MSSprite*> plates;
        std::vector<MSSprite*> screws;
    } bone_{};
};

}  // namespace glovane
