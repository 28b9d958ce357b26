# Copies data/ into the page's package folder, with the font cut down to the characters the
# game can show (every character of the data files, ASCII and Latin-1 for typed names).
# Run with -DSOURCE=<data dir> -DDEST=<package dir> [-DSUBSET_PYTHON=<python3 with fontTools>].
file(REMOVE_RECURSE ${DEST})
file(COPY ${SOURCE}/ DESTINATION ${DEST})
set(font ${DEST}/fonts/DejaVuSans.ttf)
if(NOT SUBSET_PYTHON)
    message(WARNING "fontTools.subset (python3-fonttools) not found: the page ships the whole font")
    return()
endif()
file(GLOB_RECURSE texts ${SOURCE}/*.json)
set(all "")
foreach(t ${texts})
    file(READ ${t} content)
    string(APPEND all "${content}")
endforeach()
file(WRITE ${DEST}/../font-text.txt "${all}")
execute_process(
    COMMAND ${SUBSET_PYTHON} -m fontTools.subset ${SOURCE}/fonts/DejaVuSans.ttf --output-file=${font}
            --text-file=${DEST}/../font-text.txt --unicodes=U+0020-007E,U+00A0-017F,U+2026,U+FFFD
            --layout-features=kern --no-hinting --desubroutinize
    RESULT_VARIABLE failed ERROR_VARIABLE why)
if(failed)
    message(WARNING "font subset failed (${why}); the page ships the whole font")
    file(COPY ${SOURCE}/fonts/DejaVuSans.ttf DESTINATION ${DEST}/fonts)
endif()
