# GoogleTest from Debian's source package, built with the -posix compilers.
set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# The test code is built with light optimisation (-O1, after the build type's
# -O3): it compiles in half the time and still runs its exhaustive checks
# quickly; the program's own code keeps its flags. Data is aligned as in the
# program's code, so that a table both define has one size (the linker warns
# of two).
set(HUEPEEK_TEST_OPTIMISATION -O1 -malign-data=abi)
target_compile_options(gtest PRIVATE ${HUEPEEK_TEST_OPTIMISATION})
target_compile_options(gtest_main PRIVATE ${HUEPEEK_TEST_OPTIMISATION})
enable_testing()

# Each Windows test program writes its GoogleTest cases here (GTEST_OUTPUT),
# so that scripts/summarise counts and names every case, not just the program.
set(HUEPEEK_CASE_RESULTS ${CMAKE_BINARY_DIR}/case-results)

# What every Windows test needs before it can run: an X display and the Wine
# prefix. Without them this one check fails at once, saying what to run, and
# the tests that need it are not run.
add_test(NAME windows_test_environment
         COMMAND ${CMAKE_SOURCE_DIR}/tests/win/check_environment.sh
                 ${CMAKE_SOURCE_DIR}/build/wineprefix)
set_tests_properties(windows_test_environment PROPERTIES FIXTURES_SETUP windows_environment)

# Marks a test as a Windows one: it needs the environment, and writes its cases.
function(huepeek_windows_case_results name)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
        "GTEST_OUTPUT=xml:Z:${HUEPEEK_CASE_RESULTS}/${name}.xml")
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED windows_environment)
endfunction()

# What every Windows test program shares, compiled once: the deadline of a
# step (an object library, so that its hooks are linked in though nothing
# names them), and the headers every test reads, GoogleTest's and the
# platform's, parsed once into a precompiled header that each program reuses.
add_library(huepeek_test_support OBJECT tests/win/step_deadline.cpp)
target_include_directories(huepeek_test_support PRIVATE tests/win)
target_compile_options(huepeek_test_support PRIVATE ${HUEPEEK_WARNINGS}
    ${HUEPEEK_TEST_OPTIMISATION})
target_link_libraries(huepeek_test_support PUBLIC huepeek_app gtest)
target_precompile_headers(huepeek_test_support PRIVATE <gtest/gtest.h> <windows.h> <string>
    <vector> <memory>)

# A Windows-side test program, built with the program's own code and GoogleTest.
function(huepeek_test_program name)
    add_executable(${name} ${ARGN})
    target_include_directories(${name} PRIVATE tests/win)
    target_compile_options(${name} PRIVATE ${HUEPEEK_WARNINGS} ${HUEPEEK_TEST_OPTIMISATION})
    target_link_libraries(${name} PRIVATE huepeek_app huepeek_test_support gtest_main)
    target_precompile_headers(${name} REUSE_FROM huepeek_test_support)
    target_link_options(${name} PRIVATE -static)
endfunction()

# A test program run in the build's Wine prefix (CMake puts Wine in front).
function(huepeek_windows_test name)
    huepeek_test_program(${name} ${ARGN})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
    huepeek_windows_case_results(${name})
endfunction()

# A test that runs a test program in a Wine prefix of its own, or with the
# prefix "" in the prefix of the desktop it runs on ($HUEPEEK_WINEPREFIX,
# which scripts/test sets for each tier), with the labels and settings
# (NAME=value) given after the prefix.
#   huepeek_wine_test(<test> <program> <prefix or ""> <label or ""> [NAME=value ...])
function(huepeek_wine_test name program prefix label)
    if(prefix)
        add_test(NAME ${name} COMMAND /usr/bin/env WINEPREFIX=${prefix} WINEDEBUG=-all ${ARGN}
                                      /usr/lib/wine/wine64 $<TARGET_FILE:${program}>)
    else()
        add_test(NAME ${name} COMMAND /usr/bin/env ${ARGN}
                                      ${CMAKE_SOURCE_DIR}/tests/win/in_prefix.sh
                                      $<TARGET_FILE:${program}>)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT 1800)
    huepeek_windows_case_results(${name})
    if(label)
        set_tests_properties(${name} PROPERTIES LABELS ${label})
    endif()
