# The window's simulation of a March-Dollase rocking curve, against the scenario runner's.
import re

import numpy as np
import orivane
import pytest
from conftest import SAMPLE_PEAK, SOURCE


def runner_blocks():
    """(RockPointCount, RockInt[180..184], RawRockFwhm) of each Simulate in the scenario that
    simulates from the sample peak with the defaults: r = 1, 0.5 and 2, in that order."""
    text = (SOURCE / "tests" / "scenarios" / "studies_simulate.expected").read_text()
    ints = re.findall(r"^RockInt\[180\.\.184\] = (.*)$", text, re.M)[:3]
    widths = re.findall(r"^RawRockFwhm = (.*)$", text, re.M)[:3]
    return [(np.array(i.split(), dtype=float), float(w)) for i, w in zip(ints, widths)]


def test_the_curve_is_the_runners_on_its_own_grid():
    for r, (ints, width) in zip((1, 0.5, 2.0), runner_blocks()):
        omega, intensity, fwhm = orivane.simulate_rocking_curve(SAMPLE_PEAK, r)
        assert len(omega) == len(intensity) == 368
        assert omega[:3] == pytest.approx([2.5, 2.6, 2.7])
        # The runner prints 15 significant digits.
        np.testing.assert_allclose(intensity[179:184], ints, rtol=1e-13)
        assert fwhm == pytest.approx(width, rel=1e-13)
    # A geometry option reaches the model: another divergence, another curve.
    _, wider, _ = orivane.simulate_rocking_curve(SAMPLE_PEAK, "1", divergence=2, radius=200)
    assert not np.allclose(wider, orivane.simulate_rocking_curve(SAMPLE_PEAK, 1)[1])


def test_refusals():
    for r in (0, -0.5):
        with pytest.raises(orivane.Error, match="r value must be a number greater than 0"):
            orivane.simulate_rocking_curve(SAMPLE_PEAK, r)
    with pytest.raises(orivane.OptionError, match="--bogus"):
        orivane.simulate_rocking_curve(SAMPLE_PEAK, 1, bogus=1)
    with pytest.raises(orivane.Error, match="not found"):
        orivane.simulate_rocking_curve(SOURCE / "no such peak.xyp", 1)
