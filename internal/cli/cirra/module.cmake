tessocli_library(NAME tessocli_cli_cirra DEPS tessocli_cmdline tessocli_config tessocli_validate
  tessocli_cli_alerts
  tessocli_cirra_accesslists
  tessocli_cirra_accesslogs
  tessocli_cirra_backup
  tessocli_cirra_cloudproviders
  tessocli_cirra_clusters
  tessocli_cirra_customdbroles
  tessocli_cirra_customdns
  tessocli_cirra_datalake
  tessocli_cirra_dbusers
  tessocli_cirra_integrations
  tessocli_cirra_livemigrations
  tessocli_cirra_logs
  tessocli_cirra_maintenance
  tessocli_cirra_metrics
  tessocli_cirra_networking
  tessocli_cirra_privateendpoints
  tessocli_cirra_processes
  tessocli_cirra_quickstart
  tessocli_cirra_security
  tessocli_cirra_serverless
  tessocli_cli_events
  tessocli_cli_performanceadvisor tessocli_cli)
# The commands run as the built program against the digest-demanding fake.
if(TESSOCLI_BUILD_TESTS)
  tessocli_test(NAME cli_cirra_test DEPS tessocli_clitest tessocli_testsupport)
  add_dependencies(cli_cirra_test tessocli)
endif()
