find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(PostgreSQL REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
# Debian's SDL2_image version file is broken: ask without a version.
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
# The server's HTTP layer: Boost.Beast over Asio, header-only (Debian's libboost1.81-dev).
find_package(Boost 1.81 REQUIRED CONFIG COMPONENTS headers)
# cpp-httplib on Debian is a compiled library with no CMake config; its pkg-config flags
# (OpenSSL, zlib, brotli support) must be used or class layouts differ. Only HTTP clients use
# it: the game's backend transport, the tests and the load generator.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
if(CATCORP_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(CATCORP_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
# tweeny is header-only with no CMake or pkg-config file.
find_path(TWEENY_INCLUDE_DIR tweeny/tweeny.h)
