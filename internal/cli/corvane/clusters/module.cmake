tessocli_library(NAME tessocli_corvane_clusters
  DEPS tessocli_cli tessocli_require tessocli_file tessocli_convert tessocli_search tessocli_store tessocli_atmcfg)
tessocli_test(NAME corvane_clusters_test DEPS tessocli_corvane_clusters tessocli_clitest)
if(TARGET corvane_clusters_test AND TARGET tessocli)
  add_dependencies(corvane_clusters_test tessocli)
endif()
