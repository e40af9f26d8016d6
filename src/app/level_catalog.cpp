/*
 * Ties each level number to the class that plays it and hands the list to the level table that the
 * screens use. A row of kLevels carries a number, an instantiation of play and the traits to call
 * it with, and registerLevels wraps the last two in a closure under that number. A compile-time
 * check holds the rows to the order 0 to 37, so a missing or misplaced row stops the build. The
 * closures refer to their rows instead of copying them, which works because the table lives as
 * long as the program.
 */
#include "app/level_catalog.h"

#include <array>

#include "screens/level_table.h"
#include "surgeries/levels_00_02/appendix_surgery.h"
#include "surgeries/levels_00_02/heart_surgery.h"
#include "surgeries/levels_00_02/knee_surgery.h"
#include "surgeries/levels_03_06/hand_surgery.h"
#include "surgeries/levels_03_06/leg_fracture_surgery.h"
#include "surgeries/levels_03_06/scoliosis_surgery.h"
#include "surgeries/levels_03_06/stomach_surgery.h"
#include "surgeries/levels_07_13/burn_treatment.h"
#include "surgeries/levels_07_13/dental_surgery.h"
#include "surgeries/levels_07_13/ear_surgery.h"
#include "surgeries/levels_07_13/glass_removal_surgery.h"
#include "surgeries/levels_07_13/kidney_stone_surgery.h"
#include "surgeries/levels_07_13/nose_surgery.h"
#include "surgeries/levels_07_13/tonsil_surgery.h"
#include "surgeries/levels_14_17/brain_surgery.h"
#include "surgeries/levels_14_17/hernia.h"
#include "surgeries/levels_14_17/jaw_surgery.h"
#include "surgeries/levels_14_17/skin_surgery.h"
#include "surgeries/levels_18_25/ankle_replacement.h"
#include "surgeries/levels_18_25/colorectal_cancer_surgery.h"
#include "surgeries/levels_18_25/elbow_surgery.h"
#include "surgeries/levels_18_25/hamstring_repair_surgery.h"
#include "surgeries/levels_18_25/intramedullary_fracture_surgery.h"
#include "surgeries/levels_18_25/left_hand_fracture_surgery.h"
#include "surgeries/levels_18_25/leg_amputation_surgery.h"
#include "surgeries/levels_18_25/radial_implant_surgery.h"
#include "surgeries/levels_26_31/achilles_tendon_rupture_surgery.h"
#include "surgeries/levels_26_31/dental_filling_amalgam_composite.h"
#include "surgeries/levels_26_31/hip_replacement_surgery.h"
#include "surgeries/levels_26_31/root_canal_surgery.h"
#include "surgeries/levels_26_31/toe_nail_surgery.h"
#include "surgeries/levels_26_31/wisdom_tooth_surgery.h"
#include "surgeries/levels_32_34/craniectomy_surgery.h"
#include "surgeries/levels_32_34/hair_transplant_surgery.h"
#include "surgeries/levels_32_34/tibial_bone_transport_surgery.h"
#include "surgeries/levels_35_37/ankle_fracture_surgery.h"
#include "surgeries/levels_35_37/knee_surgery_2.h"
#include "surgeries/levels_35_37/lapi_plasty_surgery.h"

