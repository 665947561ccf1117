/*
 * Declares the one-operation interfaces of process measurements by expanding
 * process_measurements.inc with TESSOCLI_STORE_INTERFACE. Forward declarations of the records are
 * enough here, since the signatures only name them.
 */
#pragma once
// Store interfaces of process measurements (process_measurements.inc).

#include "internal/store/interface_rows.h"

namespace tessocli::tesseracirra {
struct ListOptions;
struct ProcessDatabaseMeasurements;
struct ProcessDatabasesResponse;
struct ProcessDiskMeasurements;
struct ProcessDisksResponse;
struct ProcessMeasurementListOptions;
struct ProcessMeasurements;
}  // namespace tessocli::tesseracirra

namespace tessocli::store {

#define TESSOCLI_STORE_TABLE "internal/store/process_measurements.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
