find_package(GTest REQUIRED)
include(GoogleTest)

# Fixtures and the driver's commands, shared by the tests, the driver and the benchmarks.
sources_under(supportSources tests/support tests/drive)
list(FILTER supportSources EXCLUDE REGEX "(/main|Test)\\.cpp$")
add_library(test-support OBJECT ${supportSources})
target_include_directories(test-support PUBLIC tests)
target_link_libraries(test-support PUBLIC game GTest::gmock)

file(GLOB_RECURSE testSources CONFIGURE_DEPENDS tests/*Test.cpp)
# What the endurance and fault runs share.
sources_under(soakSources tests/soak)
list(FILTER soakSources EXCLUDE REGEX "Test\\.cpp$")
add_game_program(moonsum-tests ${testSources} ${soakSources})
target_link_libraries(moonsum-tests PRIVATE test-support GTest::gtest_main)
# Tests are large to compile and quick to run.
target_compile_options(moonsum-tests PRIVATE -O0)
# The fault runs kill the driver as a child process.
add_dependencies(moonsum-tests moonsum-drive)

# Suites whose name ends in "Soak" run for long; `ctest -LE slow` leaves them out. Those ending in "Long" run for
# hours, and only through `./run soak`.
gtest_discover_tests(moonsum-tests TEST_FILTER "-*Soak.*:*Long.*" DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
gtest_discover_tests(moonsum-tests TEST_FILTER "*Soak.*" DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                     PROPERTIES LABELS slow)
