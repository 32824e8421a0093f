#pragma once
// What the transfer knows of the firm database's tables: the lines that go
// with a document header, the journal kinds, the history notes, and the
// checks that keep a name taken from a batch row a plain table or column.
#include <QString>
#include <QStringList>

// The lines table of a header ("S021" -> "S022"); empty for any other table.
QString TabulkaRadku(const QString& hlavicka);
// The batch kind a received table is journalled under ("SD", "FV" … "XX").
QString DruhDenikuH081(const QString& tabulka);
// The history notes of a received document: the note table and the column
// naming the document; empty for tables without notes.
struct THistoriePrenosu { QString tabulka, sloupec; };
THistoriePrenosu HistoriePrenosu(const QString& tabulka);
// A table code of ours: a letter and three letters or digits.
bool JeKodTabulky(const QString& tabulka);
// A column name: letters, digits, "_" and "$", beginning with a letter.
bool JeJmenoSloupce(const QString& jmeno);
// The name quoted for a statement.
QString Uvozovky(const QString& jmeno);
// Up to four key column names of a comma-separated list; names beyond the
// fourth stay in the fourth.
QStringList RozeberKlice(const QString& klice);
// The first column that a site keeps to itself when it sends the table's
// rows ("KCCEL1" of the invoices, "ZUST" of the stock cards): it and every
// column after it stay home. Empty when the whole row travels.
QString PrvniNeposilanySloupec(const QString& tabulka);
