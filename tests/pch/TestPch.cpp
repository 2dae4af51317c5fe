// The target that builds the tests' precompiled header; the test programs reuse it.
