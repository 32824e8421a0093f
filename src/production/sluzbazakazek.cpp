// The job order book's data work: the write of a job with its lines and
// tyres, the cancel, the storage charge and tyre rows, the service visit and
// the proposals of the services page.
#include "production/sluzbazakazek.h"
#include <QHash>
#include <QSet>
#include <algorithm>
#include <tuple>
#include <QStringList>
#include "books/sloupce.h"
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "platform/programtime.h"

namespace zakazky {

namespace {

// Item kind 9, the service lines. It is written as TYPPOL for the lines of every job type other
// than 4, and it is also the TYPD of a service line left without one.
const QString Devet = QStringLiteral("9");

// An invalid date is bound as NULL, not as some substitute date. The services page relies on this,
// since its queries take DATUM IS NULL as the mark of a line not yet invoiced.
void vazDatum(db::Query& q, const char* p, const QDate& d)
{
    if (d.isValid()) q.ParamByName(QLatin1String(p)).setDate(d);
    else q.ParamByName(QLatin1String(p)).setNull();
}

// Replaces the job's stored lines by deleting and inserting them again. With `vyroba` every stored
// line goes and each new one keeps its own kind. Without it only the kind 9 lines go and whatever
// is inserted becomes kind 9, so the stored lines of other kinds stay untouched and `radky` is
// expected to hold service lines.
void zapisRadky(db::Transaction& tr, int64_t cislo, bool vyroba, const std::vector<RadekZakazky>& radky)
{
    db::Query smaz(tr, vyroba ? QStringLiteral("DELETE from V022 where (ZAKAZKA = :ZAKAZKA)")
                              : QStringLiteral("DELETE from V022 where (ZAKAZKA = :ZAKAZKA) and (TYPPOL = '9')"));
    smaz.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(cislo);
    smaz.ExecQuery();
    db::Query vloz(tr, QStringLiteral(
                           "INSERT INTO V022 (ZAKAZKA, RADEK, TYPPOL, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, PCENA, PCENAD,"
                           " PROC, TYPD, DRUH, ZDROJ, DOKLAD, DATUM, DATUMR, ZARDOV)"
                           " VALUES (:ZAKAZKA, :RADEK, :TYPPOL, :SKLAD, :CISLO, :NAZEV, :POPIS, :MJ, :MNOZ, :PCENA, :PCENAD,"
                           " :PROC, :TYPD, :DRUH, :ZDROJ, :DOKLAD, :DATUM, :DATUMR, :ZARDOV)"));
    // Counts only the lines really stored, so a skipped line leaves no gap: of three lines with
    // the middle one blank, the stored numbers are 1 and 2.
    int radek = 0;
    for (const RadekZakazky& r : radky) {
        // a line of neither name nor description is no line; a journal line shown with the job stays in the journal
        if (r.Nazev.trimmed().isEmpty() && r.Popis.trimmed().isEmpty()) continue;
        if (r.TypPol == DruhUcetni) continue;
        vloz.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(cislo);
        vloz.ParamByName(QStringLiteral("RADEK")).setInteger(++radek);
        vloz.ParamByName(QStringLiteral("TYPPOL")).setString(vyroba ? r.TypPol : Devet);
        vloz.ParamByName(QStringLiteral("SKLAD")).setInteger(r.Sklad);
        vloz.ParamByName(QStringLiteral("CISLO")).setString(r.Cislo);
        vloz.ParamByName(QStringLiteral("NAZEV")).setString(r.Nazev);
        vloz.ParamByName(QStringLiteral("POPIS")).setString(r.Popis);
        vloz.ParamByName(QStringLiteral("MJ")).setString(r.MJ);
        vloz.ParamByName(QStringLiteral("MNOZ")).setCurrency(r.Mnoz);
        vloz.ParamByName(QStringLiteral("PCENA")).setCurrency(r.PCena);
        vloz.ParamByName(QStringLiteral("PCENAD")).setCurrency(r.PCenaD);
        vloz.ParamByName(QStringLiteral("PROC")).setCurrency(r.Proc);
        vloz.ParamByName(QStringLiteral("TYPD")).setString(r.TypD);
        vloz.ParamByName(QStringLiteral("DRUH")).setString(r.Druh);
        vloz.ParamByName(QStringLiteral("ZDROJ")).setString(r.Zdroj);
        // Zero means no document and is stored as NULL. NactiZakazku turns the NULL back into
        // zero.
        if (r.Doklad) vloz.ParamByName(QStringLiteral("DOKLAD")).setInteger(r.Doklad);
        else vloz.ParamByName(QStringLiteral("DOKLAD")).setNull();
        vazDatum(vloz, "DATUM", r.Datum);
        vazDatum(vloz, "DATUMR", r.DatumR);
        vloz.ParamByName(QStringLiteral("ZARDOV")).setString(r.ZarDoV);
        vloz.ExecQuery();
    }
}

// Replaces the job's tyre rows. The delete runs for every job type and the insert only for a
// storage job, so a job changed to another type loses the tyres it had.
void zapisPneu(db::Transaction& tr, int64_t cislo, bool uschova, const std::vector<PneuZakazky>& pneu)
{
    db::Query smaz(tr, QStringLiteral("DELETE FROM V051 WHERE (ZAKAZKA = :ZAKAZKA)"));
    smaz.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(cislo);
    smaz.ExecQuery();
    if (!uschova) return;
    db::Query vloz(tr, QStringLiteral("INSERT INTO V051 (ZAKAZKA, RADEK, POLOHA, TYP, ROZMER, RAFEK, VZOREK, STAV)"
                                      " VALUES (:ZAKAZKA, :RADEK, :POLOHA, :TYP, :ROZMER, :RAFEK, :VZOREK, :STAV)"));
    int radek = 0;
    for (const PneuZakazky& p : pneu) {
        vloz.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(cislo);
        vloz.ParamByName(QStringLiteral("RADEK")).setInteger(++radek);
        vloz.ParamByName(QStringLiteral("POLOHA")).setString(p.Poloha);
        vloz.ParamByName(QStringLiteral("TYP")).setString(p.Typ);
        vloz.ParamByName(QStringLiteral("ROZMER")).setString(p.Rozmer);
        vloz.ParamByName(QStringLiteral("RAFEK")).setString(p.Rafek);
        // An unset tread depth is stored as NULL and so stays distinct from a measured zero;
        // NactiZakazku leaves the optional unset again.
        if (p.Vzorek) vloz.ParamByName(QStringLiteral("VZOREK")).setCurrency(*p.Vzorek);
        else vloz.ParamByName(QStringLiteral("VZOREK")).setNull();
        vloz.ParamByName(QStringLiteral("STAV")).setString(p.Stav);
        vloz.ExecQuery();
    }
}

} // namespace

// Takes a header as the base of a new job, without what belongs to the old one alone: its number,
// the handover date, amounts, invoice and statement references and the users. UkonZapisuZakazky
// puts ZAKAZKA, CU and UZEL back when the copy is written. The keys must be in capitals, as
// NactiZakazku gives them, because the map distinguishes case.
QVariantMap HlavaKopie(const QVariantMap& hlava)
{
    QVariantMap h = hlava;
    for (const char* c : {"ZAKAZKA", "DATDOH", "KCZAK", "ZALOHAKC", "DATPRE", "KCSKUT", "FAKTURA", "VYPIS", "CU", "CU1", "UZEL"})
        h.remove(QLatin1String(c));
    return h;
}

// Gives the message that forbids a correction, or an empty text when the job may be corrected. The
// handover date DATPRE alone decides.
QString DuvodBezOpravy(const QVariantMap& hlava)
{
    const QVariant p = hlava.value(QStringLiteral("DATPRE"));
    // A missing key, a NULL and a value that converts to no date all count as not handed over.
    // Both conversions are tried because the header may hold the value as a date or as a date with
    // time.
    if (p.isValid() && !p.isNull() && (p.toDateTime().isValid() || p.toDate().isValid()))
        return QStringLiteral("Zakázka již byla předána (vyúčtována) !\nNení možné provést opravu zakázky !");
    return {};
}

// Only builds the piece of work; nothing is read or written until an executor runs `prace`. A
// refusal inside is thrown as TOdmitnutiUkonu, and the job behind `z` gets its final header only
// when all statements have passed.
TUkonKnihy UkonZapisuZakazky(std::shared_ptr<Zakazka> z, bool nova, bool rucniCislo, int uzivatel, int uzel)
{
    TUkonKnihy u;
    u.zmena = nova ? QStringLiteral("Nová zakázka") : QStringLiteral("Oprava zakázky");
    u.popis = QStringLiteral("Kniha zakázek");
    u.rutina = QStringLiteral("TFormV11.ZapisData");
    u.zprava = QStringLiteral("Zakázku se nepodařilo zapsat !");
    // The key is a function, not a ready text, because a new job's number may be drawn only while
    // the work runs.
    u.klicePoPraci = [z] { return QString::number(z->cislo()); };
    u.kliceChyby = [z] { return QString::number(z->cislo()); };
    // The unit outlives this call, so the lambda holds its arguments by value and shares ownership
    // of the job.
    u.prace = [z, nova, rucniCislo, uzivatel, uzel](TTransakceKnihy& t) {
        // the lines the view let through still are checked before the first row changes
        for (size_t i = 0; i < z->radky.size(); ++i)
            if (!doklad::HodnotaRadku(z->radky[i]))
                throw TOdmitnutiUkonu(QStringLiteral("Řádek %1: ").arg(i + 1) + doklad::textVelkaHodnotaZakazky);
        // The work changes a local copy of the header, so a refusal or a database error half way
        // leaves the caller's header as it was.
        QVariantMap hlava = z->hlava;
        int64_t cislo = z->cislo();
        // Only a new job without a hand-typed number draws one from the series of its book KNIHA.
        // Zero from DalsiCislo means that no series is set up and a negative result that it is
        // used up; both refuse the write before the first row changes.
        if (nova && !rucniCislo) {
            const int kniha = hlava.value(QStringLiteral("KNIHA")).toInt();
            db::Query q(t.rok);
            cislo = DalsiCislo(QStringLiteral("ZK"), kniha, true, q);
            if (cislo == 0) throw TOdmitnutiUkonu(QStringLiteral("Není nastavena kniha - číselná řada - pro zakázky !"));
            if (cislo < 0) throw TOdmitnutiUkonu(QStringLiteral("Číselná řada knihy zakázek %1 je vyčerpána !").arg(kniha));
        }
        // The range holds for drawn, typed and existing numbers alike, and RozsahZakazek uses the
        // same upper bound when it means all jobs.
        if (cislo <= 0 || cislo > NejvyssiCislo)
            throw TOdmitnutiUkonu(QStringLiteral("Číslo zakázky musí být 1 až %1 !").arg(NejvyssiCislo));
        // The cast is needed because int64_t is plain long on some platforms, and QVariant has no
        // unambiguous constructor for that type.
        hlava.insert(QStringLiteral("ZAKAZKA"), qlonglong(cislo));
        const QString nazev = hlava.value(QStringLiteral("NAZEV")).toString();
        // A blank first address line takes the job's name, the same rule as in SloupceZAdresare.
        if (hlava.value(QStringLiteral("NAZEV1")).toString().trimmed().isEmpty())
            hlava.insert(QStringLiteral("NAZEV1"), nazev);
        // A new job records its author and node. A correction sets only CU1, and the original CU
        // and UZEL survive because they come along in the loaded header.
        if (nova) {
            hlava.insert(QStringLiteral("CU"), uzivatel);
            hlava.insert(QStringLiteral("UZEL"), uzel);
        } else
            hlava.insert(QStringLiteral("CU1"), uzivatel);
        {
            // The header row is replaced, not updated. A column absent from the map is therefore
            // not carried over from the old row, so a correction must start from the full header
            // that NactiZakazku read.
            db::Query smaz(t.rok, QStringLiteral("DELETE FROM V021 WHERE ZAKAZKA = :ZAKAZKA"));
            smaz.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(cislo);
            smaz.ExecQuery();
        }
        QStringList sloupce, parametry;
        // The map's keys become column names in the statement text, so only keys that pass as
        // identifiers are taken, and UZIVATEL is left out. Both lists grow in the same pass, which
        // keeps each column opposite its parameter; the values themselves are bound, not written
        // into the text.
        for (auto it = hlava.cbegin(); it != hlava.cend(); ++it) {
            if (!JeIdentifikator(it.key()) || it.key() == QLatin1String("UZIVATEL")) continue;
            sloupce << it.key();
            parametry << QLatin1Char(':') + it.key();
        }
        db::Query vloz(t.rok, QStringLiteral("INSERT INTO V021 (") + sloupce.join(u',') + QStringLiteral(") VALUES (")
                                  + parametry.join(u',') + QStringLiteral(")"));
        for (const QString& s : sloupce) vloz.ParamByName(s).setValue(hlava.value(s));
        vloz.ExecQuery();
        // The job type decides what goes with the header: type 4 stores its lines with their own
        // kinds, type 3 stores tyres. A missing type reads as 0 and gives service lines only and
        // no tyres.
        const int typ = hlava.value(QStringLiteral("TYPZAK")).toInt();
        zapisRadky(t.rok, cislo, typ == 4, z->radky);
        zapisPneu(t.rok, cislo, typ == 3, z->pneu);
        // Comes last, after every statement has passed: it hands the drawn number and the
        // filled-in columns back to the shared job, where `klicePoPraci` and ZapisZakazky can read
        // them.
        z->hlava = hlava;
    };
    return u;
}

// Runs the write on a copy and takes the copy over only on success. After a failure `z` is
// unchanged and can be tried again; after a success it carries the number drawn for it. The record
// key passed here is still the number from before the write.
TVysledekUkonu ZapisZakazky(TProvadecUkonu& provadec, Zakazka& z, bool nova, bool rucniCislo, int uzivatel, int uzel)
{
    auto kopie = std::make_shared<Zakazka>(z);
    const TVysledekUkonu v = provadec.Proved(UkonZapisuZakazky(kopie, nova, rucniCislo, uzivatel, uzel), QStringLiteral("V021"),
                                             QString::number(z.cislo()));
    if (v.hotovo()) z = *kopie;
    return v;
}

// Reads a whole job: the header, the stored lines, the journal lines and the tyres. Nothing is
// returned only when the header is missing; a job without lines or tyres gives empty lists. With
// `jenSluzby` only lines of kind 9 are read and the journal is left out, which suits a later write
// that replaces just those lines.
std::optional<Zakazka> NactiZakazku(db::Transaction& tr, int64_t cislo, bool jenSluzby)
{
    Zakazka z;
    {
        db::Query q(tr, QStringLiteral("SELECT * FROM V021 WHERE ZAKAZKA = :ZAKAZKA"));
        q.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(cislo);
        q.ExecQuery();
        if (q.Eof()) return std::nullopt;
        // NULL columns are left out of the map, so a missing key means NULL here. The names are
        // put into capitals because the rest of the module looks them up that way.
        for (int i = 0; i < q.fieldCount(); ++i)
            if (!q.field(i).isNull()) z.hlava.insert(q.fieldName(i).toUpper(), q.field(i).AsVariant());
    }
    {
        db::Query q(tr, jenSluzby ? QStringLiteral("SELECT * FROM V022 WHERE ZAKAZKA = :ZAKAZKA and TypPol = '9'"
                                                   " ORDER BY DATUM,DOKLAD,RADEK")
                                  : QStringLiteral("SELECT * FROM V022 WHERE ZAKAZKA = :ZAKAZKA ORDER BY DATUM,DOKLAD,RADEK"));
        q.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(cislo);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            RadekZakazky r;
            auto t = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsString(); };
            auto m = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsCurrency(); };
            r.TypPol = t("TYPPOL");
            // A NULL warehouse reads as 0, and the next write stores it as 0.
            r.Sklad = q.FieldByName(QStringLiteral("SKLAD")).isNull() ? 0 : q.FieldByName(QStringLiteral("SKLAD")).AsInteger();
            r.Cislo = t("CISLO");
            r.Nazev = t("NAZEV");
            r.Popis = t("POPIS");
            r.MJ = t("MJ");
            r.Mnoz = m("MNOZ");
            r.PCena = m("PCENA");
            r.PCenaD = m("PCENAD");
            r.Proc = m("PROC");
            r.TypD = t("TYPD");
            r.Druh = t("DRUH");
            r.Zdroj = t("ZDROJ");
            r.Doklad = q.FieldByName(QStringLiteral("DOKLAD")).AsOptionalInt64().value_or(0);
            r.Datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
            r.DatumR = q.FieldByName(QStringLiteral("DATUMR")).AsDate();
            r.ZarDoV = t("ZARDOV");
            z.radky.push_back(r);
        }
    }
    if (!jenSluzby) {
        // the journal lines charged to the job, either side: shown as lines of kind "U", never stored as lines
        db::Query q(tr, QStringLiteral(
                            "SELECT Datum,Zdroj,Doklad,Radek,Obdobi,UcetM as Cislo,Poznamka as Popis,ZakazkaM as Zakazka,"
                            "1 as Mnoz,Kc as PCena,'U' as TypPol FROM H052 WHERE ZAKAZKAM = :ZAKAZKA"
                            " UNION "
                            "SELECT Datum,Zdroj,Doklad,Radek,Obdobi,UcetD as Cislo,Poznamka as Popis,ZakazkaD as Zakazka,"
                            "1 as Mnoz,Kc as PCena,'U' as TypPol FROM H052 WHERE ZAKAZKAD = :ZAKAZKA"
                            " ORDER BY 1,2,3,4"));
        // One binding serves both halves of the union. A journal line with the job on both sides
        // comes back twice when its two accounts differ, once with each account; rows equal in all
        // columns are merged because this is UNION and not UNION ALL.
        q.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(cislo);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            RadekZakazky r;
            // Set from the constant that zapisRadky tests, since this mark is what keeps these
            // lines out of V022 when the loaded job is written back.
            r.TypPol = DruhUcetni;
            r.Datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
            r.Zdroj = q.FieldByName(QStringLiteral("ZDROJ")).AsString();
            r.Doklad = q.FieldByName(QStringLiteral("DOKLAD")).AsOptionalInt64().value_or(0);
            r.Cislo = q.FieldByName(QStringLiteral("CISLO")).AsString();
            r.Popis = q.FieldByName(QStringLiteral("POPIS")).AsString();
            r.Mnoz = Currency::fromInt(1);
            // With the quantity 1, either price gives the line's value as the journal amount
            // itself.
            r.PCena = r.PCenaD = q.FieldByName(QStringLiteral("PCENA")).AsCurrency();
            r.TypD.clear();
            r.ZarDoV.clear();
            z.radky.push_back(r);
        }
    }
    {
        // Tyres are read whatever the job type. The order by RADEK restores the order in which
        // zapisPneu numbered them.
        db::Query q(tr, QStringLiteral("SELECT * FROM V051 WHERE ZAKAZKA = :ZAKAZKA ORDER BY RADEK"));
        q.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(cislo);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            PneuZakazky p;
            p.Poloha = q.FieldByName(QStringLiteral("POLOHA")).AsString();
            p.Typ = q.FieldByName(QStringLiteral("TYP")).AsString();
            p.Rozmer = q.FieldByName(QStringLiteral("ROZMER")).AsString();
            p.Rafek = q.FieldByName(QStringLiteral("RAFEK")).AsString();
            p.Stav = q.FieldByName(QStringLiteral("STAV")).AsString();
            if (!q.FieldByName(QStringLiteral("VZOREK")).isNull()) p.Vzorek = q.FieldByName(QStringLiteral("VZOREK")).AsCurrency();
            z.pneu.push_back(p);
        }
    }
    return z;
}

