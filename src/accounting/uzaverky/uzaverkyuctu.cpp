/*
 * Carries out the closings of the accounting books: it advances the current month, posts the tax
 * and year-end vouchers into the journal H052, and replaces opening balances and open items in the
 * next year's database. Functions that write fill a TUkonKnihy with texts, keys and a lambda, and
 * pass it to the runner, which supplies the transactions. Refusals and conflicts are thrown from
 * inside that lambda. Functions that read return plain rows, so reading this year and writing the
 * next are separate steps joined by the caller. Both voucher postings go through zapisDoklady,
 * which removes the old vouchers before writing.
 */
#include "accounting/uzaverky/uzaverkyuctu.h"
#include <QUuid>
#include <algorithm>
#include "accounting/zustatky.h"
#include "documents/denik/zapisdeniku.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"

namespace uzaverky {

namespace {

QString T(const char* t) { return QString::fromUtf8(t); }
// Shared by the deletion, the new vouchers and the error keys, so that a repeated posting finds
// the rows of the earlier one.
const QString kZdroj = QStringLiteral("U9");

// Empty or non-numeric text counts as 0, so a caller cannot tell it from a stored 0.
int cislo(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// The day a year-end voucher bears: the closing belongs to the year it
// closes, not to the January day it is often posted on.
QDate posledniDen(int rok) { return QDate(rok, 12, 31); }

// The vouchers of `radky` (lines of source U9 with their own numbers, a
// voucher's lines together) written after the rows of the closing vouchers
// `krok1` to `krok2` removed, and only they.
void zapisDoklady(db::Transaction& t, int rok, int krok1, int krok2, const std::vector<RadekUzaverky>& radky,
                  const QDate& den, int cu)
{
    // Period and document number both limit the deletion. For 2024 and steps 1 to 3 these are
    // periods 202491 to 202493 and documents 20249001 to 20249003, which leaves the tax voucher of
    // step 0 alone.
    VyberDokladuDeniku v;
    v.zdroj = kZdroj;
    v.obdobiOd = ObdobiUzaverky(rok, krok1);
    v.obdobiDo = ObdobiUzaverky(rok, krok2);
    v.doklady = std::make_pair(DokladUzaverky(rok, krok1), DokladUzaverky(rok, krok2));
    // One flag for the whole call: if any earlier row was removed, every voucher written below is
    // passed on as a correction, even one that had no predecessor.
    const bool oprava = VymazDokladyDeniku(t, v) > 0;
    std::vector<DokladDeniku> doklady;
    for (const RadekUzaverky& x : radky) {
        // Groups the lines by document number, keeping the order in which the numbers first
        // appear. The voucher's period comes from its first line.
        auto d = std::find_if(doklady.begin(), doklady.end(), [&x](const DokladDeniku& e) { return e.doklad == x.doklad; });
        if (d == doklady.end()) {
            // The iterator must be taken from insert, because growing the vector invalidates the
            // earlier ones.
            d = doklady.insert(doklady.end(), DokladDeniku());
            d->zdroj = kZdroj;
            d->doklad = x.doklad;
            d->datum = den;
            d->obdobi = x.obdobi;
            d->cu = int16_t(cu);
        }
        RadekDeniku r;
        r.radek = x.radek;
        r.datum = den;
        r.obdobi = x.obdobi;
        r.dp = QStringLiteral("01");
        r.ucetM = x.ucetM;
        r.ucetD = x.ucetD;
        r.poznamka = x.poznamka;
        r.kc = x.kc;
        r.guid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        r.prazdneNull = nullradku::Vychozi | nullradku::Klice;
        d->radky.push_back(std::move(r));
    }
    // Writing starts only after all lines are grouped, so each voucher goes to the writer once and
    // complete.
    for (DokladDeniku& d : doklady) ZapisDokladDeniku(t, d, oprava);
}

} // namespace

QString TextNeplatnehoMesice(int mes)
{
    return T("Aktuální měsíc účetnictví (%1) není měsícem roku, uzávěrku nelze provést !\r"
             "Opravte měsíc v nastavení parametrů účetnictví (Účetnictví → Nastavení parametrů).")
        .arg(mes);
}

// Only the counter in U001 moves here; no journal rows are touched. The caller passes the month it
// has read and shown, and that value is also the condition of the update.
TVysledekUkonu UzavriMesic(TProvadecUkonu& provadec, int mes)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormU61.btnMesUzaverkaClick");
    u.tabulkaChyby = QStringLiteral("U001");
    u.kliceChyby = [] { return QString(); };
    u.zprava = T("Během měsíční uzávěrky účetnictví došlo k chybě !");
    u.zmena = T("Měsíční uzávěrka účetnictví");
    u.popis = T("Uzávěrka účetnictví za %1. měsíc").arg(mes);
    u.prace = [mes](TTransakceKnihy& t) {
        // Month 24 still passes and leaves MES at 25; a call with 25 is refused.
        if (mes > kPosledniMesic) throw TOdmitnutiUkonu(T("Všechny měsíční uzávěrky v tomto roce již byly provedeny !"), false);
        if (mes < 1) throw TOdmitnutiUkonu(TextNeplatnehoMesice(mes), false);
        // conditional on the month this workstation read: two closings at once advance it once
        db::Query q(t.rok, QStringLiteral("update U001 set\n  MES = MES + 1\n where MES = :MES"));
        q.ParamByName(QStringLiteral("MES")).setInteger(mes);
        q.ExecQuery();
        // No matching row means MES has changed since it was read. With two stations both holding
        // 5, the first sets 6 and the second finds no row with 5, so it reports a conflict instead
        // of skipping a month.
        if (q.RowsAffected() == 0)
            throw TZmenaJinde(T("Měsíc %1 už není aktuálním měsícem účetnictví: uzávěrku mezitím provedl jiný uživatel.").arg(mes));
    };
    return provadec.Proved(u, QStringLiteral("U001"));
}

// The computation fills an in-memory table, which is then copied row by row into plain structures,
// so callers do not depend on its column names. All row types are copied; typ tells them apart.
std::vector<RadekPredvahy> NactiPredvahu(db::Transaction& tisk, const KontextU053& k, int rok, int obdobi2)
{
    ParametryU053 p;
    p.typ = 0;
    // The range starts with January of the year: 2024 gives 202401.
    p.obdobi1 = rok * 100 + 1;
    p.obdobi2 = obdobi2;
    p.ucet1 = 0;
    p.ucet2 = 999999;
    p.zakazka1 = -1;
    p.zakazka2 = 0;
    MemTable u053(QStringLiteral("U053"));
    VypocetU053(u053, p, tisk, k);
    std::vector<RadekPredvahy> r;
    for (u053.First(); !u053.Eof(); u053.Next()) {
        RadekPredvahy x;
        x.typ = cislo(u053.FieldByName(QStringLiteral("Typ")).AsString());
        x.trida = u053.FieldByName(QStringLiteral("Trida")).AsString().trimmed();
        x.ucet = u053.FieldByName(QStringLiteral("Ucet")).AsString().trimmed();
        x.nazev = u053.FieldByName(QStringLiteral("NazevUctu")).AsString().trimmed();
        x.psMD = u053.FieldByName(QStringLiteral("PSMD")).AsCurrency();
        x.psDAL = u053.FieldByName(QStringLiteral("PSDAL")).AsCurrency();
        x.obratMD = u053.FieldByName(QStringLiteral("ObratMD")).AsCurrency();
        x.obratDAL = u053.FieldByName(QStringLiteral("ObratDAL")).AsCurrency();
        r.push_back(x);
    }
    return r;
}

Osnova NactiOsnovu(db::Transaction& tisk)
{
    // Lets the function run alone or after another read in the same transaction. It does not end
    // the transaction; that is left to the caller.
    if (!tisk.active()) tisk.start();
    Osnova o;
    db::Query q(tisk, QStringLiteral("select UCET, NAZEVUCTU, ZTYP, DAN from HC01"));
    q.ExecQuery();
    while (!q.Eof()) {
        UcetOsnovy u;
        u.nazev = q.FieldByName(QStringLiteral("NAZEVUCTU")).AsString().trimmed();
        u.ztyp = cislo(q.FieldByName(QStringLiteral("ZTYP")).AsString());
        // Only "A" sets the tax flag; null, empty or any other text leaves it false.
        u.dan = q.FieldByName(QStringLiteral("DAN")).AsString().trimmed() == QLatin1String("A");
        // The key is trimmed like the accounts in NactiPredvahu, so that the two can be matched by
        // plain comparison.
        o.insert(q.FieldByName(QStringLiteral("UCET")).AsString().trimmed(), u);
        q.Next();
    }
    q.Close();
    return o;
}

// The trial balance is assigned before the chart is read. If the second read throws, predvaha
// already holds new rows while osnova keeps its old content, so the caller should use neither
// after an exception.
void NactiPodklady(db::Database& d, const KontextU053& k, int rok, int obdobi2, std::vector<RadekPredvahy>& predvaha,
                   Osnova& osnova)
{
    db::Transaction cteni(d, db::Transaction::ReadOnly);
    try {
        predvaha = NactiPredvahu(cteni, k, rok, obdobi2);
        osnova = NactiOsnovu(cteni);
    } catch (...) {
        // The failure may have come before the transaction was started, hence the test. Rolling
        // back is enough on both paths, as nothing was written.
        if (cteni.active()) cteni.rollback();
        throw;
    }
    if (cteni.active()) cteni.rollback();
}

TVysledekUkonu ZauctujDan(TProvadecUkonu& provadec, int rok, const VypocetDane& d, int cu)
{
    const QDate den = posledniDen(rok);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormU61.btnZauctDanClick");
    u.tabulkaChyby = QStringLiteral("H052");
    // Names the voucher the error concerns, for example "U9,20249000" for 2024.
    u.kliceChyby = [rok] { return kZdroj + QLatin1Char(',') + QString::number(DokladUzaverky(rok, 0)); };
    u.zprava = T("Během zápisu zaúčtování daně z příjmu došlo k chybě !");
    u.zmena = T("Zaúčtování daně z příjmu");
    u.popis = T("Zápis zaúčtování daně z příjmu do účetního deníku");
    u.klice = kZdroj + QLatin1Char(',') + QString::number(DokladUzaverky(rok, 0));
    u.prace = [rok, d, den, cu](TTransakceKnihy& t) {
        // Thrown before anything is deleted, so a refused posting leaves the earlier voucher in
        // place.
        if (d.danZaPrijmuBC.isZero() && d.danZaPrijmuMC.isZero())
            throw TOdmitnutiUkonu(T("Částky daně z příjmu jsou nulové !"), false);
        std::vector<RadekUzaverky> radky;
        // Counts only lines really added. If just the second tax is non-zero, its line gets number
        // 1 and the voucher has no gap.
        int radek = 0;
        if (!d.danZaPrijmuBC.isZero())
            radky.push_back({DokladUzaverky(rok, 0), ++radek, ObdobiUzaverky(rok, 0), d.ucetMDBC, d.ucetDALBC,
                             T("Daň z příjmu běžná činnost"), d.danZaPrijmuBC});
        if (!d.danZaPrijmuMC.isZero())
            radky.push_back({DokladUzaverky(rok, 0), ++radek, ObdobiUzaverky(rok, 0), d.ucetMDMC, d.ucetDALMC,
                             T("Daň z příjmu mimořádná činnost"), d.danZaPrijmuMC});
        // Step 0 alone is replaced; the closing vouchers of steps 1 to 3 stay.
        zapisDoklady(t.rok, rok, 0, 0, radky, den, cu);
    };
    return provadec.Proved(u, QStringLiteral("H052"));
}

TVysledekUkonu ZauctujZaverku(TProvadecUkonu& provadec, int rok, const std::vector<RadekUzaverky>& u061, int cu)
{
    const QDate den = posledniDen(rok);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormU61.btnZauctRZClick");
    u.tabulkaChyby = QStringLiteral("H052");
    u.kliceChyby = [] { return kZdroj; };
    u.zprava = T("Během zápisu zaúčtování roční závěrky došlo k chybě !");
    u.zmena = T("Zaúčtování roční závěrky");
    u.popis = T("Zápis zaúčtování roční závěrky do účetního deníku");
    u.klice = kZdroj + QLatin1Char(',') + QString::number(DokladUzaverky(rok, 1));
    // The lines are captured by reference and not copied, so u061 must stay unchanged until Proved
    // returns.
    u.prace = [rok, &u061, den, cu](TTransakceKnihy& t) {
        // Checked first because the deletion below would otherwise remove the posted vouchers and
        // write nothing in their place.
        if (u061.empty()) throw TOdmitnutiUkonu(T("Účetní doklad zaúčtování roční závěrky je prázdný !"), false);
        // All three steps are cleared whatever the lines contain, so a step without lines in u061
        // ends up with no voucher.
        zapisDoklady(t.rok, rok, 1, 3, u061, den, cu);
    };
    return provadec.Proved(u, QStringLiteral("H052"));
}

TVysledekUkonu PrevodPSUctu(TProvadecUkonu& provadec, int rok, const std::vector<RadekZustatku>& u285)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormU61.btnRokPrevUctuClick");
    u.tabulkaChyby = QStringLiteral("H053");
    u.kliceChyby = [rok] { return QString::number(rok + 1); };
    u.zprava = T("Během převodu počátečního stavu obratové předvahy došlo k chybě !");
    u.zmena = T("Převod počátečního stavu obratové předvahy");
    u.popis = T("Převod počátečního stavu obratové předvahy do roku %1").arg(rok + 1);
    u.klice = QString::number(rok + 1);
    // Asks the runner for a transaction in the next year's database as well; the work below writes
    // only there.
    u.dalsiRok = true;
    u.prace = [rok, &u285](TTransakceKnihy& t) {
        // Must precede the dereference and the deletion.
        if (!t.dalsiRok) throw TChybaKnihy(T("Nepodařilo se otevřít databázi dalšího roku !"), QString());
        db::Transaction& novy = *t.dalsiRok;
        // Has no condition, so rows entered by hand in the next year go too. With an empty u285
        // the table is left empty.
        db::Query(novy, QStringLiteral("delete from H053")).ExecQuery();
        // One statement serves all rows; every parameter is set again on each pass, so no value
        // carries over from the row before.
        db::Query ins(novy, QStringLiteral("insert into H053 (UCET, PSMD, PSDAL)\n values (:UCET, :PSMD, :PSDAL)"));
        for (const RadekZustatku& r : u285) {
            ins.ParamByName(QStringLiteral("UCET")).setString(r.ucet);
            ins.ParamByName(QStringLiteral("PSMD")).setCurrency(r.md);
            ins.ParamByName(QStringLiteral("PSDAL")).setCurrency(r.dal);
            ins.ExecQuery();
        }
        (void)rok;
    };
    return provadec.Proved(u, QStringLiteral("H053"));
}

