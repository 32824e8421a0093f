#pragma once
// Single-byte code pages met in files, bank and carrier exports and text
// printers: Windows-1250, code page 852 (Latin-2 of DOS), Kamenický (the
// older Czech DOS page) and whatever else iconv knows. Conversions run
// through a 256-entry table built once per code page, so large files convert
// at table speed.
#include <QByteArray>
#include <QString>

namespace codepage {

// Code page names as iconv spells them ("CP852", "CP1250", "CP437" ...);
// "KEYBCS2" (also "KAMENICKY") is our own table, iconv has no Kamenický.
inline constexpr const char* CP852 = "CP852";
inline constexpr const char* CP1250 = "CP1250";
inline constexpr const char* Kamenicky = "KEYBCS2";

// True when `name` is a single-byte code page we can convert.
bool isKnown(const QByteArray& name);

// Bytes of the code page to text. A byte the page leaves undefined becomes U+FFFD;
// an unknown page decodes as Latin-1 so no byte is lost.
QString decode(const QByteArray& bytes, const QByteArray& name);

// Text to bytes of the code page. A character the page cannot hold is written as
// its letter without diacritics when the page has that, else as `replacement`.
QByteArray encode(const QString& text, const QByteArray& name, char replacement = '?');

// The Czech and Slovak letters with diacritics that every conversion table of the
// program knows (48: upper and lower case of ÁÄĆČĎÉĚËÍĹĽŇÓÔÖŔŘŠŤÚŮÜÝŽ).
const QString& czechLetters();

// The letter without its diacritics for one of czechLetters(); any other character
// is given back unchanged.
QChar plainLetter(QChar c);

// The four columns of the letter table used by printers and exports:
// 1 plain letter, 2 Kamenický, 3 code page 852, 4 Windows-1250.
enum Column { Plain = 1, KamenickyColumn = 2, Cp852Column = 3, Cp1250Column = 4 };

// Byte text from one column to another, letter by letter: a byte below 128, or equal
// columns, pass unchanged; a byte that is one of the table's letters in the source
// column becomes the same letter in the target column; any other byte passes unchanged.
// Columns outside 1..4 leave the text unchanged.
QByteArray convertLetters(int fromColumn, int toColumn, const QByteArray& bytes);

} // namespace codepage
