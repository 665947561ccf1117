#pragma once
// Records of the full-text search indexes of a cluster and of its custom
// analyzers. SearchIndex is also the search-index description file.

#include <cstdint>
#include <optional>
#include <string>

#include "internal/wire/record.h"

namespace tessocli::tesseracirra {

// Field mappings of a SearchIndex: Dynamic is always written; Fields is a
// free-form object of field definitions, kept whole. Fields left unset is
// left out; set to an absent map it is written as null.
TESSOCLI_WIRE_RECORD(IndexMapping,
    (bool, Dynamic, Send)
    (std::optional<wire::Map<wire::Any>>, Fields)
    (wire::Extras, Rest, Extras));

// A search index of a collection: body and answer of CreateIndex and
// UpdateIndex, answer of GetIndex, element of ListIndexes. Analyzers, synonyms
// and the field definitions are untyped JSON, and index options this record
// does not model are kept, so a description file reaches the service whole.
TESSOCLI_WIRE_RECORD(SearchIndex,
    (std::string, Analyzer)
    (wire::List<wire::Map<wire::Any>>, Analyzers)
    (std::string, CollectionName, Send)
    (std::string, Database, Send)
    (std::string, IndexID, Key("indexID"))
    (std::optional<tesseracirra::IndexMapping>, Mappings)
    (std::string, Name, Send)
    (std::string, SearchAnalyzer)
    (std::string, Status)
    (wire::List<wire::Map<wire::Any>>, Synonyms)
    (wire::Extras, Rest, Extras));

// A custom analyzer of a cluster: element of the lists of ListAnalyzers and
// UpdateAllAnalyzers.
TESSOCLI_WIRE_RECORD(SearchAnalyzer,
    (std::string, BaseAnalyzer, Send)
    (std::optional<std::int64_t>, MaxTokenLength)
    (std::optional<bool>, IgnoreCase)
    (std::string, Name, Send)
    (wire::List<std::string>, StemExclusionSet)
    (wire::List<std::string>, Stopwords));

}  // namespace tessocli::tesseracirra
