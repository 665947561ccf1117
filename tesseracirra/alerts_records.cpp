/*
 * Supplies, through the record-table macro, the definitions behind all fourteen records the alerts
 * header declares, in the header's order, the two paged responses and the event page included.
 */
#include "tesseracirra/alerts_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::tesseracirra {

TESSOCLI_WIRE_DEFINE(CurrentValue);
TESSOCLI_WIRE_DEFINE(Matcher);
TESSOCLI_WIRE_DEFINE(MetricThreshold);
TESSOCLI_WIRE_DEFINE(Threshold);
TESSOCLI_WIRE_DEFINE(Notification);
TESSOCLI_WIRE_DEFINE(AlertConfiguration);
TESSOCLI_WIRE_DEFINE(Alert);
TESSOCLI_WIRE_DEFINE(AlertConfigurationsResponse);
TESSOCLI_WIRE_DEFINE(AlertsResponse);
TESSOCLI_WIRE_DEFINE(AlertsListOptions);
TESSOCLI_WIRE_DEFINE(AcknowledgeRequest);
TESSOCLI_WIRE_DEFINE(Event);
TESSOCLI_WIRE_DEFINE(EventResponse);
TESSOCLI_WIRE_DEFINE(EventListOptions);

}  // namespace tessocli::tesseracirra
