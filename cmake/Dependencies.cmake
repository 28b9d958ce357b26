# Third-party pieces, all from Debian packages (see scripts/install-deps).

# nlohmann-json: header only. Under emscripten the host's headers are used directly.
find_package(nlohmann_json 3.10 QUIET)
add_library(vexlo_json INTERFACE)
if(nlohmann_json_FOUND AND NOT EMSCRIPTEN)
    target_link_libraries(vexlo_json INTERFACE nlohmann_json::nlohmann_json)
else()
    target_include_directories(vexlo_json SYSTEM INTERFACE /usr/include)
endif()

# stb (truetype for glyph metrics, image_write for screenshots): header only; the
# implementations are compiled once in engine/ui/stb_impl.cpp.
add_library(vexlo_stb INTERFACE)
target_include_directories(vexlo_stb SYSTEM INTERFACE /usr/include/stb)

# GoogleTest: the host package on Linux; built from Debian's sources for the browser.
if(VEXLO_TESTS)
    if(EMSCRIPTEN)
        set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
        set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
        set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
        add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
        add_library(GTest::gtest_main ALIAS gtest_main)
        add_library(GTest::gtest ALIAS gtest)
    else()
        find_package(GTest REQUIRED)
    endif()
    include(GoogleTest)
endif()
