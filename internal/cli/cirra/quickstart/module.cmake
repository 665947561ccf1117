tessocli_library(NAME tessocli_cirra_quickstart
  DEPS tessocli_utf8 tessocli_cli tessocli_cirra_clusters tessocli_convert tessocli_prompt tessocli_randgen tessocli_signalcleanup tessocli_tessosh
       tessocli_termsafe Threads::Threads
       tessocli_config tessocli_store tessocli_errors tessocli_validate tessocli_tesseracirra tessocli_cmdline)
tessocli_test(NAME cirra_quickstart_test DEPS tessocli_cirra_quickstart tessocli_clitest
  tessocli_cli tessocli_config tessocli_store tessocli_tesseracirra)
