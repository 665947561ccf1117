#pragma once
// Store interfaces of host measurements (host_measurements.inc).

#include "internal/store/interface_rows.h"

namespace tessocli::tesseracirra {
struct ProcessDatabaseMeasurements;
struct ProcessDiskMeasurements;
struct ProcessMeasurementListOptions;
struct ProcessMeasurements;
}  // namespace tessocli::tesseracirra

namespace tessocli::store {

#define TESSOCLI_STORE_TABLE "internal/store/host_measurements.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
