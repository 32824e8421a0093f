#pragma once
// The in-memory field type that a query column of each type becomes in the
// datasets the program fills from queries (the book lists, the rights form):
// numerics become currency, text blobs memos.
#include "platform/db/query.h"

enum class MemFieldType;

MemFieldType TypPoleDotazu(db::Query::Type t);
