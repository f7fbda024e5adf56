set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-g1 -Wall -Wextra -Werror -Wno-missing-field-initializers -Woverloaded-virtual)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=mold)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these inside the standard library, on sound code, depending on the optimisation level.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                        -Wno-stringop-overread -Wno-use-after-free)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang 19 finds a function deprecated that g++ 12's standard library still calls in std::stable_sort.
    add_compile_options(-Wno-deprecated-declarations)
endif()

if(MOONSUM_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
