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
  # Test files of one family share their support headers and define no names the others do;
  # compiled eight to a unit, they parse the test, JSON and networking headers once per unit
  # instead of once per file. A family's files are taken in name order.
  set_target_properties(host_tests PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  set(ungrouped_tests ${HOST_TEST_SOURCES})
  list(SORT ungrouped_tests)
  foreach(family IN ITEMS "reader:/service_(ai_)?planner[^/]*_test\\.cpp$" "service:/service_[^/]*_test\\.cpp$"
                          "remote:/remote_[^/]*_test\\.cpp$" "mcp:/mcp_[^/]*_test\\.cpp$" "unit:.")
    string(REPLACE ":" ";" family "${family}")
    list(GET family 0 family_name)
    list(GET family 1 family_files)
    set(members ${ungrouped_tests})
    list(FILTER members INCLUDE REGEX "${family_files}")
    list(FILTER ungrouped_tests EXCLUDE REGEX "${family_files}")
    set(index 0)
    foreach(source IN LISTS members)
      math(EXPR group "${index} / 8")
      set_source_files_properties(${source} PROPERTIES UNITY_GROUP "${family_name}_tests_${group}")
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()
  # A request reader test spends far less time reading than its process spends setting up the
  # reader's language tables on its first call, so those tests run a share of them to a process; every
  # other test runs in a process of its own.
  set(reader_tests "PlannerReads*")
  set(reader_shards 8)
  gtest_discover_tests(host_tests TEST_FILTER "-${reader_tests}" DISCOVERY_TIMEOUT 60)
  math(EXPR last_reader_shard "${reader_shards} - 1")
  foreach(shard RANGE ${last_reader_shard})
    add_test(NAME "PlannerReads.share_${shard}_of_${reader_shards}" COMMAND host_tests "--gtest_filter=${reader_tests}")
    set_tests_properties("PlannerReads.share_${shard}_of_${reader_shards}" PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${reader_shards};GTEST_SHARD_INDEX=${shard}"
      COST 50)
  endforeach()
endif()
# The Secret Service store and two editors sharing it need a keyring: this run brings its own
# private bus and keyring.
if(HOST_TEST_SOURCES)
  add_test(NAME remote_keyring_session
    COMMAND ${CMAKE_SOURCE_DIR}/tests/remote_keyring_session.sh $<TARGET_FILE:host_tests> --gtest_filter=SecretServiceStore.*:RealService.TwoEditors*)
endif()
