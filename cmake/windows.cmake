# Windows builds: the shipped program (win32) and the same sources with the
# Windows-side tests (win64, run under Wine).
enable_language(RC)

# -malign-data=abi: tables aligned only as the ABI asks (not to 32 bytes,
# which pads every matrix of the colour maths).
set(HUEPEEK_WINDOWS_FLAGS -Os -fno-math-errno -ffunction-sections -fno-exceptions -fno-rtti
    -fno-asynchronous-unwind-tables -malign-data=abi "-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.")
target_compile_options(huepeek_readout PRIVATE ${HUEPEEK_WINDOWS_FLAGS})

add_library(huepeek_app STATIC
    src/app/main_window.cpp
    src/app/display.cpp
    src/app/program.cpp
    src/face/corner.cpp
    src/face/help_window.cpp
    src/face/sign.cpp
    src/input/area_choice.cpp
    src/input/colour_menu.cpp
    src/input/copy_colour.cpp
    src/input/freeze_key.cpp
    src/input/pick.cpp
    src/input/user_input.cpp
    src/loupe/loupe.cpp
    src/platform/dpi_awareness.cpp
    src/platform/monitors.cpp
    src/platform/pace_timer.cpp
    src/platform/pixel_buffer.cpp
    src/sampling/area_capture.cpp
    src/sampling/sampler.cpp
    src/shared/freeze_command.cpp
    src/shared/own_windows.cpp
    src/shared/shared.cpp)
target_include_directories(huepeek_app PUBLIC src)
target_compile_definitions(huepeek_app PUBLIC WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
target_compile_options(huepeek_app PRIVATE ${HUEPEEK_WARNINGS} ${HUEPEEK_WINDOWS_FLAGS})
target_link_libraries(huepeek_app PUBLIC huepeek_readout user32 gdi32 kernel32)

add_executable(Huepeek WIN32 src/app/winmain.cpp src/app/load_config.cpp res/huepeek.rc)
target_compile_options(Huepeek PRIVATE ${HUEPEEK_WARNINGS} ${HUEPEEK_WINDOWS_FLAGS})
target_link_libraries(Huepeek PRIVATE huepeek_app)
# Hardened (ASLR with its relocations, DEP, terminal-server aware) and reproducible.
target_link_options(Huepeek PRIVATE -static -s -Wl,--gc-sections -Wl,--no-insert-timestamp
    -Wl,--dynamicbase -Wl,--nxcompat -Wl,--tsaware)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    target_link_options(Huepeek PRIVATE -Wl,--large-address-aware)
    set(HUEPEEK_LOAD_CONFIG_SYMBOL __load_config_used)
else()
    set(HUEPEEK_LOAD_CONFIG_SYMBOL _load_config_used)
endif()
# The load configuration record: kept by the linker, then made visible to the
# loader by pointing the image's directory entry at it (GNU ld leaves that empty).
set(HUEPEEK_MAP ${CMAKE_BINARY_DIR}/Huepeek.map)
target_link_options(Huepeek PRIVATE -Wl,--require-defined=${HUEPEEK_LOAD_CONFIG_SYMBOL}
    -Wl,-Map=${HUEPEEK_MAP})
add_custom_command(TARGET Huepeek POST_BUILD
    COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/cmake/set_load_config $<TARGET_FILE:Huepeek> ${HUEPEEK_MAP}
    VERBATIM)

if(HUEPEEK_WINDOWS_TESTS)
    include(cmake/windows-tests.cmake)
    include(cmake/bench.cmake)
endif()
