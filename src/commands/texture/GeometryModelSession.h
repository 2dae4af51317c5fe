#pragma once

#include "analysis/texture/GeometryModel.h"

namespace orivane {

class Session;

// The geometry model's parameters as the session holds them now: the instrument values last
// stored from the boxes (DiffRadius, DivergenceRad, SpecimenLength, FixedIllumLength,
// AbsCoeff, FilmThickness, Displacement), the radius as DiffRadBox reads at this moment, the
// Fixed Area and Thin Film options, and the analysed peak (RangeInt, PeakLoIndex, PeakHiIndex,
// PeakTwoThetaIndex, PeakStep). Build it after storing the boxes and PeakTwoThetaIndex.
GeometryParams GeometryFromSession(Session& s);

}  // namespace orivane
