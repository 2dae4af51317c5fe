# The texture model and its fit on their own.
import numpy as np
import pytest

import orivane


def test_march_dollase_at_the_normal_and_the_surface():
    psi = np.array([0.0, 90.0])
    np.testing.assert_allclose(orivane.march_dollase(psi, 0.5), [0.5**-3, 0.5**1.5])
    np.testing.assert_allclose(orivane.march_dollase(np.linspace(0, 90, 7), 1.0), np.ones(7))
    assert orivane.march_dollase([[10.0, 20.0]], 0.7).shape == (1, 2)
    with pytest.raises(orivane.OptionError):
        orivane.march_dollase(psi, 0)


def test_the_fit_finds_the_texture_a_curve_was_made_of():
    psi = np.arange(0, 30.01, 0.25)
    curve = 120 * (0.6 * orivane.march_dollase(psi, 0.55) + 0.4)
    fit = orivane.fit_march_dollase(psi, curve)
    assert fit["r"] == pytest.approx(0.55, rel=1e-5)
    assert fit["f"] == pytest.approx(0.6, rel=1e-5)
    assert fit["A"] == pytest.approx(120, rel=1e-5)
    assert fit["points"] == len(psi) and not fit["weighted"]
    np.testing.assert_allclose(fit["fitted"], curve, rtol=1e-5)
    assert fit["resolved"] and fit["texture_t"] > fit["texture_t95"]
    low, high = fit["r95"]
    assert low < 0.55 < high

    limited = orivane.fit_march_dollase(psi, curve, sigma=np.full(len(psi), 2.0), limit=10)
    assert limited["weighted"] and limited["points"] < len(psi)
    assert limited["r"] == pytest.approx(0.55, rel=1e-4)


def test_a_flat_curve_shows_no_texture_and_too_few_points_no_fit():
    psi = np.arange(0, 20.01, 0.5)
    rng = np.random.default_rng(7)
    flat = orivane.fit_march_dollase(psi, 50 + rng.normal(0, 0.5, len(psi)))
    assert not flat["resolved"] and flat["r95"] is None and flat["f68"] is None
    with pytest.raises(orivane.FitError) as e:
        orivane.fit_march_dollase(psi[:3], np.ones(3))
    assert str(e.value) and isinstance(e.value, orivane.Error)
    with pytest.raises(orivane.OptionError, match="same length"):
        orivane.fit_march_dollase(psi, np.ones(3))