namespace glovane {
namespace {

/// One level: its number in the level list, the class that plays it, and where its frame differs from the
/// usual one (the defaults in LevelTraits).
struct LevelRow {
    // Repeats what the row's position says, so that isOneRowALevelInOrder can hold the two against
    // each other. registerLevels goes by this number, not by the position.
    int number;
    // A plain function pointer carries no state, so it can be part of a constexpr table. What
    // differs between levels comes in as the argument, and the caller owns the scene it gets back.
    std::unique_ptr<Scene> (*createScene)(const LevelTraits& traits);
    // A field that a row does not name keeps its default from LevelTraits, so changing a default
    // there changes each row that is silent about it. Level 16 writes {} and takes all the
    // defaults, while level 26 replaces only buttonClicks and barX. Designated initializers must
    // follow the order in which LevelTraits declares its fields, or the row does not compile.
    LevelTraits traits;
};

// Turns a class, which a table cannot store, into a function, which it can. All instantiations
// share one signature, so unrelated operations fit the same column: play<KneeSurgery> is the
// pointer in row 0 and play<HeartSurgery> the one in row 1.
template <class Operation>
std::unique_ptr<Scene> play(const LevelTraits& traits) {
    return sceneWith<Operation>(traits);
}

/// The story's levels log a touch's end in whole units.
constexpr const char* kStoryTouchEndLine = "Vec2({:.0f}, {:.0f});";

// clang-format off
constexpr std::array kLevels = {
    LevelRow{ 0, play<KneeSurgery>,                   {.restartsMusic = true, .hintLayers = 1, .tapHintDelay = 0.5f, .reminderDelay = 0, .repeatsGuide = false, .showsButtonAtStepEnd = false, .barX = 358, .touchEndLine = kStoryTouchEndLine}},
    LevelRow{ 1, play<HeartSurgery>,                  {.restartsMusic = true, .hintLayers = 1, .tapHintDelay = 0.5f, .reminderDelay = 0, .repeatsGuide = false, .showsButtonAtStepEnd = false, .barX = 358, .touchEndLine = kStoryTouchEndLine}},
    LevelRow{ 2, play<AppendixSurgery>,               {.restartsMusic = true, .hintLayers = 1, .tapHintDelay = 0.5f, .reminderDelay = 0, .repeatsGuide = false, .showsButtonAtStepEnd = false, .barX = 358, .touchEndLine = kStoryTouchEndLine}},
    LevelRow{ 3, play<LegFractureSurgery>,            {.restartsMusic = true, .hintLayers = 1, .tapHintDelay = 0.5f, .reminderDelay = 0, .repeatsGuide = false, .showsButtonAtStepEnd = false, .barX = 358, .touchEndLine = kStoryTouchEndLine}},
    LevelRow{ 4, play<HandSurgery>,                   {.restartsMusic = true, .hintLayers = 1, .tapHintDelay = 0.5f, .reminderDelay = 0, .repeatsGuide = false, .showsButtonAtStepEnd = false, .barX = 358, .touchEndLine = kStoryTouchEndLine}},
    LevelRow{ 5, play<StomachSurgery>,                {.restartsMusic = true, .hintLayers = 1, .tapHintDelay = 0.5f, .reminderDelay = 0, .repeatsGuide = false, .showsButtonAtStepEnd = false, .barX = 358, .touchEndLine = kStoryTouchEndLine}},
    LevelRow{ 6, play<ScoliosisSurgery>,              {.restartsMusic = true, .hintLayers = 1, .tapHintDelay = 0.5f, .reminderDelay = 0, .repeatsGuide = false, .showsButtonAtStepEnd = false, .barX = 358, .touchEndLine = kStoryTouchEndLine}},
    LevelRow{ 7, play<TonsilSurgery>,                 {.restartsMusic = true, .tapHintDelay = 0.5f, .reminderDelay = 0, .repeatsGuide = false, .barX = 358, .touchEndLine = nullptr}},
    LevelRow{ 8, play<EarSurgery>,                    {.restartsMusic = true, .tapHintDelay = 0.5f, .reminderDelay = 0, .repeatsGuide = false, .barX = 358, .touchEndLine = nullptr}},
    LevelRow{ 9, play<GlassRemovalSurgery>,           {.restartsMusic = true, .tapHintDelay = 0.5f, .reminderDelay = 0, .repeatsGuide = false, .barX = 358, .touchEndLine = nullptr}},
    LevelRow{10, play<BurnTreatment>,                 {.restartsMusic = true, .tapHintDelay = 0.5f, .reminderDelay = 0, .repeatsGuide = false, .barX = 358, .touchEndLine = nullptr}},
    LevelRow{11, play<KidneyStoneSurgery>,            {.restartsMusic = true, .tapHintDelay = 0.5f, .reminderDelay = 0, .repeatsGuide = false, .touchEndLine = nullptr}},
    LevelRow{12, play<DentalSurgery>,                 {.restartsMusic = true, .tapHintDelay = 0.5f, .reminderDelay = 0, .repeatsGuide = false, .barX = 358, .touchEndLine = nullptr}},
    LevelRow{13, play<NoseSurgery>,                   {.restartsMusic = true, .tapHintDelay = 0.5f, .reminderDelay = 0, .repeatsGuide = false, .touchEndLine = nullptr}},
    LevelRow{14, play<BrainSurgery>,                  {.restartsMusic = true, .tapHintDelay = 0.5f, .reminderDelay = 0, .repeatsGuide = false, .barX = 358, .touchEndLine = nullptr}},
    LevelRow{15, play<SkinSurgery>,                   {.restartsMusic = true, .tapHintDelay = 0.5f, .reminderDelay = 0, .repeatsGuide = false, .touchEndLine = nullptr}},
    LevelRow{16, play<JawSurgery>,                    {}},
    LevelRow{17, play<Hernia>,                        {.restartsMusic = true, .hintLayers = 3, .tapHintDelay = 0.5f, .repeatsGuide = false}},
    LevelRow{18, play<ColorectalCancerSurgery>,       {}},
    LevelRow{19, play<AnkleReplacement>,              {.restartsMusic = true, .tapHintDelay = 0.5f, .reminderDelay = 0, .repeatsGuide = false}},
    LevelRow{20, play<ElbowSurgery>,                  {}},
    LevelRow{21, play<LegAmputationSurgery>,          {}},
    LevelRow{22, play<RadialImplantSurgery>,          {.emptiesBarAtViewChange = true}},
    LevelRow{23, play<HamstringRepairSurgery>,        {.emptiesBarAtViewChange = true}},
    LevelRow{24, play<IntramedullaryFractureSurgery>, {.emptiesBarAtViewChange = true}},
    LevelRow{25, play<LeftHandFractureSurgery>,       {.buttonClicks = false, .emptiesBarAtViewChange = true}},
    LevelRow{26, play<AchillesTendonRuptureSurgery>,  {.buttonClicks = false, .barX = 230}},
    LevelRow{27, play<DentalFillingAmalgamComposite>, {.buttonClicks = false}},
    LevelRow{28, play<WisdomToothSurgery>,            {.emptiesBarAtViewChange = true}},
    LevelRow{29, play<HipReplacementSurgery>,         {.emptiesBarAtViewChange = true}},
    LevelRow{30, play<ToeNailSurgery>,                {.emptiesBarAtViewChange = true}},
    LevelRow{31, play<RootCanalSurgery>,              {.buttonClicks = false, .emptiesBarAtViewChange = true}},
    LevelRow{32, play<TibialBoneTransportSurgery>,    {}},
    LevelRow{33, play<HairTransplantSurgery>,         {}},
    LevelRow{34, play<CraniectomySurgery>,            {}},
    LevelRow{35, play<LapiPlastySurgery>,             {}},
    LevelRow{36, play<AnkleFractureSurgery>,          {}},
    LevelRow{37, play<KneeSurgery2>,                  {}},
};
// clang-format on

constexpr bool isOneRowALevelInOrder() {
    // The array takes its size from the rows written above, so a dropped row makes it 37 against a
    // kLevelCount of 38 and fails here. Testing the size first also keeps the loop below from
    // indexing past the end of a short table.
    if (kLevels.size() != kLevelCount) return false;
    for (int level = 0; level < kLevelCount; ++level) {
        // With the rows of levels 3 and 4 swapped, kLevels[3].number is 4 and the check fails at
        // level 3. A number used twice fails as well, since it can match only one of its two
        // positions.
        if (kLevels[level].number != level) return false;
    }
    return true;
}
// The check runs in the compiler and costs nothing at launch. A new level therefore needs its row
// here and the higher kLevelCount in the same change, as either one alone breaks the build.
static_assert(isOneRowALevelInOrder(), "the table has one row for each of kLevelTitles, numbered from 0 up");

}  // namespace

// GameApplication::launch calls this before it makes the splash scene, so the table is filled by
// the time a screen can ask for a level.
void registerLevels() {
    for (const LevelRow& level : kLevels) {
        // The closure captures a reference to the row inside kLevels, not to the loop's own
        // variable, so it stays valid after the loop has ended. Looping over copies, with a plain
        // LevelRow, would leave each closure pointing at a row that is gone.
        registerLevel(level.number, [&level] { return level.createScene(level.traits); });
    }
}

}  // namespace glovane
