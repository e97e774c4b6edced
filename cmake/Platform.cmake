# The window executable: the GTK/WebKitGTK layer, the embedded editor page and the host core.
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET gtk+-3.0 webkit2gtk-4.1 libsoup-3.0 gio-2.0 gio-unix-2.0 x11)

# Build tool that compresses the page into one blob plus a sorted index.
add_executable(tessaron_embed src/platform/tools/embed_assets.cpp)
target_link_libraries(tessaron_embed PRIVATE PkgConfig::BROTLI)

set(EMBED_DIR ${CMAKE_BINARY_DIR}/embedded)
set(EMBED_INDEX ${EMBED_DIR}/embedded_index.cpp)
set(EMBED_BLOB ${EMBED_DIR}/embedded.blob)
set(TESSARON_PAGE_DIST ${CMAKE_SOURCE_DIR}/frontend/dist CACHE PATH "The built editor page to embed")
set(PAGE_DIST ${TESSARON_PAGE_DIST})
set(PAGE_FONTS ${CMAKE_SOURCE_DIR}/frontend/assets/fonts)
set(PAGE_ILLUSTRATIONS ${CMAKE_SOURCE_DIR}/frontend/assets/illustrations)
set(PAGE_LOGO ${CMAKE_SOURCE_DIR}/frontend/assets/logo)
# Re-globbed on every build, so new or renamed page files re-run the embedding.
file(GLOB_RECURSE PAGE_DIST_FILES CONFIGURE_DEPENDS ${PAGE_DIST}/*)
file(GLOB_RECURSE PAGE_FONT_FILES CONFIGURE_DEPENDS ${PAGE_FONTS}/*.css ${PAGE_FONTS}/*.woff2 ${PAGE_FONTS}/*.ttf ${PAGE_FONTS}/manifest.json)
file(GLOB PAGE_PICTURE_FILES CONFIGURE_DEPENDS ${PAGE_ILLUSTRATIONS}/*.gif ${PAGE_ILLUSTRATIONS}/*.png ${PAGE_LOGO}/*.svg)
add_custom_command(
  OUTPUT ${EMBED_INDEX} ${EMBED_BLOB}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${EMBED_DIR}
  COMMAND tessaron_embed ${EMBED_INDEX} ${EMBED_BLOB} ${EMBED_DIR}/cache
          --tree ${PAGE_DIST} /
          --tree ${PAGE_FONTS} /fonts/
          --flat ${PAGE_ILLUSTRATIONS} /illustrations/ gif
          --flat ${PAGE_ILLUSTRATIONS} /illustrations/ png
          --flat ${PAGE_LOGO} /logo/ svg
  DEPENDS tessaron_embed ${PAGE_DIST_FILES} ${PAGE_FONT_FILES} ${PAGE_PICTURE_FILES}
  COMMENT "Embedding the editor page"
  VERBATIM)
# The index pulls the blob in with .incbin, which the compiler's dependency scan does not see.
set_source_files_properties(${EMBED_INDEX} PROPERTIES OBJECT_DEPENDS ${EMBED_BLOB})

file(GLOB PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp)
foreach(rule ${PLATFORM_RULE_SOURCES})
  list(REMOVE_ITEM PLATFORM_SOURCES ${CMAKE_SOURCE_DIR}/${rule})
endforeach()
# Sources that read TESSARON_TEST_HOOKS: compiled once for each executable, everything else once.
set(TEST_HOOK_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/test_dialog_answers.cpp ${CMAKE_SOURCE_DIR}/src/platform/slide_printing.cpp)
list(REMOVE_ITEM PLATFORM_SOURCES ${TEST_HOOK_SOURCES})

# The window layer and the embedded page, shared by the editor and its test build.
add_library(tessaron_window OBJECT src/main.cpp ${PLATFORM_SOURCES} ${EMBED_INDEX})
target_include_directories(tessaron_window PUBLIC src)
target_link_libraries(tessaron_window PUBLIC tessaron_platform_rules tessaron_core PkgConfig::PLATFORM PkgConfig::BROTLI)

# The editor a user runs: never with the test hooks.
add_executable(tessaron-slides ${TEST_HOOK_SOURCES})
target_link_libraries(tessaron-slides PRIVATE tessaron_window)
set_target_properties(tessaron-slides PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The build the whole-program tests drive: build/test/tessaron-slides, with the hooks.
if(TESSARON_TEST_HOOKS)
  add_executable(tessaron-slides-test ${TEST_HOOK_SOURCES})
  target_link_libraries(tessaron-slides-test PRIVATE tessaron_window)
  target_compile_definitions(tessaron-slides-test PRIVATE TESSARON_TEST_HOOKS=1)
  set_target_properties(tessaron-slides-test PROPERTIES
    OUTPUT_NAME tessaron-slides RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/test)
endif()
