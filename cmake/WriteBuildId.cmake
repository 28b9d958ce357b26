# Writes OUT (a header) with the game's build id: the project version and a hash of the
# simulation's sources (engine/, game/, app/common/), so a replay names the game that recorded
# it. Two builds of the same sources (release, the browser's) share the id whatever the
# commit; any change to the code that plays changes it. Rewritten only when the id changes, so
# an unchanged tree rebuilds nothing. Run at every build by the vexlo_build_id target.
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/engine/*.h" "${SOURCE_DIR}/engine/*.cpp"
     "${SOURCE_DIR}/game/*.h" "${SOURCE_DIR}/game/*.cpp" "${SOURCE_DIR}/app/common/*.h"
     "${SOURCE_DIR}/app/common/*.cpp")
list(SORT sources)
set(all "")
foreach(f ${sources})
    file(SHA256 "${SOURCE_DIR}/${f}" h)
    string(APPEND all "${f} ${h}\n")
endforeach()
string(SHA256 digest "${all}")
string(SUBSTRING "${digest}" 0 12 digest)
set(text "#pragma once\n// Generated at build time by cmake/WriteBuildId.cmake.\n#define VEXLO_BUILD_ID \"${VERSION}+${digest}\"\n")
if(EXISTS "${OUT}")
    file(READ "${OUT}" old)
endif()
if(NOT "${old}" STREQUAL "${text}")
    file(WRITE "${OUT}" "${text}")
endif()
