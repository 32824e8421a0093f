/*
 * Turns the waiting rows of V801 and V802 into records of the books, one run being one unit of
 * work handed to the caller's TProvadecUkonu. ZpracujV801 and ZpracujV802 share a shape: read the
 * waiting rows into memory, handle them in ID order, stamp DATZPRAC on the handled ones and write
 * one V803 row with the run's text. Counters, log and error lines gather in the caller's
 * BehImportu, from which TextProtokolu builds that text. Lesser problems become error lines and
 * the run goes on, while a bad price or quantity throws TOdmitnutiUkonu and ends it.
 * NactiProtokoly reads the V803 rows back for display.
 */
#include "production/pripravavyroby.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include "documents/pravidladph.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/programtime.h"
#include "production/sluzbakusovniku.h"
#include "shared/transfer/polecsv.h"

namespace pripravavyroby {

namespace {

// The literals hold Czech letters in UTF-8, which a Latin-1 conversion would garble.
QString txtI(const char* t) { return QString::fromUtf8(t); }

// Blanks around the number are allowed, anything else that is no whole number gives 0: " 42 " is
// 42, "42a" is 0. ZpracujV801 counts on this 0 to recognise a job that is no number.
int64_t cele(const QString& s)
{
    bool ok = false;
    const int64_t v = s.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

// The statement has to be a count with a single parameter named K. The key is bound as text, so a
// statement that compares a numeric column casts it itself, as zalozZakazku does.
bool existuje(db::Transaction& tr, const char* sql, const QString& klic)
{
    db::Query q(tr, QLatin1String(sql));
    q.ParamByName(QStringLiteral("K")).setString(klic);
    q.ExecQuery();
    return !q.Eof() && q.field(0).AsInteger() > 0;
}
// Runs in the caller's transaction, so items inserted earlier in the same run are found too.
bool jePolozka(db::Transaction& tr, const QString& c) { return existuje(tr, "select count(*) from S010 where CISLO = :K", c); }

// A price or quantity of the interface or a CSV file: "." or "," as the decimal separator.
std::optional<Currency> cislo(const QString& text)
{
    QString t = text.trimmed();
    // MnozstviZTextu gets the comma as the only separator: "12.50" goes in as "12,50". A text it
    // cannot read comes back without a value, and each caller decides what that means.
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return kusovniky::MnozstviZTextu(t);
}

// Adds one bill line and checks nothing itself: both callers look the component up in S010 first.
// The component is cut to 15 characters here, the same cut the callers use for the lookup, so the
// number stored is the number that was found.
void radekKusovniku(db::Transaction& tr, const QString& polVys, const QString& polNiz, Currency mnoz, int poradi,
                    const QString& skup, const QDateTime& datZar)
{
    db::Query q(tr, QStringLiteral("insert into V023 (POLVYS,TYP_PN,POLNIZ,MJ,MNOZ,PORADI,SKUP,KOEF,ZTRATY,DATZAR,DATPLAT)"
                                   " values (:POLVYS,'1',:POLNIZ,'ks',:MNOZ,:PORADI,:SKUP,1,0,:DATZAR,null)"));
    q.ParamByName(QStringLiteral("POLVYS")).setString(polVys);
    q.ParamByName(QStringLiteral("POLNIZ")).setString(polNiz.left(15));
    q.ParamByName(QStringLiteral("MNOZ")).setCurrency(mnoz);
    q.ParamByName(QStringLiteral("PORADI")).setInteger(poradi);
    // No group is stored as NULL and not as an empty text; an invalid start date below becomes
    // NULL in the same way.
    if (skup.isEmpty()) q.ParamByName(QStringLiteral("SKUP")).setNull();
    else q.ParamByName(QStringLiteral("SKUP")).setString(skup);
    if (datZar.isValid()) q.ParamByName(QStringLiteral("DATZAR")).setDateTime(datZar);
    else q.ParamByName(QStringLiteral("DATZAR")).setNull();
    q.ExecQuery();
}

// Leaves a trace of who brought the item in, cu being the user number from the import settings. It
// shares the run's transaction, so the trace and the item stand or fall together.
void zapisV073(db::Transaction& tr, const QString& cislo, const QString& text, int cu)
{
    db::Query q(tr, QStringLiteral("insert into V073 (CISLO,TEXT,CU) values (:CISLO,:TEXT,:CU)"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ParamByName(QStringLiteral("TEXT")).setString(text.left(100));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
}

// One row for a whole run, with druh "1" for V801 and "2" for V802. What the two counts mean
// depends on druh: for "1" they are jobs and items made, for "2" production dates changed and bill
// lines added.
void zapisV803(db::Transaction& tr, const char* druh, int zak, int pol, const QString& protokol, int cu)
{
    db::Query q(tr, QStringLiteral("insert into V803 (DATZAPIS,DRUH,POCETZAK,POCETPOL,PROTOKOL,CU)"
                                   " values (:KDY,:DRUH,:ZAK,:POL,:PROTOKOL,:CU)"));
    q.ParamByName(QStringLiteral("KDY")).setDateTime(programtime::now());
    q.ParamByName(QStringLiteral("DRUH")).setString(QLatin1String(druh));
    q.ParamByName(QStringLiteral("ZAK")).setInteger(zak);
    q.ParamByName(QStringLiteral("POL")).setInteger(pol);
    q.ParamByName(QStringLiteral("PROTOKOL")).setString(protokol);
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
}

// A waiting product copied out of its row. The constructing code fills the members by position, so
// their order here must match the list in cekajiciV801.
struct RadekV801 {
    int64_t id = 0;
    QString zakazka, vyrCislo, typ, zeko, cena, termin, izsten, barva, dekor;
    int ram = 0, konstrVyska = 0, konstrDelka = 0, paketVyska = 0;
    QDateTime zmena;
    // The labels are padded to one width so that the components line up in the run's log; the
    // order of the pairs is the order of the log lines and of the inserts.
    std::vector<std::pair<QString, QString>> soucasti;   // label, component
};

// The rows are collected before any is handled, so the caller can update V801 without a cursor
// still reading the same table.
std::vector<RadekV801> cekajiciV801(db::Transaction& tr)
{
    db::Query q(tr, QStringLiteral("select * from V801 where (DATZPRAC is null) order by ID"));
    q.ExecQuery();
    std::vector<RadekV801> v;
    for (; !q.Eof(); q.Next()) {
        auto s = [&](const char* n) { return q.FieldByName(QLatin1String(n)).AsString().trimmed(); };
        auto i = [&](const char* n) { return q.FieldByName(QLatin1String(n)).AsInteger(); };
        // Values go in by position: nine texts after the ID, then four whole numbers, the date and
        // an empty component list. A member added in the middle of RadekV801 would shift the ones
        // after it.
        RadekV801 r{q.FieldByName(QStringLiteral("ID")).AsInt64(), s("ZAKAZKA"), s("VYRCISLO"), s("TYP"), s("ZEKO"), s("CENA"),
                    s("TERMIN"), s("IZSTEN"), s("BARVAPANELU"), s("DEKOR"), i("RAM"), i("KONSTRVYSKA"), i("KONSTRDELKA"),
                    i("PAKETVYSKA"), q.FieldByName(QStringLiteral("ZMENA")).AsDateTime(), {}};
        // Filled after the row because KodRamu needs its numbers. These eight components are
        // listed even when their column is empty, and an empty one later ends up among the errors
        // as not found.
        r.soucasti = {{txtI("    rám        : "), KodRamu(r.paketVyska, r.ram, r.konstrVyska)},
                      {txtI("    podlaha    : "), s("PODLAHA")},      {txtI("    krytina    : "), s("KRYTINA")},
                      {txtI("    barva horní: "), s("BARVAKHORNI")},  {txtI("    barva zbyt.: "), s("BARVAKZBYTEK")},
                      {txtI("    izol.podl. : "), s("IZPODLAHY")},    {txtI("    izol.stropu: "), s("IZSTROPU")},
                      {txtI("    dekor      : "), s("DEKOR")}};
        // This component is optional: it joins the list only when the column is filled, so a
        // product without it causes no error line.
        if (!s("VANA").isEmpty()) r.soucasti.push_back({txtI("    vana       : "), s("VANA")});
        v.push_back(r);
    }
    return v;
}

// Several products may belong to one job: the first creates it and the others leave at the first
// line. A job that already exists is not changed, and neither the counter nor the log mentions it.
void zalozZakazku(db::Transaction& tr, const RadekV801& r, int64_t zak, const NastaveniImportu& n, BehImportu& beh)
{
    // The key arrives as text, so the cast makes the comparison with the job number a numeric one.
    if (existuje(tr, "select count(*) from V021 where ZAKAZKA = cast(:K as bigint)", QString::number(zak))) return;
    db::Query q(tr, QStringLiteral("insert into V021 (ZAKAZKA,KNIHA,NAZEV,NAZEVZAK,DATPRI) values (:ZAKAZKA,1,:NAZEV,:NAZEVZAK,:DATPRI)"));
    q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(zak);
    q.ParamByName(QStringLiteral("NAZEV")).setString(n.partner.left(40));
    // Type "AB", frame 40 and ZEKO "7" give "AB40 - ZEKO 7", cut to 80 characters.
    q.ParamByName(QStringLiteral("NAZEVZAK")).setString((r.typ + QString::number(r.ram) + txtI(" - ZEKO ") + r.zeko).left(80));
    if (r.zmena.isValid()) q.ParamByName(QStringLiteral("DATPRI")).setDateTime(r.zmena);
    else q.ParamByName(QStringLiteral("DATPRI")).setNull();
    q.ExecQuery();
    ++beh.zakazek;
    beh.protokol << txtI("zapsána nová zakázka %1").arg(zak);
}

// Writes the stock item of a product with three prices derived from the one in V801. The caller
// has checked that the price is a number not below zero and that the item number is still free.
void zalozPolozku(db::Transaction& tr, const RadekV801& r, const QString& cislo, Currency pcena, const NastaveniImportu& n)
{
    // When CenaSDani yields no value, the price with tax falls back to the price without it.
    const Currency pcenad = doklad::CenaSDani(pcena, n.dph2).value_or(pcena);
    // The stock price is the selling price converted at the rate of the settings; when the
    // conversion yields no value, 0 is stored and the item is still made.
    const Currency cena = doklad::CastkaVKc(pcena, n.kurzEUR, Currency::fromInt(1)).value_or(Currency());
    db::Query q(tr, QStringLiteral(
        "insert into S010 (CISLO,NAZEV,POPIS,MJ,SK,DRUH,TYPC,TYP1,TYP2,TYPD,CENA,PCENA,PCENAD,INFO1,INFO2,INFO3,INFO4,INFO5,"
        "INFO6,INFO7,POZNAMKA2) values (:CISLO,:NAZEV,:POPIS,'ks','20','2','1','2','1','2',:CENA,:PCENA,:PCENAD,:INFO1,:INFO2,"
        ":INFO3,:INFO4,:INFO5,:INFO6,:INFO7,:POZNAMKA2)"));
    // Cuts each text to its given length before binding, so an overlong value from V801 is
    // shortened and does not stop the run.
    auto t = [&](const char* p, const QString& v, int d) { q.ParamByName(QLatin1String(p)).setString(v.left(d)); };
    t("CISLO", cislo, 15);
    t("NAZEV", r.typ + QString::number(r.ram), 15);
    t("POPIS", txtI("ZEKO ") + r.zeko, 40);
    q.ParamByName(QStringLiteral("CENA")).setCurrency(cena);
    q.ParamByName(QStringLiteral("PCENA")).setCurrency(pcena);
    q.ParamByName(QStringLiteral("PCENAD")).setCurrency(pcenad);
    t("INFO1", r.zakazka, 50);
    t("INFO2", r.zeko, 50);
    t("INFO3", r.termin, 50);
    t("INFO4", QString::number(r.konstrVyska), 50);
    t("INFO5", r.izsten, 50);
    t("INFO6", r.barva, 50);
    // Only the first 15 characters of the decor go here, so the 50 has no further effect; the note
    // below takes the decor uncut.
    t("INFO7", r.dekor.left(15), 50);
    // The three texts go into one arg call, which replaces %3 to %5 in a single pass. Chained
    // calls would treat a "%4" inside a colour or insulation text as another place to fill.
    t("POZNAMKA2",
      txtI("Konstr.výška/délka : %1 / %2\r\nIzolace panelu     : %3\r\nBarva panelu/dekor : %4 / %5")
          .arg(r.konstrVyska).arg(r.konstrDelka).arg(r.izsten, r.barva, r.dekor), 4000);
    q.ExecQuery();
}

} // namespace

// The limit belongs to the first form: job 100000 with number 42 gives "P42", job 100001 gives "K
// 00042". A job that is no number reads as 0 and so takes the "P" form. ZpracujV802 finds the
// items ZpracujV801 made through this same function, so a change here cuts later changes off from
// items already stored.
QString CisloVyrobku(const QString& zakazka, const QString& vyrCislo)
{
    const int64_t v = cele(vyrCislo);
    if (cele(zakazka) <= 100000) return QStringLiteral("P") + QString::number(v);
    // Five is the least width, not a limit: 123456 gives "K 123456".
    return QStringLiteral("K ") + QStringLiteral("%1").arg(v, 5, 10, QLatin1Char('0'));
}

// Places are filled with blanks, not zeros, and the height is divided as a whole number. Package
// height 0, frame 40 and height 2150 give "09024021", since 2150 / 100 is 21; package height 5,
// frame 8 and height 950 give "0901 8 9".
QString KodRamu(int paketVyska, int ram, int konstrVyska)
{
    return (paketVyska < 1 ? QStringLiteral("0902") : QStringLiteral("0901")) + QStringLiteral("%1").arg(ram, 2)
           + QStringLiteral("%1").arg(konstrVyska / 100, 2);
}

// Without errors the heading and the closing line are left out as well and the text is just the
// log. Lines are joined by CR LF.
QString TextProtokolu(const BehImportu& beh, const QString& hlavickaChyb)
{
    QStringList t;
    if (!beh.chyby.isEmpty())
        t << hlavickaChyb << beh.chyby << QStringLiteral("----------------------------------------------");
    t << beh.protokol;
    return t.join(QStringLiteral("\r\n"));
}

// For each row the steps are: check the job number, check the price, make the job, make the item,
// add its bill lines, mark the row. A row left by continue is not marked, so the next run meets it
// again.
TVysledekUkonu ZpracujV801(TProvadecUkonu& provadec, const NastaveniImportu& n, BehImportu& beh)
{
    TUkonKnihy u;
    u.popis = txtI("Kusovník");
    u.zmena = txtI("Načtení dat z přípravy výroby (V801)");
    u.rutina = QStringLiteral("TFormV12.btnNactiDataClick");
    u.zprava = txtI("Během načtení dat z přípravy výroby došlo k chybě !");
    u.prace = [&](TTransakceKnihy& t) {
        // Cleared inside the work, so a BehImportu used for an earlier run does not add its counts
        // and lines to this one.
        beh = {};
        // Built once and executed for each finished row with new parameters.
        db::Query hotovo(t.rok, QStringLiteral("update V801 set DATZPRAC = :KDY where ID = :ID"));
        for (const RadekV801& r : cekajiciV801(t.rok)) {
            const int64_t zak = cele(r.zakazka);
            // Covers texts that are no number, which cele turns into 0, as well as zero and
            // negative jobs. The row stays waiting and is reported again by each run until its job
            // number is corrected.
            if (zak <= 0) {
                beh.chyby << txtI("řádek %1: zakázka „%2“ není číslo").arg(r.id).arg(r.zakazka.left(20));
                continue;
            }
            const std::optional<Currency> pcena = cislo(r.cena);
            // Zero is accepted. The check comes before the row writes anything and before the item
            // lookup, so a bad price ends the run even on a row whose item already exists.
            if (!pcena || *pcena < Currency())
                throw TOdmitnutiUkonu(txtI("Řádek %1 tabulky V801: cena „%2“ není platná cena !").arg(r.id).arg(r.cena.left(20)));
            // The job comes before the item check, so a row skipped just below may still have
            // created and counted its job.
            zalozZakazku(t.rok, r, zak, n, beh);
            const QString cislo = CisloVyrobku(r.zakazka, r.vyrCislo);
            // Also catches two waiting rows that lead to the same number: the first makes the
            // item, the second finds it here.
            if (jePolozka(t.rok, cislo)) {
                beh.chyby << txtI("položka %1 již je v kusovníku zařazena").arg(cislo);
                continue;
            }
            zalozPolozku(t.rok, r, cislo, *pcena, n);
            ++beh.polozek;
            beh.protokol << txtI("zapsána nová položka do kusovníku %1").arg(cislo);
            // Each component found becomes a bill line with quantity 1, order 1 and no group. A
            // missing one only adds an error line; the item stays and the row is still marked as
            // processed.
            for (const auto& [popisek, soucast] : r.soucasti) {
                if (!soucast.trimmed().isEmpty() && jePolozka(t.rok, soucast.left(15))) {
                    radekKusovniku(t.rok, cislo, soucast, Currency::fromInt(1), 1, QString(), r.zmena);
                    beh.protokol << popisek + soucast;
                } else beh.chyby << cislo + popisek + soucast + txtI(" nenalezen");
            }
            // The mark comes after the item and its lines and takes the row out of the next run's
            // selection.
            hotovo.ParamByName(QStringLiteral("KDY")).setDateTime(programtime::now());
            hotovo.ParamByName(QStringLiteral("ID")).setInt64(r.id);
            hotovo.ExecQuery();
            zapisV073(t.rok, cislo, txtI("Zápis - načtení dat z databáze přípravy výroby"), n.cu);
        }
        // Written even when no row was waiting, so each completed run leaves a log row.
        zapisV803(t.rok, "1", beh.zakazek, beh.polozek,
                  TextProtokolu(beh, txtI("****** Chybový protokol zpracování V801 ******")), n.cu);
    };
    return provadec.Proved(u, QStringLiteral("V801"));
}

namespace {

// One change. What atribut and hodnota hold depends on tabulka: component and quantity for "1" and
// "3", a date in hodnota for "2", document description and path for "4". The item number in
// vyrobek is computed when the row is read.
struct RadekV802 {
    int64_t id = 0;
    QString vyrobek, tabulka, atribut, hodnota;
    QDateTime zmena;
};

// The formats are tried in turn and the first that fits the whole text wins; a time of day is
// accepted and dropped. A day.month.year text followed by 14:30 fails the first format and fits
// the second. The year-first form takes a time only with seconds. When nothing fits, the invalid
// date tells the caller to report the change.
QDate datumZmeny(const QString& text)
{
    const QString t = text.trimmed();
    for (const char* f : {"d.M.yyyy", "d.M.yyyy H:mm", "d.M.yyyy H:mm:ss", "yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss"}) {
        const QDateTime d = QDateTime::fromString(t, QLatin1String(f));
        if (d.isValid()) return d.date();
        const QDate x = QDate::fromString(t, QLatin1String(f));
        if (x.isValid()) return x;
    }
    return {};
}

// A document of a product: the path must lie in the document folder; the
// store's row found by its path or made; the link made once.
QString pripojDokument(db::Transaction& tr, const RadekV802& r, const NastaveniImportu& n)
{
    // Both paths are made absolute and cleaned first, so ".." parts are resolved before the
    // comparison and cannot hide where the path leads.
    const QString koren = QDir::cleanPath(QDir(n.korenDokumentu).absolutePath());
    const QString cesta = QDir::cleanPath(QFileInfo(r.hodnota.trimmed()).absoluteFilePath());
    // An empty folder setting must be tested on its own, because an empty QDir means the current
    // directory and koren would then hold that. The added slash makes the prefix end at a folder
    // name: with "/doc" as the folder, "/doc/a.pdf" passes and "/doc2/a.pdf" does not.
    if (n.korenDokumentu.trimmed().isEmpty() || !cesta.startsWith(koren + QLatin1Char('/')))
        return txtI("Připojení dokumentu k položce %1 - cesta %2 není ve složce dokumentů").arg(r.vyrobek, r.hodnota.left(60));
    // 0 means that the store has no row for this path yet.
    int64_t id = 0;
    {
        db::Query q(tr, QStringLiteral("select ID from H017 where (CESTADOK = :CESTADOK)"));
        // Cut to the same 300 characters as in the insert below; with different cuts a longer path
        // would not find its own row and would be stored again.
        q.ParamByName(QStringLiteral("CESTADOK")).setString(cesta.left(300));
        q.ExecQuery();
        if (!q.Eof()) id = q.field(0).AsInt64();
    }
    if (id == 0) {
        db::Query h(tr, QStringLiteral("insert into H017 (POPISDOK,CESTADOK,DATZAPIS,CU) values (:POPISDOK,:CESTADOK,:DATZAPIS,:CU)"
                                       " returning ID"));
        h.ParamByName(QStringLiteral("POPISDOK")).setString(r.atribut.left(100));
        h.ParamByName(QStringLiteral("CESTADOK")).setString(cesta.left(300));
        h.ParamByName(QStringLiteral("DATZAPIS")).setDateTime(r.zmena);
        h.ParamByName(QStringLiteral("CU")).setInteger(n.cu);
        h.ExecQuery();
        // The insert returns the new ID, which the link below needs.
        id = h.field(0).AsInt64();
    }
    // the link's key is item and document: a link made before stays one
    db::Query s(tr, QStringLiteral("update or insert into S035 (CISLO,DOKID,DATZAPIS,CU) values (:CISLO,:DOKID,:DATZAPIS,:CU)"
                                   " matching (CISLO, DOKID)"));
    s.ParamByName(QStringLiteral("CISLO")).setString(r.vyrobek);
    s.ParamByName(QStringLiteral("DOKID")).setInt64(id);
    s.ParamByName(QStringLiteral("DATZAPIS")).setDateTime(r.zmena);
    s.ParamByName(QStringLiteral("CU")).setInteger(n.cu);
    s.ExecQuery();
    // An empty text means success here and in zpracujZmenu; any other text is the reason for the
    // error log.
    return {};
}

// One change; the reason it did nothing, empty when it was made.
QString zpracujZmenu(db::Transaction& tr, const RadekV802& r, const NastaveniImportu& n, BehImportu& beh)
{
    // Both kinds add a bill line and differ only in its place: "1" gives order 1 and no group, "3"
    // gives order 21 and group "1".
    if (r.tabulka == u"1" || r.tabulka == u"3") {
        const QString polozka = r.atribut.left(15).trimmed();
        // A missing component is a reason to report, while a bad quantity below ends the run. As
        // this test comes first, a row with both problems is only reported.
        if (!jePolozka(tr, polozka))
            return txtI("do kusovníku %1 - položka %2 nenalezena ").arg(r.vyrobek, polozka);
        const std::optional<Currency> m = cislo(r.hodnota);
        // A negative quantity is refused like a text that is no number; zero passes.
        if (!m || *m < Currency())
            throw TOdmitnutiUkonu(txtI("Řádek %1 tabulky V802: množství „%2“ není číslo !").arg(r.id).arg(r.hodnota.left(20)));
        const bool tri = r.tabulka == u"3";
        radekKusovniku(tr, r.vyrobek, polozka, *m, tri ? 21 : 1, tri ? QStringLiteral("1") : QString(), r.zmena);
        ++beh.polozek;
        beh.protokol << txtI("do kusovníku %1 doplněna položka %2 %3").arg(r.vyrobek, polozka, r.hodnota.trimmed());
        return {};
    }
    if (r.tabulka == u"2") {
        const QDate d = datumZmeny(r.hodnota);
        if (!d.isValid()) return txtI("datum výroby %1 - „%2“ není datum").arg(r.vyrobek, r.hodnota.left(30));
        db::Query q(tr, QStringLiteral("update V046 set DATZARDOV = :DATZARDOV where CISLOVP = :CISLOVP"));
        q.ParamByName(QStringLiteral("DATZARDOV")).setDate(d);
        q.ParamByName(QStringLiteral("CISLOVP")).setString(r.vyrobek);
        q.ExecQuery();
        // The job counter serves production dates in this run, and that is the number V803
        // receives.
        ++beh.zakazek;
        beh.protokol << txtI("aktualizace datumu výroby %1 - %2").arg(r.vyrobek, d.toString(QStringLiteral("dd.MM.yyyy")));
        return {};
    }
    if (r.tabulka == u"4") {
        // The item must exist before pripojDokument runs, so no link is made to an unknown number.
        // This kind raises neither the item nor the job counter and shows only in the log and in
        // the number of changes.
        if (!jePolozka(tr, r.vyrobek)) return txtI("Připojení dokumentu k položce %1 - položka nenalezena ").arg(r.vyrobek);
        const QString chyba = pripojDokument(tr, r, n);
        if (chyba.isEmpty()) beh.protokol << txtI("k položce %1 připojen dokument %2").arg(r.vyrobek, r.hodnota.trimmed());
        return chyba;
    }
    return {};
}

} // namespace

TVysledekUkonu ZpracujV802(TProvadecUkonu& provadec, const NastaveniImportu& n, BehImportu& beh)
{
    TUkonKnihy u;
    u.popis = txtI("Kusovník");
    u.zmena = txtI("Načtení dat z přípravy výroby (V802)");
    u.rutina = QStringLiteral("TFormV12.btnNactiV802Click");
    u.zprava = txtI("Během načtení dat z přípravy výroby (V802) došlo k chybě !");
    u.prace = [&](TTransakceKnihy& t) {
        beh = {};
        // These starting values form an empty range: when nothing waits, min and max are NULL, the
        // range stays 0 to -1 and the select below finds no row.
        int64_t od = 0, po = -1;
        {
            // The range is fixed before the rows are read, so a change that gets a higher ID
            // afterwards is left for the next run.
            db::Query m(t.rok, QStringLiteral("select min(ID), max(ID) from V802 where (DATZPRAC is null)"));
            m.ExecQuery();
            if (!m.field(0).isNull()) {
                od = m.field(0).AsInt64();
                po = m.field(1).AsInt64();
            }
        }
        // Copied out first so that the reading query is closed before the loop updates V802.
        std::vector<RadekV802> radky;
        {
            db::Query q(t.rok, QStringLiteral("select * from V802 where (DATZPRAC is null) and (ID >= :OD) and (ID <= :PO) order by ID"));
            q.ParamByName(QStringLiteral("OD")).setInt64(od);
            q.ParamByName(QStringLiteral("PO")).setInt64(po);
            q.ExecQuery();
            for (; !q.Eof(); q.Next()) {
                // Unlike its counterpart for V801 this one does not trim. TABULKA is trimmed below
                // because it is compared exactly; the other texts are trimmed where they are used.
                auto s = [&](const char* f) { return q.FieldByName(QLatin1String(f)).AsString(); };
                radky.push_back({q.FieldByName(QStringLiteral("ID")).AsInt64(), CisloVyrobku(s("ZAKAZKA"), s("VYRCISLO")),
                                 s("TABULKA").trimmed(), s("ATRIBUT"), s("NOVAHODNOTA"),
                                 q.FieldByName(QStringLiteral("DATUMZMENY")).AsDateTime()});
            }
        }
        // every change read is marked; one that did nothing keeps its reason
        db::Query oznac(t.rok, QStringLiteral("update V802 set DATZPRAC = :KDY, CHYBA = :CHYBA where ID = :ID"));
        for (const RadekV802& r : radky) {
            const QString chyba = zpracujZmenu(t.rok, r, n, beh);
            if (!chyba.isEmpty()) beh.chyby << chyba;
            // Counts each change handled, including those that only left a reason.
            ++beh.zmen;
            // The statement is reused for all rows, so CHYBA is set in both cases; otherwise a
            // good row could be stored with the reason of the row before it.
            if (chyba.isEmpty()) oznac.ParamByName(QStringLiteral("CHYBA")).setNull();
            else oznac.ParamByName(QStringLiteral("CHYBA")).setString(chyba.trimmed().left(100));
            oznac.ParamByName(QStringLiteral("KDY")).setDateTime(programtime::now());
            oznac.ParamByName(QStringLiteral("ID")).setInt64(r.id);
            oznac.ExecQuery();
        }
        zapisV803(t.rok, "2", beh.zakazek, beh.polozek,
                  TextProtokolu(beh, txtI("****** Chybový protokol zpracování V802 ******")), n.cu);
    };
    return provadec.Proved(u, QStringLiteral("V802"));
}

// Rebuilds the caller's table from nothing: old fields out, new ones in, then open, and only then
// rows.
void NactiProtokoly(db::Transaction& tr, MemTable& t)
{
    static const MemFieldSpec pole[] = {{"DATZAPIS", MemFieldType::String, 20}, {"DRUH", MemFieldType::String, 1},
                                        {"POCETZAK", MemFieldType::Integer, 0},   {"POCETPOL", MemFieldType::Integer, 0},
                                        {"UZIVATEL", MemFieldType::String, 30},   {"PROTOKOL", MemFieldType::Memo, 0}};
    t.clearFields();
    t.addFields(pole);
    t.Open();
    // The left join keeps logs whose user number has no row in H011. The ID decides the order of
    // runs with the same time.
    db::Query q(tr, QStringLiteral("select V803.DATZAPIS, V803.DRUH, V803.POCETZAK, V803.POCETPOL, H011.UZIVATEL, V803.PROTOKOL"
                                   "  from V803 left join H011 on H011.CU = V803.CU order by V803.DATZAPIS desc, V803.ID desc"));
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        t.Append();
        // The time is stored as text with the day first, so sorting by this field would not follow
        // time; the order comes from the query.
        t.NastavPole(QStringLiteral("DATZAPIS"), q.field(0).AsDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
        t.NastavPole(QStringLiteral("DRUH"), q.field(1).AsString());
        t.NastavPole(QStringLiteral("POCETZAK"), q.field(2).AsInteger());
        t.NastavPole(QStringLiteral("POCETPOL"), q.field(3).AsInteger());
        t.NastavPole(QStringLiteral("UZIVATEL"), q.field(4).AsString().trimmed());
        t.NastavPole(QStringLiteral("PROTOKOL"), q.field(5).AsString());
        t.Post();
    }
    // Back to the first row, the newest run, because appending leaves the table at the last one.
    t.First();
}

} // namespace pripravavyroby
