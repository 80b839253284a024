# `cmake --install build/release --prefix DIR`: the client, the local server and a launcher in DIR/bin, the pack in
# DIR/share/vaq (where both programs look when they do not run from the build), a desktop entry and its icon.

install(TARGETS vaq vaq-server RUNTIME DESTINATION bin)
install(PROGRAMS dist/vaq-play DESTINATION bin)
# The same launcher beside the built programs, for ./play and its test.
configure_file(dist/vaq-play ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/vaq-play COPYONLY)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/build/pack/ DESTINATION share/vaq PATTERN .cache EXCLUDE PATTERN icon EXCLUDE)
install(FILES dist/vaq.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/build/pack/icon/vaq.png DESTINATION share/icons/hicolor/256x256/apps)
