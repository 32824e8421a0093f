#pragma once
// Filters of typed characters that edit fields and grids apply to their key
// presses. Each works on the character in place: a dropped key becomes
// character 0, which the field then ignores. The edit's own commands (Ctrl+A,
// Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z) always pass.
//
// A number field never drops a character of what is typed into it: what the
// user typed stays in the field as typed, and a text that is no number (or one
// too large for any amount) is refused as a whole with a message when the field
// is left by Enter or Tab, the key dropped so that the focus stays. A date
// field does the same with a text that is no date.
#include <QChar>
#include <functional>
#include "platform/memtable/memtable.h"

class QObject;
class QLineEdit;

// Every key passes; "," and "." both become the program's decimal separator.
// Enter or Tab checks the text of the field the key goes to (the focus widget)
// as a decimal, as FiltrujPodleTypu does.
void FiltrujDesetinne(QChar& key);
// Every key passes; Enter or Tab checks the text of the focus widget as a
// whole number.
void FiltrujCele(QChar& key);
// Why a typed text is no value of a number field of type `typ`: empty when it
// is one (or empty, or the field is no number). A number is an optional sign,
// digits (groups of thousands may be spaced) and, for a decimal type, one
// decimal separator ("," or ".") with digits after it; a whole number fits its
// type, a decimal has at most 14 digits before the separator (an amount is
// below a hundred trillion).
QString ChybaCisla(const QString& text, MemFieldType typ);
// The message of a text that is no date.
QString ChybaDatumu();
// Characters below 128.
void FiltrujAscii(QChar& key);
// Backspace, Enter, Tab, space and "-" to ":" ("-" "." "/" digits ":"); ","
// becomes ".". Enter or Tab completes a partly typed date in the sender (a line
// edit, or the current field of a grid over an in-memory table being edited)
// and writes it back; a completed text that is no date is refused with
// "Chybné zadání datumu !" and drops the key, so the field keeps the focus.
void FiltrujDatum(QObject* sender, QChar& key);
// Everything passes; "," and "." become ":".
void FiltrujCas(QObject* sender, QChar& key);
// The filter of a field's type: whole numbers, decimals, dates (a date and
// time field as a date) and times; other types take every key. For a number
// type, Enter or Tab checks the whole text of the sender (a line edit, or the
// cell editor open in a grid): a text that is no number (ChybaCisla) is
// refused with its message and drops the key, so the field keeps the focus.
void FiltrujPodleTypu(QObject* sender, MemFieldType typ, QChar& key);
// After a filter has worked on the typed character `c` (it was `puvodni`):
// true when the key press is done with, a dropped key swallowed or the
// replacement typed into the edit; false lets the key through unchanged.
bool VlozFiltrovanyZnak(QLineEdit* edit, QChar puvodni, QChar c);

class QKeyEvent;
class QLineEdit;
// What a key press in a typed edit came to.
enum class KlavesaEditu { Nezpracovana, Spotrebovana, Dalsi };
// A key press in a line edit through `filtr`, which may change or drop the
// typed character (Enter reaches it as '\r'): Enter the filter let through
// asks the caller to move on, a dropped or replaced key is swallowed or typed
// here; Escape and keys without text are left to the caller.
KlavesaEditu ZpracujKlavesu(QLineEdit* edit, const QKeyEvent* k, const std::function<void(QChar&)>& filtr);
