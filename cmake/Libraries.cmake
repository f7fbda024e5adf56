find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer freetype2 harfbuzz fontconfig icu-uc sqlite3 pugixml fmt zlib libzstd libmd libcurl)

add_library(platform-libraries INTERFACE)
target_link_libraries(platform-libraries INTERFACE PkgConfig::PLATFORM Threads::Threads)
target_link_options(platform-libraries INTERFACE LINKER:--as-needed)
