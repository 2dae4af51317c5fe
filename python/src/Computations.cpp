// orivane.march_dollase and orivane.fit_march_dollase: the analysis layer's texture model and
// its fit, on numpy arrays.
#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cmath>
#include <optional>

#include "Module.h"
#include "analysis/studies/MarchDollase.h"
#include "analysis/studies/MarchDollaseFit.h"
#include "commands/report/MarchDollaseFitText.h"
#include "numerics/Angles.h"

namespace py = pybind11;

namespace orivane::python {

namespace {

using Doubles = py::array_t<double, py::array::c_style | py::array::forcecast>;

// Takes angles in degrees and returns an array of the same shape, filled by one flat walk over the
// elements.
py::array_t<double> MarchDollaseOf(const Doubles& psiDeg, double r) {
    // Written as !(r > 0) so that NaN is refused too; isfinite then refuses infinity.
    if (!(r > 0) || !std::isfinite(r)) throw OptionRefused("r must be a number above 0");
    py::array_t<double> out(psiDeg.request().shape);
    const double* in = psiDeg.data();
    double* o = out.mutable_data();
    const py::ssize_t n = psiDeg.size();
    {
        // Both data pointers were taken while the GIL was held, so the loop touches plain doubles
        // and no Python object.
        py::gil_scoped_release free;
        for (py::ssize_t i = 0; i < n; ++i) o[i] = MarchDollase(Rad(in[i]), r);
    }
    return out;
}

// A one-dimensional array as a curve from index 0.
CurveArray FromZero(const Doubles& a, const char* name) {
    if (a.ndim() != 1) throw OptionRefused(std::string(name) + " must be one-dimensional");
    // The upper bound is inclusive: three values run from 0 to 2, and an empty array gets -1.
    CurveArray c(0, static_cast<int>(a.size()) - 1);
    for (py::ssize_t i = 0; i < a.size(); ++i) c(static_cast<int>(i)) = a.data()[i];
    return c;
}

// An interval as (lo, hi), an end at the parameter's bound None; None when there is none.
py::object Interval(const ProfileInterval& i) {
    // A NaN at either end means there is no interval. Otherwise an open end loses its number: lo
    // 0.2 and hi 1 with openAbove set give (0.2, None).
    if (std::isnan(i.lo) || std::isnan(i.hi)) return py::none();
    auto end = [](double v, bool open) { return open ? py::object(py::none()) : py::float_(v); };
    return py::make_tuple(end(i.lo, i.openBelow), end(i.hi, i.openAbove));
}

py::dict Fit(const Doubles& psiDeg, const Doubles& curve, const std::optional<Doubles>& sigma,
             std::optional<double> limit) {
    // size() counts elements whatever the shape, so a 2x3 array passes against six values here and
    // is refused later by FromZero.
    if (psiDeg.size() != curve.size())
        throw OptionRefused("psi_deg and curve must have the same length");
    if (sigma && sigma->size() != curve.size())
        throw OptionRefused("sigma must have the length of the curve");
    // Checked before FromZero copies anything or narrows the size to int.
    if (psiDeg.size() > MaxCurvePoints)
        throw OptionRefused("a curve holds at most " + std::to_string(MaxCurvePoints) + " points");
    // Refuses NaN as well as zero and below. As an explicit 0 cannot pass, the 0 handed to the fit
    // stands only for an absent limit.
    if (limit && !(*limit > 0)) throw OptionRefused("limit must be above 0 degrees");
    const CurveArray psi = FromZero(psiDeg, "psi_deg"), c = FromZero(curve, "curve");
    const CurveArray s = sigma ? FromZero(*sigma, "sigma") : CurveArray(0);
    MarchDollaseFit fit;
    {
        // The fit works on the CurveArray copies made above, so it needs no numpy data while other
        // Python threads run.
        py::gil_scoped_release free;
        fit = FitMarchDollase(psi, c, psi.Upper(), limit.value_or(0), s);
    }
    // Thrown once the GIL is held again; no dictionary is built for a failed fit.
    if (!fit.Ok()) throw FitFailure(MarchDollaseFailureText(fit.failure));
    py::dict d;
    d["r"] = fit.r;
    d["s_r"] = fit.sR;
    d["f"] = fit.f;
    // At the bound f is still returned but its s_f is None, so callers should test f_at_bound
    // before using the error.
    d["s_f"] = fit.fAtBound ? py::object(py::none()) : py::object(py::float_(fit.sF));
    d["f_at_bound"] = fit.fAtBound;
    d["A"] = fit.A;
    d["s_A"] = fit.sA;
    d["chi2"] = fit.chi2;
    d["reduced_chi2"] = fit.reducedChi2;
    d["fraction"] = fit.fraction;
    d["s_fraction"] = fit.sFraction;
    d["resolved"] = fit.resolved;
    d["texture_t"] = fit.textureT;
    d["texture_t95"] = fit.textureT95;
    d["r68"] = Interval(fit.r68);
    d["r95"] = Interval(fit.r95);
    d["f68"] = Interval(fit.f68);
    d["f95"] = Interval(fit.f95);
    d["fraction68"] = Interval(fit.fraction68);
    d["fraction95"] = Interval(fit.fraction95);
    d["points"] = fit.points;
    d["weighted"] = fit.weighted;
    d["psi_max"] = fit.psiMax;
    // The curve is asked for up to the last psi index; limit went to the fit alone.
    d["fitted"] = Array(MarchDollaseCurve(fit, psi, psi.Upper()).Values());
    return d;
}

}  // namespace

void AddComputations(py::module_& m) {
    m.def("march_dollase", &MarchDollaseOf, py::arg("psi_deg"), py::arg("r"));
    // None for sigma or limit arrives in Fit as an empty optional.
    m.def("fit_march_dollase", &Fit, py::arg("psi_deg"), py::arg("curve"),
          py::arg("sigma") = py::none(), py::arg("limit") = py::none());
}

}  // namespace orivane::python
