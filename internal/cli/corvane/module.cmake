tessocli_library(NAME tessocli_cli_corvane DEPS tessocli_cmdline tessocli_config tessocli_validate
  tessocli_cli_alerts
  tessocli_corvane_admin
  tessocli_corvane_agents
  tessocli_corvane_automation
  tessocli_corvane_backups
  tessocli_corvane_clusters
  tessocli_corvane_dbusers
  tessocli_corvane_diagnosearchives
  tessocli_corvane_featurepolicies
  tessocli_corvane_livemigrations
  tessocli_corvane_logs
  tessocli_corvane_maintenancewindows
  tessocli_corvane_metrics
  tessocli_corvane_monitoring
  tessocli_corvane_owner
  tessocli_corvane_processes
  tessocli_corvane_security
  tessocli_corvane_servers
  tessocli_corvane_serverusage
  tessocli_corvane_softwarecomponents
  tessocli_corvane_versionmanifest
  tessocli_cli_events
  tessocli_cli_performanceadvisor tessocli_cli)
tessocli_test(NAME cli_corvane_test DEPS tessocli_cli_corvane tessocli_cli_ambrel tessocli_cli_root
  tessocli_cli_require tessocli_config tessocli_clitest tessocli_testsupport tessocli_cmdline)
# The program tests run the built binary.
if(TARGET cli_corvane_test AND TARGET tessocli)
  add_dependencies(cli_corvane_test tessocli)
endif()
