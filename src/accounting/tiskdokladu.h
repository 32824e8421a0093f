#pragma once
// What the accounting document prints decide by themselves, apart from the
// report engine: the document lists their callers pass, the advance
// deductions of an invoice's VAT recapitulation, and the report events that
// show or hide the invoice template's elements and supply its pictures.
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>
#include <optional>
#include "documents/obchod/cisladokladu.h"
#include "documents/obchod/odpocty.h"
#include "platform/currency.h"

class MemTable;
class QDate;
class QFont;
class TDotazyUkonu;
struct UdajeQrPlatby;

// The payment orders of a print: items "book++number" ("1++25"). nullopt
// when an item is malformed or its numbers are out of range (book 1..99,
// order 1..9999: the book and order keys of the order table).
std::optional<QList<QPair<int, int64_t>>> PolozkyPrikazu(const QStringList& sezn1);

// The print decision of a template element by its identifier over the
// current row of the print data ("STORNO", "DOBROPIS", "FAKTURA",
// "ZALOHOVA", "DANDOKL", "CARA", "KONECFA", "AAA"); nullopt: the engine's
// own decision. `tiskCary` is the lines-block state; printing "AAA" leaves
// out the page header (`tiskHlavaStranky` false).
std::optional<bool> TiskElementu(const QString& id, const MemTable* data, bool tiskCary, bool& tiskHlavaStranky);
// The font of a template element by its identifier over the current row: the
// due date "POSPLATNOSTI" of a row with DATSPLAT prints bold once `dnes` is
// past it, plain otherwise; other elements keep their font.
void PismoElementu(const QString& id, const MemTable* data, QFont& pismo, const QDate& dnes);

// The VAT number an invoice prints: the Slovak one for the export types 71 and 79.
QString DicFaktury(const QString& vyvozTyp);

// The picture of a template element: "LOGOTISK" the firm's logo, "RAZITKO"
// the stamp, a file name with a folder (a missing or unreadable file gives
// none), "QRPLATBA" the QR payment code of the invoice (none for a credit
// note or a list of invoices). A null image: the element keeps its own. A payable
// invoice whose payment data a bank app would refuse gets no code: the reason goes to
// `chyba`, which the caller says once per invoice.
QImage ObrazSestavy(const QString& nazev, const UdajeQrPlatby* platba, bool seznamFaktur, QString& chyba);
// The same for a caller that prints one document: the reason is logged and told to `dotazy`.
QImage ObrazSestavy(const QString& nazev, const UdajeQrPlatby* platba, bool seznamFaktur, TDotazyUkonu& dotazy);
