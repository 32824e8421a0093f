#pragma once
// Edits of the code lists, counted: what holds values read from a list that no
// module form caches (the payroll's statutory values) compares the count to
// see whether to read them again.
#include <QString>

// How many times list `kod` has been edited in this process: every ObnovCis
// after a code-list window saved or imported it counts.
unsigned ZmenyCis(const QString& kod);
