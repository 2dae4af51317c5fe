"""Orivane from Python: instruments' files as numpy arrays, the whole corrected-rocking-curve
analysis of ``orivane analyze`` as a function call, and the March-Dollase model and its fit.

>>> import orivane
>>> scans = orivane.read("m54313_om2th_10.xrdml")
>>> r = orivane.analyze("textured peak.xyp", "textured rocking curve.xyp",
...                     smooth=5, centre=-0.021, top=14.5)
>>> r.volume_fraction

The calls release the GIL while they compute and may be made from several threads at once.
"""

import os
import textwrap
from collections.abc import Iterable, Mapping

from . import _orivane
from ._orivane import Error, FitError, OptionError, ReadError

__version__ = _orivane.__version__

Error.__doc__ = "Every failure the module raises: the program's message is its text."
ReadError.__doc__ = "A data file that cannot be opened or read: file, place and reason."
OptionError.__doc__ = (
    "An unknown option or a refused value, with orivane analyze's message; a ValueError too."
)
FitError.__doc__ = "A curve no March-Dollase texture can be fitted to, with the reason."

__all__ = [
    "Error",
    "ReadError",
    "OptionError",
    "FitError",
    "AnalysisError",
    "Scan",
    "Result",
    "read",
    "formats",
    "analyze",
    "correct",
    "simulate_rocking_curve",
    "analyze_many",
    "march_dollase",
    "fit_march_dollase",
]


class AnalysisError(Error):
    """A pair that ``analyze`` could not take through the main path; ``result`` holds its
    record (``status == "failed"``, ``reason``) and the curves as far as it got."""

    def __init__(self, result):
        super().__init__(result.reason)
        self.result = result


class Scan:
    """One scan of a data file.

    Attributes:
        x, y: the positions (degrees) and intensities of the points, numpy float64 arrays,
            as the file gives them (no detector correction).
        axis: the scan axis: "2theta", "omega", "coupled" (2theta-omega scans give their 2theta
            values), "phi", "chi", "other" or "unknown"; ``axis_name`` as the file names it.
        format: the file's format ("XRDML 1.5", "Bruker RAW 3", ..., "text").
        counting_time: seconds a point, or None when the file gives none;
            ``counts_per_second`` tells whether the counts were divided by it.
        fixed: the positions of the axes that stood still, {name: value}.
        sample, comment: the sample's name and the comment the file gives.
        header: the header keywords the program reads, {keyword: value} (theta, dtheta, 2theta,
            I, R and any others found); ``header_lines`` the lines before the data.
        description: one line on the scan (axis, range, points, fixed positions).
        measured, planned: for a measurement stopped before its end, the points measured (the
            scan ends at the last of them) and the points it was set up for; None otherwise.
    """

    # The attributes, in the order the docstring gives them.
    _FIELDS = (
        "x",
        "y",
        "axis",
        "axis_name",
        "format",
        "counting_time",
        "counts_per_second",
        "fixed",
        "sample",
        "comment",
        "header",
        "header_lines",
        "description",
        "measured",
        "planned",
    )

    @classmethod
    def _of(cls, fields):
        """A Scan whose attributes are the reader's fields as they come, without a copy: a map
        of hundreds of scans is made in a fraction of the time."""
        scan = object.__new__(cls)
        scan.__dict__ = fields
        return scan

    def __len__(self):
        return len(self.x)

    def __repr__(self):
        return f"<orivane.Scan {self.format} {self.axis}, {len(self.x)} points>"


def read(path, scan=None):
    """Reads a data file in any format the program reads (see ``formats()``).

    Args:
        path: the file (str or os.PathLike).
        scan: the number of one scan to read, from 1 as ``orivane convert --scan N`` counts;
            None reads every scan.

    Returns:
        A list of ``Scan``, in the file's order; with ``scan`` the one ``Scan``.

    Raises:
        ReadError: the file cannot be opened or read, or holds no such scan; its text is the
            reader's message (file, place, reason).
    """
    scans = [Scan._of(s) for s in _orivane.read(os.fspath(path), scan)]
    return scans[0] if scan is not None else scans


def formats():
    """The formats ``read`` takes, in the order they are tried: a list of
    (name, extensions) with the extensions separated by blanks."""
    return _orivane.formats()


