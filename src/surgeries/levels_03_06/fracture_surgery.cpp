/*
 * Carries the operation on the bone from the opened skin to the closing of it, as a chain of
 * callbacks in which each stage starts the next. Stages that handle several pieces begin one step
 * per piece and move on when the last is done. The sprites in bone_ are the shared state: the
 * hints tell what is left to do from which sprites are visible, so showing and hiding them is part
 * of the logic and not just of the picture. Positions come from plan_, whose lists run parallel to
 * those in bone_.
 */
#include "surgeries/levels_03_06/fracture_surgery.h"

// The steps on the bone. Each opens only once the tray has brought its parts, so none can be taken early.
namespace glovane {
namespace {

// A fragment may be brought anywhere into this area; the step's pass then slides it to its own
// traySpot.
constexpr Rect kTrayArea{750, 40, 290, 135};

// Compares a box at the finger with a box around the place, so the finger need not reach the exact
// point.
StrokeTest isNear(Vec2 place) {
    return meets(fingerBox(square(100)), Rect::around(place, square(100)));
}

Hint carryHint(Vec2 from, Vec2 to) {
    return slideHint(0.1f, from, to, 1);
}

}  // namespace

// skin_ is built from plan_.skin, not from the parameter, which has been moved from by then. This
// relies on plan_ being declared before skin_, since members are initialised in the order of their
// declaration.
FractureSurgery::FractureSurgery(const LevelTraits& traits, FracturePlan plan)
    : SurgeryScene(traits), plan_(std::move(plan)), skin_(*this, plan_.skin) {
    // Fills bone_, which the callback below and every later stage dereference.
    createSecondView();
    skin_.open([this] { ChangeView(*bone_.view, [this] { liftFragments(); }); });
}

void FractureSurgery::liftFragments() {
    bone_.tray->run(moveTo(0.5f, plan_.plating.tray));
    // Each step gets a copy of this one callback. With four pieces, the fourth call of lifted()
    // starts fetchMendedPieces().
    const Callback lifted =
        whenAllDone(static_cast<int>(bone_.pieces.size()), [this] { fetchMendedPieces(); });
    for (std::size_t i = 0; i < bone_.pieces.size(); ++i) {
        // Copied, because the callbacks below run long after this turn of the loop has ended.
        const Piece piece = bone_.pieces[i];
        const auto takeOut = [piece] {
            piece.fragment->show();
            piece.broken->hide();
        };
        // The fragment is carried at rotation 0, so its angle in the wound has to be restored when
        // it goes back.
        const auto putBack = [piece, angle = plan_.pieces[i].fragmentAngle] {
            piece.fragment->hide();
            piece.fragment->setRotation(angle);
            piece.broken->show();
        };
        begin<ReachStep>({
            .tool = {.part = piece.fragment,
                     .rotation = 0,
                     .invite = later(0.7f, nextFragmentHint()),
                     .reminder = nextFragmentHint(),
                     .onPick = takeOut,
                     .onPutBack = putBack},
            .hit = fingerIn(kTrayArea),
            .pass = moveTo(0.2f, plan_.pieces[i].traySpot),
            .onDone =
                [this, lifted] {
                    hints().show(nextFragmentHint());
                    lifted();
                },
        });
    }
}

Hint FractureSurgery::nextFragmentHint() const {
    // The search runs when the hint is shown, not when it is made, so one Hint stays right as
    // pieces go. A fragment in the hand is passed over as well, since takeOut has hidden its
    // broken sprite. Once none is left, nothing is shown.
    return [this](Hints& hints) {
        for (std::size_t i = 0; i < bone_.pieces.size(); ++i) {
            if (!bone_.pieces[i].broken->isVisible()) continue;
            return hints.show(carryHint(plan_.pieces[i].fragment, plan_.pieces[i].traySpot));
        }
    };
}

Action FractureSurgery::trayLeaves() const {
    return sequence({delay(0.3f), moveTo(0.8f, plan_.plating.tray + kTrayDrop)});
}

void FractureSurgery::reloadTray(Callback whenBack) {
    // The tray is down at 1.1 s, starts back at 1.3 s and arrives at 1.8 s. Whatever rides on it
    // is animated separately and must keep to these times.
    bone_.tray->run({trayLeaves(), delay(0.2f), moveTo(0.5f, plan_.plating.tray), call(std::move(whenBack))});
}

void FractureSurgery::fetchMendedPieces() {
    for (std::size_t i = 0; i < bone_.pieces.size(); ++i) {
        const Vec2 spot = plan_.pieces[i].traySpot;
        // Same delay, duration and distance as in trayLeaves(), so the fragments sink together
        // with the tray.
        bone_.pieces[i].fragment->run({delay(0.3f), moveTo(0.8f, spot + kTrayDrop)});
        // Starts at 1.3 s and takes 0.5 s, in step with the returning tray.
        bone_.pieces[i].mended->run({delay(1.3f), glovane::show(), moveTo(0.5f, spot)});
    }
    reloadTray([this] { fitMendedPieces(); });
}

void FractureSurgery::fitMendedPieces() {
    const Callback fitted = whenAllDone(static_cast<int>(bone_.pieces.size()), [this] { fetchPlate(); });
    for (std::size_t i = 0; i < bone_.pieces.size(); ++i) {
        const Piece piece = bone_.pieces[i];
        // Picking a piece up raises it from z 3 to z 5, above the pieces still on the tray.
        begin<ReachStep>({
            .tool = {.part = piece.mended,
                     .home = plan_.pieces[i].traySpot,
                     .invite = nextMendedPieceHint(),
                     .onPick = [piece] { piece.mended->setZOrder(5); }},
            .hit = isNear(plan_.pieces[i].gap),
            .pass = moveTo(0.3f, plan_.pieces[i].gap),
            .onDone =
                [this, piece, fitted] {
                    // Has to come before the hint, which takes a visible fitted sprite to mean
                    // that this piece is done.
                    piece.fitted->show();
                    piece.mended->hide();
                    hints().show(nextMendedPieceHint());
                    fitted();
                },
        });
    }
}

Hint FractureSurgery::nextMendedPieceHint() const {
    return [this](Hints& hints) {
        for (std::size_t i = 0; i < bone_.pieces.size(); ++i) {
            if (bone_.pieces[i].fitted->isVisible()) continue;
            return hints.show(carryHint(plan_.pieces[i].traySpot, plan_.pieces[i].gap));
        }
    };
}

void FractureSurgery::fetchPlate() {
    // The two delays add up to 1.3 s, the moment at which reloadTray() sends the tray back up.
    bone_.plateOnTray->run(
        {delay(1.2f), glovane::show(), delay(0.1f), moveTo(0.5f, plan_.plating.plateOnTray)});
    reloadTray([this] { layPlate(); });
}

void FractureSurgery::layPlate() {
    const auto& plating = plan_.plating;
    // The small plate lies on the tray, but the big one's picture is used while it is carried, to
    // match the sprite that is shown on the bone.
    begin<ReachStep>({
        .tool = {.part = bone_.plateOnTray,
                 .picture = picture(plan_.limb + "BigPlate"),
                 .rotation = 0,
                 .home = plating.plateOnTray,
                 .invite = carryHint(plating.plateOnTray, plating.plateOnBone),
                 .reminder = noHint()},
        .hit = isNear(plating.plateOnBone),
        .pass = moveTo(0.3f, plating.plateOnBone),
        .onDone =
            [this] {
                bone_.plate->show();
                bone_.plateFront->show();
                fetchScrews();
            },
    });
}

void FractureSurgery::fetchScrews() {
    // The tray goes for good this time. driveScrews() starts at 1.3 s, just as the first screw
    // lands; the others follow 0.2 s apart, so the last of seven lands at 2.5 s.
    bone_.tray->run({trayLeaves(), delay(0.2f), call([this] { driveScrews(); })});
    for (std::size_t i = 0; i < bone_.standingScrews.size(); ++i) {
        const float wait = 0.8f + 0.2f * static_cast<float>(i);
        bone_.standingScrews[i]->run({delay(wait), moveTo(0.5f, plan_.screwing.screws[i])});
    }
}

void FractureSurgery::driveScrews() {
    const auto& screwing = plan_.screwing;
    bone_.screwdriver->run({glovane::show(), moveTo(0.5f, kScrewdriverHome)});
    // Sets the screwdriver over the standing screw, then lowers it while it turns: five frames of
    // 0.1 s fill the 0.5 s move. For the hand's first screw it goes from {599, 550} to {601, 525}.
    // The lambda may keep its reference to screwing after this method returns, because that refers
    // into plan_.
    const auto turnScrewdriver = [&screwing](int screw) {
        std::vector<std::string> frames;
        for (const int frame : {0, 1, 2, 0, 1}) frames.push_back(numbered("LF_ScrewDriver%d.png", frame));
        return sequence({place(screwing.screws[screw] + screwing.driverOverScrew),
                         together({animate(0.1f, frames),
                                   moveTo(0.5f, screwing.holes[screw] + screwing.driverOverHole)})});
    };
    begin<SitesStep>({
        .tool = {.part = bone_.screwdriver,
                 .home = kScrewdriverHome,
                 // The hand is drawn 50 to the right, which would miss so slim a tool.
                 .invite = carryHint(kScrewdriverHome - Vec2{50, 0}, screwing.screws.front()),
                 .inviteAfter = 1.0f,
                 .reminder = noHint(),
                 .guide = nextScrewHint()},
        .probe = tipBox(screwing.tip, pad(0.18f)),
        .sites = boxesOf(bone_.standingScrews),
        .order = SitesStep::Order::Any,
        .onHit =
            [this](int screw) {
                // Takes 0.5 s like the screwdriver's own move, so that screw and tool sink
                // together.
                bone_.standingScrews[screw]->run(moveTo(0.5f, plan_.screwing.holes[screw]));
            },
        .pass = turnScrewdriver,
        .onSiteDone =
            [this](int screw) {
                // Hiding the standing screw also takes it off the list that nextScrewHint()
                // builds.
                bone_.standingScrews[screw]->hide();
                bone_.drivenScrews[screw]->show();
            },
        .onDone =
            [this] {
                bone_.screwdriver->hide();
                busyFor(0.8f, [this] { skin_.close(0.5f); });
            },
    });
}

Hint FractureSurgery::nextScrewHint() const {
    return [this](Hints& hints) {
        const auto& screwing = plan_.screwing;
        // Holds the places of the screws still standing, in the plan's order. At least one must be
        // visible when the hint is shown, since front() and back() need a non-empty list. With all
        // of the hand's screws waiting, the arrow stands at {618, 504}.
        Points waiting;
        for (std::size_t i = 0; i < screwing.screws.size(); ++i) {
            if (bone_.standingScrews[i]->isVisible()) waiting.push_back(screwing.screws[i]);
        }
        hints.show(arrowHint((screwing.arrowOnLast ? waiting.back() : waiting.front()) + screwing.arrow));
    };
}

}  // namespace glovane
