find_package(GTest REQUIRED)
include(GoogleTest)
file(GLOB HOST_TEST_SOURCES CONFIGURE_DEPENDS tests/*.cpp)
if(HOST_TEST_SOURCES)
  add_executable(host_tests ${HOST_TEST_SOURCES})
  target_include_directories(host_tests PRIVATE tests)
  target_link_libraries(host_tests PRIVATE tessaron_platform_rules tessaron_core GTest::gtest GTest::gtest_main)
  # The tests' own code does little work and compiles in about half the time unoptimized; the code
  # they test keeps its optimization in its libraries.
  target_compile_options(host_tests PRIVATE -O0)
  # The request reader's table tests share one support header and no names of their own; compiled
  # eight to a unit they parse the test and JSON headers once per eight files instead of once each.
  # Every other test file stays a unit of its own.
  set_target_properties(host_tests PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  set(READER_TEST_SOURCES ${HOST_TEST_SOURCES})
  list(FILTER READER_TEST_SOURCES INCLUDE REGEX "/service_(ai_)?planner[^/]*_test\\.cpp$")
  list(SORT READER_TEST_SOURCES)
  set(reader_test_index 0)
  foreach(source IN LISTS READER_TEST_SOURCES)
    math(EXPR reader_test_group "${reader_test_index} / 8")
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP "reader_tests_${reader_test_group}")
    math(EXPR reader_test_index "${reader_test_index} + 1")
  endforeach()
  gtest_discover_tests(host_tests DISCOVERY_TIMEOUT 60)
endif()
# The Secret Service store and two editors sharing it need a keyring: this run brings its own
# private bus and keyring.
if(HOST_TEST_SOURCES)
  add_test(NAME remote_keyring_session
    COMMAND ${CMAKE_SOURCE_DIR}/tests/remote_keyring_session.sh $<TARGET_FILE:host_tests> --gtest_filter=SecretServiceStore.*:RealService.TwoEditors*)
endif()