class Result:
    """The analysis of one pair: the record of ``orivane analyze`` and the curves.

    The record's columns (docs/analyze.md) are attributes by their column names:
    ``peak_file``, ``omega_scan_file``, ``status`` ("ok" or "failed"), ``reason``,
    ``peak_centre``, ``d_spacing``, ``peak_fwhm``, ..., ``volume_fraction``, the result files'
    names (empty unless ``out`` was given), and with ``uncertainty=True`` or ``fit=True`` their
    columns too. A number the pair did not reach is None. ``as_dict()`` gives them all, so that
    ``pandas.DataFrame([r.as_dict() for r in results])`` is the command's table.

    The curves are numpy arrays, empty where the pair did not get:
        raw_omega, raw_intensity: the omega scan as read (degrees, cps);
        corrected_omega, corrected_intensity: the corrected, smoothed rocking curve
            (corrected_rough before smoothing);
        overlap_offset, overlap_negative, overlap_positive, overlap_mean: the overlap curves
            over the offset from the centre (degrees);
        integrand_offset, integrand: sin(psi) C(psi) as the integration takes it;
        fitted_intensity: the fitted March-Dollase curve over overlap_offset (with fit=True).
    """

    def __init__(self, record, curves):
        # The curves, by the names the docstring gives, become the attributes as they are.
        self.__dict__.update(curves)
        self._record = record

    def __getattr__(self, name):
        record = self.__dict__.get("_record")
        if record is not None and name in record:
            return record[name]
        raise AttributeError(f"Result has no attribute {name!r}")

    def as_dict(self):
        """The record's columns in the command's order, {column: value}."""
        return dict(self._record)

    @property
    def ok(self):
        """Whether the pair went through."""
        return self._record["status"] == "ok"

    def __repr__(self):
        if self.ok and self._record["volume_fraction"] is None:
            return f"<orivane.Result ok, corrected: overlap_centre={self._record['overlap_centre']}>"
        if self.ok:
            return f"<orivane.Result ok volume_fraction={self._record['volume_fraction']}>"
        return f"<orivane.Result failed: {self._record['reason']}>"


# What each of analyze's options is, as the calls that take it document it.
_OPTION_DOCS = {
    "radius": "diffractometer radius, mm.",
    "length": "specimen length, mm.",
    "divergence": "incident beam divergence, degrees (fixed slits).",
    "fixed_slits": "True for fixed divergence slits.",
    "illuminated_length": "fixed illuminated length, mm (fixed area).",
    "film": "(thickness_nm, abs_coeff): a thin film, thickness in nm and absorption coefficient "
    "in 1/um (bulk without).",
    "smooth": "smoothing number of the corrected curve, points (1 to 32767).",
    "centre": 'omega at which the overlap curves are folded, degrees, or "auto".',
    "top": 'top limit of the integration, degrees, or "auto" (the largest overlap offset).',
    "curve": 'the overlap curve integrated: "mean", "negative" or "positive".',
    "two_theta": "two theta of omega scans that do not give it, degrees.",
    "displacement": "specimen displacement, um.",
    "nonlinear": "(A, a, B, b): the detector non-linearity.",
    "uncertainty": "True for the integrals' standard uncertainties (Monte Carlo).",
    "counting_time": "counting time per step of the omega scan, s (with uncertainty).",
    "fit": "True to fit the March-Dollase texture to the integrated curve.",
    "comment": "the comment of the information file (default: the omega scan's own, else its "
    "file name without extension).",
    "out": "directory for the result files and the log Orivane.Log, made when missing; without "
    "it no file is written and the record names none.",
    "clock": '"YYYY-MM-DD hh:mm:ss", the time the information file gives.',
    "yes": "True to take the proposed answer of every question.",
}
# The options of the geometry, which the simulation takes too.
_GEOMETRY = ("radius", "length", "divergence", "fixed_slits", "illuminated_length", "film",
             "displacement")
# analyze's options that belong to the steps after the correction.
_AFTER_CORRECTION = ("top", "curve", "uncertainty", "counting_time", "fit", "comment", "out", "clock")


def _documents(*names):
    """Gives the docstring of the call it decorates the lines of its options, where it says
    {options}."""

    def document(function):
        if function.__doc__ is None:  # python -OO
            return function
        lines = "\n".join(
            textwrap.fill(f"{name}: {_OPTION_DOCS[name]}", 96, initial_indent=" " * 8,
                          subsequent_indent=" " * 12)
            for name in names
        )
        function.__doc__ = function.__doc__.replace("        {options}", lines)
        return function

    return document


