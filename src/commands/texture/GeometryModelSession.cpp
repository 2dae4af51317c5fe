#include "commands/texture/GeometryModelSession.h"

#include "commands/modes/Modes.h"
#include "session/BoxNumber.h"
#include "session/Session.h"

namespace orivane {

GeometryParams GeometryFromSession(Session& s) {
    const AnalysisState& a = s.state;
    auto& d = s.DataFace();
    GeometryParams g;
    g.DiffRadius = a.DiffRadius;
    // The box's leading number, like every other read of it: a text that is not a number gives
    // 0, which leaves the displacement out rather than dividing by it.
    g.DiffRadBoxValue = BoxNumber(d.DiffRadBox);
    g.DivergenceRad = a.DivergenceRad;
    g.SpecimenLength = a.SpecimenLength;
    g.FixedIllumLength = a.FixedIllumLength;
    g.Displacement = a.Displacement;
    g.FixedArea = d.FixedAreaOption.Selected();
    g.ThinFilm = d.ThinFilmOption.Selected();
    g.AbsCoeff = a.AbsCoeff;
    g.FilmThickness = a.FilmThickness;
    g.RangeInt = a.RangeInt;
    g.PeakLoIndex = a.PeakLoIndex;
    g.PeakHiIndex = a.PeakHiIndex;
    g.PeakTwoThetaIndex = a.PeakTwoThetaIndex;
    g.PeakStep = a.PeakStep;
    return g;
}

}  // namespace orivane
