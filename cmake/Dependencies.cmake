# Third-party pieces, all from Debian packages (see scripts/install-deps). Their headers are
# SYSTEM includes so that -Werror judges only our code.

# Where Debian puts header-only libraries. The browser build must not see the rest of the
# host's /usr/include (glibc headers would shadow emscripten's libc), so it gets a directory
# holding links to just the libraries it needs.
set(VEXLO_HOST_INCLUDE /usr/include CACHE PATH "Host directory with nlohmann/ and stb/ headers")

if(EMSCRIPTEN)
    set(vexlo_third_party ${CMAKE_BINARY_DIR}/third_party/include)
    file(MAKE_DIRECTORY ${vexlo_third_party})
    foreach(lib nlohmann stb)
        if(NOT EXISTS ${VEXLO_HOST_INCLUDE}/${lib})
            message(FATAL_ERROR "${VEXLO_HOST_INCLUDE}/${lib} missing: run scripts/install-deps")
        endif()
        file(CREATE_LINK ${VEXLO_HOST_INCLUDE}/${lib} ${vexlo_third_party}/${lib} SYMBOLIC)
    endforeach()
endif()

# nlohmann-json, header only. JSON_NOEXCEPTION everywhere: the browser build has no
# exceptions, so a throwing call (at() on a missing key, parse() of bad text) must abort
# natively too, where the tests see it, instead of working only on the desktop. Engine code
# uses parse(text, nullptr, false), contains() and the is_*() checks.
add_library(vexlo_json INTERFACE)
if(EMSCRIPTEN)
    target_include_directories(vexlo_json SYSTEM INTERFACE ${vexlo_third_party})
else()
    find_package(nlohmann_json 3.10 REQUIRED)
    target_link_libraries(vexlo_json INTERFACE nlohmann_json::nlohmann_json)
endif()
target_compile_definitions(vexlo_json INTERFACE JSON_NOEXCEPTION)
# Half the game's files reach the JSON header through a loader's header; parsing it once
# per library instead of once per file is most of a cold build's saving (VEXLO_PCH=OFF
# builds without, which checks that every file still includes what it uses).
function(vexlo_json_pch target)
    if(VEXLO_PCH)
        target_precompile_headers(${target} PRIVATE <nlohmann/json.hpp>)
    endif()
endfunction()

# stb (truetype for glyph metrics, image_write for screenshots), header only; the
# implementations are compiled once in engine/, since the browser has no libstb.
add_library(vexlo_stb INTERFACE)
if(EMSCRIPTEN)
    target_include_directories(vexlo_stb SYSTEM INTERFACE ${vexlo_third_party}/stb)
else()
    target_include_directories(vexlo_stb SYSTEM INTERFACE ${VEXLO_HOST_INCLUDE}/stb)
endif()

# GoogleTest: the host package natively; built from Debian's sources for the browser.
if(VEXLO_TESTS)
    if(EMSCRIPTEN)
        if(NOT EXISTS /usr/src/googletest/CMakeLists.txt)
            message(FATAL_ERROR "/usr/src/googletest missing: run scripts/install-deps")
        endif()
        set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
        set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
        set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
        add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
        foreach(t gtest gtest_main)
            # GoogleTest's own CMake forces -fexceptions; build it like the code it tests
            # (GTEST_HAS_EXCEPTIONS then follows as 0 in the library and in every test).
            get_target_property(flags ${t} COMPILE_FLAGS)
            string(REPLACE "-fexceptions" "-fno-exceptions" flags "${flags}")
            set_target_properties(${t} PROPERTIES COMPILE_FLAGS "${flags}")
            # Its headers are not ours to keep warning-free.
            get_target_property(inc ${t} INTERFACE_INCLUDE_DIRECTORIES)
            set_target_properties(${t} PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${inc}")
        endforeach()
        # The library was built with these; every test must see the same gtest classes.
        target_compile_definitions(gtest INTERFACE GTEST_HAS_PTHREAD=0 GTEST_HAS_EXCEPTIONS=0)
        # GoogleTest 1.12 names its targets GTest::gtest and GTest::gtest_main already.
    else()
        find_package(GTest REQUIRED)
    endif()
    include(GoogleTest)
endif()