def _arguments(options):
    """The keyword options as the command line of ``orivane analyze`` gives them."""
    arguments = []
    for name, value in options.items():
        if value is None or value is False:
            continue
        flag = "--" + name.replace("_", "-")
        if value is True:
            arguments.append(flag)
        elif isinstance(value, (tuple, list)):
            arguments.append(flag)
            arguments.extend(str(v) for v in value)
        else:
            arguments.extend([flag, os.fspath(value) if isinstance(value, os.PathLike) else str(value)])
    return arguments


def _pair(pair):
    if isinstance(pair, Mapping):
        return (os.fspath(pair["peak"]), os.fspath(pair["rock"]), pair.get("comment"))
    items = tuple(pair)
    if len(items) not in (2, 3):
        raise OptionError("a pair is (peak, rock) or (peak, rock, comment)")
    comment = items[2] if len(items) == 3 else None
    return (os.fspath(items[0]), os.fspath(items[1]), comment)


def analyze_many(pairs, jobs=None, settings=None, **options):
    """Runs the main path on a list of pairs, on ``jobs`` threads (default: the number of
    cores), and returns one ``Result`` a pair, in input order.

    Args:
        pairs: (peak, rock) or (peak, rock, comment) tuples, or mappings with those keys.
        jobs: pairs run at once.
        settings, **options: as for ``analyze``; ``comment`` is that of the pairs that give
            none of their own.

    A pair that fails is a Result with ``status == "failed"`` and its ``reason``; it raises
    nothing. Refused options raise OptionError (a ValueError) before any file is read.
    """
    if jobs is None:
        jobs = os.cpu_count() or 1
    if not isinstance(jobs, int) or isinstance(jobs, bool) or not 1 <= jobs <= 1024:
        raise OptionError(f"jobs: {jobs!r} is not a whole number from 1 to 1024")
    arguments = _arguments(options)
    if isinstance(pairs, (str, bytes)) or not isinstance(pairs, Iterable):
        raise OptionError("pairs must be a list of (peak, rock) pairs")
    pairs = [_pair(p) for p in pairs]
    if settings is not None:
        settings = os.fspath(settings)
    return [Result(record, curves) for record, curves in _orivane.analyze_pairs(pairs, arguments, settings, jobs)]


@_documents(*_OPTION_DOCS)
def analyze(peak, rock, settings=None, **options):
    """Runs the main path of ``orivane analyze`` on one pair: the peak, its background, the
    omega scan, the correction, the integration (and the uncertainty and fit when asked), in a
    session of its own, with the window's numbers.

    Args:
        peak: the Bragg peak file; rock: the omega scan taken at it (str or os.PathLike).
        settings: a settings file (Orivane.ini) to start from; without it none is read and the
            program's defaults stand, whoever runs the call.

    Keyword options, by the names of ``orivane analyze``'s options (``--two-theta`` is
    ``two_theta``); a number may be given as a number or as its text:
        {options}

    Returns:
        A ``Result``.

    Raises:
        OptionError: an unknown option or a refused value (a ValueError), with the command's
            message, before any file is read.
        AnalysisError: the pair did not go through; ``.result`` holds its record.
    """
    (result,) = analyze_many([(peak, rock)], jobs=1, settings=settings, **options)
    if not result.ok:
        raise AnalysisError(result)
    return result