// Builds the search among items of kind 9. With `uvnitr` the text may stand anywhere in the
// column, otherwise the column must begin with it. The column is compared in capitals and STARTING
// distinguishes case, so the caller has to bind :S in capitals.
QString DotazSluzebnychPolozek(bool uvnitr, const QString& sloupec)
{
    // the column is one of three names of ours, never a typed text
    const QString s = sloupec == QLatin1String("NAZEV") || sloupec == QLatin1String("POPIS") ? sloupec : QStringLiteral("CISLO");
    // A description is searched anywhere in its text even when the caller asks for a beginning.
    if (s == QLatin1String("POPIS")) uvnitr = true;
    return QStringLiteral("SELECT CISLO,NAZEV,POPIS,MJ,PCENA,PCENAD,TYPD,Druh FROM S010 WHERE (DRUH = '9')"
                          " AND (UPPER(")
           + s + QStringLiteral(" collate PXW_CSY) ") + (uvnitr ? QStringLiteral("CONTAINING") : QStringLiteral("STARTING"))
           + QStringLiteral(" :S)");
}

// Tells whether the trimmed text can fit the searched column at all: 16 characters fail for NAZEV
// but pass for POPIS. An unknown column gets the limit of CISLO, matching the fallback in
// DotazSluzebnychPolozek. An empty text passes.
bool LzeHledatPolozku(const QString& sloupec, const QString& text)
{
    // the item's number and name hold 15 characters, its description 40
    return text.trimmed().size() <= (sloupec == QLatin1String("POPIS") ? 40 : 15);
}

