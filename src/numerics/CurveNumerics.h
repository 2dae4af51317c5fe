#pragma once

// The curve numerics shared by every analysis, in one include.
#include "numerics/Angles.h"
#include "numerics/ArrayCopy.h"
#include "numerics/CurveArray.h"
#include "numerics/HalfMaximum.h"
#include "numerics/Integration.h"
#include "numerics/Smoothing.h"
#include "numerics/Sums.h"