endfunction()

huepeek_windows_test(win_readout_tests tests/readout_test.cpp tests/placement_test.cpp
    tests/nudge_test.cpp tests/loupe_view_test.cpp tests/freeze_key_test.cpp tests/contrast_test.cpp tests/area_test.cpp
    tests/formats_test.cpp tests/recent_picks_test.cpp tests/colour_name_test.cpp
    tests/apca_test.cpp tests/colour_vision_test.cpp tests/readers_test.cpp tests/palette_test.cpp)
huepeek_windows_test(win_main_window_tests tests/win/main_window_test.cpp)
huepeek_windows_test(win_real_input_tests tests/win/real_input_test.cpp)
add_dependencies(win_real_input_tests Huepeek)
huepeek_windows_test(win_sampler_tests tests/win/sampler_test.cpp)
# Its rest case counts what the passes work out: the program's calls of these
# go through the test's wrappers.
foreach(wrapped _Z6NameOfRK6Colour _Z14NearestKeywordRK6Colour
        _Z12FormatColour12ColourFormatRK6Colour)
    target_link_options(win_sampler_tests PRIVATE -Wl,--wrap=${wrapped})
endforeach()

# A winmm.dll planted in a folder of its own, with a program that imports it plainly.
add_library(planted_winmm SHARED tests/win/planted_winmm.cpp)
set_target_properties(planted_winmm PROPERTIES OUTPUT_NAME winmm PREFIX ""
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/planted)
# --kill-at: export timeGetTime by its plain name on 32-bit Windows too, not timeGetTime@0.
target_link_options(planted_winmm PRIVATE -static -Wl,--kill-at)
add_executable(plain_winmm_import tests/win/plain_winmm_import.cpp)
set_target_properties(plain_winmm_import PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/planted)
target_link_libraries(plain_winmm_import PRIVATE winmm)
target_link_options(plain_winmm_import PRIVATE -static)

huepeek_windows_test(win_program_tests tests/win/program_test.cpp)
add_dependencies(win_program_tests Huepeek planted_winmm plain_winmm_import)
set_property(TEST win_program_tests APPEND PROPERTY ENVIRONMENT WINEDLLOVERRIDES=winmm=n,b)

# The DLL sweep: a marker DLL planted under the name of every DLL the program loads.
add_library(marker_dll SHARED tests/win/marker_dll.cpp)
set_target_properties(marker_dll PROPERTIES OUTPUT_NAME marker PREFIX ""
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/markers)
target_link_options(marker_dll PRIVATE -static)
huepeek_windows_test(win_dll_sweep_tests tests/win/dll_sweep_test.cpp)
add_dependencies(win_dll_sweep_tests Huepeek marker_dll)
set_property(TEST win_dll_sweep_tests APPEND PROPERTY ENVIRONMENT
    "HUEPEEK_SWEEP_EXE=Z:$<TARGET_FILE:Huepeek>" "HUEPEEK_MARKER_DLL=Z:$<TARGET_FILE:marker_dll>")

# The shipped program as a process, checked from outside: the driver is this
# build's, the exe and the planted winmm.dll are the win32 build's. It needs a
# Wine that runs 32-bit programs, so it is labelled; it runs on the desktop of
# three monitors, in the prefix of that desktop ("": scripts/test gives it,
# Debian 12's Wine runs the monitors tier there and Debian 13's the shipped
# program's tier; scripts/lib.sh makes both).
huepeek_test_program(win_shipped_tests tests/win/shipped_program_test.cpp)
set(HUEPEEK_WIN32_BUILD ${CMAKE_SOURCE_DIR}/build/win32)
huepeek_wine_test(win_shipped32_tests win_shipped_tests "" shipped32
    WINEDLLOVERRIDES=winmm=n,b
    HUEPEEK_SHIPPED_EXE=Z:${HUEPEEK_WIN32_BUILD}/Huepeek.exe
    HUEPEEK_PLANTED_FOLDER=Z:${HUEPEEK_WIN32_BUILD}/planted/)
