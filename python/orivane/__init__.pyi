# Types of the orivane package, for editors and type checkers.
from collections.abc import Iterable, Mapping
from os import PathLike
from typing import Any, Literal, overload

import numpy as np
import numpy.typing as npt

__version__: str

_Path = str | PathLike[str]
_Number = float | int | str
_Array = npt.NDArray[np.float64]

class Error(Exception): ...
class ReadError(Error): ...
class OptionError(Error, ValueError): ...
class FitError(Error): ...

class AnalysisError(Error):
    result: Result

class Scan:
    x: _Array
    y: _Array
    axis: Literal["2theta", "omega", "coupled", "phi", "chi", "other", "unknown"]
    axis_name: str
    format: str
    counting_time: float | None
    counts_per_second: bool
    fixed: dict[str, float]
    sample: str
    comment: str
    header: dict[str, float]
    header_lines: list[str]
    description: str
    measured: int | None
    planned: int | None
    def __len__(self) -> int: ...

@overload
def read(path: _Path, scan: None = None) -> list[Scan]: ...
@overload
def read(path: _Path, scan: int) -> Scan: ...
def formats() -> list[tuple[str, str]]: ...

class Result:
    peak_file: str
    omega_scan_file: str
    status: Literal["ok", "failed"]
    reason: str
    peak_centre: float | None
    d_spacing: float | None
    peak_fwhm: float | None
    integral_breadth: float | None
    peak_max_intensity: float | None
    background_at_peak: float | None
    raw_rc_fwhm: float | None
    corrected_rc_fwhm: float | None
    rc_centre: float | None
    overlap_centre: float | None
    integration_limit: float | None
    raw_integral: float | None
    net_integral: float | None
    int_op: float | None
    volume_fraction: float | None
    crc_file: str
    ovl_file: str
    inf_file: str
    raw_omega: _Array
    raw_intensity: _Array
    corrected_omega: _Array
    corrected_intensity: _Array
    corrected_rough: _Array
    overlap_offset: _Array
    overlap_negative: _Array
    overlap_positive: _Array
    overlap_mean: _Array
    integrand_offset: _Array
    integrand: _Array
    fitted_intensity: _Array
    @property
    def ok(self) -> bool: ...
    def as_dict(self) -> dict[str, Any]: ...
    # The uncertainty's and the fit's columns, with uncertainty=True or fit=True.
    def __getattr__(self, name: str) -> Any: ...

def analyze(
    peak: _Path,
    rock: _Path,
    settings: _Path | None = None,
    *,
    radius: _Number | None = None,
    length: _Number | None = None,
    divergence: _Number | None = None,
    fixed_slits: bool = False,
    illuminated_length: _Number | None = None,
    film: tuple[_Number, _Number] | None = None,
    smooth: int | str | None = None,
    centre: _Number | Literal["auto"] | None = None,
    top: _Number | Literal["auto"] | None = None,
    curve: Literal["mean", "negative", "positive"] | None = None,
    two_theta: _Number | None = None,
    displacement: _Number | None = None,
    nonlinear: tuple[_Number, _Number, _Number, _Number] | None = None,
    uncertainty: bool = False,
    counting_time: _Number | None = None,
    fit: bool = False,
    comment: str | None = None,
    out: _Path | None = None,
    clock: str | None = None,
    yes: bool = False,
) -> Result: ...
def analyze_many(
    pairs: Iterable[tuple[_Path, _Path] | tuple[_Path, _Path, str | None] | Mapping[str, Any]],
    jobs: int | None = None,
    settings: _Path | None = None,
    **options: Any,
) -> list[Result]: ...
def correct(
    peak: _Path,
    rock: _Path,
    settings: _Path | None = None,
    *,
    radius: _Number | None = None,
    length: _Number | None = None,
    divergence: _Number | None = None,
    fixed_slits: bool = False,
    illuminated_length: _Number | None = None,
    film: tuple[_Number, _Number] | None = None,
    smooth: int | None = None,
    centre: _Number | Literal["auto"] | None = None,
    two_theta: _Number | None = None,
    displacement: _Number | None = None,
    nonlinear: tuple[_Number, _Number, _Number, _Number] | None = None,
    yes: bool = False,
) -> Result: ...
def simulate_rocking_curve(
    peak: _Path,
    r: _Number,
    settings: _Path | None = None,
    *,
    radius: _Number | None = None,
    length: _Number | None = None,
    divergence: _Number | None = None,
    fixed_slits: bool = False,
    illuminated_length: _Number | None = None,
    film: tuple[_Number, _Number] | None = None,
    displacement: _Number | None = None,
) -> tuple[_Array, _Array, float]: ...
def march_dollase(psi_deg: npt.ArrayLike, r: float) -> _Array: ...
def fit_march_dollase(
    psi_deg: npt.ArrayLike,
    curve: npt.ArrayLike,
    sigma: npt.ArrayLike | None = None,
    limit: float | None = None,
) -> dict[str, Any]: ...
