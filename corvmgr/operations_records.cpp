/*
 * Instantiates the wire tables of every operations record: the diagnostics and log queries, log
 * collection jobs and their page, maintenance windows and their page, the feature policy records,
 * and the connection status.
 */
#include "corvmgr/operations_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::corvmgr {

TESSOCLI_WIRE_DEFINE(DiagnosticsListOpts);
TESSOCLI_WIRE_DEFINE(LogListOptions);
TESSOCLI_WIRE_DEFINE(ChildJob);
TESSOCLI_WIRE_DEFINE(LogCollectionJob);
TESSOCLI_WIRE_DEFINE(LogCollectionJobs);
TESSOCLI_WIRE_DEFINE(MaintenanceWindow);
TESSOCLI_WIRE_DEFINE(MaintenanceWindows);
TESSOCLI_WIRE_DEFINE(ExternalManagementSystem);
TESSOCLI_WIRE_DEFINE(Policy);
TESSOCLI_WIRE_DEFINE(FeaturePolicy);
TESSOCLI_WIRE_DEFINE(ConnectionStatus);

}  // namespace tessocli::corvmgr
