# One seed gives one game on every compiler and platform only if floating point is evaluated
# as written: no fused multiply-adds (GCC contracts under -march=x86-64-v3, clang by default
# where the target has them) and no fast-math reordering. Applies to every target.

add_compile_options(-ffp-contract=off)

set(VEXLO_UNSAFE_FP_FLAGS
    "-ffast-math|-Ofast|-funsafe-math-optimizations|-fassociative-math|-freciprocal-math|-ffp-contract=fast|-ffp-contract=on|-ffp-model=fast|-fno-signed-zeros|-ffinite-math-only")

function(vexlo_refuse_unsafe_fp where text)
    if(" ${text} " MATCHES " (${VEXLO_UNSAFE_FP_FLAGS}) ")
        message(FATAL_ERROR "${where} has ${CMAKE_MATCH_1}: engine/ and game/ must compute the same bits "
                            "on every platform, so they are never built with fast-math or contracted "
                            "floating point")
    endif()
endfunction()

# Run once the whole project is configured: the flag variables, the top directory's options,
# and the options of engine, game and everything they link.
function(vexlo_check_fp_flags)
    set(vars CMAKE_CXX_FLAGS CMAKE_C_FLAGS)
    foreach(config DEBUG RELEASE RELWITHDEBINFO MINSIZEREL)
        list(APPEND vars CMAKE_CXX_FLAGS_${config} CMAKE_C_FLAGS_${config})
    endforeach()
    foreach(var ${vars})
        vexlo_refuse_unsafe_fp(${var} "${${var}}")
    endforeach()
    get_directory_property(dir_options DIRECTORY ${PROJECT_SOURCE_DIR} COMPILE_OPTIONS)
    string(REPLACE ";" " " dir_options "${dir_options}")
    vexlo_refuse_unsafe_fp("add_compile_options" "${dir_options}")
    foreach(target vexlo_engine vexlo_game)
        if(NOT TARGET ${target})
            continue()
        endif()
        get_target_property(links ${target} LINK_LIBRARIES)
        foreach(t ${target} ${links})
            if(NOT TARGET ${t})
                continue()
            endif()
            foreach(prop COMPILE_OPTIONS INTERFACE_COMPILE_OPTIONS)
                get_target_property(options ${t} ${prop})
                if(options)
                    string(REPLACE ";" " " options "${options}")
                    vexlo_refuse_unsafe_fp("${t} (${prop}, used by ${target})" "${options}")
                endif()
            endforeach()
        endforeach()
    endforeach()
endfunction()

cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL vexlo_check_fp_flags)
