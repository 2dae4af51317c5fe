# orivane.analyze runs the main path exactly as `orivane analyze`: the same record, the same
# result files and log, the same refusals with the same messages.
import json
import os
import pathlib
import threading

import numpy as np
import pytest

import orivane
from conftest import SAMPLE_PEAK, SAMPLE_ROCK, run_program

SAMPLE_OPTIONS = dict(smooth=5, centre=-0.021, top=14.5, clock="2026-12-15 10:30:00")
FILE_COLUMNS = ("crc_file", "ovl_file", "inf_file", "unc_file")


def command_record(out, *options):
    done = run_program("analyze", SAMPLE_PEAK, SAMPLE_ROCK, "--format", "jsonl", "--quiet",
                       "--out", out, *options)
    assert done.returncode == 0, done.stderr
    (line,) = done.stdout.splitlines()
    return json.loads(line)


@pytest.mark.parametrize(
    "extra, arguments",
    [({}, []), (dict(uncertainty=True, fit=True, curve="mean", comment="Specimen A"),
                ["--uncertainty", "--fit", "--curve", "mean", "--comment", "Specimen A"])],
    ids=["main path", "uncertainty and fit"])
def test_the_record_and_files_are_the_commands(tmp_path, extra, arguments):
    expected = command_record(tmp_path / "command", "--smooth", "5", "--centre", "-0.021",
                              "--top", "14.5", "--clock", "2026-12-15 10:30:00", *arguments)
    result = orivane.analyze(SAMPLE_PEAK, SAMPLE_ROCK, out=tmp_path / "module",
                             **SAMPLE_OPTIONS, **extra)
    got = result.as_dict()
    assert list(got) == list(expected)
    for column, value in expected.items():
        if column in FILE_COLUMNS:
            assert (value == "") == (got[column] == "")
            if value:
                assert pathlib.Path(got[column]).name == pathlib.Path(value).name
        else:
            assert got[column] == value, column
    assert result.volume_fraction == pytest.approx(72.6371, abs=5e-5)
    # The same result files and log lines, byte for byte.
    command_files = sorted(p.name for p in (tmp_path / "command").iterdir())
    assert command_files == sorted(p.name for p in (tmp_path / "module").iterdir())
    for name in command_files:
        # The information file names the directory it was stored in.
        written = (tmp_path / "command" / name).read_bytes()
        written = written.replace(str(tmp_path / "command").encode(), str(tmp_path / "module").encode())
        assert (tmp_path / "module" / name).read_bytes() == written, name


def test_without_out_no_file_is_written_and_the_curves_come_back(tmp_path):
    result = orivane.analyze(SAMPLE_PEAK, SAMPLE_ROCK, fit=True, **SAMPLE_OPTIONS)
    assert list(tmp_path.iterdir()) == [tmp_path / "home"]
    assert list((tmp_path / "home").iterdir()) == []
    assert all(result.as_dict()[c] == "" for c in ("crc_file", "ovl_file", "inf_file"))
    assert result.ok and result.status == "ok" and result.reason == ""

    assert len(result.raw_omega) == len(result.raw_intensity) > 100
    assert len(result.corrected_omega) == len(result.corrected_intensity) > 100
    n = len(result.overlap_offset)
    assert n > 10 and all(len(getattr(result, c)) == n for c in
                          ("overlap_negative", "overlap_positive", "overlap_mean",
                           "fitted_intensity"))
    np.testing.assert_allclose(result.overlap_mean,
                               (result.overlap_negative + result.overlap_positive) / 2)
    # The integrand the volume fraction is the integral of, up to the limit.
    assert result.integrand_offset[-1] == pytest.approx(14.5, abs=0.05)
    integral = np.trapz(result.integrand, np.radians(result.integrand_offset))
    assert integral == pytest.approx(result.raw_integral, rel=1e-3)
    # The fitted curve follows the overlap curve it was fitted to.
    assert result.md_reduced_chi2 is not None
    assert orivane.analyze(SAMPLE_PEAK, SAMPLE_ROCK, **SAMPLE_OPTIONS).fitted_intensity.size == 0


@pytest.mark.parametrize("options, command", [
    (dict(radius=0), ["--radius", "0"]),
    (dict(radius="abc"), ["--radius", "abc"]),
    (dict(smooth=2.5), ["--smooth", "2.5"]),
    (dict(top=-1), ["--top", "-1"]),
    (dict(curve="both"), ["--curve", "both"]),
    (dict(film=(100,)), ["--film", "100"]),
    (dict(nonlinear=(4, -7, "x", -12)), ["--nonlinear", "4", "-7", "x", "-12"]),
    (dict(fixed_slits=True, illuminated_length=10), ["--fixed-slits", "--illuminated-length", "10"]),
    (dict(clock="2026-13-01 10:00:00"), ["--clock", "2026-13-01 10:00:00"]),
    (dict(counting_time=3), ["--counting-time", "3"]),
    (dict(bogus=1), ["--bogus", "1"]),
], ids=lambda v: str(v) if isinstance(v, dict) else None)
def test_refusals_are_the_commands_before_any_file_is_read(options, command):
    done = run_program("analyze", "no such peak", "no such rock", *command)
    assert done.returncode == 2
    with pytest.raises(orivane.OptionError) as e:
        orivane.analyze("no such peak", "no such rock", **options)
    assert str(e.value) == done.stderr.splitlines()[0]
    assert isinstance(e.value, ValueError) and isinstance(e.value, orivane.Error)


