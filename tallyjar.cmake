# The application's core shared by the program and the installer: the account data store (store/)
# and the common services (common/), with their unit tests.
file(GLOB tallyjar_core_sources CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_LIST_DIR}/store/*.cpp
     ${CMAKE_CURRENT_LIST_DIR}/common/*.cpp)
add_library(tallyjar_core STATIC ${tallyjar_core_sources})
target_include_directories(tallyjar_core PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tallyjar_core PUBLIC platform)

file(GLOB tallyjar_core_test_sources CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_LIST_DIR}/tests/store/*.cpp
     ${CMAKE_CURRENT_LIST_DIR}/tests/common/*.cpp)
add_executable(tallyjar_core_tests ${tallyjar_core_test_sources})
target_link_libraries(tallyjar_core_tests PRIVATE tallyjar_core GTest::gtest GTest::gtest_main)
gtest_discover_tests(tallyjar_core_tests WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60)

# Load-and-check and save of a full data file next to a plain read and write of the same size.
if(benchmark_FOUND)
  add_executable(tallyjar_core_bench ${CMAKE_CURRENT_LIST_DIR}/tests/store/bench/DataFileBenchmark.cpp)
  target_link_libraries(tallyjar_core_bench PRIVATE tallyjar_core benchmark::benchmark)
endif()
