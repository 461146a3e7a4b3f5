# Linux host build: the pure code with its tests, plus checks of the shipped exe.
find_package(GTest REQUIRED)
include(GoogleTest)
enable_testing()

add_executable(readout_tests tests/readout_test.cpp tests/placement_test.cpp tests/nudge_test.cpp
    tests/loupe_view_test.cpp tests/freeze_key_test.cpp tests/contrast_test.cpp tests/area_test.cpp
    tests/formats_test.cpp tests/recent_picks_test.cpp tests/colour_name_test.cpp
    tests/apca_test.cpp tests/colour_vision_test.cpp tests/readers_test.cpp tests/palette_test.cpp)
target_link_libraries(readout_tests PRIVATE huepeek_readout GTest::gtest_main)
target_include_directories(readout_tests PRIVATE src)
# Light optimisation (after the build type's -O2), and GoogleTest's header
# parsed once: the tests compile in far less time and run as quickly.
target_compile_options(readout_tests PRIVATE ${HUEPEEK_WARNINGS} -O1)
target_precompile_headers(readout_tests PRIVATE <gtest/gtest.h>)
# Each case by its name alone, without its value printed into the ctest name.
gtest_discover_tests(readout_tests NO_PRETTY_VALUES)

set(HUEPEEK_SHIPPED_EXE "${CMAKE_SOURCE_DIR}/build/win32/Huepeek.exe"
    CACHE FILEPATH "The shipped 32-bit program that the exe checks read")
add_executable(exe_checks tests/native/pe_image.cpp tests/native/exe_check_test.cpp)
target_include_directories(exe_checks PRIVATE tests/native)
target_link_libraries(exe_checks PRIVATE GTest::gtest_main)
target_compile_options(exe_checks PRIVATE ${HUEPEEK_WARNINGS})
target_compile_definitions(exe_checks PRIVATE HUEPEEK_SHIPPED_EXE="${HUEPEEK_SHIPPED_EXE}"
    HUEPEEK_WIN64_EXE="${CMAKE_SOURCE_DIR}/build/win64/Huepeek.exe")
gtest_discover_tests(exe_checks NO_PRETTY_VALUES)

add_test(NAME shipped_exe_resources
         COMMAND ${CMAKE_SOURCE_DIR}/tests/native/resources_check.sh ${HUEPEEK_SHIPPED_EXE})

add_test(NAME shipped_exe_is_reproducible
         COMMAND ${CMAKE_SOURCE_DIR}/tests/native/reproducible_check.sh ${CMAKE_SOURCE_DIR}
                 ${HUEPEEK_SHIPPED_EXE})
set_tests_properties(shipped_exe_is_reproducible PROPERTIES TIMEOUT 600)

add_test(NAME summarise_reads_any_result_file
         COMMAND ${CMAKE_SOURCE_DIR}/tests/native/summarise_check.sh ${CMAKE_SOURCE_DIR})

add_test(NAME source_layers_include_only_downwards
         COMMAND ${CMAKE_SOURCE_DIR}/tests/native/layout_check.sh ${CMAKE_SOURCE_DIR}/src)

# The texts of each format for the browsers' read-back (tests/browser).
add_executable(format_texts tests/browser/format_texts.cpp)
target_link_libraries(format_texts PRIVATE huepeek_readout)
target_compile_options(format_texts PRIVATE ${HUEPEEK_WARNINGS})

# The table of keys: printed for the README and the release (tools/key_table),
# and checked against the program's sources and the README.
add_executable(key_table tools/key_table.cpp)
target_include_directories(key_table PRIVATE src tools ${CMAKE_BINARY_DIR}/generated)
target_compile_options(key_table PRIVATE ${HUEPEEK_WARNINGS})
add_executable(keys_tests tests/keys_test.cpp)
target_include_directories(keys_tests PRIVATE src tools ${CMAKE_BINARY_DIR}/generated)
target_compile_options(keys_tests PRIVATE ${HUEPEEK_WARNINGS})
target_compile_definitions(keys_tests PRIVATE HUEPEEK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(keys_tests PRIVATE GTest::gtest_main)
gtest_discover_tests(keys_tests NO_PRETTY_VALUES)

# A release people can check: scripts/release from a copy elsewhere and the
# preset's exe packed here give the same bytes, and the zip holds what it says.
add_test(NAME release_is_reproducible_and_whole
         COMMAND ${CMAKE_SOURCE_DIR}/tests/native/release_check.sh ${CMAKE_SOURCE_DIR}
                 ${HUEPEEK_SHIPPED_EXE})
set_tests_properties(release_is_reproducible_and_whole PROPERTIES TIMEOUT 600)

# The colour maths against the references themselves, run by node and
# Debian's Python in the same run (tests/native/oracle_check.sh).
add_executable(oracle_check tests/native/oracle_check.cpp)
target_link_libraries(oracle_check PRIVATE huepeek_readout)
target_compile_options(oracle_check PRIVATE ${HUEPEEK_WARNINGS})
foreach(check apca deltaeok views every-view)
    add_test(NAME matches_its_reference_${check}
             COMMAND ${CMAKE_SOURCE_DIR}/tests/native/oracle_check.sh ${check}
                     $<TARGET_FILE:oracle_check>)
    set_tests_properties(matches_its_reference_${check} PROPERTIES TIMEOUT 300)
endforeach()
add_test(NAME matches_its_reference_more-formats
         COMMAND ${CMAKE_SOURCE_DIR}/tests/native/oracle_check.sh more-formats
                 $<TARGET_FILE:format_texts>)
set_tests_properties(matches_its_reference_more-formats PROPERTIES TIMEOUT 300)
