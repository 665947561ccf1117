tessocli_library(NAME tessocli_cirra_clusters
  DEPS tessocli_cli tessocli_cirra_availableregions tessocli_cirra_connectionstring
       tessocli_cirra_indexes tessocli_require tessocli_file)
