# A libFuzzer program that feeds the rules damaged saved games. It needs the packages clang and libclang-rt-14-dev:
#
#     cmake --preset fuzz && cmake --build build-fuzz --target fuzz
option(MOONSUM_FUZZ "Offer the fuzzer, which only clang can build" OFF)
set(MOONSUM_FUZZ_RUNS 1000000 CACHE STRING "How many inputs the target `fuzz` tries")
if(NOT MOONSUM_FUZZ)
    return()
endif()

# Only the rules steer the search; what they stand on is merely checked.
sources_under(groundSources src/engine/core src/engine/storage)
add_library(fuzz-ground STATIC EXCLUDE_FROM_ALL ${groundSources} src/app/storage/PlayerPrefsUtil.cpp)
target_include_directories(fuzz-ground PUBLIC src tests)
target_link_libraries(fuzz-ground PUBLIC platform-libraries)

sources_under(fuzzSources tests/fuzz src/puzzle/model src/puzzle/levels src/puzzle/rules src/puzzle/saving)
add_executable(moonsum-fuzz EXCLUDE_FROM_ALL ${fuzzSources} tests/support/RandomPlay.cpp)
target_link_libraries(moonsum-fuzz PRIVATE fuzz-ground)
# Tracing comparisons would cost more than it finds: the dictionary has the words that matter.
target_compile_options(moonsum-fuzz PRIVATE -fsanitize=fuzzer -fno-sanitize-coverage=trace-cmp,stack-depth)
target_link_options(moonsum-fuzz PRIVATE -fsanitize=fuzzer)

set(corpus ${CMAKE_BINARY_DIR}/corpus)
file(MAKE_DIRECTORY ${corpus})
add_custom_target(fuzz USES_TERMINAL
    COMMAND moonsum-fuzz -runs=${MOONSUM_FUZZ_RUNS} -max_len=2048 -timeout=10 -entropic=0
            -dict=${CMAKE_SOURCE_DIR}/tests/fuzz/words.dict ${corpus} ${CMAKE_SOURCE_DIR}/tests/fuzz/seeds)
