add_game_program(moonsum-drive tests/drive/main.cpp)
target_link_libraries(moonsum-drive PRIVATE test-support)

# Every script is a test; those in `setup` folders are only included by the others.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests tests/play/*.play)
list(FILTER scripts EXCLUDE REGEX "/setup/")
foreach(script ${scripts})
    add_test(NAME ${script} COMMAND moonsum-drive ${CMAKE_SOURCE_DIR}/tests/${script})
    # The first language follows the locale, and scripts read English.
    set_tests_properties(${script} PROPERTIES ENVIRONMENT "LC_ALL=C;LANGUAGE=")
endforeach()
