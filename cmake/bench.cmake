# The benchmark: a console program run under Wine by scripts/bench.
add_executable(pass_bench bench/pass_bench.cpp bench/literal_sampler.cpp bench/alloc_counter.cpp)
target_compile_options(pass_bench PRIVATE ${HUEPEEK_WARNINGS})
target_link_libraries(pass_bench PRIVATE huepeek_app)
target_link_options(pass_bench PRIVATE -static)
target_include_directories(pass_bench PRIVATE bench tests/win)

# The soak: its Windows driver, and a program that leaks one screen DC per
# pass, built only to show that the soak sees a leak.
add_executable(soak_driver bench/soak_driver.cpp)
target_include_directories(soak_driver PRIVATE bench tests/win)
target_compile_options(soak_driver PRIVATE ${HUEPEEK_WARNINGS})
target_compile_definitions(soak_driver PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
target_link_libraries(soak_driver PRIVATE user32 gdi32 kernel32)
target_link_options(soak_driver PRIVATE -static)

# The soak runs the 64-bit build only, so the leaking twin is built there
# alone: the program with its pixel buffer compiled to leak (the object on
# the command line is taken before the library's own).
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    add_executable(Huepeek_leaky WIN32 src/app/winmain.cpp src/platform/pixel_buffer.cpp
        res/huepeek.rc)
    target_compile_definitions(Huepeek_leaky PRIVATE HUEPEEK_LEAK_SCREEN_DC)
    target_compile_options(Huepeek_leaky PRIVATE ${HUEPEEK_WARNINGS} ${HUEPEEK_WINDOWS_FLAGS})
    target_link_libraries(Huepeek_leaky PRIVATE huepeek_app)
    target_link_options(Huepeek_leaky PRIVATE -static -s)
endif()

# One minute of it in every test run: no growth from the first sample to the
# last, measured on the program the driver started while another Huepeek.exe
# runs in a prefix of its own. It has a desktop of its own (scripts/test
# starts its display, with the two prefixes), so it runs beside the other
# tiers, sharing no display, pointer, prefix or clipboard with them.
set(HUEPEEK_SOAK_PREFIX ${CMAKE_SOURCE_DIR}/build/wineprefix-soak)
add_test(NAME soak_one_minute
         COMMAND python3 ${CMAKE_SOURCE_DIR}/bench/soak run $<TARGET_FILE:Huepeek> 1
                 ${CMAKE_BINARY_DIR}/soak-one-minute.csv --check
                 --beside ${HUEPEEK_SOAK_PREFIX}-beside)
set_tests_properties(soak_one_minute PROPERTIES TIMEOUT 300 LABELS soak
    FIXTURES_REQUIRED windows_environment
    ENVIRONMENT "WINEPREFIX=${HUEPEEK_SOAK_PREFIX};WINEDEBUG=-all;HUEPEEK_WINEPREFIX=${HUEPEEK_SOAK_PREFIX}")

# The press probe (scripts/press-probe): how often a press right after a
# window is shown or activated reaches its button, for Huepeek and for a
# minimal window of the same kind with none of Huepeek's code.
add_executable(press_window WIN32 bench/press_window.cpp)
target_compile_options(press_window PRIVATE ${HUEPEEK_WARNINGS})
target_link_libraries(press_window PRIVATE user32 gdi32)
target_link_options(press_window PRIVATE -static)
add_executable(press_probe bench/press_probe.cpp)
target_include_directories(press_probe PRIVATE tests/win)
target_compile_options(press_probe PRIVATE ${HUEPEEK_WARNINGS})
target_compile_definitions(press_probe PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
target_link_libraries(press_probe PRIVATE user32 gdi32 kernel32)
target_link_options(press_probe PRIVATE -static)

# Two programs sharing the clipboard with nothing of Huepeek's in them
# (scripts/clipboard-probe runs them many times).
add_executable(clipboard_probe bench/clipboard_probe.cpp)
target_include_directories(clipboard_probe PRIVATE tests/win)
target_compile_options(clipboard_probe PRIVATE ${HUEPEEK_WARNINGS})
target_compile_definitions(clipboard_probe PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
target_link_libraries(clipboard_probe PRIVATE user32 kernel32)
target_link_options(clipboard_probe PRIVATE -static)
