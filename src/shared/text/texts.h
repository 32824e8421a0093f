#pragma once
// Small stateless helpers for amounts, codes and texts: amounts from text and in
// Czech words, company and VAT number checks, account numbers and currency
// codes, number display formats, quoting for SQL lists and XML, trimming,
// diacritics and code pages, barcode-reader keyboard repair.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include "platform/currency.h"

class MemField;

// "1 234,50 Kč" -> 1234.50. Spaces and "Kč" (any case) are dropped, "." counts as the
// decimal comma; more than four decimals are rounded half away from zero. A text that
// is no amount gives 0.
Currency PrevedNaCastku(const QString& text);

// The whole units of |castka| in Czech words for cheques and receipts, each group of
// three digits led by "=" and the whole closed by "=": 1234.50 gives
// "=jedentisíc=dvěstětřicetčtyři=", 0 gives "=". Amounts of 10^12 and more (after
// rounding to hundredths) do not fit the four groups and give an empty text.
QString PrevedNaSlova(Currency castka);
// One group of 0..999 in words, led by "="; druh 1 units, 2 thousands, 3 millions,
// 4 milliards (choosing "jeden"/"jedna" and "dva"/"dvě").
QString PrevedSkupinuNaSlova(int skupina, int druh);

// "#,##0.00"-style display format: grouping unless bezOddeleni, then "." and that many
// zeros; decimals outside 0..4 count as 2.
QString VratFormatCisla(bool bezOddeleni, int desetinnych);

// Trimmed and upper-cased; empty, "KC" and "KČ" become "CZK".
QString UpravMenu(const QString& mena);

// Czech account number as 6 digits of prefix, "-", 10 digits of number.
QString UpravCisloUctu(const QString& ucet);

// An account code of the chart of accounts padded with "0" on the right to 6 characters.
QString DoplnUcet(const QString& ucet);
// The same in place on a field of an in-memory table being edited.
void DoplnUcet(const MemField& pole);

// Czech company number (IČO): up to 8 digits, padded with leading zeros, whose last
// digit is the modulo-11 check digit of the first seven.
bool KontrolaICO(const QString& ico);

// Czech VAT number: the two-letter prefix is skipped and the rest checked; each fault
// is shown in its own warning. True when a fault was found.
bool KontrolaDIC(const QString& dic);

// Items each enclosed in `uvozovka` (none when it is null) and joined by ",". An empty
// list gives the quote twice. A quote character inside an item is doubled, so the
// result stays a well-formed SQL literal list.
QString SpojSeznam(const QStringList& seznam, QChar uvozovka);

// "a,b,c" -> "'a','b','c'" for SQL IN conditions; an apostrophe inside an item is
// doubled. Empty text gives empty text.
QString UzavriDoApostrofu(const QString& seznam);

// The characters " & < > escaped for XML text; apostrophes pass.
QString UpravProXML(const QString& text);

// The run of `znak` at the start (OrizniZleva) or end (OrizniZprava) of the text
// removed, or with a non-null `nahrada` each of its characters replaced.
QString OrizniZleva(QChar znak, const QString& text, QChar nahrada = QChar());
QString OrizniZprava(QChar znak, const QString& text, QChar nahrada = QChar());

// Czech and Slovak letters without their diacritics; other characters unchanged.
QString OdstranDiakritiku(const QString& text);
// Text of a code page 852 file, and text for one.
QString PrevedZ852(const QByteArray& text852);
QByteArray PrevedDo852(const QString& text);

// Search variant of an upper-case name: diacritics removed, then the n-th of the vowels
// A E I O U (from 1) given its accent (Á É Í Ó Ů).
QString DoplnCarku(int n, const QString& text);

// Accented letters replaced by readable plain letters for carriers' notice e-mails.
QString PrevedZnakyMailu(const QString& text);

// A character typed by a barcode reader through the Czech keyboard layout, as the US
// layout would have given it (ě -> 2, y -> Z ...); line feed gives the null character.
QChar PrevedZnakKlavesnice(QChar c);
