/*
 * Loads the lists that hang on an item into memory tables, builds the jobs that write them back,
 * and looks up firms and items for what the user types. Each load closes the table, fills it from
 * a query and goes to the first row. Each list write walks the table at once through kazdyRadek,
 * keeps the usable rows in a vector and returns a job that owns copies of all it needs. Run later
 * in the book's transaction, the job deletes the old rows and then inserts the kept ones, so a row
 * dropped in the walk disappears from the database.
 */
#include "stock/polozky/opravypolozky.h"
#include <QDateTime>
#include <memory>
#include <vector>
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace stock::polozky {

namespace {

struct RadekDodavatele {
    int64_t cisDod = 0;
    QString katalog, typOzn, mjd, poznamka;
    Currency koef, cena1, cena2, cena3, minObj, baleni;
    int lhuta = 0, zaruka = 0;
};

struct RadekObalu {
    QString cisloNL;
    Currency obsah;
};

// A column missing from the table gives empty text, and zero in the two functions below, so
// callers need not know which columns a query delivered.
QString opText(const MemTable& t, const char* pole)
{
    const QString n = QLatin1String(pole);
    return t.hasField(n) ? t.FieldByName(n).AsString().trimmed() : QString();
}

Currency opCastka(const MemTable& t, const char* pole)
{
    const QString n = QLatin1String(pole);
    return t.hasField(n) ? t.FieldByName(n).AsCurrency() : Currency{};
}

int opCislo(const MemTable& t, const char* pole)
{
    const QString n = QLatin1String(pole);
    return t.hasField(n) ? t.FieldByName(n).AsInteger() : 0;
}

// The rows of a table as they stand, its cursor put back.
template <typename F>
void kazdyRadek(const MemTable& tab, F&& f)
{
    // The walk moves the cursor and may post, so the const holds for the caller's view only: a
    // table that was really declared const must not be passed.
    auto& t = const_cast<MemTable&>(tab);
    if (!t.isActive()) return;
    // Without this a cell still being edited would be missing from the rows handed to f.
    if (t.state() != MemTable::State::Browse) t.Post();
    const int kde = t.RecNo();
    // A return inside f only ends the work on that row; the callers use it to skip one.
    for (t.First(); !t.Eof(); t.Next()) f(t);
    // The position is put back only if there was one, so a table without a current row is left
    // where the walk ended.
    if (kde > 0) t.setRecNo(kde);
}

} // namespace

void NactiDodavatele(db::Transaction& tr, const QString& cislo, MemTable& t)
{
    // The left join keeps supplier rows whose firm is not in H031; their NAZEVDO is then null. An
    // inner join would hide them from the dialog, and the next write would delete them.
    db::Query q(tr, QStringLiteral("SELECT S013.*, H031.NAZEV AS NAZEVDO FROM S013 LEFT JOIN H031 ON (H031.CISLO = S013.CISDOD)"
                                   " WHERE (S013.CISLO = :CISLO) ORDER BY S013.CISDOD"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    t.Close();
    NaplnZDotazu(t, q);
    t.First();
}

// The table is read during this call and not when the job runs. NAZEVDO is not collected, as it
// belongs to H031 and came in only through the join.
TUkonKnihy UkonZapisuDodavatelu(const QString& cislo, const MemTable& t)
{
    std::vector<RadekDodavatele> radky;
    kazdyRadek(t, [&](const MemTable& r) {
        RadekDodavatele d;
        d.cisDod = r.FieldByName(QStringLiteral("CISDOD")).AsInteger();
        // This also drops the blank row a user began and left. VynechaniDodavatele makes the same
        // test, and the two must stay alike for its list to be true.
        if (d.cisDod <= 0) return;
        d.katalog = opText(r, "KATALOG");
        d.typOzn = opText(r, "TYPOZN");
        d.mjd = opText(r, "MJD");
        d.poznamka = opText(r, "POZNAMKA");
        d.koef = opCastka(r, "KOEF");
        d.cena1 = opCastka(r, "CENA1");
        d.cena2 = opCastka(r, "CENA2");
        d.cena3 = opCastka(r, "CENA3");
        d.lhuta = opCislo(r, "LHUTA");
        d.zaruka = opCislo(r, "ZARUKA");
        d.minObj = opCastka(r, "MINOBJ");
        d.baleni = opCastka(r, "BALENI");
        radky.push_back(d);
    });
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS01.OpravyS013");
    u.klice = cislo;
    u.zmena = QStringLiteral("Oprava dodavatelských údajů");
    u.zprava = QStringLiteral("Změna dodavatelských údajů se nepodařila zapsat !");
    // Captured by value: the job may run after the dialog and its table are gone.
    u.prace = [cislo, radky](TTransakceKnihy& tr) {
        db::Query d(tr.rok, QStringLiteral("DELETE FROM S013 WHERE (CISLO = :CISLO)"));
        d.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        d.ExecQuery();
        // The insert follows the delete in the same transaction, and one query is used for all
        // rows, which is why every parameter is set on each pass.
        db::Query q(tr.rok, QStringLiteral("INSERT INTO S013 (CISLO,CISDOD,KATALOG,TYPOZN,MJD,KOEF,LHUTA,MINOBJ,BALENI,ZARUKA,CENA1,CENA2,CENA3,POZNAMKA)"
                                           "  VALUES (:CISLO,:CISDOD,:KATALOG,:TYPOZN,:MJD,:KOEF,:LHUTA,:MINOBJ,:BALENI,:ZARUKA,:CENA1,:CENA2,:CENA3,:POZNAMKA)"));
        for (const RadekDodavatele& r : radky) {
            q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
            q.ParamByName(QStringLiteral("CISDOD")).setInt64(r.cisDod);
            q.ParamByName(QStringLiteral("KATALOG")).setString(r.katalog);
            q.ParamByName(QStringLiteral("TYPOZN")).setString(r.typOzn);
            q.ParamByName(QStringLiteral("MJD")).setString(r.mjd);
            q.ParamByName(QStringLiteral("KOEF")).setCurrency(r.koef);
            q.ParamByName(QStringLiteral("LHUTA")).setInteger(r.lhuta);
            q.ParamByName(QStringLiteral("MINOBJ")).setCurrency(r.minObj);
            q.ParamByName(QStringLiteral("BALENI")).setCurrency(r.baleni);
            q.ParamByName(QStringLiteral("ZARUKA")).setInteger(r.zaruka);
            q.ParamByName(QStringLiteral("CENA1")).setCurrency(r.cena1);
            q.ParamByName(QStringLiteral("CENA2")).setCurrency(r.cena2);
            q.ParamByName(QStringLiteral("CENA3")).setCurrency(r.cena3);
            q.ParamByName(QStringLiteral("POZNAMKA")).setString(r.poznamka);
            q.ExecQuery();
        }
    };
    return u;
}

void NactiEvidCisla(db::Transaction& tr, int sklad, const QString& cislo, MemTable& t)
{
    // The condition on MNOZ must match the one in the delete of UkonZapisuEvidCisel. If this
    // showed fewer rows than the delete removes, the rows not shown would be lost on saving.
    db::Query q(tr, QStringLiteral("SELECT * FROM S014 WHERE (SKLAD = :SKLAD) AND (CISLO = :CISLO) AND (MNOZ<>0) ORDER BY EVCISLO"));
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    t.Close();
    NaplnZDotazu(t, q);
    t.First();
}

// Rows are replaced per stock and item, so the same item's serial numbers on another stock are not
// touched.
TUkonKnihy UkonZapisuEvidCisel(int sklad, const QString& cislo, const MemTable& t)
{
    struct Radek {
        QString evCislo, nazevDO, zarList;
        QDateTime datPrij, datZar;
        Currency mnoz, mnozRez;
    };
    std::vector<Radek> radky;
    kazdyRadek(t, [&](const MemTable& r) {
        Radek x;
        x.evCislo = opText(r, "EVCISLO");
        x.mnoz = opCastka(r, "MNOZ");
        // A row read with a quantity of -2 is shown, but it is not kept here and the job's delete
        // removes it. VynechanaEvidCisla lists such numbers so that the caller can tell the user.
        if (x.evCislo.isEmpty() || x.mnoz <= Currency{}) return;
        x.mnozRez = opCastka(r, "MNOZREZ");
        x.nazevDO = opText(r, "NAZEVDO");
        x.zarList = opText(r, "ZARLIST");
        // A table without the date column leaves the date invalid, which the job turns into a
        // null.
        if (r.hasField(QStringLiteral("DATPRIJ"))) x.datPrij = r.FieldByName(QStringLiteral("DATPRIJ")).AsDateTime();
        if (r.hasField(QStringLiteral("DATZAR"))) x.datZar = r.FieldByName(QStringLiteral("DATZAR")).AsDateTime();
        radky.push_back(x);
    });
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS01.OpravyS014");
    // The key joins both parts: stock 3 and item A12 give 3-A12.
    u.klice = QString::number(sklad) + QLatin1Char('-') + cislo;
    u.zmena = QStringLiteral("Oprava evidenčních čísel");
    u.zprava = QStringLiteral("Oprava evidenčních čísel se nepodařila zapsat !");
    u.prace = [sklad, cislo, radky](TTransakceKnihy& tr) {
        // the numbers of no quantity were not shown: they stay
        db::Query d(tr.rok, QStringLiteral("DELETE FROM S014 WHERE (SKLAD = :SKLAD) AND (CISLO = :CISLO) AND (MNOZ<>0)"));
        d.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
        d.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        d.ExecQuery();
        // the reserved quantity is the reservations' own: written back as it was read
        db::Query q(tr.rok, QStringLiteral("UPDATE OR INSERT INTO S014 (SKLAD,CISLO,EVCISLO,NAZEVDO,DATPRIJ,ZARLIST,DATZAR,MNOZ,MNOZREZ)"
                                           "  VALUES (:SKLAD,:CISLO,:EVCISLO,:NAZEVDO,:DATPRIJ,:ZARLIST,:DATZAR,:MNOZ,:MNOZREZ)"
                                           "  MATCHING (SKLAD,CISLO,EVCISLO)"));
        // The rows of zero quantity survived the delete, so a number typed in may already exist.
        // MATCHING then updates that row where a plain insert would add a second one or fail on a
        // unique key. By the same rule, of two table rows with one number the later one wins.
        for (const Radek& r : radky) {
            q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
            q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
            q.ParamByName(QStringLiteral("EVCISLO")).setString(r.evCislo);
            q.ParamByName(QStringLiteral("NAZEVDO")).setString(r.nazevDO);
            // An invalid date means no date was given and is stored as null.
            if (r.datPrij.isValid()) q.ParamByName(QStringLiteral("DATPRIJ")).setDateTime(r.datPrij);
            else q.ParamByName(QStringLiteral("DATPRIJ")).setNull();
            q.ParamByName(QStringLiteral("ZARLIST")).setString(r.zarList);
            if (r.datZar.isValid()) q.ParamByName(QStringLiteral("DATZAR")).setDateTime(r.datZar);
            else q.ParamByName(QStringLiteral("DATZAR")).setNull();
            q.ParamByName(QStringLiteral("MNOZ")).setCurrency(r.mnoz);
            q.ParamByName(QStringLiteral("MNOZREZ")).setCurrency(r.mnozRez);
            q.ExecQuery();
        }
    };
    return u;
}

QStringList VynechanaEvidCisla(const MemTable& t)
{
    QStringList r;
    kazdyRadek(t, [&](const MemTable& x) {
        const QString ev = opText(x, "EVCISLO");
        // The opposite of the quantity test in UkonZapisuEvidCisel, for rows that have a number; a
        // row without a number is dropped there and not reported here.
        if (!ev.isEmpty() && opCastka(x, "MNOZ") <= Currency{}) r << ev;
    });
    return r;
}

QStringList VynechaniDodavatele(const MemTable& t)
{
    QStringList r;
    kazdyRadek(t, [&](const MemTable& x) {
        // CISDOD is read without a check that the column exists, as in UkonZapisuDodavatelu, so
        // the table must have it.
        if (x.FieldByName(QStringLiteral("CISDOD")).AsInteger() > 0) return;
        const QString typ = opText(x, "TYPOZN"), nazev = opText(x, "NAZEVDO"), katalog = opText(x, "KATALOG");
        // The first text that is not empty names the row: with no type mark, the name ALFA and the
        // catalogue text K7, the list gets ALFA. A row with only a price or a note filled in is
        // not listed.
        if (!typ.isEmpty() || !nazev.isEmpty() || !katalog.isEmpty())
            r << (!typ.isEmpty() ? typ : !nazev.isEmpty() ? nazev : katalog);
    });
    return r;
}

void NactiObaly(db::Transaction& tr, const QString& cislo, MemTable& t)
{
    // The left join keeps a content row whose item is no longer in S010; only its name,
    // description and unit are then null.
    db::Query q(tr, QStringLiteral("select A.CisloNL, B.Nazev, B.Popis, B.MJ, A.Obsah"
                                   "  from S029 A left join S010 B on B.Cislo = A.CisloNL"
                                   " where A.Cislo = :CISLO"
                                   " order by A.CisloNL"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    t.Close();
    NaplnZDotazu(t, q);
    t.First();
}

// The same content rows are written to each item of the list, whatever contents each had before.
// An empty table thus clears the contents of them all.
TUkonKnihy UkonZapisuObalu(const QStringList& polozky, const MemTable& t)
{
    std::vector<RadekObalu> radky;
    kazdyRadek(t, [&](const MemTable& r) {
        RadekObalu o;
        o.cisloNL = opText(r, "CISLONL");
        o.obsah = opCastka(r, "OBSAH");
        if (!o.cisloNL.isEmpty()) radky.push_back(o);
    });
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS01.OpravyS029");
    // The first item alone stands as the key, however many are written; value(0) gives empty text
    // for an empty list where at(0) would not be allowed.
    u.klice = polozky.value(0);
    u.zmena = QStringLiteral("Oprava obsahu obalů");
    u.zprava = QStringLiteral("Změna obsahu obalů se nepodařila zapsat !");
    u.prace = [polozky, radky](TTransakceKnihy& tr) {
        db::Query d(tr.rok, QStringLiteral("delete from S029 where (Cislo = :Cislo)"));
        db::Query q(tr.rok, QStringLiteral("insert into S029 (Cislo, CisloNL, Obsah) values (:Cislo,:CisloNL,:Obsah)"));
        for (const QString& polozka : polozky) {
            const QString c = polozka.trimmed();
            if (c.isEmpty()) continue;
            // Tested for each item before its own delete. Both numbers are trimmed and letter case
            // is ignored, so item OB1 with a content row ob1 is refused. One such item throws out
            // of the whole job, and the items after it are not reached.
            for (const RadekObalu& r : radky)
                if (r.cisloNL.compare(c, Qt::CaseInsensitive) == 0)
                    throw TOdmitnutiUkonu(QStringLiteral("Položka ") + c + QStringLiteral(" nemůže být obsahem sama sebe !"), false);
            // Since each item is cleared just before its inserts, an item listed twice ends up
            // with one set of rows.
            d.ParamByName(QStringLiteral("Cislo")).setString(c);
            d.ExecQuery();
            for (const RadekObalu& r : radky) {
                q.ParamByName(QStringLiteral("Cislo")).setString(c);
                q.ParamByName(QStringLiteral("CisloNL")).setString(r.cisloNL);
                q.ParamByName(QStringLiteral("Obsah")).setCurrency(r.obsah);
                q.ExecQuery();
            }
        }
    };
    return u;
}

void NactiAltKody(db::Transaction& tr, const QString& cislo, MemTable& t)
{
    db::Query q(tr, QStringLiteral("select * from S015 where Cislo = :Cislo order by CK"));
    q.ParamByName(QStringLiteral("Cislo")).setString(cislo);
    q.ExecQuery();
    t.Close();
    NaplnZDotazu(t, q);
    t.First();
}

// A row counts by its CK alone: CARKOD, the unit, the package or the count may be empty or zero
// and the row is still written.
TUkonKnihy UkonZapisuAltKodu(const QString& cislo, const MemTable& t)
{
    struct Kod {
        QString ck, carKod, mj, baleni;
        Currency pocet;
    };
    std::vector<Kod> kody;
    kazdyRadek(t, [&](const MemTable& r) {
        Kod k;
        k.ck = opText(r, "CK");
        // Rows without a code are passed over silently; there is no function here that lists them.
        if (k.ck.isEmpty()) return;
        k.carKod = opText(r, "CARKOD");
        k.mj = opText(r, "MJ");
        k.baleni = opText(r, "BALENI");
        k.pocet = opCastka(r, "POCET");
        kody.push_back(k);
    });
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS01.OpravyS015");
    u.klice = cislo;
    u.zmena = QStringLiteral("Oprava alternativních čárových kódů");
    u.zprava = QStringLiteral("Změna alternativních čárových kódů se nepodařila zapsat !");
    u.prace = [cislo, kody](TTransakceKnihy& tr) {
        db::Query d(tr.rok, QStringLiteral("delete from S015 where (Cislo = :CISLO)"));
        d.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        d.ExecQuery();
        db::Query q(tr.rok, QStringLiteral("insert into S015 (CK, CARKOD, CISLO, POCET, MJ, BALENI)"
                                           " values (:CK, :CARKOD, :CISLO, :POCET, :MJ, :BALENI)"));
        for (const Kod& k : kody) {
            q.ParamByName(QStringLiteral("CK")).setString(k.ck);
            q.ParamByName(QStringLiteral("CARKOD")).setString(k.carKod);
            q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
            q.ParamByName(QStringLiteral("POCET")).setCurrency(k.pocet);
            q.ParamByName(QStringLiteral("MJ")).setString(k.mj);
            q.ParamByName(QStringLiteral("BALENI")).setString(k.baleni);
            q.ExecQuery();
        }
    };
    return u;
}

NalezenaFirma NajdiFirmuZacatkem(db::Transaction& tr, const QString& text)
{
    NalezenaFirma x;
    // Two rows are enough to tell a single match from several, so the caller can take the firm at
    // pocet 1 and must ask at 2. STARTING WITH minds letter case, hence the upper on the column
    // and on the text.
    db::Query q(tr, QStringLiteral("select first 2 CISLO, NAZEV from H031 where upper(NAZEV) starting with :NAZEV order by NAZEV"));
    q.ParamByName(QStringLiteral("NAZEV")).setString(text.trimmed().toUpper());
    // The counter rises for every row but only the first is kept: for ALFA and ALFA PLUS the text
    // alf gives pocet 2 and the data of ALFA.
    for (q.ExecQuery(); !q.Eof(); q.Next())
        if (x.pocet++ == 0) {
            x.cislo = q.FieldByName(QStringLiteral("CISLO")).AsInteger();
            x.nazev = q.FieldByName(QStringLiteral("NAZEV")).AsString();
        }
    return x;
}

// Matches the whole number as it stands in letter case, with only the outer spaces of the input
// removed. With no row the texts stay empty and je stays false.
NalezenaPolozka NajdiPolozku(db::Transaction& tr, const QString& cislo)
{
    NalezenaPolozka x;
    db::Query q(tr, QStringLiteral("select NAZEV, POPIS, MJ from S010 where CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo.trimmed());
    q.ExecQuery();
    if (!q.Eof()) {
        x.je = true;
        x.nazev = q.FieldByName(QStringLiteral("NAZEV")).AsString();
        x.popis = q.FieldByName(QStringLiteral("POPIS")).AsString();
        x.mj = q.FieldByName(QStringLiteral("MJ")).AsString();
    }
    return x;
}

NalezenePolozky NajdiPolozkyTextem(db::Transaction& tr, bool podleNazvu, const QString& text)
{
    NalezenePolozky x;
    // CONTAINING ignores letter case by itself, so POPIS needs no upper; the name search does. The
    // number as second sort key makes the first row the same each time when names are equal.
    db::Query q(tr, podleNazvu ? QStringLiteral("select first 2 CISLO, NAZEV, POPIS, MJ from S010"
                                                " where upper(NAZEV) starting with :T order by NAZEV, CISLO")
                               : QStringLiteral("select first 2 CISLO, NAZEV, POPIS, MJ from S010"
                                                " where POPIS containing :T order by POPIS, CISLO"));
    q.ParamByName(QStringLiteral("T")).setString(text.trimmed().toUpper());
    // As in NajdiFirmuZacatkem, the second row only raises the count, so polozka always belongs to
    // cislo.
    for (q.ExecQuery(); !q.Eof(); q.Next())
        if (x.pocet++ == 0) {
            x.cislo = q.FieldByName(QStringLiteral("CISLO")).AsString();
            x.polozka.je = true;
            x.polozka.nazev = q.FieldByName(QStringLiteral("NAZEV")).AsString();
            x.polozka.popis = q.FieldByName(QStringLiteral("POPIS")).AsString();
            x.polozka.mj = q.FieldByName(QStringLiteral("MJ")).AsString();
        }
    return x;
}

QString CisloZeZaznamu(const QString& zaznam)
{
    // The 2 steps over the two marks: 5##A12 has them at index 1 and gives A12, while a plain A12
    // comes back whole. Later marks stay in the number, and an entry ending in ## gives empty
    // text.
    const qsizetype i = zaznam.indexOf(QLatin1String("##"));
    return (i >= 0 ? zaznam.mid(i + 2) : zaznam).trimmed();
}

// The caller keeps its own hold on pocet and reads it after the run, so it must not be null. The
// count is reset at the start of the job, so a repeated run does not add to the old number.
TUkonKnihy UkonHodnotyS153(int64_t hodnotaId, const QStringList& polozky, std::shared_ptr<int> pocet)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS01.ZapisHodnotyS153");
    u.klice = QString::number(hodnotaId);
    u.zmena = QStringLiteral("Zápis hodnoty parametru položkám");
    u.zprava = QStringLiteral("Chyba při zápisu změn !");
    u.prace = [hodnotaId, polozky, pocet](TTransakceKnihy& tr) {
        *pocet = 0;
        // Asked in the same transaction as the inserts, so it sees links made a moment ago: for
        // the entries 1##A12 and 2##A12 the first adds a link, the second finds it, and pocet ends
        // at 1.
        db::Query c(tr.rok, QStringLiteral("select count(*) as Pocet from S153 where Cislo = :Cislo and Hodnota_ID = :Hodnota_ID"));
        db::Query q(tr.rok, QStringLiteral("insert into S153 (Cislo,Hodnota_ID) values (:Cislo,:Hodnota_ID)"));
        for (const QString& z : polozky) {
            const QString cislo = CisloZeZaznamu(z);
            if (cislo.isEmpty()) continue;
            c.ParamByName(QStringLiteral("Cislo")).setString(cislo);
            c.ParamByName(QStringLiteral("Hodnota_ID")).setInt64(hodnotaId);
            c.ExecQuery();
            // A count always returns exactly one row, so there is no test for the end of the
            // result.
            const bool ma = c.FieldByName(QStringLiteral("POCET")).AsInteger() > 0;
            c.Close();
            if (ma) continue;
            q.ParamByName(QStringLiteral("Cislo")).setString(cislo);
            q.ParamByName(QStringLiteral("Hodnota_ID")).setInt64(hodnotaId);
            q.ExecQuery();
            ++*pocet;
        }
    };
    return u;
}

} // namespace stock::polozky
