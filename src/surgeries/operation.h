#pragma once

// Everything a level's source file is written with.
#include "engine/particle_system.h"
#include "surgeries/kit/surgery_scene.h"
#include "surgeries/steps/cut_step.h"
#include "surgeries/steps/erase_step.h"
#include "surgeries/steps/marker_step.h"
#include "surgeries/steps/reach_step.h"
#include "surgeries/steps/rub_step.h"
#include "surgeries/steps/sites_step.h"
#include "surgeries/steps/stitch_step.h"
#include "surgeries/steps/swipe_step.h"
#include "surgeries/steps/tap_step.h"