# The pure cases as the 32-bit build computes them (x87 floating point), with
# Wine's 32-bit loader, in the prefix of whichever desktop runs them: they
# show no window, so scripts/test runs them on the desktop that draws the
# pictures of docs/, beside the other 32-bit tests (ctest preset shipped32-pure).
add_test(NAME win_readout32_tests
         COMMAND /usr/bin/env HUEPEEK_WINE=/usr/lib/wine/wine ${CMAKE_SOURCE_DIR}/tests/win/in_prefix.sh
                 ${HUEPEEK_WIN32_BUILD}/win_readout_tests.exe)
# Its sweeps take minutes beside the other tiers, and once ran past ten on a
# busy machine.
set_tests_properties(win_readout32_tests PROPERTIES TIMEOUT 1800 LABELS "shipped32;pure")
huepeek_windows_case_results(win_readout32_tests)
huepeek_wine_test(win_dll_sweep32_tests win_dll_sweep_tests "" shipped32
    HUEPEEK_SWEEP_EXE=Z:${HUEPEEK_WIN32_BUILD}/Huepeek.exe
    HUEPEEK_MARKER_DLL=Z:${HUEPEEK_WIN32_BUILD}/markers/marker.dll)

# Run in a prefix of its own whose display is scaled to 200 % (scripts/lib.sh makes it).
# It names a newer Windows than the rest before the platform's headers, so it
# reads them itself rather than from the precompiled header.
set_source_files_properties(tests/win/dpi_test.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
huepeek_test_program(win_dpi_tests tests/win/dpi_test.cpp)
huepeek_wine_test(win_dpi_tests win_dpi_tests ${CMAKE_SOURCE_DIR}/build/wineprefix-dpi "")

# The desktop of three monitors: the program in-process (this build) and, in
# the 32-bit tier, the shipped exe from outside. Run on that desktop's display.
huepeek_test_program(win_three_monitor_tests tests/win/three_monitor_test.cpp)
huepeek_wine_test(win_three_monitor_tests win_three_monitor_tests ""
    monitors)
huepeek_wine_test(win_three_monitor32_tests win_three_monitor_tests ""
    shipped32 HUEPEEK_EXE=Z:${HUEPEEK_WIN32_BUILD}/Huepeek.exe)
# The shipped exe on three monitors on both Wines: Debian 13's in its tier,
# Debian 12's in the monitors tier.
set_property(TEST win_three_monitor32_tests APPEND PROPERTY LABELS monitors)

# The scaling tier: Huepeek from outside at 125, 150 and 200 %, the win64
# build and the shipped 32-bit exe, each in the prefix of that scaling
# ($HUEPEEK_WINEPREFIX-dpi<N>, made by scripts/lib.sh for each Wine).
set_source_files_properties(tests/win/scaling_test.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
huepeek_test_program(win_scaling_tests tests/win/scaling_test.cpp)
add_dependencies(win_scaling_tests Huepeek)
foreach(dpi 120 144 192)
    foreach(build win64 win32)
        set(exe ${CMAKE_SOURCE_DIR}/build/${build}/Huepeek.exe)
        set(name win_scaling${dpi}_tests)
        if(build STREQUAL win32)
            set(name win_scaling${dpi}_shipped32_tests)
        endif()
        # A program here takes seconds, a minute or two on a busy machine:
        # after five, Wine's server has left it waiting (tests/win/in_prefix.sh),
        # and it is run again.
        huepeek_wine_test(${name} win_scaling_tests "" scaling HUEPEEK_DPI=${dpi}
            HUEPEEK_EXE=Z:${exe} HUEPEEK_PREFIX_SUFFIX=-dpi${dpi} HUEPEEK_SERVER_HANG_S=300)
    endforeach()
endforeach()

# Freezing what the user points at, and picking a pixel, with real input.
add_executable(colour_window tests/win/colour_window.cpp)
target_include_directories(colour_window PRIVATE tests/win src)
target_compile_options(colour_window PRIVATE ${HUEPEEK_WARNINGS})
target_link_libraries(colour_window PRIVATE user32 gdi32)
target_link_options(colour_window PRIVATE -static)
huepeek_windows_test(win_freeze_tests tests/win/freeze_test.cpp)
add_dependencies(win_freeze_tests colour_window)
huepeek_windows_test(win_pick_tests tests/win/pick_test.cpp)
huepeek_windows_test(win_loupe_tests tests/win/loupe_test.cpp)

# Tests of the program as a process, checked from outside it: the win64 build
# here (<name>_tests), the shipped 32-bit exe in the 32-bit tier (<name>32_tests).
function(huepeek_outside_test name source)
    huepeek_windows_test(${name}_tests ${source})
    add_dependencies(${name}_tests Huepeek)
    set_property(TEST ${name}_tests APPEND PROPERTY ENVIRONMENT
        "HUEPEEK_EXE=Z:$<TARGET_FILE:Huepeek>")
    huepeek_wine_test(${name}32_tests ${name}_tests "" shipped32
        HUEPEEK_EXE=Z:${HUEPEEK_WIN32_BUILD}/Huepeek.exe)
endfunction()

# Ctrl+C; the freeze key pressed in another program, checked from that
# program; the contrast while frozen, read from its field.
huepeek_outside_test(win_copy tests/win/copy_test.cpp)
huepeek_outside_test(win_freeze_key tests/win/freeze_key_test.cpp)
huepeek_outside_test(win_contrast tests/win/contrast_test.cpp)
# The area a reading averages: keys, wheel, freeze, copy, the pixels left out.
huepeek_outside_test(win_area tests/win/area_test.cpp)
# The menu of the colour shown: its formats, the recent picks, its own pixels.
huepeek_outside_test(win_colour_menu tests/win/colour_menu_test.cpp)
# The window of keys and help: F1 and both menus, closing it, never measured.
huepeek_outside_test(win_help tests/win/help_test.cpp)

# The shipped exe's version as Windows reads it, on both Wines: Debian 13's in
# the shipped program's tier, Debian 12's in the monitors tier.
huepeek_test_program(win_version_tests tests/win/version_test.cpp)
target_link_libraries(win_version_tests PRIVATE version)
huepeek_wine_test(win_version32_tests win_version_tests "" shipped32
    HUEPEEK_EXE=Z:${HUEPEEK_WIN32_BUILD}/Huepeek.exe)
set_property(TEST win_version32_tests APPEND PROPERTY LABELS monitors)
# The shipped exe's colour menu on both Wines: Debian 13's in the shipped
# program's tier, Debian 12's in the monitors tier.
set_property(TEST win_colour_menu32_tests APPEND PROPERTY LABELS monitors)

# scripts/test runs the win64 tier on two desktops side by side, each with its
# display and Wine prefix: these on the second (ctest preset win64-second),
# the rest on the first (win64-first), about half the time each.
set_property(TEST win_pick_tests win_loupe_tests win_copy_tests win_freeze_key_tests
    win_contrast_tests win_area_tests win_colour_menu_tests APPEND PROPERTY LABELS second)

# The pictures of docs/ are what the build draws: drawn afresh on a desktop of
# their own (scripts/test starts it, with its prefix) and compared pixel by pixel.
add_test(NAME docs_pictures_are_what_the_build_draws
         COMMAND ${CMAKE_SOURCE_DIR}/tests/docs_check.sh ${CMAKE_SOURCE_DIR}
                 ${CMAKE_BINARY_DIR}/docs-check)
set_tests_properties(docs_pictures_are_what_the_build_draws PROPERTIES TIMEOUT 300 LABELS docs
    FIXTURES_REQUIRED windows_environment)

# What the running Huepeek shows, for the pictures' script to wait on.
add_executable(huepeek_state tests/win/huepeek_state.cpp)
target_include_directories(huepeek_state PRIVATE tests/win)
target_compile_options(huepeek_state PRIVATE ${HUEPEEK_WARNINGS})
target_link_options(huepeek_state PRIVATE -static)
