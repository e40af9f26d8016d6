/*
 * Builds the four views of the hair transplant and holds the dots of the two grids. The first and
 * third views are heads, completed by addGrid(); the second and fourth are scalps, completed by
 * addSites(). Each method stores its view first, and a head also its dots, because the helpers
 * read them. The helpers fill vectors that run in step, so that a line or site has the same index
 * in each, and the steps of the operation count on that.
 */
#include "surgeries/levels_32_34/hair_transplant_surgery.h"

namespace glovane {
namespace {

// The outline comes first, then one line down the middle at x of about 504, then four across at y
// of about 340, 308, 272 and 235. The place in this list gives the number of the line's pictures,
// so a new order needs renumbered pictures. Index 1 also gets a slightly different hand in
// slideAlong().
const std::vector<Points> kFaceLines = {
    {{504.13f, 192},     {530.53f, 191.15f}, {554.38f, 196.27f}, {573.96f, 209.92f}, {590.99f, 228.69f},
     {599.51f, 255.15f}, {591.85f, 280.75f}, {583.33f, 308.06f}, {576.52f, 336.22f}, {566.3f, 358.4f},
     {540.75f, 372.06f}, {512.65f, 374.62f}, {487.1f, 372.06f},  {462.41f, 370.35f}, {447.08f, 360.96f},
     {439.41f, 342.19f}, {432.6f, 326.83f},  {427.49f, 305.5f},  {424.08f, 288.43f}, {420.68f, 271.36f},
     {421.53f, 247.47f}, {430.9f, 217.6f},   {448.78f, 202.24f}, {470.07f, 195.41f}, {493.06f, 194.56f}},
    {{503.28f, 369.5f},
     {504.13f, 353.28f},
     {502.43f, 337.92f},
     {504.13f, 321.71f},
     {505.84f, 311.47f},
     {504.98f, 294.4f},
     {504.98f, 282.45f},
     {504.13f, 260.27f},
     {503.28f, 245.76f},
     {505.84f, 232.96f},
     {504.13f, 213.33f},
     {503.28f, 199.68f},
     {504.98f, 193.71f}},
    {{436.86f, 337.92f},
     {455.59f, 337.92f},
     {468.37f, 341.34f},
     {479.44f, 341.34f},
     {496.47f, 341.34f},
     {510.95f, 341.34f},
     {527.13f, 339.63f},
     {543.31f, 340.48f},
     {555.23f, 338.78f},
     {568, 338.78f}},
    {{429.19f, 306.35f},
     {445.37f, 305.5f},
     {459, 308.06f},
     {480.29f, 309.76f},
     {496.47f, 308.91f},
     {512.65f, 309.76f},
     {527.98f, 308.91f},
     {545.86f, 308.91f},
     {561.19f, 307.2f},
     {568.85f, 305.5f},
     {580.77f, 306.35f}},
    {{418.98f, 271.36f},
     {438.56f, 272.21f},
     {459, 270.51f},
     {475.18f, 273.07f},
     {489.66f, 274.77f},
     {499.87f, 274.77f},
     {514.35f, 273.07f},
     {531.38f, 271.36f},
     {552.67f, 271.36f},
     {566.3f, 270.51f},
     {577.37f, 272.21f},
     {588.44f, 271.36f}},
    {{418.98f, 232.96f},
     {436.86f, 234.67f},
     {451.34f, 233.81f},
     {466.66f, 233.81f},
     {483.7f, 235.52f},
     {499.02f, 236.37f},
     {510.09f, 237.23f},
     {525.42f, 236.37f},
     {536.49f, 236.37f},
     {551.82f, 234.67f},
     {565.45f, 233.81f},
     {577.37f, 232.96f},
     {588.44f, 232.96f}}};
// Here the outline is followed by one line across and then five upright ones, from x of about 467
// to 649. The seven lines hold 133 dots, so each dot is worth about 0.75 of the progress bar. The
// outline ends close to its first dot but does not repeat it.
const std::vector<Points> kBackLines = {
    {{454.74f, 366.08f}, {474.33f, 360.96f}, {492.21f, 355.84f}, {510.09f, 352.43f}, {530.53f, 350.72f},
     {550.12f, 348.16f}, {570.56f, 346.46f}, {590.99f, 349.02f}, {612.28f, 349.87f}, {631.87f, 353.28f},
     {646.35f, 357.55f}, {663.38f, 361.82f}, {677.85f, 372.06f}, {686.37f, 384.86f}, {686.37f, 393.39f},
     {692.33f, 411.31f}, {693.18f, 426.67f}, {691.48f, 443.74f}, {684.67f, 460.8f},  {674.45f, 464.22f},
     {664.23f, 467.63f}, {647.2f, 464.22f},  {631.02f, 462.51f}, {619.95f, 462.51f}, {612.28f, 461.66f},
     {600.36f, 460.8f},  {590.14f, 459.1f},  {576.52f, 459.95f}, {562.04f, 460.8f},  {550.97f, 460.8f},
     {541.6f, 463.36f},  {527.13f, 463.36f}, {510.95f, 465.92f}, {493.06f, 466.78f}, {476.03f, 471.9f},
     {462.41f, 471.04f}, {446.23f, 460.8f},  {442.82f, 448.86f}, {438.56f, 442.03f}, {438.56f, 433.5f},
     {436.01f, 428.38f}, {435.16f, 418.14f}, {436.01f, 411.31f}, {438.56f, 398.51f}, {441.12f, 389.98f},
     {443.67f, 379.74f}, {448.78f, 377.18f}},
    {{438.56f, 426.67f},
     {445.37f, 424.96f},
     {457.3f, 418.14f},
     {470.07f, 413.02f},
     {489.66f, 411.31f},
     {503.28f, 408.75f},
     {522.02f, 406.19f},
     {534.79f, 404.48f},
     {550.97f, 401.07f},
     {569.7f, 400.22f},
     {584.18f, 403.63f},
     {599.51f, 402.78f},
     {619.95f, 403.63f},
     {636.98f, 406.19f},
     {648.9f, 410.46f},
     {660.82f, 412.16f},
     {671.04f, 416.43f},
     {680.41f, 416.43f},
     {687.22f, 418.99f}},
    {{478.59f, 471.04f},
     {474.33f, 463.36f},
     {470.92f, 454.83f},
     {465.81f, 446.3f},
     {465.81f, 439.47f},
     {465.81f, 429.23f},
     {464.11f, 418.14f},
     {464.11f, 410.46f},
     {464.96f, 399.36f},
     {463.26f, 392.54f},
     {467.52f, 380.59f},
     {466.66f, 372.91f},
     {467.52f, 370.35f}},
    {{516.05f, 462.51f},
     {511.8f, 452.27f},
     {509.24f, 443.74f},
     {507.54f, 432.64f},
     {504.98f, 427.52f},
     {504.98f, 419.84f},
     {504.13f, 412.16f},
     {504.13f, 399.36f},
     {504.98f, 386.56f},
     {507.54f, 377.18f},
     {510.95f, 367.79f},
     {510.95f, 362.67f},
     {510.95f, 357.55f}},
    {{557.78f, 459.95f},
     {556.93f, 448},
     {555.23f, 437.76f},
     {555.23f, 429.23f},
     {552.67f, 425.82f},
     {553.52f, 418.14f},
     {553.52f, 410.46f},
     {553.52f, 404.48f},
     {555.23f, 394.24f},
     {553.52f, 382.3f},
     {554.38f, 373.76f},
     {554.38f, 366.08f},
     {554.38f, 358.4f},
     {556.93f, 354.14f}},
    {{598.66f, 457.39f},
     {602.92f, 448},
     {607.17f, 439.47f},
     {608.03f, 429.23f},
     {608.03f, 421.55f},
     {608.03f, 414.72f},
     {608.03f, 406.19f},
     {608.88f, 396.8f},
     {608.03f, 385.71f},
     {607.17f, 378.88f},
     {607.17f, 367.79f},
     {606.32f, 360.96f},
     {605.47f, 355.84f},
     {603.77f, 349.02f}},
    {{642.94f, 462.51f},
     {647.2f, 452.27f},
     {647.2f, 442.03f},
     {648.05f, 434.35f},
     {650.6f, 426.67f},
     {650.6f, 417.28f},
     {650.6f, 407.9f},
     {650.6f, 397.66f},
     {649.75f, 389.12f},
     {649.75f, 379.74f},
     {648.9f, 372.06f},
     {649.75f, 367.79f},
     {649.75f, 361.82f}}};

// Shared by all four views, so the panel keeps its place when the view changes.
const PanelLayout kPanel{.position = {1065, -39}, .z = 5, .firstSlot = {74, 560}};
// The figure, its hair, the loose hair and the shaved patches all use this one position, so they
// line up only if their pictures are drawn to fit it.
constexpr Vec2 kBackPlace{570, 223};
// Also sets how many places shaveBack() asks for, since it makes one root for each patch. Raising
// it needs more pictures, and the row of roots grows by 35 to the right for each.
constexpr int kPatches = 8;

}  // namespace

// Needs the head's view and dots to be set. There must be at least one line, because the closing
// tap uses lines[0].
void HairTransplantSurgery::addGrid(Head& head, const std::string& prefix, Vec2 place) {
    // Counts from 1 for the picture names, so the line at index 0 with the prefix HT_T_ shows
    // HT_T_Line1.png. The prefix becomes part of the number pattern and should hold no percent
    // sign.
    for (int line = 1; line <= static_cast<int>(head.dots.size()); ++line) {
        head.hintLines.push_back(
            &addSprite(*head.view, numbered(prefix + "HIntLine%d.png", line), place, kHidden));
        head.lines.push_back(&addSprite(*head.view, numbered(prefix + "Line%d.png", line), place, kHidden));
    }
    // The surface lies above the sprites without a z of their own and, at 4, below the panel at 5.
    head.surface = &addEraseSurface(*head.view, 4);
    // The pictures are in the order of HeadSlot: trimmer, then marker.
    head.panel = &addPanel(*head.view, kPanel, {"HT_PanelTool1%s.png", "ES_S_panelTool2%s.png"});
}

// Makes a hole, a hint and a graft for each site, all in the same spot. The holes start hidden and
// the hints visible on both scalps; only the grafts differ.
void HairTransplantSurgery::addSites(Scalp& scalp, const Points& sites, bool hasHair) {
    for (const Vec2 site : sites) {
        scalp.holes.push_back(&addSprite(*scalp.view, "HT_S_Hole.png", site, kHidden));
        scalp.holeHints.push_back(&addSprite(*scalp.view, "HT_S_HoleHint.png", site));
        // The donor's grafts are there to be pulled, while the crown's wait unseen until
        // setGrafts() lets them grow in.
        scalp.grafts.push_back(&addSprite(*scalp.view, "HT_FO_HairSingle.png", site, {.hidden = !hasHair}));
    }
    // The order here is that of ScalpSlot: punch, then forceps.
    scalp.panel = &addPanel(*scalp.view, kPanel, {"HT_S_PanelTool1%s.png", "HT_S_PanelTool2%s.png"});
}

void HairTransplantSurgery::createFirstView() {
    Layer& view = addView();
    face_.view = &view;
    addSprite(view, "HT_Bg.png");
    addSprite(view, "HT_F_Face.png", {498, 161});
    hair_ = &addSprite(view, "HT_F_Hair1.png", {500, 163});
    // Lies in the same place as hair_, so fading it out uncovers what is beneath.
    weakHair_ = &addSprite(view, "HT_F_HairWeak.png", {500, 163});
    // Never shown: it only lends its box to the rub test in shaveCrown(). At a scale of 0.3 it is
    // much smaller than the hair that fades, so strokes must reach this spot to count.
    trimmerTarget_ = &addSprite(view, "HT_F_HairWeak.png", {503, 310}, {.scale = 0.3f, .hidden = true});
    face_.dots = kFaceLines;
    // A closed way, with the same first and last point. Six points are enough for the hand, while
    // the outline itself has 25 dots.
    face_.route = {{510, 186}, {594, 248}, {563, 357}, {446, 356}, {418, 254}, {510, 186}};
    addGrid(face_, "HT_F_", {505, 283});
    headMark_ = &addSprite(view, "HT_F_HoleOnHead.png", {500, 160}, kHidden);
}

void HairTransplantSurgery::createSecondView() {
    Layer& view = addView();
    top_.view = &view;
    addSprite(view, "HT_S_Bg.png");
    // Like fullHair_ below, a single picture of finished work that stays hidden until skipAhead()
    // shows it behind the curtain.
    allHoles_ = &addSprite(view, "HT_S_AllHole.png", kCentre, kHidden);
    addSprite(view, "HT_S_AllHint.png");
    fullHair_ = &addSprite(view, "HT_S_FullHair.png", kCentre, kHidden);
    // Six sites without hair. punchHoles() makes a hole at each, but only as many are filled as
    // the donor patch has grafts.
    addSites(top_, {{690, 136}, {576, 219}, {344, 241}, {432, 170}, {450, 90}, {587, 90}}, false);
}

void HairTransplantSurgery::createThirdView() {
    Layer& view = addView();
    back_.view = &view;
    addSprite(view, "HT_T_Bg.png");
    addSprite(view, "HT_T_Character.png", kBackPlace);
    // liftHair() swaps this sprite's texture for pictures 2 and 3, one for each tap.
    hairPiece_ = &addSprite(view, "HT_T_Hair1.png", kBackPlace);
    looseHair_ = &addSprite(view, "HT_T_HairFrame1.png", kBackPlace, kHidden);
    // The patches are stored in picture order, and shaveBack() pairs them with its roots from left
    // to right.
    for (const std::string& patch : numbered("HT_T_HairCut%d.png", 1, kPatches))
        patches_.push_back(&addSprite(view, patch, kBackPlace, kHidden));
    back_.dots = kBackLines;
    // Follows the outline of the back roughly and closes on its first point.
    back_.route = {{459, 365}, {579, 344}, {681, 368}, {684, 462}, {574, 459}, {460, 473}, {459, 365}};
    addGrid(back_, "HT_T_", {562, 409});
}

void HairTransplantSurgery::createFourthView() {
    Layer& view = addView();
    donor_.view = &view;
    addSprite(view, "HT_S_Bg.png");
    donorHair_ = &addSprite(view, "HT_FO_Hair.png");
    donorHint_ = &addSprite(view, "HT_FO_HairHint.png");
    // The number of sites here is also the number of grafts that setGrafts() asks for, so it must
    // not exceed the six sites of the crown.
    addSites(donor_, {{588, 138}, {562, 252}, {432, 168}, {245, 241}, {323, 95}}, true);
}

}  // namespace glovane
