// Linked into the browser-build test binaries: node runs them, and emscripten's getenv
// otherwise sees a fixed fake environment, so GTEST_*, TMPDIR and VEXLO_* would be ignored.
Module['preRun'] = (Module['preRun'] || []).concat(function () {
    Object.assign(ENV, process.env);
});
