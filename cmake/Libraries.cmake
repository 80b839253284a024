# Every library here is a Debian package named in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(Edge REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer glesv2 libcurl libsecret-1)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET pangocairo pangoft2 fontconfig libpng)
pkg_check_modules(Server REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 libsodium icu-uc icu-i18n)
pkg_check_modules(Packer REQUIRED IMPORTED_TARGET librsvg-2.0 pangocairo libpng)

# These flags change nothing with glibc, but would set a layer apart from the shared precompiled header.
foreach(group Edge Text Server Packer)
    get_property(options TARGET PkgConfig::${group} PROPERTY INTERFACE_COMPILE_OPTIONS)
    list(FILTER options EXCLUDE REGEX "_REENTRANT|_DEFAULT_SOURCE|_XOPEN_SOURCE|-pthread")
    set_property(TARGET PkgConfig::${group} PROPERTY INTERFACE_COMPILE_OPTIONS ${options})
endforeach()
