find_package(benchmark REQUIRED)

sources_under(benchSources bench)
if(benchSources)
    add_game_program(moonsum-bench ${benchSources})
    # Linking an object library by name takes its objects; the target is declared with the tests.
    target_link_libraries(moonsum-bench PRIVATE test-support benchmark::benchmark)
    set_target_properties(moonsum-bench PROPERTIES EXCLUDE_FROM_ALL ON)
endif()