@_documents(*(name for name in _OPTION_DOCS if name not in _AFTER_CORRECTION))
def correct(peak, rock, settings=None, **options):
    """Runs the main path of ``orivane analyze`` on one pair as far as Correct Texture Scan: the
    peak read and its proposed background accepted, the omega scan read, corrected for the
    geometry and smoothed, and folded into the overlap curves, with the questions the correction
    asks (the overlap centre, the two theta of an omega scan that gives none, the slits)
    answered from the options as ``analyze`` answers them. Nothing is integrated and no file is
    written.

    Args:
        peak: the Bragg peak file; rock: the omega scan taken at it (str or os.PathLike).
        settings: a settings file (Orivane.ini) to start from; without it none is read.

    Keyword options, as for ``analyze`` (the ones the correction uses):
        {options}

    Returns:
        A ``Result`` whose record holds the peak's numbers, the raw and corrected widths, the
        rocking curve's and the overlap centre (the integration's columns None), with the raw
        and corrected curves and the overlap curves.

    Raises:
        OptionError: an unknown option, one of the steps after the correction (top, curve,
            uncertainty, counting_time, fit, comment, out, clock) or a refused value.
        AnalysisError: the pair did not get through the correction; ``.result`` holds its record.
    """
    later = [name for name in _AFTER_CORRECTION if name in options]
    if later:
        raise OptionError(f"correct takes no {later[0]}: it stops before the integration and "
                          "the result files")
    if settings is not None:
        settings = os.fspath(settings)
    record, curves = _orivane.correct_pair(os.fspath(peak), os.fspath(rock), _arguments(options),
                                           settings)
    result = Result(record, curves)
    if not result.ok:
        raise AnalysisError(result)
    return result


@_documents(*_GEOMETRY)
def simulate_rocking_curve(peak, r, settings=None, **options):
    """The rocking curve the window's Simulate gives for a March-Dollase texture from one peak:
    the peak read and its proposed background accepted, Simulate mode, r, Simulate; on the
    simulation's own grid of theta angles (2.5 degrees upward in steps of 0.1, symmetric about
    the Bragg angle), in a session of its own.

    Args:
        peak: the Bragg peak file (str or os.PathLike).
        r: the March-Dollase r, above 0 (1: no texture; below 1 sharpens the curve, above 1
            flattens it); a number or its text, as typed in the window's box.
        settings: a settings file (Orivane.ini) to start from; without it none is read and the
            program's defaults stand.

    Keyword options, by the names of ``analyze``'s (the geometry the simulation uses):
        {options}

    Returns:
        (omega, intensity, raw_fwhm): the angles, degrees, and the simulated intensity, counts,
        as numpy arrays, and the curve's full width at half maximum, degrees (0 when none).

    Raises:
        OptionError: an unknown option or a refused value, before any file is read.
        Error: the window refused the simulation (r at or below 0, a Bragg angle too low for
            the grid, ...) or the peak could not be read, with its message.
    """
    if settings is not None:
        settings = os.fspath(settings)
    if not isinstance(r, str):
        try:
            r = repr(float(r))
        except (TypeError, ValueError):
            raise OptionError(f"r: {r!r} is not a number") from None
    omega, intensity, raw_fwhm = _orivane.simulate_peak(os.fspath(peak), r, _arguments(options), settings)
    return omega, intensity, raw_fwhm


def march_dollase(psi_deg, r):
    """The March-Dollase pole density (r^2 cos^2 psi + sin^2 psi / r)^-1.5 at the tilts psi_deg
    (degrees; a number or an array) for the texture parameter r > 0: 1 everywhere for r = 1,
    r below 1 gathers the poles about the surface normal. Returns a numpy array of psi's
    shape."""
    return _orivane.march_dollase(psi_deg, r)


def fit_march_dollase(psi_deg, curve, sigma=None, limit=None):
    """Fits C(psi) = A [f P(psi; r) + (1 - f)] to an overlap curve by weighted least squares,
    as the window's Fit March-Dollase does.

    Args:
        psi_deg: the offsets, degrees, from 0 upward.
        curve: the curve's values there.
        sigma: each point's standard uncertainty, for weights 1/sigma^2 (None: equal weights).
        limit: fit up to this offset, degrees (None: the whole curve).

    Returns:
        A dict: r, f, A; the texture test: texture_t = chi2(flat) - chi2 against its 95 % point
        texture_t95 for a curve without texture, and resolved when it is above; the profile
        likelihood intervals r68, r95, f68, f95, fraction68, fraction95 as (lo, hi), an end at
        the parameter's bound None ("r < hi"), the interval None when the texture is not
        resolved; the curvature sigmas s_r, s_f (None when f is held at 0 or 1, f_at_bound),
        s_A; chi2, reduced_chi2; fraction (the March-Dollase fraction within psi_max) with
        s_fraction; points, weighted, psi_max; fitted, the fitted curve at psi_deg.

    Raises:
        FitError: no fit can be made (too few points, r at a bound, no positive scale), with
            the window's reason.
    """
    return _orivane.fit_march_dollase(psi_deg, curve, sigma, limit)
