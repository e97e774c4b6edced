# The Tessaron service: build/tessaron-service, and build/test/tessaron-service with the test control.
file(GLOB SERVICE_SOURCES CONFIGURE_DEPENDS src/service/*.cpp)
set(SERVICE_TEST_HOOK_SOURCES ${CMAKE_SOURCE_DIR}/src/service/main.cpp ${CMAKE_SOURCE_DIR}/src/service/test_control.cpp
  ${CMAKE_SOURCE_DIR}/src/service/ai_test_control.cpp)
list(REMOVE_ITEM SERVICE_SOURCES ${SERVICE_TEST_HOOK_SOURCES})

# The built-in planner's sample decks come from the editor's catalog, exported at build time and embedded.
find_program(NODE_EXECUTABLE node REQUIRED)
set(AI_SAMPLE_DECKS_JSON ${CMAKE_BINARY_DIR}/generated/ai_sample_decks.json)
set(AI_SAMPLE_DECKS_CPP ${CMAKE_BINARY_DIR}/generated/ai_sample_decks.cpp)
add_custom_command(
  OUTPUT ${AI_SAMPLE_DECKS_JSON} ${AI_SAMPLE_DECKS_CPP}
  COMMAND ${NODE_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/ai/exportSampleDecks.mjs ${AI_SAMPLE_DECKS_JSON} ${AI_SAMPLE_DECKS_CPP}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/ai/exportSampleDecks.mjs ${CMAKE_SOURCE_DIR}/frontend/design/data/sampleDecks.ts
  COMMENT "Exporting the catalog's sample decks for the service"
  VERBATIM)

add_library(tessaron_service_core STATIC ${SERVICE_SOURCES} ${AI_SAMPLE_DECKS_CPP})
target_include_directories(tessaron_service_core PUBLIC src)
# The planner tells the language of a request with the compact language detector (Debian: libcld2-dev).
find_path(CLD2_INCLUDE_DIR cld2/public/compact_lang_det.h REQUIRED)
find_library(CLD2_LIBRARY NAMES cld2 REQUIRED)
target_include_directories(tessaron_service_core PRIVATE ${CLD2_INCLUDE_DIR})
target_link_libraries(tessaron_service_core PUBLIC tessaron_core ${CLD2_LIBRARY})

add_executable(tessaron-service ${CMAKE_SOURCE_DIR}/src/service/main.cpp)
target_link_libraries(tessaron-service PRIVATE tessaron_service_core)
set_target_properties(tessaron-service PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

if(TESSARON_TEST_HOOKS)
  add_executable(tessaron-service-test ${SERVICE_TEST_HOOK_SOURCES})
  target_link_libraries(tessaron-service-test PRIVATE tessaron_service_core)
  target_compile_definitions(tessaron-service-test PRIVATE TESSARON_TEST_HOOKS=1)
  set_target_properties(tessaron-service-test PROPERTIES
    OUTPUT_NAME tessaron-service RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/test)
  # The service tests start this build of the service.
  if(TARGET host_tests)
    add_dependencies(host_tests tessaron-service-test)
    target_compile_definitions(host_tests PRIVATE TESSARON_SERVICE_TEST_EXE="${CMAKE_BINARY_DIR}/test/tessaron-service")
    target_link_libraries(host_tests PRIVATE tessaron_service_core)
  endif()
endif()