// COUNT gives one row even when nothing matches, so no end test is needed before the field is
// read.
bool ExistujeZakazka(db::Transaction& tr, int64_t cislo)
{
    db::Query q(tr, QStringLiteral("SELECT COUNT(*) FROM V021 WHERE ZAKAZKA = :ZAKAZKA"));
    q.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(cislo);
    q.ExecQuery();
    return q.field(0).AsInteger() > 0;
}

// Asks the same series as a new job does, but with false where the write passes true. Its two
// failure results, zero and negative, are folded into 0, so the caller sees either a usable number
// or 0.
int64_t NahledCisla(db::Transaction& tr, int kniha)
{
    db::Query q(tr);
    return std::max<int64_t>(0, DalsiCislo(QStringLiteral("ZK"), kniha, false, q));
}

TVysledekUkonu ZrusZakazku(TProvadecUkonu& provadec, int64_t zakazka)
{
    return ZrusZakazky(provadec, {zakazka});
}

// Deletes jobs together with their lines and tyres. A job is refused when another module has
// written a line to it; lines without a source and the service visits marked SE do not count as
// foreign.
TVysledekUkonu ZrusZakazky(TProvadecUkonu& provadec, const QList<int64_t>& zakazky)
{
    QStringList cisla;
    for (const int64_t z : zakazky) cisla << QString::number(z);
    TUkonKnihy u;
    u.zmena = QStringLiteral("Zrušení zakázky");
    u.popis = QStringLiteral("Kniha zakázek");
    u.klice = cisla.join(QLatin1Char(','));
    u.rutina = QStringLiteral("TFormV11.TestZrusit");
    u.zprava = QStringLiteral("Zakázku se nepodařilo zrušit !");
    // all the jobs in one piece of work: one that cannot go keeps them all
    u.prace = [&](TTransakceKnihy& t) {
        // Prepared once for all jobs and bound anew in each round. COALESCE makes a NULL source
        // count as an empty one.
        db::Query jine(t.rok, QStringLiteral("SELECT COUNT(*) FROM V022 WHERE (ZAKAZKA = :ZAKAZKA)"
                                             " AND (COALESCE(ZDROJ, '') NOT IN ('', 'SE'))"));
        for (const int64_t zakazka : zakazky) {
            jine.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(zakazka);
            jine.ExecQuery();
            if (const int n = jine.field(0).AsInteger(); n > 0)
                throw TOdmitnutiUkonu(
                    QStringLiteral("Zakázku č.%1 nelze zrušit, jsou na ni zapsány doklady jiných modulů (%2) !").arg(zakazka).arg(n));
            // The cursor has to be closed before the same query is bound and run for the next job.
            jine.Close();
            // The header goes last, so at no step do lines or tyres stand without their job.
            for (const char* sql : {"DELETE FROM V022 WHERE (ZAKAZKA = :ZAKAZKA)", "DELETE FROM V051 WHERE (ZAKAZKA = :ZAKAZKA)",
                                    "DELETE FROM V021 WHERE (ZAKAZKA = :ZAKAZKA)"}) {
                db::Query q(t.rok, QString::fromLatin1(sql));
                q.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(zakazka);
                q.ExecQuery();
            }
        }
    };
    // The unit's own keys hold the whole list of numbers, while the record key is cut to 200
    // characters. The lambda refers to local variables and the arguments, so the unit has to run
    // within this call.
    return provadec.Proved(u, QStringLiteral("V021"), u.klice.left(200));
}

