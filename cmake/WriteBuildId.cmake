# Writes OUT (a header) with the game's build id: the project version and the source commit,
# so a replay names the build that recorded it. Rewritten only when the id changes, so an
# unchanged commit rebuilds nothing. Run at every build by the vexlo_build_id target.
execute_process(COMMAND git -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
if(failed OR commit STREQUAL "")
    set(commit "nocommit")
endif()
set(text "#pragma once\n// Generated at build time by cmake/WriteBuildId.cmake.\n#define VEXLO_BUILD_ID \"${VERSION}+${commit}\"\n")
if(EXISTS "${OUT}")
    file(READ "${OUT}" old)
endif()
if(NOT "${old}" STREQUAL "${text}")
    file(WRITE "${OUT}" "${text}")
endif()