def test_an_output_folder_that_cannot_be_made_is_refused_as_by_the_command(tmp_path):
    (tmp_path / "a file").write_text("")
    out = tmp_path / "a file" / "results"
    done = run_program("analyze", SAMPLE_PEAK, SAMPLE_ROCK, "--out", out, "--yes")
    assert done.returncode == 2
    with pytest.raises(orivane.Error) as e:
        orivane.analyze(SAMPLE_PEAK, SAMPLE_ROCK, out=out, **SAMPLE_OPTIONS)
    assert done.stderr.splitlines()[0] == f"orivane analyze: {e.value}"
    assert str(e.value) == f"the output directory {out} cannot be made"


def test_a_file_name_that_is_not_utf8_keeps_its_bytes_as_latin1_characters(tmp_path):
    # As instruments' PCs name their files: the bytes of "rocké" in Latin-1.
    rock = bytes(tmp_path) + b"/rock\xe9.xyp"
    with open(rock, "wb") as f:
        f.write(SAMPLE_ROCK.read_bytes())
    result = orivane.analyze(SAMPLE_PEAK, rock, out=tmp_path / "out", **SAMPLE_OPTIONS)
    assert result.omega_scan_file == rock.decode("latin-1")
    assert result.crc_file == str(tmp_path / "out" / "rock\xe9.crc")
    assert os.path.exists(bytes(tmp_path) + b"/out/rock\xe9.crc")


def test_correct_is_the_main_path_as_far_as_the_correction(tmp_path):
    whole = orivane.analyze(SAMPLE_PEAK, SAMPLE_ROCK, **SAMPLE_OPTIONS)
    options = {k: v for k, v in SAMPLE_OPTIONS.items() if k not in ("top", "clock")}
    corrected = orivane.correct(SAMPLE_PEAK, SAMPLE_ROCK, **options)
    columns = list(whole.as_dict())
    through = columns.index("overlap_centre") + 1
    for column in columns[:through]:
        assert getattr(corrected, column) == getattr(whole, column), column
    assert corrected.ok and corrected.overlap_centre == pytest.approx(-0.021)
    assert all(getattr(corrected, c) in (None, "") for c in columns[through:])
    for curve in ("raw_omega", "raw_intensity", "corrected_omega", "corrected_intensity",
                  "corrected_rough", "overlap_offset", "overlap_negative", "overlap_mean"):
        np.testing.assert_array_equal(getattr(corrected, curve), getattr(whole, curve))
    assert corrected.integrand.size == 0
    # Nothing is written where the call runs, nor in the (sandbox's) home.
    assert [p.relative_to(tmp_path) for p in tmp_path.rglob("*")] == [pathlib.Path("home")]

    for later in (dict(top=14.5), dict(out=tmp_path / "out"), dict(fit=True)):
        with pytest.raises(orivane.OptionError, match=f"correct takes no {next(iter(later))}"):
            orivane.correct(SAMPLE_PEAK, SAMPLE_ROCK, **options, **later)
    with pytest.raises(orivane.OptionError, match="--bogus"):
        orivane.correct(SAMPLE_PEAK, SAMPLE_ROCK, bogus=1)
    with pytest.raises(orivane.AnalysisError) as e:
        orivane.correct(SAMPLE_PEAK, tmp_path / "missing.xyp", **options)
    assert e.value.result.status == "failed" and e.value.result.raw_omega.size == 0


def test_a_failed_pair_raises_from_analyze_and_is_recorded_by_analyze_many(tmp_path):
    with pytest.raises(orivane.AnalysisError) as e:
        orivane.analyze(tmp_path / "missing.xyp", SAMPLE_ROCK, **SAMPLE_OPTIONS)
    failed = e.value.result
    assert failed.status == "failed" and failed.reason == str(e.value) != ""
    assert failed.volume_fraction is None and failed.raw_omega.size == 0

    pairs = [(SAMPLE_PEAK, SAMPLE_ROCK), (tmp_path / "missing.xyp", SAMPLE_ROCK),
             (SAMPLE_PEAK, SAMPLE_ROCK, "second")] * 2
    one = orivane.analyze_many(pairs, jobs=1, **SAMPLE_OPTIONS)
    four = orivane.analyze_many(pairs, jobs=4, **SAMPLE_OPTIONS)
    assert [r.status for r in one] == ["ok", "failed", "ok"] * 2
    assert one[1].reason == failed.reason
    for a, b in zip(one, four):
        assert a.as_dict() == b.as_dict()
        np.testing.assert_array_equal(a.corrected_intensity, b.corrected_intensity)
        np.testing.assert_array_equal(a.integrand, b.integrand)
    with pytest.raises(orivane.OptionError):
        orivane.analyze_many(pairs, jobs=0)


