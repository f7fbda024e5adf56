# Bakes the drawn blocks and the stage plans into the tables that the level generator reads.
sources_under(levelBakerSources tools/bake_levels)
add_executable(moonsum-bake-levels ${levelBakerSources} src/puzzle/levels/LevelJson.cpp)
target_link_libraries(moonsum-bake-levels PRIVATE engine)

file(GLOB levelSources CONFIGURE_DEPENDS ${RESOURCE_DIR}/data/*.stages ${RESOURCE_DIR}/data/blocks/*)
# Rewritten only when a file comes or goes, which no file's date would show.
set(levelListing ${CMAKE_BINARY_DIR}/CMakeFiles/levels.txt)
file(CONFIGURE OUTPUT ${levelListing} CONTENT "${levelSources}")

add_custom_command(OUTPUT ${BAKED_DIR}/data/Prefab/block_config.json
    COMMAND moonsum-bake-levels ${RESOURCE_DIR}/data ${BAKED_DIR}/data
    DEPENDS moonsum-bake-levels ${levelListing} ${levelSources}
    COMMENT "Baking the level tables" VERBATIM)
add_custom_target(levels DEPENDS ${BAKED_DIR}/data/Prefab/block_config.json)
add_dependencies(content levels)
