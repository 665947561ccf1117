# cmake -DPROGRAM=<built program> -DSHELL_NAME=<bash|zsh|fish> -DOUTPUT=<file> -P write_completion.cmake
# Writes the program's completion script for the shell; fails when the program does.
get_filename_component(directory ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${directory})
execute_process(COMMAND ${PROGRAM} completion ${SHELL_NAME}
  OUTPUT_FILE ${OUTPUT}.tmp RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  file(REMOVE ${OUTPUT}.tmp)
  message(FATAL_ERROR "${PROGRAM} completion ${SHELL_NAME} failed (${result}): ${errors}")
endif()
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
