// Checking a customer order before its write, and the write as one piece of
// work: the preparation of the lines, then every order (one, or one per WMS
// key of a split internal order) in one transaction.
#include "stock/objednavky/zapisobjednavky.h"
#include "stock/objednavky/zapisobjednavky_p.h"
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "stock/forms01.h"
#include "stock/sluzby/chyba.h"

namespace stock::objednavky {

namespace {

QList<int64_t>& zapsana()
{
    static QList<int64_t> z;
    return z;
}

// A pending line edit is posted; a post the line's rules refuse leaves it be.
void potvrdRadek(MemTable& t)
{
    if (!t.isActive()) return;
    if (t.state() != MemTable::State::Edit && t.state() != MemTable::State::Insert) return;
    try {
        if (!t.Post()) t.Cancel();
    } catch (const std::exception&) {
        t.Cancel();
    }
}

void nastavHlavu(MemTable& h, const char* pole, const QVariant& v)
{
    if (h.state() != MemTable::State::Edit && h.state() != MemTable::State::Insert) h.Edit();
    h.FieldByName(QLatin1String(pole)).setValue(v);
    h.Post();
}

// Texts longer than their column are cut to it, as typing would have cut
// them: the database refuses a text that does not fit.
void orezTexty(MemTable& t)
{
    if (!t.isActive()) return;
    const bool filtr = t.filtered();
    t.setFiltered(false);
    for (t.First(); !t.Eof(); t.Next()) {
        for (int i = 0; i < t.fieldCount(); ++i) {
            const MemFieldDef& d = t.fieldDef(i);
            if (d.type != MemFieldType::String || d.size <= 0) continue;
            const QString v = t.field(i).AsString();
            if (v.size() <= d.size) continue;
            if (t.state() == MemTable::State::Browse) t.Edit();
            t.field(i).setAsString(v.left(d.size));
        }
        if (t.state() != MemTable::State::Browse) t.Post();
    }
    t.setFiltered(filtr);
}

// The issue term of a new internal order; false after telling the user
// what is missing or what was moved.
bool kontrolaTerminu(MemTable& h, TDotazyUkonu& dotazy)
{
    if (prazdne(h, "TERMIN")) {
        dotazy.Oznameni(QStringLiteral("Musíte zadat termín výdeje !"));
        return false;
    }
    if (prazdne(h, "TERMINCAS")) {
        dotazy.Oznameni(QStringLiteral("Musíte zadat termín - čas výdeje !"));
        return false;
    }
    const QDateTime ted = TedObjednavky();
    const QDate dnes = ted.date();
    const QDate termin = h.FieldByName(QStringLiteral("TERMIN")).AsDate();
    const QTime cas = h.FieldByName(QStringLiteral("TERMINCAS")).AsTime();
    if (termin < dnes) {
        nastavHlavu(h, "TERMIN", dnes);
        dotazy.Oznameni(QStringLiteral("Den výdeje nesmí být před dnešním dnem !\rDen výdeje byl upraven - potvrďte zápis !"));
        return false;
    }
    // Half an hour from now, past midnight counted as the next day's time.
    const QDateTime nejdrive = ted.addSecs(30 * 60);
    if (termin == dnes && QDateTime(dnes, cas) < nejdrive) {
        dotazy.Oznameni(QStringLiteral("Čas výdeje nesmí být dřív než za půl hodiny !\rČas bude upraven - potvrďte zápis !"));
        const TerminVydeje t = NejdrivejsiTerminVydeje(ted);
        if (t.termin != termin) nastavHlavu(h, "TERMIN", t.termin);
        nastavHlavu(h, "TERMINCAS", t.cas);
        return false;
    }
    if (termin == DalsiPracovniDen(dnes) && ted.time() >= kKonecPracovnihoDne && cas < kCasRanniVydej) {
        dotazy.Oznameni(QStringLiteral("Čas výdeje v dalším dni nesmí být dřív než v 6:30 !\rČas bude upraven na 6:30 - potvrďte zápis !"));
        nastavHlavu(h, "TERMINCAS", kCasRanniVydej);
        return false;
    }
    const QString ucel = text(h, "ZKRATKA");
    if (text(h, "CISLOOBJ").isEmpty()) {
        if (ucel == u"I") {
            dotazy.Oznameni(QStringLiteral("Interní neshody - musíte zadat číslo reklamace !"));
            return false;
        }
        if (ucel == u"D") {
            dotazy.Oznameni(QStringLiteral("Dodavatelské neshody - musíte zadat číslo reklamace !"));
            return false;
        }
    }
    return true;
}

} // namespace

const QList<int64_t>& ZapsanaCisla() { return zapsana(); }

std::function<void()>& PredPotvrzenimZapisu()
{
    static std::function<void()> f;
    return f;
}

bool ZadaniProdejce(StavObjednavky& s, TDotazyUkonu& dotazy)
{
    s.kodProd = 0;
    s.jmenoProd = TH002.Uzivatel.str().trimmed();
    if (TS001.PPKodProd != 1 && TS001.PPKodProd != 2) return true;
    if (FormS01) FormS01->ZadaniProd(s.kodProd, s.jmenoProd);
    if (s.kodProd > 0) return true;
    dotazy.Oznameni(QStringLiteral("Byl zadán neplatný kód prodávajícího !"));
    return false;
}

bool KontrolaPredZap(PametObjednavky& p, StavObjednavky& s, TDotazyUkonu& dotazy)
{
    MemTable& h = p.S241;
    if (!h.isActive() || h.IsEmpty()) return false;
    potvrdRadek(h);
    if (prazdne(h, "KNIHA") || h.FieldByName(QStringLiteral("KNIHA")).AsInt64() == 0) {
        dotazy.Oznameni(QStringLiteral("Nebyla zadána kniha objednávek !\rObjednávku nelze zapsat !"));
        return false;
    }
    if (text(h, "NAZEVDO").isEmpty()) {
        dotazy.Oznameni(QStringLiteral("Nebyl zadán název odběratele !\rObjednávku nelze zapsat !"));
        return false;
    }
    if (prazdne(h, "DATUM")) {
        dotazy.Oznameni(QStringLiteral("Nebyl zadán datum vystavení !\rObjednávku nelze zapsat !"));
        return false;
    }
    potvrdRadek(p.S242);
    bool radky = false;
    if (p.S242.isActive())
        for (p.S242.First(); !p.S242.Eof() && !radky; p.S242.Next()) radky = !PrazdnyRadekObjednavky(p.S242);
    if (!radky) {
        dotazy.Oznameni(QStringLiteral("Nebyly zadány žádné položky !\rObjednávku nelze zapsat !"));
        return false;
    }
    // Every line orders something: a quantity of nothing or below it is no order.
    for (p.S242.First(); !p.S242.Eof(); p.S242.Next()) {
        if (PrazdnyRadekObjednavky(p.S242)) continue;
        const Currency mnoz = p.S242.CastkaPole(QStringLiteral("MNOZ"));
        if (mnoz > Currency()) continue;
        dotazy.Oznameni(ZpravaMnozstviObjednavky(p.S242.RecNo(), text(p.S242, "CISLO"), mnoz));
        return false;
    }
    if (s.zapis && TS001.ObjPVnitro == 9 && !kontrolaTerminu(h, dotazy)) return false;
    return true;
}

QList<int64_t> ZapisObjednavku(TTransakceKnihy& t, PametObjednavky& p, StavObjednavky& s, TDotazyUkonu& dotazy)
{
    MemTable& h = p.S241;
    MemTable& r = p.S242;
    if (!h.isActive() || h.IsEmpty() || !r.isActive())
        throw TOdmitnutiUkonu(QStringLiteral("Objednávka není zadána !"), false);
    // The user's default warehouse of order lines.
    QString klicSkladu = QStringLiteral("OBJPSKLAD1");
    if (TH002.CisloFirmy >= 2) klicSkladu += QString::number(TH002.CisloFirmy);
    ZapisParam(TH002.CU, klicSkladu, QString::number(s.S003.Sklad1));

    potvrdRadek(h);
    potvrdRadek(r);
    orezTexty(h);
    orezTexty(r);
    const PripravaZapisu z = PripravZapis(p, s);

    // A settled order corrected: open again only when the user says so.
    if (s.oprava && !prazdne(h, "DATVYRIZ")
        && dotazy.Otazka(QStringLiteral("Označit objednávku jako nevyřízenou ?"), true))
        nastavHlavu(h, "DATVYRIZ", QVariant());

    p.DatP1.Open();
    p.DatP1.EmptyTable();
    QList<int64_t> cisla;
    r.DisableControls();
    try {
        ZapisObjednavky(t.rok, p, s, z, cisla);
    } catch (...) {
        r.clearFilter();
        r.EnableControls();
        throw;
    }
    r.clearFilter();
    r.EnableControls();
    if (PredPotvrzenimZapisu()) PredPotvrzenimZapisu()();
    return cisla;
}

int64_t PoZapisuObjednavky(PametObjednavky& p, StavObjednavky& s, const QList<int64_t>& cisla, TDotazyUkonu& dotazy)
{
    zapsana() = cisla;
    const int64_t prvni = cisla.isEmpty() ? 0 : cisla.first();
    s.evidCis = prvni;
    nastavHlavu(p.S241, "EVIDCIS", QVariant::fromValue<qint64>(prvni));
    // The shortage is told; its list waits for the shortage print. The
    // preview of the order itself is the window's, after the write.
    if (TS001.ObjPVnitro == 9 && p.DatP1.isActive() && p.DatP1.RecordCount() > 0) dotazy.Oznameni(textNedostatek);
    return prvni;
}

int64_t ZapisData(PametObjednavky& p, StavObjednavky& s, TDotazyUkonu& dotazy)
{
    zapsana().clear();
    if (!p.S241.isActive() || p.S241.IsEmpty() || !p.S242.isActive()) return 0;
    QList<int64_t> cisla;
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS31.ZapisData");
    u.zprava = QStringLiteral("Objednávku se nepodařilo zapsat !");
    u.tabulkaChyby = QStringLiteral("S041");
    u.prace = [&](TTransakceKnihy& t) { cisla = ZapisObjednavku(t, p, s, dotazy); };
    const QString klic = s.oprava ? QString::number(s.evidCis) : QString();
    u.kliceChyby = [&] { return cisla.isEmpty() ? klic : QString::number(cisla.first()); };
    TVysledekUkonu v;
    if (!DataModule1) {
        v.stav = TVysledekUkonu::Stav::Selhalo;
        v.zprava = u.zprava;
    } else {
        v = ProvedUkonSluzby(DataModule1->pFIBDBData, u, QStringLiteral("S041"), klic);
    }
    if (!v.hotovo()) {
        if (!v.zprava.isEmpty()) dotazy.Oznameni(v.zprava);
        return 0;
    }
    return PoZapisuObjednavky(p, s, cisla, dotazy);
}

} // namespace stock::objednavky