Skladne SpocitejSkladne(int pocet, Currency sazba, const QDate& od, const QDate& doDne)
{
    // Count and rate are checked before the dates, so their messages appear even while a date is
    // still missing. The limits 1 to 7 are those of PocetPneu.
    if (pocet < 1 || pocet > 7) return {{}, QStringLiteral("Počet PNEU musí být 1 až 7 !")};
    if (sazba < Currency()) return {{}, QStringLiteral("Sazba skladování nemůže být záporná !")};
    if (!od.isValid() || !doDne.isValid()) return {};
    const qint64 dnu = od.daysTo(doDne);
    if (dnu < 0) return {{}, QStringLiteral("Konec skladování předchází jeho začátku !")};
    // More than 10000 days gives an empty result without a message, the same as a missing date.
    if (dnu > 10000) return {};
    return {sazba * Currency::fromInt(pocet) * Currency::fromInt(dnu), {}};
}

// Brings the tyre rows to `n`. Surplus rows are dropped from the end; missing ones are copied from
// the first row, so its type, size and rim need typing only once. An empty list stays empty
// whatever `n` is, as there is no row to copy, and a negative `n` counts as 0.
void NastavPocetPneu(std::vector<PneuZakazky>& pneu, int n)
{
    if (n < 0) n = 0;
    if (int(pneu.size()) > n) pneu.resize(size_t(n));
    if (pneu.empty()) return;
    // A copy, not a reference: push_back may move the rows in memory and a reference to the first
    // would then dangle.
    const PneuZakazky prvni = pneu.front();
    while (int(pneu.size()) < n) {
        PneuZakazky p = prvni;
        // Tread depth and condition are measured on each tyre, so they are not taken over from the
        // first row.
        p.Vzorek.reset();
        p.Stav.clear();
        // Switches on the number of the row being added. From a first row LP, four tyres become
        // LP, PP, LZ, PZ; a pair that starts with LZ gets PZ as its second. From the fifth row on,
        // the position copied from the first row stays.
        switch (pneu.size() + 1) {
        case 2: p.Poloha = prvni.Poloha == QLatin1String("LZ") ? QStringLiteral("PZ") : QStringLiteral("PP"); break;
        case 3: p.Poloha = QStringLiteral("LZ"); break;
        case 4: p.Poloha = QStringLiteral("PZ"); break;
        default: break;
        }
        pneu.push_back(p);
    }
}

// The month of receipt decides: September to February gives L, March to August gives Z. Without a
// valid date the program's current month is used, so the result then depends on the day of the
// call.
QString TypPneu(const QDate& datPri)
{
    const int m = datPri.isValid() ? datPri.month() : programtime::today().month();
    return m <= 2 || m >= 9 ? QStringLiteral("L") : QStringLiteral("Z");
}

// Takes what follows the first letter R, in either case: "205/55 R16" gives "16" and "205/55r16
// 91H" gives "16 91H". A size without an R gives an empty text.
QString RafekZRozmeru(const QString& rozmer)
{
    const int r = rozmer.indexOf(QLatin1Char('R'), 0, Qt::CaseInsensitive);
    return r < 0 ? QString() : rozmer.mid(r + 1).trimmed();
}

