#pragma once
// Filters of typed characters that edit fields and grids apply to their key
// presses, so that number, date and time fields take only what they can read.
// Each works on the character in place: a dropped key becomes character 0,
// which the field then ignores. The edit's own commands (Ctrl+A, Ctrl+C, Ctrl+V,
// Ctrl+X, Ctrl+Z) always pass.
#include <QChar>
#include "platform/memtable/memtable.h"

class QObject;
class QLineEdit;

// Backspace, Tab, Enter, Esc, "," "-" "." and digits; "," and "." both become
// the program's decimal separator.
void FiltrujDesetinne(QChar& key);
// Backspace, Tab, Enter, Esc, "-" and digits.
void FiltrujCele(QChar& key);
// Characters below 128.
void FiltrujAscii(QChar& key);
// Backspace, Enter, Tab, space and "-" to ":" ("-" "." "/" digits ":"); ","
// becomes ".". Enter or Tab completes a partly typed date in the sender (a line
// edit, or the current field of a grid over an in-memory table being edited)
// and writes it back; a completed text that is no date drops the key, so the
// field keeps the focus.
void FiltrujDatum(QObject* sender, QChar& key);
// Everything passes; "," and "." become ":".
void FiltrujCas(QObject* sender, QChar& key);
// The filter of a field's type: whole numbers, decimals, dates (a date and
// time field as a date) and times; other types take every key.
void FiltrujPodleTypu(QObject* sender, MemFieldType typ, QChar& key);
// After a filter has worked on the typed character `c` (it was `puvodni`):
// true when the key press is done with, a dropped key swallowed or the
// replacement typed into the edit; false lets the key through unchanged.
bool VlozFiltrovanyZnak(QLineEdit* edit, QChar puvodni, QChar c);
