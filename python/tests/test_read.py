# orivane.read gives the points `orivane convert` writes, and the reader's messages.
import gc

import numpy as np
import pytest

import orivane
from conftest import REAL_DATA, run_program


def real_files():
    if not REAL_DATA.is_dir():
        return []
    return sorted(p for p in REAL_DATA.iterdir() if p.is_file() and p.suffix != ".md")


def converted_scans(text):
    """The points of each scan `orivane convert -o -` writes: a scan starts with its comment
    line, and its points are its lines of two numbers."""
    scans = []
    for line in text.split("\r\n"):
        if line.startswith("c "):
            scans.append(([], []))
            continue
        fields = line.split()
        if len(fields) != 2:
            continue
        try:
            x, y = float(fields[0]), float(fields[1])
        except ValueError:
            continue
        scans[-1][0].append(x)
        scans[-1][1].append(y)
    return [(np.array(x), np.array(y)) for x, y in scans]


def test_real_files_are_there():
    if not real_files():
        pytest.skip(f"no real data files in {REAL_DATA}")


@pytest.mark.parametrize("path", real_files(), ids=lambda p: p.name)
def test_read_gives_the_points_convert_writes(path):
    done = run_program("convert", path, "-o", "-")
    try:
        scans = orivane.read(path)
    except orivane.ReadError as e:
        # A file the readers refuse: the same message as convert's.
        assert done.returncode == 1 and str(e) == done.stderr.strip()
        return
    assert scans, path
    # convert refuses scans longer than the program reads; read gives them whole.
    refused = {n for n in range(1, len(scans) + 1) if f": scan {n} has " in done.stderr}
    assert done.returncode == (1 if refused else 0), done.stderr
    written = converted_scans(done.stdout)
    kept = [scan for n, scan in enumerate(scans, 1) if n not in refused]
    assert len(kept) == len(written)
    for scan, (x, y) in zip(kept, written):
        np.testing.assert_array_equal(scan.x, x)
        np.testing.assert_array_equal(scan.y, y)
        assert scan.x.dtype == np.float64 and len(scan) == len(x)
        assert scan.format


def test_one_scan_by_its_number_and_the_scan_record():
    path = REAL_DATA / "rsm_3.xrdml"
    if not path.exists():
        pytest.skip("no rsm_3.xrdml")
    scans = orivane.read(path)
    third = orivane.read(path, scan=3)
    np.testing.assert_array_equal(third.x, scans[2].x)
    assert third.format.startswith("XRDML")
    assert third.axis in {"2theta", "coupled", "omega"}
    assert "Omega" in third.fixed and third.header["theta"] == pytest.approx(third.fixed["Omega"])
    assert third.counting_time is None or third.counting_time > 0


def test_the_arrays_are_the_callers_own():
    path = REAL_DATA / "rsm_3.xrdml"
    if not path.exists():
        pytest.skip("no rsm_3.xrdml")
    scans = orivane.read(path)
    x, y = scans[7].x, scans[7].y
    kept = (x.copy(), y.copy())
    del scans
    gc.collect()
    again = orivane.read(path)  # made where the first read's memory was, had it been let go
    np.testing.assert_array_equal(x, kept[0])
    np.testing.assert_array_equal(y, kept[1])
    x[0] = -1.0
    assert again[7].x[0] == kept[0][0]


def test_a_stopped_measurement_says_how_far_it_came():
    path = REAL_DATA / "YBCO-B1-BM-600C-950C.brml"
    if not path.exists():
        pytest.skip("no YBCO-B1-BM-600C-950C.brml")
    stopped = orivane.read(path)[0]
    assert (stopped.measured, stopped.planned) == (1473, 4133) and len(stopped) == 1473
    whole = orivane.read(orivane_sample())[0]
    assert whole.measured is None and whole.planned is None


def test_failures_raise_read_error_with_the_readers_message(tmp_path):
    broken = tmp_path / "cut.xrdml"
    broken.write_text('<?xml version="1.0"?><xrdMeasurements><xrdMeasurement><scan>')
    with pytest.raises(orivane.ReadError) as e:
        orivane.read(broken)
    convert = run_program("convert", broken, "-o", tmp_path)
    assert convert.returncode == 1
    assert str(e.value) == convert.stderr.strip()
    assert isinstance(e.value, orivane.Error)

    with pytest.raises(orivane.ReadError, match="cannot be opened"):
        orivane.read(tmp_path / "missing.xyp")
    with pytest.raises(orivane.ReadError, match=r"holds no scan 2 \(it holds 1\)"):
        orivane.read(orivane_sample(), scan=2)


def orivane_sample():
    from conftest import SAMPLE_PEAK

    return SAMPLE_PEAK


def test_formats_name_every_reader():
    names = [name for name, _ in orivane.formats()]
    assert names[-1] == "text" and "XRDML" in names
    assert all(ext for _, ext in orivane.formats())
