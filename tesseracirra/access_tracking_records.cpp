/*
 * Supplies, through the record-table macro, the definitions behind the three access-history
 * records the header declares.
 */
#include "tesseracirra/access_tracking_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::tesseracirra {

TESSOCLI_WIRE_DEFINE(AccessLogOptions);
TESSOCLI_WIRE_DEFINE(AccessLogs);
TESSOCLI_WIRE_DEFINE(AccessLogSettings);

}  // namespace tessocli::tesseracirra