// Pairs are judged by their sum over all years up to rok. An invoice of 100 debited in 2023 and
// paid with 40 in 2024 nets to 60, so both rows are returned; had 100 been paid, neither would be.
// Rows without an account never pair and are left out.
PolozkySalda NactiNesparovanePolozky(db::Database& d, int rok)
{
    PolozkySalda p;
    db::Transaction cteni(d, db::Transaction::ReadOnly);
    try {
        // The pairs summed once; their rows of every earlier year taken whole.
        db::Query q(cteni, QStringLiteral(
                               "select A.* from H054 A\n"
                               "  join (select UCET, coalesce(FAKTURA, 0) as FAKTURA from H054\n"
                               "         where (UCET is not null) and (ROK < :NOVYROK)\n"
                               "         group by 1, 2\n"
                               "        having sum(coalesce(MD, 0) - coalesce(DAL, 0)) <> 0) S\n"
                               "    on S.UCET = A.UCET and S.FAKTURA = coalesce(A.FAKTURA, 0)\n"
                               " where (A.ROK < :NOVYROK)\n"
                               " order by A.UCET, A.FAKTURA, A.ROK, A.OBDOBI, A.ID"));
        // The query compares with "less than", so rok + 1 includes rok itself.
        q.ParamByName(QStringLiteral("NOVYROK")).setInteger(rok + 1);
        q.ExecQuery();
        std::vector<int> pole;
        // Position of the invoice among the kept columns, not among the query's fields. With
        // fields ID, UCET, FAKTURA it is 1, because ID is skipped.
        int faktura = -1;
        for (int i = 0; i < q.fieldCount(); ++i) {
            const QString n = q.fieldName(i).toUpper();
            // The key belongs to this year's table and is not carried over, so it cannot collide
            // with keys in the next year.
            if (n == QLatin1String("ID")) continue;
            if (n == QLatin1String("FAKTURA")) faktura = int(p.sloupce.size());
            p.sloupce << n;
            pole.push_back(i);
        }
        for (; !q.Eof(); q.Next()) {
            std::vector<QVariant> r;
            r.reserve(pole.size());
            for (int i : pole) r.push_back(q.field(i).AsVariant());
            // The same replacement the query makes when pairing, so the carried row shows the
            // invoice number it was grouped under.
            if (faktura >= 0 && r[size_t(faktura)].isNull()) r[size_t(faktura)] = QVariant(qlonglong(0));
            p.radky.push_back(std::move(r));
        }
    } catch (...) {
        if (cteni.active()) cteni.rollback();
        throw;
    }
    if (cteni.active()) cteni.rollback();
    return p;
}

