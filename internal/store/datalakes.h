#pragma once
// Store interfaces of data lakes and serverless instances (datalakes.inc).

#include "internal/store/interface_rows.h"
#include "internal/wire/containers.h"

namespace tessocli::tesseracirra {
struct Cluster;
struct ClustersResponse;
struct DataLake;
struct DataLakeCreateRequest;
struct DataLakeUpdateRequest;
struct ListOptions;
struct ServerlessCreateRequestParams;
}  // namespace tessocli::tesseracirra

namespace tessocli::store {

// The lists the operations below answer or take, as the client names them.
using DataLakeList = wire::List<tesseracirra::DataLake>;

#define TESSOCLI_STORE_TABLE "internal/store/datalakes.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
