# Bakes each folder of SVG files into one sprite pack.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
pkg_check_modules(BAKER REQUIRED IMPORTED_TARGET libpng libzstd libmd pugixml)

sources_under(bakerSources tools/bake_art)
add_executable(moonsum-bake-art ${bakerSources})
target_include_directories(moonsum-bake-art PRIVATE src)
target_link_libraries(moonsum-bake-art PRIVATE PkgConfig::BAKER Threads::Threads)

# Pictures are cached by their content, as ccache does for code, so that all build folders share the work.
if(DEFINED ENV{XDG_CACHE_HOME})
    set(userCache $ENV{XDG_CACHE_HOME})
else()
    set(userCache $ENV{HOME}/.cache)
endif()
set(ART_CACHE_DIR ${userCache}/moonsum-art CACHE PATH "Where baked pictures are cached; safe to delete")

function(bake_art target sourceDir packDir)
    file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE ${sourceDir} ${sourceDir}/*.svg)
    list(TRANSFORM pictures REPLACE "/.*" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)

    set(packs)
    foreach(folder ${folders})
        set(sources ${pictures})
        list(FILTER sources INCLUDE REGEX "^${folder}/")
        list(TRANSFORM sources PREPEND ${sourceDir}/)
        # Rewritten only when a picture comes or goes, which no file's date would show.
        set(listing ${CMAKE_BINARY_DIR}/CMakeFiles/${target}-${folder}.txt)
        file(CONFIGURE OUTPUT ${listing} CONTENT "${sources}")
        add_custom_command(OUTPUT ${packDir}/${folder}.sprites
            COMMAND moonsum-bake-art ${RSVG_CONVERT} ${sourceDir}/${folder} ${packDir}/${folder}.sprites ${ART_CACHE_DIR}
            DEPENDS moonsum-bake-art ${listing} ${sources}
            COMMENT "Baking art/${folder}" VERBATIM)
        list(APPEND packs ${packDir}/${folder}.sprites)
    endforeach()

    file(GLOB stale ${packDir}/*.sprites)
    list(REMOVE_ITEM stale ${packs} "")
    if(stale)
        file(REMOVE ${stale})
    endif()

    add_custom_target(${target} DEPENDS ${packs})
    add_dependencies(content ${target})
endfunction()

bake_art(art ${RESOURCE_DIR}/art ${BAKED_DIR}/art)
bake_art(test-art ${CMAKE_SOURCE_DIR}/tests/resources/art ${CMAKE_BINARY_DIR}/test-baked/art)
