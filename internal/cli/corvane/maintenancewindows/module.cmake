tessocli_library(NAME tessocli_corvane_maintenancewindows DEPS tessocli_cli tessocli_cli_require
  tessocli_store tessocli_corvmgr tessocli_cmdline)
if(TESSOCLI_BUILD_TESTS)
  tessocli_test(NAME corvane_maintenance_e2e_test DEPS tessocli_clitest)
  add_dependencies(corvane_maintenance_e2e_test tessocli)
endif()
