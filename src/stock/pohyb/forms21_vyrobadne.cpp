// The production date entered into the head of an empty production receipt:
// the day's production that no receipt has taken over yet becomes the lines,
// each with what its production row still lacks.
#include <QApplication>
#include <QTableView>
#include "platform/db/database.h"
#include "production/tv001.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/materialvyroby.h"
#include "stock/pohyb/polehlavy.h"

using namespace stock::pohyb;

namespace {

// With Volby.VyrobniCenaSklad21 on, a receipt into this warehouse is priced by prumCS of the
// production row and skips the other price sources.
constexpr int SkladVyrobniCeny = 21;

// Skips a field the line table does not have, so the prices can be written without checking the
// layout first.
void nastavKc(MemTable& r, const char* pole, Currency c)
{
    const QString j = QLatin1String(pole);
    if (r.hasField(j)) r.FieldByName(j).setAsCurrency(c);
}

} // namespace

// Takes the day from DATSPLAT and the warehouse from the head, loads that day's production and
// turns each row into a posted line. Without a valid day, a numeric warehouse or any production it
// returns without touching the lines.
void TFormS21::NaplnMaterialVyroby()
{
    if (zniceno_ || uvolneno_ || !DataModule1 || !pamet.S091.isActive() || pamet.S091.IsEmpty()) return;
    MemTable& h = pamet.S091;
    MemTable& r = pamet.S092;
    const QDate den = h.FieldByName(QStringLiteral("DATSPLAT")).AsDate();
    if (!den.isValid()) return;
    bool cislem = false;
    // An empty or non-numeric warehouse fails the conversion and ends the fill, so 0 is not
    // searched by mistake.
    const int sklad = h.TextPole(QStringLiteral("SKLAD")).trimmed().toInt(&cislem);
    if (!cislem) return;
    std::vector<RadekVyroby> radky;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        struct Kurzor {
            ~Kurzor() { QApplication::restoreOverrideCursor(); }
        } kurzor;
        try {
            // The transaction lives only in this block: the rows are in memory and it is closed
            // before the first line is filled.
            db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            t.start();
            radky = NactiVyrobuDne(t, den, sklad, Volby.MaterialPodlePlanu);
        } catch (const std::exception& e) {
            ZapisLog(QStringLiteral("TFormS21.NaplnMaterialVyroby: ") + QString::fromUtf8(e.what()));
            dotazy.Oznameni(QString::fromUtf8(e.what()));
            return;
        }
    }
    if (radky.empty()) return;
    PlneniRadku plneni(*this, true, true);
    const bool cena21 = Volby.VyrobniCenaSklad21 && sklad == SkladVyrobniCeny;
    const bool nakupniCena = stav.S003.TypCenyP.str().trimmed() != QLatin1String("9");
    QStringList odmitnute;
    for (const RadekVyroby& v : radky) {
        try {
            // A line already open for editing is used for the production row; otherwise a new one
            // is appended.
            if (r.state() == MemTable::State::Browse) r.Append();
            // MNOZ is held back and written only after NaplnPol2 has filled in the card.
            for (const auto& [pole, hodnota] : v.sloupce)
                if (r.hasField(pole) && pole != QLatin1String("MNOZ")) r.FieldByName(pole).setValue(hodnota);
            r.FieldByName(QStringLiteral("CISLO")).setAsString(v.cislo);
            // the item's card of the head's warehouse: stock, prices, VAT rate
            NaplnPol2(QString::number(sklad), v.cislo, 0);
            // Filling the card may leave the line out of edit, and the fields below need it open.
            if (r.state() == MemTable::State::Browse) r.Edit();
            r.FieldByName(QStringLiteral("SKLAD")).setAsInteger(sklad);
            r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(v.mnoz);
            // Outside the special warehouse the price starts as CENA. Unless TypCenyP is 9 it is
            // replaced by MCENA, or by MPRUMCENA when that is zero. A material value overrides
            // both, and a zero result falls back to PCENA. With MCENA 0 and MPRUMCENA 12.50 the
            // price is 12.50; with a material value of 14 it is 14.
            Currency cena = cena21 ? v.prumCS : CastkaPokud(r, QStringLiteral("CENA"));
            if (!cena21 && nakupniCena) {
                cena = CastkaPokud(r, QStringLiteral("MCENA"));
                if (cena.isZero()) cena = CastkaPokud(r, QStringLiteral("MPRUMCENA"));
            }
            // own production of a job with material issued comes in at that material's value
            if (!cena21 && v.cenaMaterialu) cena = *v.cenaMaterialu;
            if (cena.isZero()) cena = CastkaPokud(r, QStringLiteral("PCENA"));
            nastavKc(r, "CENA", cena);
            nastavKc(r, "S010CENA", cena);
            if (r.hasField(QStringLiteral("ZAKAZKA"))) r.FieldByName(QStringLiteral("ZAKAZKA")).setValue(v.zakazka);
            bool maZakazku = false;
            const qlonglong zakazkaHlavy = h.TextPole(QStringLiteral("ZAKAZKA")).trimmed().toLongLong(&maZakazku);
            // The head takes a job only while its own is empty, zero or not a number. With jobs 0,
            // 120 and 135 in the rows, the head gets 120 and keeps it.
            if ((!maZakazku || zakazkaHlavy == 0) && v.zakazka.isValid() && v.zakazka.toLongLong() > 0)
                ZapisHlavy(h, QStringLiteral("ZAKAZKA"), v.zakazka);
            // A refusal reported by the return value is turned into an exception, so it shares the
            // handling below.
            if (!r.Post()) throw std::runtime_error("line refused");
            if (v.typ2 == QLatin1String("3") && pamet.S096.isActive()) {
                MemTable& e = pamet.S096;
                e.Append();
                // The serial row carries the whole quantity of the line. With the setting at 1 it
                // gets the production's own number and the day; otherwise the number is built from
                // the job, such as "ZAK 120".
                if (TV001.DVyr_EvCislo == 1) {
                    e.FieldByName(QStringLiteral("EVCISLO")).setAsString(v.evCislo);
                    if (e.hasField(QStringLiteral("DATZAR"))) e.FieldByName(QStringLiteral("DATZAR")).setAsDate(den);
                } else {
                    e.FieldByName(QStringLiteral("EVCISLO")).setAsString(QStringLiteral("ZAK ") + v.zakazka.toString());
                }
                e.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(v.mnoz);
                UlozEvidRadek();
            }
        } catch (const std::exception& e) {
            // A row the line rules refuse is named, the others go on.
            ZapisLog(QStringLiteral("TFormS21.NaplnMaterialVyroby: ") + v.cislo + QStringLiteral(": ") + QString::fromUtf8(e.what()));
            // Drops the half-filled line, so that the next production row begins with its own
            // Append.
            if (r.state() != MemTable::State::Browse) r.Cancel();
            odmitnute << v.cislo;
        }
    }
    stav.vyrobaDne = true;
    // ZapisHlavy may have left the head in edit; it is posted before being shown again.
    if (h.state() != MemTable::State::Browse) h.Post();
    ZobrazHlavu();
    if (!odmitnute.isEmpty())
        dotazy.Oznameni(QStringLiteral("Tyto položky výroby nebylo možné zapsat do dokladu: ") + odmitnute.join(QStringLiteral(", "))
                        + QStringLiteral(" !"));
}
