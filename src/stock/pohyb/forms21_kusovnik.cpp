// The production date of an empty consumption issue (the day's plan), or the
// job of one (its items): the material of the products by their bills of
// materials becomes the lines, summed by warehouse and item; what the stock
// lacks is listed.
#include <QApplication>
#include "platform/db/database.h"
#include "production/tv001.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/materialkusovnik.h"
#include "stock/pohyb/polehlavy.h"
#include "stock/pohyb/sluzbapohybu.h"

using namespace stock::pohyb;

// With rezim 1 the products come from the plan of the day in DATSPLAT, otherwise from the job in
// ZAKAZKA. All database reading is finished before the first line is written, so an error while
// reading leaves the document untouched.
void TFormS21::NaplnMaterialKusovnik(int rezim)
{
    if (zniceno_ || uvolneno_ || !DataModule1 || !pamet.S091.isActive() || pamet.S091.IsEmpty()) return;
    MemTable& h = pamet.S091;
    MemTable& r = pamet.S092;
    PodminkyRozpisu p;
    p.hloubka = HloubkaRozpisu(TV001.OdpisMat.str());
    p.skladHlavy = h.TextPole(QStringLiteral("SKLAD")).trimmed().toInt();
    p.skladKusovniku = TV001.SkladKusov > 0;
    // MaterialPodlePlanu goes before everything else. With it off, rezim 1 and DVyr_Zak 0 give
    // SkladPolozka, while rezim 2 or a non-zero DVyr_Zak gives SkladPolozkaZakazka.
    p.soucet = Volby.MaterialPodlePlanu                  ? SoucetMaterialu::PolozkaSama
               : (rezim == 2 || TV001.DVyr_Zak != 0) ? SoucetMaterialu::SkladPolozkaZakazka
                                                       : SoucetMaterialu::SkladPolozka;
    std::vector<VyrobekKusovniku> vyrobky;
    std::vector<MaterialKusovniku> material;
    QString chyba;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The destructor takes the wait cursor back on every way out of the block, the return in
        // the catch included, so the messages after the block come with the normal cursor.
        struct Kurzor {
            ~Kurzor() { QApplication::restoreOverrideCursor(); }
        } kurzor;
        try {
            db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            t.start();
            if (rezim == 1) {
                vyrobky = NactiPlanDne(t, h.FieldByName(QStringLiteral("DATSPLAT")).AsDate());
            } else {
                bool cislem = false;
                const qlonglong zakazka = h.TextPole(QStringLiteral("ZAKAZKA")).trimmed().toLongLong(&cislem);
                // A job that is no number, or not above zero, leaves vyrobky empty and so ends in
                // the "nothing found" message below.
                if (cislem && zakazka > 0) vyrobky = NactiPolozkyZakazky(t, zakazka);
            }
            if (!vyrobky.empty()) material = RozpisMaterialu(t, vyrobky, p, chyba);
        } catch (const std::exception& e) {
            ZapisLog(QStringLiteral("TFormS21.NaplnMaterialKusovnik: ") + QString::fromUtf8(e.what()));
            dotazy.Oznameni(QString::fromUtf8(e.what()));
            return;
        }
    }
    if (vyrobky.empty()) {
        dotazy.Oznameni(QStringLiteral("K zadanému dni nebyl nalezen žádný nevydaný materiál !"));
        return;
    }
    // A reported error stops the fill before the first line, even when part of the material has
    // already been worked out.
    if (!chyba.isEmpty()) {
        dotazy.Oznameni(chyba);
        return;
    }
    if (material.empty()) return;
    // A line still open is settled before Append(): posted if the line rules accept it, dropped if
    // they refuse. When Post() returns false but the table is back in Browse, there is nothing
    // left to cancel.
    if (r.state() != MemTable::State::Browse) {
        try {
            if (!r.Post() && r.state() != MemTable::State::Browse) r.Cancel();
        } catch (const std::exception&) {
            r.Cancel();
        }
    }
    MemTable& neskladem = pamet.S099;
    // S099 is to list what this fill lacks, so rows from an earlier one are removed first.
    if (neskladem.isActive()) neskladem.EmptyTable();
    PlneniRadku plneni(*this, true, true);
    // With OdpisMat "3" the lines are written with their items and prices but a zero quantity.
    const bool nulove = TV001.OdpisMat.str().trimmed() == QLatin1String("3");
    QStringList odmitnute;
    for (const MaterialKusovniku& m : material) {
        try {
            r.Append();
            r.FieldByName(QStringLiteral("CISLO")).setAsString(m.cislo);
            // the item and its card of the line's warehouse
            NaplnPol2(QString::number(m.sklad), m.cislo, 0);
            // NaplnPol2() may leave the line in Browse, and the writes below need an open edit.
            if (r.state() == MemTable::State::Browse) r.Edit();
            r.FieldByName(QStringLiteral("SKLAD")).setAsInteger(m.sklad);
            // The name from the bill of materials is only a substitute for a card that gave none.
            if (r.TextPole(QStringLiteral("NAZEV")).trimmed().isEmpty()) ZapisPokud(r, QStringLiteral("NAZEV"), m.nazev);
            ZapisPokud(r, QStringLiteral("ZAKAZKA"), m.zakazka > 0 ? QVariant(m.zakazka) : QVariant());
            ZapisPokud(r, QStringLiteral("VARSYMOBJ"), m.vyrobek.left(20));
            ZapisPokud(r, QStringLiteral("RADEVCIS"), m.radEvCis);
            ZapisPokud(r, QStringLiteral("POZNAMKA2"), m.poznamka.left(50));
            Currency cena = CastkaPokud(r, QStringLiteral("MCENA"));
            // The average price steps in for a zero one: MCENA 0 and MPRUMCENA 12.50 give CENA
            // 12.50.
            if (cena.isZero()) cena = CastkaPokud(r, QStringLiteral("MPRUMCENA"));
            if (r.hasField(QStringLiteral("CENA"))) r.FieldByName(QStringLiteral("CENA")).setAsCurrency(cena);
            Currency mnoz = nulove ? Currency() : m.mnoz;
            const QString druh = r.TextPole(QStringLiteral("DRUH")).trimmed();
            // Only kinds 1 and 2 are held against the stock. Say MZUST is 10, puvodne 4, dokladem
            // 6 and 9 are wanted: 9 + 6 exceeds 10 + 4, so the item is listed with 14 - 6 = 8
            // available, and its quantity drops to 0 unless VydejNul is set.
            if (druh == QLatin1String("1") || druh == QLatin1String("2")) {
                const Currency dokladem = sluzba->VratMnozDok(m.sklad, m.cislo);
                const Currency puvodne = sluzba->VratMnozPuv(m.sklad, m.cislo);
                const Currency zust = CastkaPokud(r, QStringLiteral("MZUST"));
                if (mnoz + dokladem > zust + puvodne) {
                    // The wanted quantity is written before the line is handed to
                    // PridejNeskladem(), because mnoz may become zero right after.
                    r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(mnoz);
                    PridejNeskladem(r, zust + puvodne - dokladem);
                    if (!TS002.VydejNul) mnoz = Currency();
                }
            }
            r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(mnoz);
            // A post that returns false is turned into an exception, so both kinds of refusal end
            // in the catch, where the line is cancelled and its item named.
            if (!r.Post()) throw std::runtime_error("line refused");
            // Recorded only after a successful post, so that a later line of the same warehouse
            // and item finds this quantity in VratMnozDok() and a refused line is not counted.
            sluzba->ZapisMnozDok(m.sklad, m.cislo, mnoz, Currency());
        } catch (const std::exception& e) {
            // A material line the line rules refuse is named, the others go on.
            ZapisLog(QStringLiteral("TFormS21.NaplnMaterialKusovnik: ") + m.cislo + QStringLiteral(": ") + QString::fromUtf8(e.what()));
            if (r.state() != MemTable::State::Browse) r.Cancel();
            odmitnute << m.cislo;
        }
    }
    // The write takes the day's plan over (a job's items stay as they are).
    if (rezim == 1)
        for (const VyrobekKusovniku& v : vyrobky)
            if (v.id > 0) stav.planDne.push_back(v.id);
    if (!neskladem.IsEmpty())
        UkazSeznamPolozek(neskladem, QStringLiteral("Seznam položek, které nejsou skladem"), QStringLiteral("S099"));
    if (!odmitnute.isEmpty())
        dotazy.Oznameni(QStringLiteral("Tyto položky materiálu nebylo možné zapsat do dokladu: ") + odmitnute.join(QStringLiteral(", "))
                        + QStringLiteral(" !"));
}
