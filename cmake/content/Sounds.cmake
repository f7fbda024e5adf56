set(soundBaker ${CMAKE_SOURCE_DIR}/tools/bake-sound)
file(MAKE_DIRECTORY ${BAKED_DIR}/Sounds)
file(GLOB scores CONFIGURE_DEPENDS ${RESOURCE_DIR}/sounds/*.abc)
file(GLOB recipes CONFIGURE_DEPENDS ${RESOURCE_DIR}/sounds/*.sox)

set(bakedSounds)
foreach(score ${scores})
    cmake_path(GET score STEM name)
    set(recipe ${recipes})
    list(FILTER recipe INCLUDE REGEX "/${name}\\.sox$")
    add_custom_command(OUTPUT ${BAKED_DIR}/Sounds/${name}.ogg
        COMMAND ${soundBaker} ${score} ${BAKED_DIR}/Sounds/${name}.ogg
        DEPENDS ${soundBaker} ${score} ${recipe}
        COMMENT "Baking the sound ${name}")
    list(APPEND bakedSounds ${BAKED_DIR}/Sounds/${name}.ogg)
endforeach()

add_custom_target(sounds DEPENDS ${bakedSounds})
add_dependencies(content sounds)
