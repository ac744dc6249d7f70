# Writes OUT as a 4-byte header ("KQSR") followed by the bytes of IN.
get_filename_component(dir "${OUT}" DIRECTORY)
set(header "${OUT}.head")
file(WRITE "${header}" "KQSR")
execute_process(COMMAND ${CMAKE_COMMAND} -E cat "${header}" "${IN}"
                OUTPUT_FILE "${OUT}" RESULT_VARIABLE rc)
file(REMOVE "${header}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot write ${OUT}")
endif()
