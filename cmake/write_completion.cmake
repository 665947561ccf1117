# cmake -DPROGRAM=<built program> [-DEMULATOR=<command|arguments...>] -DSHELL_NAME=<bash|zsh|fish> -DOUTPUT=<file>
#   -P write_completion.cmake
# Writes the program's completion script for the shell, running the program
# under EMULATOR (its words split at "|") when it is given; fails when the
# program does.
get_filename_component(directory ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${directory})
string(REPLACE "|" ";" emulator "${EMULATOR}")
execute_process(COMMAND ${emulator} ${PROGRAM} completion ${SHELL_NAME}
  OUTPUT_FILE ${OUTPUT}.tmp RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  file(REMOVE ${OUTPUT}.tmp)
  message(FATAL_ERROR "${PROGRAM} completion ${SHELL_NAME} failed (${result}): ${errors}")
endif()
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
