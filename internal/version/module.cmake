tessocli_library(NAME tessocli_version)
# The revision is read at every build (not only at configure time).
set(TESSOCLI_REVISION_HEADER ${CMAKE_BINARY_DIR}/generated/tessocli_git_revision.h)
add_custom_target(tessocli_git_revision
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DOUTPUT=${TESSOCLI_REVISION_HEADER}
          -P ${TESSOCLI_MODULE_DIR}/git_revision.cmake
  BYPRODUCTS ${TESSOCLI_REVISION_HEADER}
  COMMENT "Reading the source revision")
add_dependencies(tessocli_version tessocli_git_revision)
target_include_directories(tessocli_version PRIVATE ${CMAKE_BINARY_DIR}/generated)
target_compile_definitions(tessocli_version PRIVATE
  TESSOCLI_BUILD_VERSION="${PROJECT_VERSION}"
  TESSOCLI_BUILD_TOOLCHAIN="${TESSOCLI_TOOLCHAIN}"
  TESSOCLI_BUILD_OS="${TESSOCLI_OS}"
  TESSOCLI_BUILD_ARCH="${TESSOCLI_ARCH}"
  TESSOCLI_BUILD_COMPILER="${TESSOCLI_COMPILER}")
