# One seed gives one game on every compiler and platform only if floating point is evaluated
# as written: no fused multiply-adds (GCC contracts under -march=x86-64-v3, clang by default
# where the target has them) and no fast-math reordering. Applies to every target.

add_compile_options(-ffp-contract=off)

set(VEXLO_UNSAFE_FP_FLAGS
    "-ffast-math|-Ofast|-funsafe-math-optimizations|-fassociative-math|-freciprocal-math|-ffp-contract=fast|-ffp-model=fast|-fno-signed-zeros|-ffinite-math-only")

# Stops the configure step when a flag variable would change the simulation's arithmetic.
function(vexlo_refuse_unsafe_fp_flags)
    set(vars CMAKE_CXX_FLAGS CMAKE_C_FLAGS)
    foreach(config DEBUG RELEASE RELWITHDEBINFO MINSIZEREL)
        list(APPEND vars CMAKE_CXX_FLAGS_${config} CMAKE_C_FLAGS_${config})
    endforeach()
    foreach(var ${vars})
        if("${${var}}" MATCHES "(^| )(${VEXLO_UNSAFE_FP_FLAGS})( |$)")
            message(FATAL_ERROR "${var} has ${CMAKE_MATCH_2}: the simulation must compute the same "
                                "bits on every platform, so engine/ and game/ refuse fast-math flags")
        endif()
    endforeach()
endfunction()

# The same check for options added to a target (or inherited through its interface links).
function(vexlo_refuse_unsafe_fp_target target)
    foreach(prop COMPILE_OPTIONS INTERFACE_COMPILE_OPTIONS)
        get_target_property(options ${target} ${prop})
        if(options)
            foreach(option ${options})
                if(option MATCHES "^(${VEXLO_UNSAFE_FP_FLAGS})$")
                    message(FATAL_ERROR "${target} is compiled with ${option}: the simulation must compute "
                                        "the same bits on every platform, so engine/ and game/ refuse it")
                endif()
            endforeach()
        endif()
    endforeach()
endfunction()

vexlo_refuse_unsafe_fp_flags()