// The separators stay even when a part is empty, and the cut to 80 characters comes after joining,
// so a long vehicle type loses its end and the plate at the front is kept.
QString NazevUschovy(const QString& rz, const QString& znacka, const QString& typVoz)
{
    return (rz.trimmed() + QStringLiteral(" - ") + znacka.trimmed() + QLatin1Char(' ') + typVoz.trimmed()).left(80);
}

// Accepts a whole number from 1 to 7 with spaces around it: " 4 " gives 4, while an empty text,
// "4x", "0" and "8" give nothing.
std::optional<int> PocetPneu(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > 7) return std::nullopt;
    return n;
}

// Adds a service note below the old one under a heading with the date and a rule of 78 dashes; the
// earlier notes are kept word for word. A blank note adds no heading either and returns the old
// text unchanged.
QString PoznamkaServisu(const QString& stara, const QDate& datum, const QString& poznamka)
{
    if (poznamka.trimmed().isEmpty()) return stara;
    return stara + QStringLiteral("\n\nZápis servisního zásahu ze dne ") + datum.toString(QStringLiteral("dd.MM.yyyy"))
           + QLatin1Char('\n') + QString(78, u'-') + QLatin1Char('\n') + poznamka;
}

// A service visit does three things in one transaction: it appends to the job's note, moves DATDOH
// to the visit's date and adds a line describing the visit. The old note is read inside the same
// transaction, because the new text is built from it.
TVysledekUkonu ZapisServisu(TProvadecUkonu& provadec, int64_t zakazka, const QDate& datum, const QString& popis,
                            const QString& poznamka)
{
    TUkonKnihy u;
    u.zmena = QStringLiteral("Servis zakázky");
    u.popis = QStringLiteral("Kniha zakázek");
    u.klice = QString::number(zakazka);
    u.rutina = QStringLiteral("TFormV11.btnServisZak");
    u.zprava = QStringLiteral("Servis zakázky se nepodařilo zapsat !");
    u.prace = [&](TTransakceKnihy& t) {
        // Checked inside the work so that the refusal takes the same path as the other refusals
        // and comes back in the result of Proved.
        if (!datum.isValid()) throw TOdmitnutiUkonu(QStringLiteral("Není zadán datum servisu !"));
        QString stara;
        {
            db::Query q(t.rok, QStringLiteral("SELECT POZNAMKA FROM V021 WHERE ZAKAZKA = :ZAKAZKA"));
            q.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(zakazka);
            q.ExecQuery();
            // An UPDATE of a missing job would change no row and raise no error, so its absence
            // has to be found here.
            if (q.Eof()) throw TOdmitnutiUkonu(QStringLiteral("Zakázka č.%1 neexistuje !").arg(zakazka));
            stara = q.field(0).AsString();
        }
        // DATDOH moves to the visit's date even when the note is blank and the text stays as it
        // was.
        db::Query z(t.rok, QStringLiteral("update V021 set DatDoh = :Datum, Poznamka = :Poznamka where Zakazka = :Zakazka"));
        z.ParamByName(QStringLiteral("Datum")).setDate(datum);
        z.ParamByName(QStringLiteral("Poznamka")).setString(PoznamkaServisu(stara, datum, poznamka));
        z.ParamByName(QStringLiteral("Zakazka")).setInteger(zakazka);
        z.ExecQuery();
        // The line has DATUM filled, so the services page does not offer it among the lines still
        // to be invoiced. Its source SE is the one ZrusZakazky lets through, so a service visit
        // does not stop the job from being cancelled.
        db::Query v(t.rok, QStringLiteral("INSERT INTO V022 (ZAKAZKA, RADEK, TYPPOL, SKLAD, POPIS, MNOZ, ZARDOV, ZDROJ, DATUM, DATUMR)"
                                          " VALUES (:ZAKAZKA, 1, '9', 1, :POPIS, 1, 'N', 'SE', :DATUM, :DATUMR)"));
        v.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(zakazka);
        v.ParamByName(QStringLiteral("POPIS")).setString(popis);
        v.ParamByName(QStringLiteral("DATUM")).setDate(datum);
        v.ParamByName(QStringLiteral("DATUMR")).setDate(datum);
        v.ExecQuery();
    };
    return provadec.Proved(u, QStringLiteral("V021"), QString::number(zakazka));
}

// Sets or clears the handover date. A set date closes the job to DuvodBezOpravy, UkonZapisuSluzeb
// and OtevreneZakazky; an empty `datum` writes NULL and so opens it again.
TVysledekUkonu ZapisDatumPredani(TProvadecUkonu& provadec, int64_t zakazka, const std::optional<QDate>& datum)
{
    TUkonKnihy u;
    u.zmena = QStringLiteral("Datum předání");
    u.popis = QStringLiteral("Kniha zakázek");
    u.klice = QString::number(zakazka);
    u.rutina = QStringLiteral("TFormV11.mnuCF8_1Click");
    u.zprava = QStringLiteral("Datum předání zakázky se nepodařilo zapsat !");
    u.prace = [&](TTransakceKnihy& t) {
        db::Query q(t.rok, QStringLiteral("update V021 set DATPRE = :DATPRE where ZAKAZKA = :ZAKAZKA"));
        // The date is stored as a date with time, at midnight.
        if (datum) q.ParamByName(QStringLiteral("DATPRE")).setDateTime(QDateTime(*datum, QTime(0, 0)));
        else q.ParamByName(QStringLiteral("DATPRE")).setNull();
        q.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(zakazka);
        q.ExecQuery();
    };
    return provadec.Proved(u, QStringLiteral("V021"), QString::number(zakazka));
}

// The text replaces the stored one completely, unlike the service note, which is appended.
TVysledekUkonu ZapisProvedeni(TProvadecUkonu& provadec, int64_t zakazka, const QString& text)
{
    TUkonKnihy u;
    u.zmena = QStringLiteral("Text provedení zakázky");
    u.popis = QStringLiteral("Kniha zakázek");
    u.klice = QString::number(zakazka);
    u.rutina = QStringLiteral("TFormV11.mnuCF8_21Click");
    u.zprava = QStringLiteral("Nepodařilo se zapsat text provedení zakázky !");
    u.prace = [&](TTransakceKnihy& t) {
        db::Query q(t.rok, QStringLiteral("update V021 set ProvZak = :ProvZak where Zakazka = :Zakazka"));
        q.ParamByName(QStringLiteral("ProvZak")).setString(text);
        q.ParamByName(QStringLiteral("Zakazka")).setInteger(zakazka);
        q.ExecQuery();
    };
    return provadec.Proved(u, QStringLiteral("V021"), QString::number(zakazka));
}