// Can be repeated: each run first removes the items carried before. The items are captured by
// reference and must outlive the call.
TVysledekUkonu PrevodPSSalda(TProvadecUkonu& provadec, int rok, const PolozkySalda& polozky)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormU61.btnRokPrevSaldaClick");
    u.tabulkaChyby = QStringLiteral("H054");
    u.kliceChyby = [rok] { return QString::number(rok + 1); };
    u.zprava = T("Během přenosu počátečního stavu saldokonta došlo k chybě !");
    u.zmena = T("Převod počátečního stavu saldokonta");
    u.popis = T("Převod počátečního stavu saldokonta do roku %1").arg(rok + 1);
    u.klice = QString::number(rok + 1);
    u.dalsiRok = true;
    u.prace = [rok, &polozky](TTransakceKnihy& t) {
        if (!t.dalsiRok) throw TChybaKnihy(T("Nepodařilo se otevřít databázi dalšího roku !"), QString());
        db::Transaction& novy = *t.dalsiRok;
        // The columns both years' tables have; a column the next year lacks is not carried.
        QStringList maji;
        {
            // Firebird pads system names with blanks, so they are trimmed; upper case matches the
            // names collected by NactiNesparovanePolozky.
            db::Query s(novy, QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS"
                                             " where RDB$RELATION_NAME = 'H054'"));
            s.ExecQuery();
            for (; !s.Eof(); s.Next()) maji << s.field(0).AsString().toUpper();
        }
        // Positions of the shared columns in a source row. Names and parameters are built in the
        // same order, so column and value stay paired.
        std::vector<size_t> pole;
        QStringList sloupce, parametry;
        for (qsizetype i = 0; i < polozky.sloupce.size(); ++i)
            if (maji.contains(polozky.sloupce[i])) {
                pole.push_back(size_t(i));
                sloupce << polozky.sloupce[i];
                parametry << QLatin1Char(':') + polozky.sloupce[i];
            }
        // Rows of the next year itself are kept, since their ROK equals the limit.
        db::Query d(novy, QStringLiteral("delete from H054\n where (ROK < :ROK)"));
        d.ParamByName(QStringLiteral("ROK")).setInteger(rok + 1);
        d.ExecQuery();
        // Returns only after the deletion: if everything has been settled since the last run, the
        // items carried then must still disappear.
        if (polozky.radky.empty() || sloupce.isEmpty()) return;
        // Column names cannot be parameters, so they are joined into the text; only names found in
        // the table's own metadata get here. Two shared columns give "(UCET,FAKTURA)" and
        // "(:UCET,:FAKTURA)".
        db::Query ins(novy, QStringLiteral("insert into H054 (") + sloupce.join(QLatin1Char(',')) + QStringLiteral(")\n values (")
                                + parametry.join(QLatin1Char(',')) + QStringLiteral(")"));
        for (const std::vector<QVariant>& r : polozky.radky) {
            // The index i counts columns of the source row, so the same i picks both name and
            // value even when columns in between were dropped.
            for (size_t i : pole) ins.ParamByName(polozky.sloupce[qsizetype(i)]).setValue(r[i]);
            ins.ExecQuery();
        }
    };
    return provadec.Proved(u, QStringLiteral("H054"));
}

} // namespace uzaverky
