#include "app/level_catalog.h"

#include "screens/level_table.h"

// One include a level, here, and one line in registerLevels. Git merges additions to this file by itself.
// clang-format off
#include "surgeries/levels_00_02/heart_surgery.h"
#include "surgeries/levels_03_06/scoliosis_surgery.h"
#include "surgeries/levels_03_06/stomach_surgery.h"
#include "surgeries/levels_07_13/burn_treatment.h"
#include "surgeries/levels_07_13/tonsil_surgery.h"
#include "surgeries/levels_03_06/hand_surgery.h"
#include "surgeries/levels_03_06/leg_fracture_surgery.h"
#include "surgeries/levels_07_13/ear_surgery.h"
#include "surgeries/levels_07_13/glass_removal_surgery.h"
#include "surgeries/levels_07_13/kidney_stone_surgery.h"
#include "surgeries/levels_07_13/nose_surgery.h"
#include "surgeries/levels_00_02/appendix_surgery.h"
#include "surgeries/levels_07_13/dental_surgery.h"
#include "surgeries/levels_00_02/knee_surgery.h"
#include "surgeries/levels_14_17/brain_surgery.h"
#include "surgeries/levels_14_17/hernia.h"
#include "surgeries/levels_18_25/colorectal_cancer_surgery.h"
#include "surgeries/levels_14_17/jaw_surgery.h"
#include "surgeries/levels_14_17/skin_surgery.h"
#include "surgeries/levels_32_34/craniectomy_surgery.h"
#include "surgeries/levels_32_34/tibial_bone_transport_surgery.h"
#include "surgeries/levels_18_25/ankle_replacement.h"
#include "surgeries/levels_18_25/elbow_surgery.h"
#include "surgeries/levels_18_25/leg_amputation_surgery.h"
#include "surgeries/levels_18_25/radial_implant_surgery.h"
#include "surgeries/levels_18_25/hamstring_repair_surgery.h"
#include "surgeries/levels_26_31/achilles_tendon_rupture_surgery.h"
#include "surgeries/levels_26_31/dental_filling_amalgam_composite.h"
#include "surgeries/levels_26_31/root_canal_surgery.h"
#include "surgeries/levels_26_31/wisdom_tooth_surgery.h"
#include "surgeries/levels_35_37/ankle_fracture_surgery.h"
#include "surgeries/levels_35_37/knee_surgery_2.h"
#include "surgeries/levels_18_25/left_hand_fracture_surgery.h"
#include "surgeries/levels_26_31/toe_nail_surgery.h"
#include "surgeries/levels_18_25/intramedullary_fracture_surgery.h"
#include "surgeries/levels_26_31/hip_replacement_surgery.h"
#include "surgeries/levels_32_34/hair_transplant_surgery.h"
#include "surgeries/levels_35_37/lapi_plasty_surgery.h"
// clang-format on

namespace glovane {
namespace {

template <class Level>
void addLevel(int index) {
    registerLevel(index, &Level::createScene);
}

}  // namespace

void registerLevels() {
    // Each line stands alone, so their order does not matter.
    addLevel<LeftHandFractureSurgery>(25);
    addLevel<ToeNailSurgery>(30);
    addLevel<KneeSurgery>(0);
    addLevel<AnkleFractureSurgery>(36);
    addLevel<KneeSurgery2>(37);
    addLevel<HeartSurgery>(1);
    addLevel<TibialBoneTransportSurgery>(32);
    addLevel<CraniectomySurgery>(34);
    addLevel<AnkleReplacement>(19);
    addLevel<ElbowSurgery>(20);
    addLevel<LegAmputationSurgery>(21);
    addLevel<RadialImplantSurgery>(22);
    addLevel<HamstringRepairSurgery>(23);
    addLevel<AchillesTendonRuptureSurgery>(26);
    addLevel<IntramedullaryFractureSurgery>(24);
    addLevel<HipReplacementSurgery>(29);
    addLevel<DentalFillingAmalgamComposite>(27);
    addLevel<WisdomToothSurgery>(28);
    addLevel<RootCanalSurgery>(31);
    addLevel<HairTransplantSurgery>(33);
    addLevel<LapiPlastySurgery>(35);
    addLevel<KidneyStoneSurgery>(11);
    addLevel<NoseSurgery>(13);
    addLevel<DentalSurgery>(12);
    addLevel<StomachSurgery>(5);
    addLevel<ScoliosisSurgery>(6);
    addLevel<BrainSurgery>(14);
    addLevel<TonsilSurgery>(7);
    addLevel<BurnTreatment>(10);
    addLevel<SkinSurgery>(15);
    addLevel<JawSurgery>(16);
    addLevel<LegFractureSurgery>(3);
    addLevel<HandSurgery>(4);
    addLevel<EarSurgery>(8);
    addLevel<GlassRemovalSurgery>(9);
    addLevel<Hernia>(17);
    addLevel<ColorectalCancerSurgery>(18);
    addLevel<AppendixSurgery>(2);
}

}  // namespace glovane
