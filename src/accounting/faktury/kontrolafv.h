#pragma once
// What the issued-invoice book checks before it writes an invoice, without
// widgets: the refusals of an incomplete invoice, the warnings about the data
// of the VAT control statement, whether the seller is asked for, and the two
// look-ups of the write (a typed opening-balance number already used, the
// customer in the address book). The window shows the texts and asks.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include "platform/currency.h"

class MemTable;
class TDotazyUkonu;
namespace db { class Database; }

namespace fv {

// What the checks read of the head and lines being written.
struct UdajeKontroly {
    QString nazev;
    QDate datVyst, datDph;
    int radku = 0;
    int64_t faktura = 0;          // 0 for an empty number
    // A new invoice whose number the write takes from its series.
    bool cisloZeZapisu = false;
    Currency kcDph1, kcDph2, kcDph3, kcCelc, kcNd, faktCelk;
    int obdobiKH = 0;             // 0 for an empty period
    QString dic, ico;
};
// The head row of `u223` and the line count of `u224`.
UdajeKontroly CtiUdajeKontroly(const MemTable& u223, const MemTable& u224);

// The firm as the checks see it.
struct FirmaKontroly {
    bool platceDPH = true;
    // The control-statement period the firm files for a date (0 when it files none).
    std::function<int(const QDate&)> obdobiKH;
};

// The first refusal of an incomplete invoice (name, issue date, lines, number,
// VAT bands of a non-payer), empty when there is none.
QString OdmitnutiFaktury(const UdajeKontroly& u, const FirmaKontroly& f);

// An empty control-statement period of a VAT payer's head takes the period
// of its DATDPH, as a date typed into the head gives it; a period the user
// entered stays as it is. False when nothing was filled.
bool DoplnObdobiKH(MemTable& u223, const FirmaKontroly& f);

// The question before an invoice whose total is 0 is written.
inline const QString textNulovaFaktura = QStringLiteral("Celková částka faktury je 0,00 !\rZapsat fakturu s nulovou částkou ?");
// An invoice whose total is 0 is written only when the user says so; the
// answer Enter gives is No, as such a total mostly follows a refused
// quantity or price. True to go on with the write.
bool PotvrzeniNuloveFaktury(const UdajeKontroly& u, TDotazyUkonu& dotazy);

// The warnings about the control statement, each asked in turn (Yes goes on).
QStringList VarovaniKH(const UdajeKontroly& u, const FirmaKontroly& f);

// The seller is asked for when the seller-code mode is 1 or 2 and the lines
// invoice delivery notes.
bool PtatSeNaProdejce(int ppKodProd, bool fakturaceDL);

// The seller as the seller-code question gives it; kod 0 for an unknown code.
struct Prodejce {
    int kod = 0;
    QString jmeno;
};
// The seller-code question (the stock module's TFormS01::ZadaniProd by
// default); nullopt when it cannot be asked. A cancelled question gives code 0.
using ZadaniProdejce = std::function<std::optional<Prodejce>()>;
ZadaniProdejce& ZadaniKoduProdejce();

// The two look-ups in one read transaction of their own.
struct VysledekHledani {
    bool cisloPouzito = false;   // asked only for an opening balance
    bool vAdresari = false;
};
// `ico` counts when it reads as a positive number; otherwise, or when no
// partner has it, the name decides without regard to letter case.
VysledekHledani HledejPredZapisem(db::Database& d, bool zapisPS, int64_t faktura, const QString& ico,
                                  const QString& nazev);

} // namespace fv
