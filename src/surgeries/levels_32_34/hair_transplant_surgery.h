#pragma once

#include "surgeries/operation.h"

namespace glovane {

/// Level 33: a thinning crown is shaved, marked and punched, and gets grafts from the back of the head.
class HairTransplantSurgery : public SurgeryScene {
public:
    explicit HairTransplantSurgery(const LevelTraits& traits);

private:
    enum HeadSlot { kTrimmer, kMarker };
    enum ScalpSlot { kPunch, kForceps };
    using Sprites = std::vector<MSSprite*>;

    /// A head on which a grid is drawn, line by line.
    struct Head {
        Layer* view;
        ToolPanel* panel;
        EraseSurface* surface;
        Sprites hintLines;
        Sprites lines;
        std::vector<Points> dots;
        /// The way of the hand that shows the first line, the outline.
        Points route;
    };

    /// Skin from close by.
    struct Scalp {
        Layer* view;
        ToolPanel* panel;
        Sprites holes;
        Sprites holeHints;
        Sprites grafts;
    };

    void createFirstView();
    void createSecondView();
    void createThirdView();
    void createFourthView();
    static void addGrid(Head& head, const std::string& prefix, Vec2 place);
    static void addSites(Scalp& scalp, const Points& sites, bool hasHair);

    // The operation, in order.
    void shaveCrown();
    void punchHoles();
    void liftHair();
    void shaveBack();
    void pullGrafts();
    void returnToCrown();
    void setGrafts();
    void showResult();

    /// Has that line and all after it traced, and then the finished grid tapped.
    void VisitNextLine(Head& head, std::size_t line, Callback then);
    Tool trimmer(const Head& head);
    void sprayClippings();
    SitesStep::Options forcepsWork(const Scalp& scalp, const Sprites& sites);
    /// Lets the rest of the same work happen behind a thin curtain.
    void skipAhead(Callback behindCurtain, Callback then);

    Head face_{};
    MSSprite* hair_ = nullptr;
    MSSprite* weakHair_ = nullptr;
    MSSprite* trimmerTarget_ = nullptr;
    MSSprite* headMark_ = nullptr;

    Scalp top_{};
    MSSprite* allHoles_ = nullptr;
    MSSprite* fullHair_ = nullptr;

    Head back_{};
    MSSprite* hairPiece_ = nullptr;
    MSSprite* looseHair_ = nullptr;
    Sprites patches_;

    Scalp donor_{};
    MSSprite* donorHair_ = nullptr;
    MSSprite* donorHint_ = nullptr;

    /// The trimmer's, from its pick on.
    ParticleSystem* clippings_ = nullptr;
};

}  // namespace glovane