// Offers the vehicles known from earlier jobs, one row for each plate. A given plate takes
// precedence and `nazevDO` is then ignored; otherwise all vehicles of the customer with exactly
// that name, regardless of case, are found.
std::vector<QVariantMap> NactiVozidla(db::Transaction& tr, const QString& nazevDO, const QString& rz)
{
    const bool podleRZ = !rz.trimmed().isEmpty();
    db::Query q(tr, podleRZ ? QStringLiteral("select * from V021 where upper(RZ) = :RZ order by DatPri desc")
                            : QStringLiteral("select * from V021 where upper(Nazev collate PXW_CSY) = :NazevDO order by DatPri desc"));
    if (podleRZ) q.ParamByName(QStringLiteral("RZ")).setString(rz.trimmed().toUpper());
    else q.ParamByName(QStringLiteral("NazevDO")).setString(nazevDO.trimmed().toUpper());
    std::vector<QVariantMap> v;
    // The jobs come newest first, so the first row met for a plate holds its latest data, such as
    // the mileage; older rows of the same plate are skipped, and so are jobs without a plate.
    QSet<QString> videne;
    const QStringList sloupce = SloupceVozidla(true);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString znacka = q.FieldByName(QStringLiteral("RZ")).AsString().trimmed().toUpper();
        if (znacka.isEmpty() || videne.contains(znacka)) continue;
        videne.insert(znacka);
        QVariantMap r;
        for (const QString& s : sloupce) {
            const db::Field f = q.FieldByName(s);
            // A NULL becomes an invalid QVariant under its key, so each row has the full set of
            // columns and an empty text can still be told from no value.
            r.insert(s, f.isNull() ? QVariant() : QVariant(f.AsString().trimmed()));
        }
        v.push_back(r);
    }
    return v;
}

// Collects a vehicle's past in two lists: its jobs, newest first, and the lines of kinds 1, 2 and
// 3 used on them. Kind 9 services are not in the second list.
HistorieVozidla NactiHistoriiVozidla(db::Transaction& tr, const QString& rz)
{
    HistorieVozidla h;
    const QString znacka = rz.trimmed().toUpper();
    // Without this return a blank plate would match all jobs stored with an empty one.
    if (znacka.isEmpty()) return h;
    // Shared by both queries, so each has to have the parameter :RZ. NULL columns keep their key
    // here with an invalid value, whereas NactiZakazku leaves them out.
    auto nacti = [&](const QString& sql, std::vector<QVariantMap>& cil) {
        db::Query q(tr, sql);
        q.ParamByName(QStringLiteral("RZ")).setString(znacka);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            QVariantMap r;
            for (int i = 0; i < q.fieldCount(); ++i)
                r.insert(q.fieldName(i).toUpper(), q.field(i).isNull() ? QVariant() : q.field(i).AsVariant());
            cil.push_back(r);
        }
    };
    nacti(QStringLiteral("select ZAKAZKA, DATPRI, NAZEVZAK, STAVKM, DATPRE, KCSKUT from V021 where upper(RZ) = :RZ"
                         " order by DatPri desc, Zakazka desc"),
          h.zakazky);
    nacti(QStringLiteral("select A.Zakazka, A.DatPri, A.NazevZak, B.Cislo, B.Nazev, B.Popis, B.Mnoz, B.MJ, B.PCenaD"
                         "  from V022 B join V021 A on A.Zakazka = B.Zakazka"
                         " where upper(A.RZ) = :RZ and B.TypPol in ('1','2','3')"
                         " order by A.DatPri desc, A.Zakazka, B.Radek"),
          h.dily);
    return h;
}

// Turns an address book record into job header columns, ready to be merged into the header. A
// column missing from the record gives an empty text, so merging also clears what an earlier
// customer left there.
QVariantMap SloupceZAdresare(const QVariantMap& firma)
{
    auto text = [&](const char* c) { return firma.value(QLatin1String(c)).toString().trimmed(); };
    QVariantMap h;
    // Each entry is the job's column, the address book's column and the longest text taken. The
    // names mostly agree; TEL1 comes from TELEFON1 and EMAIL from ADRESAEMAIL.
    for (const auto& [cil, zdroj, delka] : {std::tuple{"NAZEV", "NAZEV", 40}, std::tuple{"NAZEV1", "NAZEV1", 60},
                                            std::tuple{"NAZEV2", "NAZEV2", 60}, std::tuple{"ULICE", "ULICE", 40},
                                            std::tuple{"MISTO", "MISTO", 40}, std::tuple{"PSC", "PSC", 10},
                                            std::tuple{"ICO", "ICO", 10}, std::tuple{"DIC", "DIC", 15},
                                            std::tuple{"TEL1", "TELEFON1", 20}, std::tuple{"EMAIL", "ADRESAEMAIL", 50}})
        h.insert(QLatin1String(cil), text(zdroj).left(delka));
    // the job keeps the country as its code
    const QString kod = text("KODZEME");
    // The code wins, and the country's own text is only the fallback. Either is cut to 3
    // characters.
    h.insert(QStringLiteral("ZEME"), (kod.isEmpty() ? text("ZEME") : kod).left(3));
    if (h.value(QStringLiteral("NAZEV1")).toString().isEmpty()) h.insert(QStringLiteral("NAZEV1"), h.value(QStringLiteral("NAZEV")));
    return h;
}

// Prepares the text for the address book search, at most 20 characters with its leading mark. A
// text that already begins with + is kept as typed; otherwise fewer than 3 characters get $ and
// longer ones #: "ab" gives "$ab", "abc" gives "#abc". An empty name gives just "$".
QString HledaniVAdresari(const QString& nazev)
{
    const QString t = nazev.trimmed();
    if (t.startsWith(QLatin1Char('+'))) return t.left(20);
    return (t.size() < 3 ? QStringLiteral("$") : QStringLiteral("#")) + t.left(19);
}

// The vehicle's columns in the job header, on request followed by the customer's. NactiVozidla
// reads each name from V021, so an added name has to be a column of that table.
QStringList SloupceVozidla(bool sZakaznikem)
{
    QStringList s{QStringLiteral("RZ"),      QStringLiteral("ZNACKA"),   QStringLiteral("TYPVOZ"),   QStringLiteral("DRUHVOZ"),
                  QStringLiteral("ROKVYR"),  QStringLiteral("STAVKM"),   QStringLiteral("TYPMOTORU"), QStringLiteral("PALIVO"),
                  QStringLiteral("OBJEMMOT"), QStringLiteral("VYKONMOT"), QStringLiteral("STK"),      QStringLiteral("EMISE")};
    if (sZakaznikem)
        s << QStringLiteral("NAZEV") << QStringLiteral("NAZEV1") << QStringLiteral("NAZEV2") << QStringLiteral("ULICE")
          << QStringLiteral("MISTO") << QStringLiteral("PSC") << QStringLiteral("ZEME") << QStringLiteral("ICO")
          << QStringLiteral("DIC") << QStringLiteral("JMENO") << QStringLiteral("TEL1") << QStringLiteral("EMAIL");
    return s;
}

// Proposes a whole month: up to the 15th the previous one, from the 16th the current one. 10 March
// 2023 gives 1 to 28 February, 16 March gives 1 to 31 March, and early January goes back to
// December of the year before.
std::pair<QDate, QDate> ObdobiSluzeb(const QDate& dnes)
{
    // Starting from the first of the month keeps addMonths from shortening the day.
    QDate od(dnes.year(), dnes.month(), 1);
    if (dnes.day() < 16) od = od.addMonths(-1);
    return {od, od.addDays(od.daysInMonth() - 1)};
}

