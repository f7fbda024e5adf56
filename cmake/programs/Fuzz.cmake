# libFuzzer programs that feed the game damaged saved games, block files, cloud records and remote values. They need
# the packages clang-19 and libclang-rt-19-dev:
#
#     cmake --preset fuzz && cmake --build build-fuzz --target fuzz
option(MOONSUM_FUZZ "Offer the fuzzers, which only clang can build" OFF)
set(MOONSUM_FUZZ_RUNS 1000000 CACHE STRING "How many inputs each fuzzer of the rules tries in the target `fuzz`")
set(MOONSUM_FUZZ_GAME_RUNS 3000 CACHE STRING "How many inputs the fuzzer of the whole game tries in the target `fuzz`")
if(NOT MOONSUM_FUZZ)
    return()
endif()

# Only the code under test steers the search; what it stands on is merely checked. Tracing comparisons would cost
# more than it finds: the dictionary has the words that matter.
set(steering -fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp,stack-depth)

sources_under(groundSources src/engine/core src/engine/storage)
add_library(fuzz-ground STATIC EXCLUDE_FROM_ALL ${groundSources} src/app/storage/PlayerPrefsUtil.cpp)
target_include_directories(fuzz-ground PUBLIC src tests)
target_link_libraries(fuzz-ground PUBLIC platform-libraries)

sources_under(underTest src/puzzle/model src/puzzle/levels src/puzzle/rules src/puzzle/saving)
add_library(fuzz-rules STATIC EXCLUDE_FROM_ALL ${underTest} src/app/storage/SavedGameData.cpp
            src/devtools/editor/BlockFolder.cpp tests/fuzz/FuzzPlay.cpp tests/fuzz/PlainPlayer.cpp
            tests/support/RandomPlay.cpp)
target_link_libraries(fuzz-rules PUBLIC fuzz-ground)
target_compile_options(fuzz-rules PRIVATE ${steering})

# Each runs in the console, so one after another.
add_custom_target(fuzz)

# fuzz_program(NAME SOURCE RUNS MAX_LENGTH DICTIONARY): moonsum-fuzz-NAME, which the target `fuzz` runs from the seeds
# in tests/fuzz/seeds/NAME, with the words of tests/fuzz/DICTIONARY. Give it what it is built on.
function(fuzz_program name source runs maxLength dictionary)
    add_executable(moonsum-fuzz-${name} EXCLUDE_FROM_ALL ${source})
    target_compile_options(moonsum-fuzz-${name} PRIVATE ${steering})
    target_link_options(moonsum-fuzz-${name} PRIVATE -fsanitize=fuzzer)

    set(corpus ${CMAKE_BINARY_DIR}/corpus/${name})
    file(MAKE_DIRECTORY ${corpus})
    add_custom_target(fuzz-${name} USES_TERMINAL
        COMMAND moonsum-fuzz-${name} -runs=${runs} -max_len=${maxLength} -timeout=10 -entropic=0
                -dict=${CMAKE_SOURCE_DIR}/tests/fuzz/${dictionary} ${corpus} ${CMAKE_SOURCE_DIR}/tests/fuzz/seeds/${name})
    add_dependencies(fuzz fuzz-${name})
endfunction()

fuzz_program(saved-level tests/fuzz/SavedLevelFuzzer.cpp ${MOONSUM_FUZZ_RUNS} 2048 words.dict)
fuzz_program(block-file tests/fuzz/BlockFileFuzzer.cpp ${MOONSUM_FUZZ_RUNS} 2048 words.dict)
fuzz_program(cloud-record tests/fuzz/CloudRecordFuzzer.cpp ${MOONSUM_FUZZ_RUNS} 2048 words.dict)
foreach(name saved-level block-file cloud-record)
    target_link_libraries(moonsum-fuzz-${name} PRIVATE fuzz-rules)
endforeach()

# The whole game on the remote values and the time server's answer, a game for each input. What reads them is steered.
sources_under(remoteReaders src/sdk src/services src/app/time src/home/rules src/events/collection_offers/rules)
set_source_files_properties(${remoteReaders} PROPERTIES COMPILE_OPTIONS "${steering}")
fuzz_program(remote-values tests/fuzz/RemoteValuesFuzzer.cpp ${MOONSUM_FUZZ_GAME_RUNS} 4096 remote-values.dict)
target_link_libraries(moonsum-fuzz-remote-values PRIVATE game engine test-support)
add_dependencies(moonsum-fuzz-remote-values content)
