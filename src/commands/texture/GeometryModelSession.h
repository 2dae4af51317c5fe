#pragma once

#include "analysis/texture/GeometryModel.h"

namespace orivane {

class Session;

// The geometry model's parameters as the session holds them now: the state's record (the
// instrument values last stored from the boxes and the analysed peak) with the radius as
// DiffRadBox reads at this moment and the Fixed Area and Thin Film options. Build it after
// storing the boxes and PeakTwoThetaIndex.
GeometryParams GeometryFromSession(Session& s);

}  // namespace orivane
