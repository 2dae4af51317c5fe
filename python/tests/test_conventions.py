# The stub for editors and the docstrings say what the module gives.
import ast
import inspect
import pathlib

import orivane
from conftest import SAMPLE_PEAK, SAMPLE_ROCK


def stub():
    tree = ast.parse((pathlib.Path(orivane.__file__).parent / "__init__.pyi").read_text())
    classes = {n.name: n for n in tree.body if isinstance(n, ast.ClassDef)}
    functions = {n.name: n for n in tree.body if isinstance(n, ast.FunctionDef)}
    return classes, functions


def annotated(cls):
    return {n.target.id for n in cls.body if isinstance(n, ast.AnnAssign)}


def test_the_stub_holds_every_column_attribute_and_option():
    classes, functions = stub()
    result = orivane.analyze(SAMPLE_PEAK, SAMPLE_ROCK, smooth=5, centre=-0.021, top=14.5)
    assert set(result.as_dict()) <= annotated(classes["Result"])
    assert set(vars(result)) - {"_record"} <= annotated(classes["Result"])
    assert set(orivane.Scan._FIELDS) == annotated(classes["Scan"])
    assert set(vars(orivane.read(SAMPLE_PEAK)[0])) == annotated(classes["Scan"])
    # help() documents every option the stub names.
    for function in ("analyze", "correct", "simulate_rocking_curve"):
        options = [a.arg for a in functions[function].args.kwonlyargs]
        doc = inspect.getdoc(getattr(orivane, function))
        assert all(f"{name}:" in doc for name in options), [n for n in options if f"{n}:" not in doc]
    assert all(getattr(orivane, name).__doc__ for name in orivane.__all__)
