#pragma once
// The in-memory field type that a query column of each type becomes in the
// datasets the program fills from queries (the book lists, the rights form):
// numerics become currency, text blobs memos.
#include "platform/db/query.h"

enum class MemFieldType;

MemFieldType TypPoleDotazu(db::Query::Type t);
// The same with the column's scale known: a numeric without decimals is a
// whole number (a 64-bit integer), with decimals currency.
MemFieldType TypPoleDotazu(db::Query::Type t, int scale);
