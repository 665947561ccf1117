/*
 * Instantiates the wire tables of Host, its page Hosts, and HostListOptions.
 */
#include "corvmgr/hosts_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::corvmgr {

TESSOCLI_WIRE_DEFINE(Host);
TESSOCLI_WIRE_DEFINE(Hosts);
TESSOCLI_WIRE_DEFINE(HostListOptions);

}  // namespace tessocli::corvmgr
