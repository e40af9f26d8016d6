/*
 * Runs the hair transplant as a chain of steps, in which the end of one step begins the next,
 * often after a pause or a change of view. The constructor builds the views and starts the shaving
 * of the crown. From there control goes to marking the face view, punching the top, shaving and
 * marking the back, pulling grafts from the donor patch, setting them in the top and showing the
 * result. Both heads share the trimmer and the line drawing, and both scalps share the forceps
 * set-up. The steps rely on sprites that the views stored in members, so a view must exist before
 * its step begins.
 */
#include "surgeries/levels_32_34/hair_transplant_surgery.h"

namespace glovane {
namespace {

constexpr Vec2 kSiteArrow{-10, 30};
/// Where the forceps is held when its tip is on a site.
constexpr Vec2 kForcepsStance{350, -10};

// Gives a 20 by 20 box that starts at the middle of the held picture's top edge and reaches right
// and up. A picture box at {100, 50} of size 80 by 200 gives {140, 250, 20, 20}.
Area cuttingEdge(const Stroke& stroke) {
    const Rect box = stroke.held->boundingBox();
    return Rect{box.centre().x, box.y + box.height, 20, 20};
}

/// The hand for a straight line of a grid.
Hint slideAlong(const Points& dots, std::size_t line) {
    const Vec2 offset{-60, line == 1 ? 0.f : 10.f};
    return slideHint(0.5f, dots.front() + offset, dots.back() + offset, 1);
}

/// A lift shows the hand for the line again at once; the hand of a straight line waits half a second itself.
Tool gridMarker(Slot* slot, Hint guide) {
    Tool tool = marker(slot, std::move(guide));
    tool.guideAgainAfter = 0;
    return tool;
}

void growIn(MSSprite& sprite, float wait, float seconds) {
    // The scale is set to 0 before the sprite is shown, or it would flash at full size during the
    // wait.
    sprite.setScale(0);
    sprite.show();
    sprite.run({delay(wait), scaleTo(seconds, 1)});
}

}  // namespace

HairTransplantSurgery::HairTransplantSurgery(const LevelTraits& traits) : SurgeryScene(traits) {
    createFirstView();
    createSecondView();
    createThirdView();
    createFourthView();
    // Comes last, because it uses sprites of the first view at once and its callbacks lead into
    // the others.
    shaveCrown();
}

Tool HairTransplantSurgery::trimmer(const Head& head) {
    // Runs at each pick and hangs a new emitter on the cursor. It is stopped at once, so nothing
    // sprays until the first stroke that counts. Before a pick clippings_ is null, and
    // sprayClippings() does not check for that, so call it only from steps that use this tool.
    const auto addClippings = [this] {
        clippings_ = &cursor().addChild(std::make_unique<ParticleSystem>("HairCuttingParticle.plist"));
        clippings_->stop();
        clippings_->setPosition({44, 334});
    };
    return {.slot = head.panel->slot(kTrimmer),
            .picture = "HT_TrimmerTool.png",
            .anchor = Vec2{0.5f, 0.5f},
            .onPick = addClippings};
}

void HairTransplantSurgery::sprayClippings() {
    // The wait keeps a running trimmer from starting them afresh more than once a second.
    if (clippings_->isRunningActions()) return;
    clippings_->restart();
    // This action does nothing but keep isRunningActions() true for a second. With calls at 0, 0.4
    // and 1.1 seconds, the first and third restart the spray.
    clippings_->run(delay(1));
}

void HairTransplantSurgery::shaveCrown() {
    Tool tool = trimmer(face_);
    tool.guide = arrowHint({500, 243});
    // Handed on through the drawing of the lines, and run only once the finished grid has been
    // tapped.
    const auto openTop = [this] {
        ChangeView(*top_.view, [this] { busyFor(1.0f, [this] { punchHoles(); }); });
    };
    // The move count and the fade belong together: 127 moves of -2 make 254, one short of the 255
    // of full opacity. Change one and the hair may vanish early or still be seen at the end.
    begin<RubStep>({
        .tool = tool,
        .counts = meets(cuttingEdge, *trimmerTarget_),
        .moves = 127,
        .fades = {{weakHair_, -2}},
        .onRub = [this](int) { sprayClippings(); },
        .bar = {.fillsAtEnd = true, .hidesAfter = 1.0f},
        .onDone =
            [this, openTop] {
                ToolCmpltPart(0.1f, weakHair_->position());
                busyFor(1.0f, [this, openTop] { VisitNextLine(face_, 0, openTop); });
            },
    });
}

// Works through the grid by calling itself from each line's onDone with the next index. It needs
// lines, hintLines and dots of equal length, as addGrid() makes them. The callbacks keep a
// reference to the head, so it must outlive the steps; face_ and back_ do, being members.
void HairTransplantSurgery::VisitNextLine(Head& head, std::size_t line, Callback then) {
    Slot* slot = head.panel->slot(kMarker);
    if (line == head.lines.size()) {
        slot->showIdle();
        // Sets the full value outright, so rounding in the dots' shares cannot leave the bar just
        // short of it.
        bar().setToolProgress(100);
        after(0.5f, [this] { bar().hide(); });
        // The outline stands for the whole grid as the tap's target.
        begin<TapStep>({.target = *head.lines[0],
                        .hint = tapHint(*head.lines[0], 0.5f),
                        .motion = 0.5f,
                        .onDone = then});
        return;
    }
    // The sum covers the whole grid, so one bar fills across all its lines. The face has 84 dots,
    // each worth about 1.19, and its outline of 25 brings the bar to about 30. That is why the bar
    // resets only for the outline and is not hidden between lines.
    float allDots = 0;
    for (const Points& dots : head.dots) allDots += static_cast<float>(dots.size());
    // The marker is picked for the outline, and stays in hand for the other lines.
    const bool isOutline = line == 0;
    if (!isOutline) slot->showActive();
    begin<MarkerStep>({
        .tool = isOutline ? gridMarker(slot, routeHint(head.route))
                          : gridMarker(nullptr, slideAlong(head.dots[line], line)),
        .probe = fingerBox(square(44)),
        .dots = spots(head.dots[line]),
        .erased = {.surface = head.surface, .cover = {head.hintLines[line]}, .ink = head.lines[line]},
        .bar = {.share = 100 / allDots,
                .icon = slot->idlePicture(),
                .resets = isOutline,
                .hidesAfter = std::nullopt},
        .onDone =
            [this, &head, line, then] {
                ToolCmpltPart(0, head.lines[line]->position());
                TouchMethod(1.0f);
                VisitNextLine(head, line + 1, then);
            },
    });
}

void HairTransplantSurgery::punchHoles() {
    const auto showFace = [this] {
        TouchMethod(3.5f);
        // The mark stays visible from here on, is the tap target in returnToCrown() and goes in
        // showResult().
        headMark_->show();
        busyFor(2.0f, [this] { ChangeView(*back_.view, [this] { liftHair(); }); });
    };
    begin<SitesStep>({
        .tool = {.slot = top_.panel->slot(kPunch),
                 .picture = "HT_S_HairTool1.png",
                 .anchor = Vec2{0.5f, 0.3f}},
        .probe = tipBox({5, -180}, pad(0.4f)),
        .sites = boxesOf(top_.holes),
        .arrow = kSiteArrow,
        .guidesAfterEach = true,
        .touchLock = 0.8f,
        .onHit =
            [this](int hole) {
                top_.holeHints[hole]->hide();
                // The hole waits for the punch's second picture, which also comes after 0.3
                // seconds. It is full size at 0.5, inside the touch lock of 0.8.
                growIn(*top_.holes[hole], 0.3f, 0.2f);
                cursor().after(0.3f, [this] { cursor().setTexture("HT_S_HairTool2.png"); });
            },
        .pass =
            [this](int hole) {
                // Puts the punch above the hole and presses it down by 10: for the hole at {690,
                // 136}, from {678, 346} to {678, 336}.
                return sequence(
                    {place(top_.holes[hole]->position() + Vec2{-12, 210}), moveBy(0.5f, {0, -10})});
            },
        .onSiteDone =
            [this](int hole) {
                ToolCmpltPart(0.1f, top_.holes[hole]->position());
                levelButton().setVisible(true);
                cursor().setTexture("HT_S_HairTool1.png");
            },
        .onDone =
            [this, showFace] {
                skipAhead([this] { allHoles_->show(); },
                          [this, showFace] { ChangeView(*face_.view, showFace); });
            },
    });
}

void HairTransplantSurgery::skipAhead(Callback behindCurtain, Callback then) {
    TouchMethod(3.0f);
    // The curtain waits 2 seconds and darkens until 2.4, when the change behind it is made. It
    // holds until 2.9, clears by 3.3 and removes itself, all before the next part at 4. If you
    // lengthen it, lengthen the wait below too.
    addSprite(*this, "KS_ViewChangeBG.png", kCentre, {.z = 100, .opacity = 0})
        .run({delay(2), fadeTo(0.4f, 200), call(std::move(behindCurtain)), delay(0.5f), fadeTo(0.4f, 0),
              removeSelf()});
    busyFor(4.0f, std::move(then));
}

void HairTransplantSurgery::liftHair() {
    TouchMethod(1.5f);
    // The lambda is captured by copy where it is used again, since this method has returned by the
    // time a tap arrives.
    const auto awaitTap = [this](int picture, float hintDelay, Callback then) {
        begin<TapStep>(
            {.target = Rect{518, 185, 80, 100},
             .hint = tapHint(*hairPiece_, hintDelay),
             .onTap = [this, picture](int) { hairPiece_->setTexture(numbered("HT_T_Hair%d.png", picture)); },
             .onDone = std::move(then)});
    };
    awaitTap(2, 0.5f, [this, awaitTap] {
        busyFor(0.5f, [this, awaitTap] { awaitTap(3, 0, [this] { shaveBack(); }); });
    });
}

void HairTransplantSurgery::shaveBack() {
    ToolCmpltPart(0.1f, hairPiece_->position());
    looseHair_->show();
    Points roots;
    for (MSSprite* patch : patches_) {
        patch->show();
        // The size is read before the push, so eight patches get roots at x 440, 475 and so on up
        // to 685. Roots and patches share their order, which lets the hit's site number pick the
        // patch.
        roots.push_back({440 + 35 * static_cast<float>(roots.size()), 484});
    }
    const auto fall = [](float fade) { return together({moveBy(1, {0, -1000}), fadeTo(fade, 0)}); };
    const auto openDonor = [this] {
        ChangeView(*donor_.view, [this] {
            TouchMethod(1.5f);
            busyFor(1.0f, [this] { pullGrafts(); });
        });
    };
    begin<SitesStep>({
        .tool = trimmer(back_),
        .probe = cuttingEdge,
        .sites = boxesAround(roots, pad(0.2f)),
        .order = SitesStep::Order::Any,
        .arrow = Vec2{0, 20},
        .onHit =
            [this, fall](int patch) {
                sprayClippings();
                patches_[patch]->run(fall(1));
            },
        .bar = {.fillsAtEnd = true, .hidesAfter = 1.8f},
        .onDone =
            [this, fall, openDonor] {
                looseHair_->run({animate(0.2f, numbered("HT_T_HairFrame%d.png", 1, 4)), fall(0.5f)});
                // Matches the 1.8 seconds after which the bar hides, as the outline of the back
                // starts a bar of its own.
                busyFor(1.8f, [this, openDonor] {
                    ToolCmpltPart(0.1f, hairPiece_->position());
                    VisitNextLine(back_, 0, openDonor);
                });
            },
    });
}

// Fills in what pulling and setting have in common; the caller adds onHit, pass and onDone before
// beginning the step. The sites are captured by reference, so pass a member and not a temporary.
// Any move puts back the forceps' first picture after a hit has changed it.
SitesStep::Options HairTransplantSurgery::forcepsWork(const Scalp& scalp, const Sprites& sites) {
    return {
        .tool = {.slot = scalp.panel->slot(kForceps),
                 .picture = "HT_FO_HairRemover1.png",
                 .anchor = Vec2{0.2f, 0.8f},
                 .onMove = [this](const Stroke&) { cursor().setTexture("HT_FO_HairRemover1.png"); }},
        .probe = tipBox({-340, 30}, pad(0.4f)),
        .sites = boxesOf(sites),
        // The donor patch gives five grafts, so one of the crown's six holes stays empty.
        .needed = static_cast<int>(donor_.grafts.size()),
        .arrow = kSiteArrow,
        .guidesAfterEach = true,
        .touchLock = 0.5f,
        .onSiteDone =
            [this, &sites](int site) {
                ToolCmpltPart(0.1f, sites[site]->position());
                levelButton().setVisible(true);
            },
    };
}

void HairTransplantSurgery::pullGrafts() {
    // The sites are the holes, not the grafts: a hit hides the graft and lets the hole grow in its
    // place.
    SitesStep::Options work = forcepsWork(donor_, donor_.holes);
    work.onHit = [this](int graft) {
        cursor().setTexture("HT_FO_HairRemover2.png");
        donor_.grafts[graft]->hide();
        growIn(*donor_.holes[graft], 0, 0.2f);
    };
    work.pass = [this](int graft) {
        // For the hole at {588, 138} the stance is {938, 128}; the forceps starts 10 above it and
        // sinks to it.
        const Vec2 stance = donor_.holes[graft]->position() + kForcepsStance;
        return sequence({place(stance + Vec2{0, 10}), moveTo(0.2f, stance)});
    };
    const auto pullTheRest = [this] {
        donorHair_->setTexture("HT_FO_HairAll.png");
        donorHint_->hide();
    };
    work.onDone = [this, pullTheRest] { skipAhead(pullTheRest, [this] { returnToCrown(); }); };
    begin<SitesStep>(work);
}

// Relies on punchHoles() having shown the head mark, which is tapped here to go back to the top
// view.
void HairTransplantSurgery::returnToCrown() {
    const auto openTop = [this] {
        ChangeView(*top_.view, [this] { busyFor(1.0f, [this] { setGrafts(); }); });
    };
    const auto awaitTap = [this, openTop] {
        begin<TapStep>(
            {.target = *headMark_, .hint = tapHint(Vec2{500, 240}, 0.2f), .motion = 0.5f, .onDone = openTop});
    };
    ChangeView(*face_.view, [this, awaitTap] { busyFor(1.0f, awaitTap); });
}

void HairTransplantSurgery::setGrafts() {
    // Here the sites are the crown's hidden grafts, and a hit makes one grow in.
    SitesStep::Options work = forcepsWork(top_, top_.grafts);
    work.onHit = [this](int graft) {
        cursor().setTexture("HT_FO_HairRemover2.png");
        growIn(*top_.grafts[graft], 0, 0.5f);
    };
    work.pass = [this](int graft) {
        return sequence({place(top_.grafts[graft]->position() + kForcepsStance), moveBy(0.5f, {0, 15})});
    };
    work.onDone = [this] { skipAhead([this] { fullHair_->show(); }, [this] { showResult(); }); };
    begin<SitesStep>(work);
}

void HairTransplantSurgery::showResult() {
    ChangeView(*face_.view, [this] {
        // The mark and the drawn lines are left over from earlier steps and would otherwise show
        // together with the new hair.
        headMark_->hide();
        for (MSSprite* line : face_.lines) line->hide();
        hair_->setTexture("HT_F_Hair2.png");
        endWithPopup({.particleAfter = 1.0f, .popupAfter = 2.0f});
    });
}

}  // namespace glovane