def test_a_later_omega_scan_of_an_earlier_ones_name_fails_as_in_the_command(tmp_path):
    # Its result files would replace the earlier pair's while that record still names them.
    again = tmp_path / "elsewhere" / SAMPLE_ROCK.name
    again.parent.mkdir()
    again.write_bytes(SAMPLE_ROCK.read_bytes())
    first, second = orivane.analyze_many(
        [(SAMPLE_PEAK, SAMPLE_ROCK), (SAMPLE_PEAK, again)], out=tmp_path / "out", **SAMPLE_OPTIONS
    )
    assert first.status == "ok" and second.status == "failed"
    assert "would replace those of the omega scan" in second.reason


def test_a_log_that_cannot_be_written_fails_every_pair_and_leaves_no_result_file(tmp_path):
    out = tmp_path / "out"
    (out / "Orivane.Log").mkdir(parents=True)
    rocks = [tmp_path / f"rock{n}.xyp" for n in range(12)]
    for rock in rocks:
        rock.write_bytes(SAMPLE_ROCK.read_bytes())
    results = orivane.analyze_many([(SAMPLE_PEAK, rock) for rock in rocks], jobs=4, out=out,
                                   **SAMPLE_OPTIONS)
    assert len(results) == 12 and not any(r.ok for r in results)
    log = f"the log {out / 'Orivane.Log'} could not be written (file error "
    # The pairs being filed say why; the pairs after them, that the run stopped.
    assert results[0].reason.startswith(log)
    assert all(r.reason.startswith((log, "not filed: " + log)) for r in results)
    assert any(r.reason.startswith("not filed: ") and "the run stops after" in r.reason
               for r in results)
    assert [p.name for p in out.iterdir()] == ["Orivane.Log"]


def write_settings(path, radius):
    # Input and output directories, radius and divergence, peak and scan names.
    path.write_bytes(f"{path.parent},  {path.parent}\r\n{radius},  0.5\r\np.xyp,  r.xyp\r\n".encode())


def test_settings_are_read_only_from_the_file_named(sandbox, tmp_path):
    plain = orivane.analyze(SAMPLE_PEAK, SAMPLE_ROCK, **SAMPLE_OPTIONS).as_dict()
    unset = orivane.analyze(SAMPLE_PEAK, SAMPLE_ROCK, out=tmp_path / "plain", **SAMPLE_OPTIONS)
    assert "Diffractometer radius = 185 mm" not in pathlib.Path(unset.inf_file).read_text()
    # A user's settings, where the window and the command find them, do not reach the call.
    (sandbox / "config" / "orivane").mkdir(parents=True)
    write_settings(sandbox / "config" / "orivane" / "Orivane.ini", 185)
    assert orivane.analyze(SAMPLE_PEAK, SAMPLE_ROCK, **SAMPLE_OPTIONS).as_dict() == plain

    named = tmp_path / "mine.ini"
    write_settings(named, 185)
    out = tmp_path / "out"
    with_settings = orivane.analyze(SAMPLE_PEAK, SAMPLE_ROCK, settings=named, out=out,
                                    **SAMPLE_OPTIONS)
    assert "Diffractometer radius = 185 mm" in pathlib.Path(with_settings.inf_file).read_text()
    with pytest.raises(orivane.AnalysisError, match="cannot be read"):
        orivane.analyze(SAMPLE_PEAK, SAMPLE_ROCK, settings=tmp_path / "none.ini", **SAMPLE_OPTIONS)


def test_the_gil_is_released_while_it_computes():
    # With a switch interval this long the interpreter never takes the GIL from a thread: the
    # main thread can only count while the other thread's call has let the GIL go.
    import sys
    import time

    interval = sys.getswitchinterval()
    sys.setswitchinterval(1000)
    counter = [0]
    seen = {}

    def work():
        seen["before"] = counter[0]
        orivane.analyze_many([(SAMPLE_PEAK, SAMPLE_ROCK)] * 4, jobs=2, **SAMPLE_OPTIONS)
        seen["after"] = counter[0]

    try:
        worker = threading.Thread(target=work)
        worker.start()
        while worker.is_alive():
            counter[0] += 1
            time.sleep(0)
        worker.join()
    finally:
        sys.setswitchinterval(interval)
    assert seen["after"] > seen["before"]


def test_version_is_the_programs():
    done = run_program("--version")
    assert done.stdout.strip() == f"orivane {orivane.__version__}"
