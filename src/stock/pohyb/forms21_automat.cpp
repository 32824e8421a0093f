// "Automat (SF1)" of the issue desk: the goods that employees took from the
// vending machines become the lines of one issue, each line linked to its
// withdrawal, so that writing the issue takes the withdrawals over.
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/polehlavy.h"
#include "stock/pohyb/vydejautomatu.h"

using namespace stock::pohyb;

namespace {

// The machines stand in their own warehouse and book to their own job; the
// issue goes to the firm's own consumption.
constexpr int SkladAutomatu = 15;
constexpr int ZakazkaAutomatu = 903;
constexpr int OdberatelAutomatu = 999999;

// A column the line table does not have is passed over silently. CISLO and MNOZ are written
// without this check further down, since a line makes no sense without them.
void poleAutomatu(MemTable& r, const char* pole, const QVariant& v)
{
    const QString jmeno = QLatin1String(pole);
    if (r.hasField(jmeno)) r.FieldByName(jmeno).setValue(v);
}

} // namespace

// The withdrawals are read first, then each becomes one posted line, and the head is written last,
// only if at least one line was posted. A failed read or an empty list therefore leaves the head
// unchanged.
void TFormS21::NaplnVydejAutomatu()
{
    if (zniceno_ || uvolneno_ || !DataModule1 || !pamet.S091.isActive() || pamet.S091.IsEmpty()) return;
    MemTable& h = pamet.S091;
    MemTable& r = pamet.S092;
    // A line still being entered is settled before new ones are appended: it is posted if its
    // rules allow, otherwise dropped.
    if (r.state() != MemTable::State::Browse) {
        try {
            // Post can refuse in two ways, by returning false or by throwing, and both end in
            // Cancel.
            if (!r.Post() && r.state() != MemTable::State::Browse) r.Cancel();
        } catch (const std::exception&) {
            r.Cancel();
        }
    }
    std::vector<VydejAutomatu> vydeje;
    try {
        // The transaction lives only in this block, so it is over before the lines are built and
        // any message is shown.
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        t.start();
        vydeje = NactiVydejeAutomatu(t);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS21.NaplnVydejAutomatu: ") + QString::fromUtf8(e.what()));
        dotazy.Oznameni(QString::fromUtf8(e.what()));
        return;
    }
    if (vydeje.empty()) {
        dotazy.Oznameni(QStringLiteral("Nebyla nalezena žádná položka k výdeji !"));
        return;
    }
    // Stays in scope until the method returns, so it spans the lines as well as the writing of the
    // head.
    PlneniRadku plneni(*this, true, true);
    const Currency sazba = Currency::fromDouble(TH002.DPH2);
    int radku = 0;
    QDate posledni;
    for (const VydejAutomatu& v : vydeje) {
        // The head later takes the date of the last withdrawal in the list, so its value depends
        // on the order in which NactiVydejeAutomatu returns them.
        posledni = v.datum;
        try {
            r.Append();
            // The columns read with the withdrawal go in first; the fixed values after them
            // overwrite any column of the same name.
            for (const auto& [pole, hodnota] : v.sloupce)
                if (r.hasField(pole)) r.FieldByName(pole).setValue(hodnota);
            poleAutomatu(r, "DATUM", v.datum);
            poleAutomatu(r, "DATZARDOV", v.datum);
            poleAutomatu(r, "SKLAD", SkladAutomatu);
            r.FieldByName(QStringLiteral("CISLO")).setAsString(v.cislo);
            // The item's data are filled in before job, person, quantity and VAT rate, so whatever
            // this call sets in those fields gives way to the withdrawal's values.
            NaplnPol2(QString::number(SkladAutomatu), v.cislo, 0);
            // The fill may leave the table browsing; without reopening the line the writes below
            // would have no record under edit.
            if (r.state() == MemTable::State::Browse) r.Edit();
            poleAutomatu(r, "DRUHDP", 2);
            poleAutomatu(r, "ZAKAZKA", ZakazkaAutomatu);
            poleAutomatu(r, "ODP", v.cisOsoby);
            r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(v.mnoz);
            if (r.hasField(QStringLiteral("MNOZREZ"))) r.FieldByName(QStringLiteral("MNOZREZ")).setAsCurrency(v.mnozRez);
            if (r.hasField(QStringLiteral("SAZBADPH"))) r.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(sazba);
            // Only the first 20 characters of the card are kept; a card of 24 loses its last four.
            poleAutomatu(r, "VARSYMOBJ", v.karta.left(20));
            // The withdrawal's id goes into two columns, each if present; it is what ties the line
            // to its withdrawal.
            poleAutomatu(r, "RADEKOBJ", qlonglong(v.id));
            poleAutomatu(r, "ID_V047", qlonglong(v.id));
            poleAutomatu(r, "POZNAMKA2", v.osoba);
            // Only posted lines count. A line refused without an exception is cancelled here, so
            // that the next append finds the table browsing.
            if (r.Post()) ++radku;
            else if (r.state() != MemTable::State::Browse) r.Cancel();
        } catch (const std::exception& e) {
            // One withdrawal the line rules refuse does not stop the others.
            ZapisLog(QStringLiteral("TFormS21.NaplnVydejAutomatu: ") + v.cislo + QStringLiteral(": ")
                     + QString::fromUtf8(e.what()));
            if (r.state() != MemTable::State::Browse) r.Cancel();
        }
    }
    if (radku == 0) {
        dotazy.Oznameni(QStringLiteral("Nebyla nalezena žádná položka k výdeji !"));
        return;
    }
    // A last withdrawal without a valid date leaves the head's own date standing.
    if (posledni.isValid()) ZapisHlavy(h, QStringLiteral("DATUM"), posledni);
    ZapisHlavy(h, QStringLiteral("NAZEVDO"), QStringLiteral("Výdej z automatu"));
    ZapisHlavy(h, QStringLiteral("CISODB"), OdberatelAutomatu);
    ZapisHlavy(h, QStringLiteral("ZAKAZKA"), ZakazkaAutomatu);
    // The head is posted once, after all its fields, and only if the writes above left it open.
    if (h.state() != MemTable::State::Browse) h.Post();
    ZobrazHlavu();
}