// Selects service lines by job range and by the date of the work, DATUMR. `vyber` is taken by
// value because its end date is corrected here; the corrected date goes back in the result. Only a
// missing start date is an error.
VysledekSluzeb VyberSluzby(db::Transaction& tr, VyberSluzeb vyber)
{
    VysledekSluzeb v;
    if (!vyber.datum1.isValid()) {
        v.chyba = QStringLiteral("Není zadán datum pro výběr dat !");
        return v;
    }
    // A missing end, or one before the start, narrows the choice to the single starting day.
    if (!vyber.datum2.isValid() || vyber.datum2 < vyber.datum1) vyber.datum2 = vyber.datum1;
    v.datum2 = vyber.datum2;
    // Zeros and a reversed range are settled by RozsahZakazek, so the query can use plain bounds.
    const auto [z1, z2] = RozsahZakazek(vyber.zakazka1, vyber.zakazka2);
    db::Query q(tr, QStringLiteral("SELECT V022.*, V021.NAZEV as NAZEVDO"
                                   "  FROM V022 left join V021 on V021.ZAKAZKA = V022.ZAKAZKA"
                                   " WHERE (V022.ZAKAZKA >= :ZAKAZKA1) and (V022.ZAKAZKA <= :ZAKAZKA2)"
                                   "   AND (V022.DATUMR >= :DATUM1) and (V022.DATUMR <= :DATUM2)"
                                   "   AND (TYPPOL = '9')")
                        + (vyber.nevyfakturovane ? QStringLiteral("   AND (V022.DATUM IS NULL)") : QString())
                        + QStringLiteral(" ORDER BY V022.DATUMR, V022.ZAKAZKA, V022.CISLO"));
    q.ParamByName(QStringLiteral("ZAKAZKA1")).setInteger(z1);
    q.ParamByName(QStringLiteral("ZAKAZKA2")).setInteger(z2);
    q.ParamByName(QStringLiteral("DATUM1")).setDate(vyber.datum1);
    q.ParamByName(QStringLiteral("DATUM2")).setDate(vyber.datum2);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        RadekSluzby r;
        r.id = q.FieldByName(QStringLiteral("ID")).AsInt64();
        r.zakazka = q.FieldByName(QStringLiteral("ZAKAZKA")).AsInt64();
        r.nazevDO = q.FieldByName(QStringLiteral("NAZEVDO")).AsString();
        r.datumR = q.FieldByName(QStringLiteral("DATUMR")).AsDate();
        r.datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
        r.cislo = q.FieldByName(QStringLiteral("CISLO")).AsString();
        r.nazev = q.FieldByName(QStringLiteral("NAZEV")).AsString();
        r.popis = q.FieldByName(QStringLiteral("POPIS")).AsString();
        r.mj = q.FieldByName(QStringLiteral("MJ")).AsString();
        r.mnoz = q.FieldByName(QStringLiteral("MNOZ")).AsCurrency();
        r.pcena = q.FieldByName(QStringLiteral("PCENA")).AsCurrency();
        r.pcenad = q.FieldByName(QStringLiteral("PCENAD")).AsCurrency();
        r.typd = q.FieldByName(QStringLiteral("TYPD")).AsString().trimmed();
        r.radek = q.FieldByName(QStringLiteral("RADEK")).isNull() ? 0 : q.FieldByName(QStringLiteral("RADEK")).AsInteger();
        // The value is worked out, not read. When it cannot be computed it shows as zero and the
        // line still appears.
        r.kcbd = doklad::HodnotaMnozstvi(r.mnoz, r.pcena).value_or(Currency());
        // The keys are collected only for the choice of uninvoiced lines. They are what
        // UkonZapisuSluzeb may change or delete, so after any other choice the list is empty and
        // stored lines cannot be corrected.
        if (vyber.nevyfakturovane) v.klice.push_back(r.id);
        v.radky.push_back(std::move(r));
    }
    return v;
}

// Nothing means there is no such job, while an empty text means a job without a name.
std::optional<QString> NazevZakazky(db::Transaction& tr, int64_t cislo)
{
    db::Query q(tr, QStringLiteral("SELECT NAZEV FROM V021 WHERE ZAKAZKA = :ZAKAZKA"));
    q.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(cislo);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    return q.field(0).AsString().trimmed();
}

// Borrows a job line so that the services follow the same price rule, DoplnCeny, as the jobs. The
// service line is changed only after both the prices and the value came out; on false it is as
// before.
bool DoplnCenySluzby(RadekSluzby& r, bool cenySDph, Currency sazba)
{
    RadekZakazky z;
    z.PCena = r.pcena;
    z.PCenaD = r.pcenad;
    if (!DoplnCeny(z, cenySDph, sazba)) return false;
    const std::optional<Currency> kc = doklad::HodnotaMnozstvi(r.mnoz, z.PCena);
    if (!kc) return false;
    r.pcena = z.PCena;
    r.pcenad = z.PCenaD;
    r.kcbd = *kc;
    return true;
}

// Decides which lines of the page count: they need a work date, a job and a description, and a
// quantity other than zero, where a negative one is allowed. UkonZapisuSluzeb ignores a new line
// that fails this and deletes a stored one.
bool JeRadekSluzby(const RadekSluzby& r)
{
    return r.datumR.isValid() && r.zakazka > 0 && !r.popis.trimmed().isEmpty() && r.mnoz != Currency();
}

