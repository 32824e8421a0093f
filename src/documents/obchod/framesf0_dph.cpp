// VAT and amounts of the current line: the rate by the VAT type, the VAT of
// the base, the base and line total from quantity and price, and the code
// columns checked against their lists.
#include <QTableView>
#include "books/formc01.h"
#include "books/vyber.h"
#include "platform/db/database.h"
#include "documents/obchod/sluzbaramce.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/records/ts001.h"
#include "shared/text/rounding.h"
#include "documents/obchod/dphradku.h"
#include "documents/obchod/framesf0.h"
#include "documents/bufferdokladu.h"
#include "documents/doklad.h"
#include "documents/pravidladph.h"
#include "documents/ts003.h"

namespace {

Currency castkaDph(const MemTable& t, const char* pole)
{
    return t.CastkaPole(QLatin1String(pole));
}

void zapisDph(MemTable& t, const char* pole, Currency v)
{
    if (t.hasField(QLatin1String(pole))) t.FieldByName(QLatin1String(pole)).setAsCurrency(v);
}

// Whether code list `tabulka` (one of our own names) exists in the firm
// database and has rows: a list the firm does not keep checks nothing.
bool seznamMaRadky(const char* tabulka)
{
    try {
        return obchod::ramec::MaRadky(DataModule1->pFIBDBData, QLatin1String(tabulka));
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

void TFrameSF0::VypoctiDPH()
{
    if (!DSA2 || !DSA2->isActive()) return;
    const QString pole = sloupecA2_.isEmpty() ? poleA2() : sloupecA2_;
    if (pole != QLatin1String("KCBD") && pole != QLatin1String("TYPDPH") && pole != QLatin1String("MNOZ") &&
        pole != QLatin1String("CENA"))
        return;
    MemTable& t = *DSA2;
    if (t.state() == MemTable::State::Browse) t.Edit();
    zapisDph(t, "KCDPH", obchod::DPHZakladu(castkaDph(t, "KCBD"), castkaDph(t, "SAZBADPH")));
}

void TFrameSF0::NaplnSazbuDPH(MemTable& ds)
{
    if (!ds.isActive() || !ds.hasField(QStringLiteral("TYPDPH")) || !ds.hasField(QStringLiteral("SAZBADPH"))) return;
    static const TS003Rec zadne{};
    const QString typ = ds.FieldByName(QStringLiteral("TYPDPH")).AsString();
    const Currency sazba = obchod::SazbaTypuDPH(typ, obchod::TridaTypuDPH(typ), S003 ? *S003 : zadne);
    if (ds.state() == MemTable::State::Browse) ds.Edit();
    ds.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(sazba);
}

// The base (invoices) or line total (orders) after a quantity or price changed.
void TFrameSF0::prepocitejRadek()
{
    if (!DSA2) return;
    MemTable& t = *DSA2;
    if (tabA2 == QLatin1String("S044") && t.hasField(QStringLiteral("CENACELK"))) {
        // A supplier order's line: quantity × purchase price, exact to four decimals.
        const std::optional<Currency> c = doklad::HodnotaMnozstvi(castkaDph(t, "MNOZ"), castkaDph(t, "CENA"));
        if (!c) {
            // No total rather than the one of the quantity or price before.
            if (t.state() == MemTable::State::Browse) t.Edit();
            t.FieldByName(QStringLiteral("CENACELK")).Clear();
            ui::WarningBox(QStringLiteral("Množství krát cena je příliš velká částka !"));
            return;
        }
        zapisDph(t, "CENACELK", *c);
        return;
    }
    const QString mj = t.hasField(QStringLiteral("MJ")) ? t.FieldByName(QStringLiteral("MJ")).AsString() : QString();
    const char* cil = nullptr;
    Currency cena;
    if (tabA2 == QLatin1String("H024")) cil = "KCBD", cena = castkaDph(t, "PCENA");
    else if (tabA2 == QLatin1String("S042")) cil = "CENACELK", cena = TS001.ObjPPCena == 1 ? castkaDph(t, "PCENAD") : castkaDph(t, "PCENA");
    if (!cil) return;
    const auto z = obchod::ZakladRadku(castkaDph(t, "MNOZ"), cena, mj);
    if (!z) {
        ui::WarningBox(QStringLiteral("Množství krát cena je příliš velká částka !"));
        return;
    }
    zapisDph(t, cil, *z);
}

doklad::TDoklad* TFrameSF0::dokladRadku() const
{
    if (Doklad) return Doklad;
    if (!DSA2 || !DSA2->isActive() || doklad::SloupecCenyRadku(*DSA2) != QLatin1String("CENA")
        || !DSA2->hasField(QStringLiteral("KCBD")) || !DSA2->hasField(QStringLiteral("KCDPH")))
        return nullptr;
    if (!vlastniModelFP_) {
        doklad::NastaveniDokladu n;
        n.prijataFaktura = true;
        vlastniModelFP_ = new doklad::TDoklad(n, const_cast<TFrameSF0*>(this));
    }
    return vlastniModelFP_;
}

bool TFrameSF0::radkyModelem() const
{
    return dokladRadku() && tabA2 != QLatin1String("S042");
}

bool TFrameSF0::doplnRadekModelem(doklad::PoleRadku pole)
{
    doklad::TDoklad* model = dokladRadku();
    if (!DSA2 || !model || !DSA2->isActive()) return false;
    MemTable& t = *DSA2;
    doklad::RadekDokladu r = doklad::RadekZBufferu(t);
    QString zprava;
    if (!model->DoplnRadek(r, pole, zprava)) {
        ui::WarningBox(zprava);
        return false;
    }
    if (t.state() == MemTable::State::Browse) t.Edit();
    // Only what the completion computed goes back: the other columns keep
    // what the user typed, and an empty column the model read as zero stays empty.
    const struct {
        const char* pole;
        Currency hodnota;
    } vypocteno[] = {{"KCBD", r.kcbd}, {"KCDPH", r.kcdph}, {"SAZBADPH", r.sazbaDPH}, {"PCENAD", r.pcenad}};
    for (const auto& v : vypocteno)
        if (t.hasField(QLatin1String(v.pole)) && castkaDph(t, v.pole) != v.hodnota) zapisDph(t, v.pole, v.hodnota);
    // The unit price in whichever column the buffer keeps it.
    const QString cena = doklad::SloupecCenyRadku(t);
    if (t.hasField(cena) && doklad::CastkaZBufferu(t.FieldByName(cena).AsVariant()) != r.pcena)
        t.FieldByName(cena).setAsCurrency(r.pcena);
    return true;
}

// Centre, analytics, job order and posting kind checked against their lists.
void TFrameSF0::sloupecKodu(const QString& pole)
{
    MemTable& t = *DSA2;
    uint8_t stav = 0;
    if (pole == QLatin1String("STRED")) {
        if (seznamMaRadky("HC51"))
            VyberZCiselniku(t, pole, QStringLiteral("STRED"), QStringLiteral("HC51"), {}, true, stav);
    } else if (pole == QLatin1String("ANAL")) {
        if (!seznamMaRadky("HC51") || !seznamMaRadky("HC52")) return;
        const QString stred = t.hasField(QStringLiteral("STRED")) ? t.FieldByName(QStringLiteral("STRED")).AsString() : QString();
        VyberZCiselniku(t, pole, QStringLiteral("ANAL"), QStringLiteral("HC52"),
                        obchod::ramec::DotazVyberu(obchod::ramec::Vyber::AnalytikyStrediska), true, stav,
                        QVariantMap{{QStringLiteral("STRED"), stred}});
    } else if (pole == QLatin1String("VYKON")) {
        sloupecVykonu();
    } else if (pole == QLatin1String("ZAKAZKA")) {
        if (seznamMaRadky("V021"))
            VyberZCiselniku(t, pole, QStringLiteral("ZAKAZKA"), QStringLiteral("V021"), {}, false, stav);
    } else if (pole == QLatin1String("DP")) {
        if (!seznamMaRadky("UC11")) return;
        VyberZCiselniku(t, pole, QStringLiteral("DP"), QStringLiteral("UC11"),
                        obchod::ramec::DotazDruhuPohybu(tabA2 == QLatin1String("H022")), true, stav);
    }
}

// The performance of the line: from the list of performances, or from the
// centre's performances when the firm keeps them by centre; one picked
// without a centre brings its centre into the line.
void TFrameSF0::sloupecVykonu()
{
    if (!seznamMaRadky("HC53")) return;
    MemTable& t = *DSA2;
    uint8_t stav = 0;
    if (!seznamMaRadky("HC54")) {
        VyberZCiselniku(t, QStringLiteral("VYKON"), QStringLiteral("VYKON"), QStringLiteral("HC53"), {}, true, stav);
        return;
    }
    const QString stred = t.hasField(QStringLiteral("STRED")) ? t.FieldByName(QStringLiteral("STRED")).AsString().trimmed() : QString();
    if (stred.isEmpty()) {
        VyberZCiselniku(t, QStringLiteral("VYKON"), QStringLiteral("VYKON"), QStringLiteral("HC54"), {}, true, stav);
        MemTable& vybrany = FormC01().pFIBDataSetC;
        if (stav == 1 && t.hasField(QStringLiteral("STRED")) && vybrany.isActive() && vybrany.hasField(QStringLiteral("STRED")))
            t.FieldByName(QStringLiteral("STRED")).setAsString(vybrany.FieldByName(QStringLiteral("STRED")).AsString());
        return;
    }
    VyberZCiselniku(t, QStringLiteral("VYKON"), QStringLiteral("VYKON"), QStringLiteral("HC54"),
                    obchod::ramec::DotazVyberu(obchod::ramec::Vyber::VykonyStrediska),
                    true, stav, QVariantMap{{QStringLiteral("STRED"), stred}});
}
