# The module of the build tree against the program of the build tree: ctest gives their places.
import os
import pathlib
import subprocess

import pytest

SOURCE = pathlib.Path(os.environ.get("ORIVANE_SOURCE_DIR", pathlib.Path(__file__).parents[2]))
PROGRAM = os.environ.get("ORIVANE_PROGRAM", "orivane")
SAMPLE_PEAK = SOURCE / "data" / "textured peak.xyp"
SAMPLE_ROCK = SOURCE / "data" / "textured rocking curve.xyp"
REAL_DATA = SOURCE.parent / "shared" / "realdata"


@pytest.fixture(autouse=True)
def sandbox(tmp_path, monkeypatch):
    """No user's settings reach a test: HOME and the XDG directories are the test's own."""
    home = tmp_path / "home"
    home.mkdir()
    monkeypatch.setenv("HOME", str(home))
    monkeypatch.setenv("XDG_CONFIG_HOME", str(home / "config"))
    monkeypatch.setenv("XDG_DATA_HOME", str(home / "data"))
    monkeypatch.chdir(tmp_path)
    return home


def text(data):
    """Bytes as the module gives texts: UTF-8 where they are, else Latin-1."""
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return data.decode("latin-1")


def run_program(*args):
    done = subprocess.run([PROGRAM, *map(str, args)], capture_output=True, env=os.environ)
    done.stdout, done.stderr = text(done.stdout), text(done.stderr)
    return done