// Writes the services page as a whole. `klice` are the ids the page was loaded with: those still
// on the page are updated, those gone or emptied are deleted, and lines with id 0 are inserted.
// All the ids are checked before the first delete. An empty `klice` means a page of new lines.
TUkonKnihy UkonZapisuSluzeb(std::shared_ptr<const std::vector<RadekSluzby>> radky, std::vector<int64_t> klice)
{
    TUkonKnihy u;
    u.zmena = klice.empty() ? QStringLiteral("Nové služby") : QStringLiteral("Oprava služeb");
    u.popis = QStringLiteral("Kniha zakázek - služby");
    u.rutina = QStringLiteral("TFormV11.ZapisData");
    u.zprava = QStringLiteral("Zakázku se nepodařilo zapsat !");
    u.prace = [radky, klice](TTransakceKnihy& t) {
        const QSet<int64_t> vSeznamu(klice.begin(), klice.end());
        // The stored lines that remain on the page. An id of `klice` missing from this set is
        // deleted below.
        QSet<int64_t> drzene;
        for (const RadekSluzby& r : *radky)
            if (r.id && JeRadekSluzby(r)) {
                // A stored line outside the key list was not offered as uninvoiced, so a change to
                // it refuses the whole page.
                if (!vSeznamu.contains(r.id)) throw TOdmitnutiUkonu(QStringLiteral("Opravit lze pouze nevyfakturované položky !"));
                drzene.insert(r.id);
            }
        // a line of the key list that an invoicing took meanwhile is no longer the page's to change
        for (const int64_t id : klice) {
            db::Query q(t.rok, QStringLiteral("SELECT DATUM FROM V022 WHERE (ID = :ID) AND (TYPPOL = '9')"));
            q.ParamByName(QStringLiteral("ID")).setInteger(id);
            q.ExecQuery();
            if (!q.Eof() && !q.field(0).isNull())
                throw TOdmitnutiUkonu(QStringLiteral("Opravit lze pouze nevyfakturované položky !"));
        }
        for (const int64_t id : klice) {
            if (drzene.contains(id)) continue;
            // The condition on DATUM is repeated in the statement itself, so that an invoiced line
            // cannot be removed here.
            db::Query q(t.rok, QStringLiteral("DELETE FROM V022 WHERE (ID = :ID) AND (TYPPOL = '9') AND (DATUM IS NULL)"));
            q.ParamByName(QStringLiteral("ID")).setInteger(id);
            q.ExecQuery();
        }
        std::vector<RadekSluzby> poradi;
        for (const RadekSluzby& r : *radky)
            if (JeRadekSluzby(r)) poradi.push_back(r);
        // Lines are written by date, job and item number, so new lines of a job get rising numbers
        // in that order. The stable sort leaves lines with equal keys in the order they had on the
        // page.
        std::stable_sort(poradi.begin(), poradi.end(), [](const RadekSluzby& a, const RadekSluzby& b) {
            return std::tie(a.datumR, a.zakazka, a.cislo) < std::tie(b.datumR, b.zakazka, b.cislo);
        });
        // The next free RADEK for each job. The maximum is read once, at the job's first new line,
        // and counted on from there: with 7 the highest stored, two new lines get 8 and 9.
        QHash<int64_t, int> dalsiRadek;
        for (const RadekSluzby& r : poradi) {
            {
                // Checked for changed lines as well as new ones, because a correction may move a
                // line to another job, and that job must exist and not be handed over.
                db::Query z(t.rok, QStringLiteral("SELECT DATPRE FROM V021 WHERE ZAKAZKA = :ZAKAZKA"));
                z.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(r.zakazka);
                z.ExecQuery();
                if (z.Eof()) throw TOdmitnutiUkonu(QStringLiteral("Zakázka č.%1 neexistuje !").arg(r.zakazka));
                if (!z.field(0).isNull())
                    throw TOdmitnutiUkonu(QStringLiteral("Zakázka č.%1 již byla předána (vyúčtována) !").arg(r.zakazka));
            }
            // Refuses a text that is too long rather than cutting it. The message names the line
            // by the first 20 characters of its description, as the page may hold many.
            if (r.cislo.size() > 15 || r.nazev.size() > 15 || r.popis.size() > 300 || r.mj.size() > 3)
                throw TOdmitnutiUkonu(QStringLiteral("Text položky „%1“ je delší, než zakázka pojme !").arg(r.popis.left(20)));
            const bool nova = r.id == 0;
            // An insert leaves DATUM out, so the new line counts as not yet invoiced. An update
            // leaves RADEK alone, even when the line moves to another job.
            db::Query q(t.rok, nova ? QStringLiteral("INSERT INTO V022 (ZAKAZKA, RADEK, TYPPOL, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ,"
                                                     " PCENA, PCENAD, TYPD, DATUMR, ZARDOV)"
                                                     " VALUES (:ZAKAZKA, :RADEK, '9', 0, :CISLO, :NAZEV, :POPIS, :MJ, :MNOZ,"
                                                     " :PCENA, :PCENAD, :TYPD, :DATUMR, 'N')")
                                    : QStringLiteral("UPDATE V022 SET ZAKAZKA = :ZAKAZKA, CISLO = :CISLO, NAZEV = :NAZEV, POPIS = :POPIS,"
                                                     " MJ = :MJ, MNOZ = :MNOZ, PCENA = :PCENA, PCENAD = :PCENAD, TYPD = :TYPD,"
                                                     " DATUMR = :DATUMR WHERE (ID = :ID) AND (DATUM IS NULL)"));
            if (nova) {
                if (!dalsiRadek.contains(r.zakazka)) {
                    db::Query m(t.rok, QStringLiteral("SELECT MAX(RADEK) FROM V022 WHERE ZAKAZKA = :ZAKAZKA"));
                    m.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(r.zakazka);
                    m.ExecQuery();
                    // MAX over no lines is NULL, so the first line of an empty job gets number 1.
                    dalsiRadek.insert(r.zakazka, int(m.field(0).AsOptionalInt64().value_or(0)) + 1);
                }
                q.ParamByName(QStringLiteral("RADEK")).setInteger(dalsiRadek[r.zakazka]++);
            } else
                q.ParamByName(QStringLiteral("ID")).setInteger(r.id);
            q.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(r.zakazka);
            q.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
            q.ParamByName(QStringLiteral("NAZEV")).setString(r.nazev);
            q.ParamByName(QStringLiteral("POPIS")).setString(r.popis);
            q.ParamByName(QStringLiteral("MJ")).setString(r.mj);
            q.ParamByName(QStringLiteral("MNOZ")).setCurrency(r.mnoz);
            q.ParamByName(QStringLiteral("PCENA")).setCurrency(r.pcena);
            q.ParamByName(QStringLiteral("PCENAD")).setCurrency(r.pcenad);
            // A line without TYPD is stored with 9.
            q.ParamByName(QStringLiteral("TYPD")).setString(r.typd.isEmpty() ? Devet : r.typd);
            q.ParamByName(QStringLiteral("DATUMR")).setDate(r.datumR);
            q.ExecQuery();
        }
    };
    return u;
}

// The lines are copied into shared memory because the unit of work holds them beyond this call's
// arguments. No single record key is passed, as one page may touch many lines.
TVysledekUkonu ZapisSluzeb(TProvadecUkonu& provadec, const std::vector<RadekSluzby>& radky, const std::vector<int64_t>& klice)
{
    return provadec.Proved(UkonZapisuSluzeb(std::make_shared<const std::vector<RadekSluzby>>(radky), klice), QStringLiteral("V022"),
                           QString());
}

// The lowest and highest job not handed over; closed jobs may lie between them. With no open job
// both are 0, which RozsahZakazek reads as all jobs.
std::pair<int64_t, int64_t> OtevreneZakazky(db::Transaction& tr)
{
    db::Query q(tr, QStringLiteral("SELECT MIN(ZAKAZKA) as ZAK1, MAX(ZAKAZKA) as ZAK2 FROM V021 WHERE DATPRE IS NULL"));
    q.ExecQuery();
    return {q.field(0).AsOptionalInt64().value_or(0), q.field(1).AsOptionalInt64().value_or(0)};
}

// Settles a range typed by the user. Two zeros mean all jobs, and a missing or smaller end means
// the one job `od`: 5 and 0 give 5 to 5, 9 and 3 give 9 to 9. Zero with an end set, such as 0 and
// 8, stays a range from the beginning.
std::pair<int64_t, int64_t> RozsahZakazek(int64_t od, int64_t po)
{
    if (od == 0 && po == 0) return {0, NejvyssiCislo};
    if (po == 0 || po < od) po = od;
    return {od, po};
}

} // namespace zakazky
