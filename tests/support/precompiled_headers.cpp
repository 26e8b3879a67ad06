// Compiles nothing of its own: the target this source belongs to builds a precompiled header
// that the test executables reuse (orc_test_headers in cmake/orc_helpers.cmake).
