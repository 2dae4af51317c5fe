#include "commands/texture/GeometryModelSession.h"

#include "commands/modes/Modes.h"
#include "session/BoxNumber.h"
#include "session/Session.h"

namespace orivane {

GeometryParams GeometryFromSession(Session& s) {
    auto& d = s.DataFace();
    GeometryParams g = s.state.Geometry;
    // The box's leading number, like every other read of it: a text that is not a number gives
    // 0, which leaves the displacement out rather than dividing by it.
    g.DiffRadBoxValue = BoxNumber(d.DiffRadBox);
    g.FixedArea = d.FixedAreaOption.Selected();
    g.ThinFilm = d.ThinFilmOption.Selected();
    return g;
}

}  // namespace orivane
