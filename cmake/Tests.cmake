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
  gtest_discover_tests(host_tests DISCOVERY_TIMEOUT 60)
endif()
# The Secret Service store and two editors sharing it need a keyring: this run brings its own
# private bus and keyring.
if(HOST_TEST_SOURCES)
  add_test(NAME remote_keyring_session
    COMMAND ${CMAKE_SOURCE_DIR}/tests/remote_keyring_session.sh $<TARGET_FILE:host_tests> --gtest_filter=SecretServiceStore.*:RealService.TwoEditors*)
endif()
