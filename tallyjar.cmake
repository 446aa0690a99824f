# The application's core shared by the program and the installer: the account data store (store/)
# and the common services (common/), with their unit tests.
file(GLOB tallyjar_core_sources CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_LIST_DIR}/store/*.cpp
     ${CMAKE_CURRENT_LIST_DIR}/common/*.cpp
     ${CMAKE_CURRENT_LIST_DIR}/shell/*.cpp
     ${CMAKE_CURRENT_LIST_DIR}/register/*.cpp
     ${CMAKE_CURRENT_LIST_DIR}/memorized/*.cpp
     ${CMAKE_CURRENT_LIST_DIR}/goals/*.cpp
     ${CMAKE_CURRENT_LIST_DIR}/admin/*.cpp
     ${CMAKE_CURRENT_LIST_DIR}/accessories/*.cpp
     ${CMAKE_CURRENT_LIST_DIR}/resources/*.cpp)
list(FILTER tallyjar_core_sources EXCLUDE REGEX "shell/ProgramMain\\.cpp$")
add_library(tallyjar_core STATIC ${tallyjar_core_sources})
target_include_directories(tallyjar_core PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tallyjar_core PUBLIC platform tallyjar_pictures)

# The program tjr: start-up and the message loop on top of the core.
add_executable(tjr ${CMAKE_CURRENT_LIST_DIR}/shell/ProgramMain.cpp)
target_link_libraries(tjr PRIVATE platform_main tallyjar_core)
set_target_properties(tjr PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
# The C++ runtime is linked in: only the parts the program uses are then mapped and relocated, which
# takes about 0.8 MB off its resident memory at start-up. Sanitizer builds keep the shared runtime,
# which the sanitizers' own runtime expects.
if(NOT TJR_SANITIZE)
  target_link_options(tjr PRIVATE -static-libstdc++ -static-libgcc)
endif()

file(GLOB tallyjar_core_test_sources CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_LIST_DIR}/tests/store/*.cpp
     ${CMAKE_CURRENT_LIST_DIR}/tests/common/*.cpp
     ${CMAKE_CURRENT_LIST_DIR}/tests/shell/*.cpp
     ${CMAKE_CURRENT_LIST_DIR}/tests/admin/*.cpp)
add_executable(tallyjar_core_tests ${tallyjar_core_test_sources})
target_link_libraries(tallyjar_core_tests PRIVATE tallyjar_core GTest::gtest GTest::gtest_main)
gtest_discover_tests(tallyjar_core_tests WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60)

# Load-and-check and save of a full data file next to a plain read and write of the same size.
if(benchmark_FOUND)
  add_executable(tallyjar_core_bench ${CMAKE_CURRENT_LIST_DIR}/tests/store/bench/DataFileBenchmark.cpp)
  target_link_libraries(tallyjar_core_bench PRIVATE tallyjar_core benchmark::benchmark)
endif()

# A small tool that writes data files for tests and for a first run.
add_executable(make-data-file ${CMAKE_CURRENT_LIST_DIR}/tools/MakeDataFile.cpp ${CMAKE_CURRENT_LIST_DIR}/tools/DataFileDump.cpp)
target_link_libraries(make-data-file PRIVATE tallyjar_core)
set_target_properties(make-data-file PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Compares a UI script's screenshot with its reference picture (checks of the tjr scripts).
add_executable(compare-png ${CMAKE_CURRENT_LIST_DIR}/tools/ComparePng.cpp)
target_link_libraries(compare-png PRIVATE platform)
set_target_properties(compare-png PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# UI scripts that drive tjr headless, each in a fresh data folder.
file(GLOB tjr_scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/tests/tjr/*.tjs)
foreach(script ${tjr_scripts})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME tjr.${name}
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/tests/tjr/run-tjr-script.sh $<TARGET_FILE:tjr> $<TARGET_FILE:make-data-file>
            ${script} ${PROJECT_BINARY_DIR}/tjr-runs)
endforeach()

# The help file sits beside the program, where the help engine looks for it.
configure_file(${CMAKE_CURRENT_LIST_DIR}/resources/TJR.HLP ${PROJECT_BINARY_DIR}/TJR.HLP COPYONLY)
