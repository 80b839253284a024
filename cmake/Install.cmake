# `cmake --install build/release --prefix DIR`: the client, the local server and a launcher in DIR/bin, the pack in
# DIR/share/vaq (where both programs look when they do not run from the build), a desktop entry and its icon.

install(TARGETS vaq vaq-server RUNTIME DESTINATION bin)
install(PROGRAMS dist/vaq-play DESTINATION bin)
# The same launcher beside the built programs, for ./play and its test.
configure_file(dist/vaq-play ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/vaq-play COPYONLY)
# The whole pack but two folders at its top: the packer's renders, and the desktop's icon, which goes where the
# desktop looks. A PATTERN would match a folder of that name at any depth, such as assets/icon/.
set(VAQ_PACK ${PROJECT_SOURCE_DIR}/build/pack)
string(REGEX REPLACE "[][.*+?^$()|\\]" "\\\\\\0" packPath "${VAQ_PACK}")
install(DIRECTORY ${VAQ_PACK}/ DESTINATION share/vaq REGEX "^${packPath}/(\\.cache|icon)$" EXCLUDE)
install(FILES dist/vaq.desktop DESTINATION share/applications)
install(FILES ${VAQ_PACK}/icon/vaq.png DESTINATION share/icons/hicolor/256x256/apps)
