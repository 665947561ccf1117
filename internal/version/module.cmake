tessocli_library(NAME tessocli_version
  DEPS tessocli_errors tessocli_http tessocli_signalcleanup nlohmann_json::nlohmann_json Threads::Threads tessocli_fmt)
# Where the update notice looks for the latest release and where its hint sends
# the user; placeholders until the program is published.
set(TESSOCLI_RELEASE_API_URL "https://api.example.com" CACHE STRING "Release-lookup service of the update notice")
set(TESSOCLI_RELEASE_REPOSITORY "example-owner/tessocli" CACHE STRING "Repository (owner/name) whose latest release the update notice reads")
set(TESSOCLI_INSTALL_URL "https://example.com/tessocli/install" CACHE STRING "Installation instructions named by the update notice")
# Only this file sees the settings, so changing one rebuilds it alone.
set_source_files_properties(${TESSOCLI_MODULE_DIR}/release_settings.cpp PROPERTIES
  SKIP_UNITY_BUILD_INCLUSION ON
  COMPILE_DEFINITIONS "TESSOCLI_RELEASE_API_URL=\"${TESSOCLI_RELEASE_API_URL}\";TESSOCLI_RELEASE_REPOSITORY=\"${TESSOCLI_RELEASE_REPOSITORY}\";TESSOCLI_INSTALL_URL=\"${TESSOCLI_INSTALL_URL}\"")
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
