/*
 * Emits the wire definitions of the archive criteria, partition fields, archive and archive page
 * records.
 */
#include "tesseracirra/online_archive_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::tesseracirra {

TESSOCLI_WIRE_DEFINE(OnlineArchiveCriteria);
TESSOCLI_WIRE_DEFINE(PartitionFields);
TESSOCLI_WIRE_DEFINE(OnlineArchive);
TESSOCLI_WIRE_DEFINE(OnlineArchives);

}  // namespace tessocli::tesseracirra
