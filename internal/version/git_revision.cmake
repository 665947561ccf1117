# Writes the source revision into OUTPUT, touching the file only when the
# revision changed, so that only the build values' source is recompiled.
execute_process(COMMAND git rev-parse HEAD
  WORKING_DIRECTORY ${SOURCE_DIR}
  OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT revision)
  set(revision "unknown")
endif()
file(WRITE ${OUTPUT}.tmp "#define TESSOCLI_BUILD_GIT_REVISION \"${revision}\"\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
