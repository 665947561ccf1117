/*
 * Defines the wire form of each record declared in datalake_records.h, one TESSOCLI_WIRE_DEFINE
 * per record, using the field rows given there. The page record ClustersResponse gets its
 * definition here too, next to the plain records.
 */
#include "tesseracirra/datalake_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::tesseracirra {

TESSOCLI_WIRE_DEFINE(AwsCloudProviderConfig);
TESSOCLI_WIRE_DEFINE(CloudProviderConfig);
TESSOCLI_WIRE_DEFINE(DataProcessRegion);
TESSOCLI_WIRE_DEFINE(DataLakeDataSource);
TESSOCLI_WIRE_DEFINE(DataLakeCollection);
TESSOCLI_WIRE_DEFINE(DataLakeDatabaseView);
TESSOCLI_WIRE_DEFINE(DataLakeDatabase);
TESSOCLI_WIRE_DEFINE(DataLakeStore);
TESSOCLI_WIRE_DEFINE(Storage);
TESSOCLI_WIRE_DEFINE(DataLake);
TESSOCLI_WIRE_DEFINE(DataLakeCreateRequest);
TESSOCLI_WIRE_DEFINE(DataLakeUpdateRequest);
TESSOCLI_WIRE_DEFINE(ClustersResponse);
TESSOCLI_WIRE_DEFINE(ServerlessProviderSettings);
TESSOCLI_WIRE_DEFINE(ServerlessCreateRequestParams);
TESSOCLI_WIRE_DEFINE(MaintenanceWindow);

}  // namespace tessocli::tesseracirra
