// The print of cash documents (see tiskpokladny.h).
#include "accounting/pokladny/tiskpokladny.h"
#include "accounting/pokladny/zapispokladny.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace pokl {

namespace {

// The index is the number itself, 0 to 19. Entry 0 is empty so that a group with nothing left to
// say adds no word.
const char* const kJednotky[] = {"", "jedna", "dva", "tři", "čtyři", "pět", "šest", "sedm", "osm", "devět",
                                 "deset", "jedenáct", "dvanáct", "třináct", "čtrnáct", "patnáct", "šestnáct",
                                 "sedmnáct", "osmnáct", "devatenáct"};
// The index is the tens digit. Entries 0 and 1 are empty because doTisice takes what is below 20
// whole from kJednotky.
const char* const kDesitky[] = {"", "", "dvacet", "třicet", "čtyřicet", "padesát", "šedesát", "sedmdesát", "osmdesát",
                                "devadesát"};
const char* const kStovky[] = {"", "sto", "dvěstě", "třista", "čtyřista", "pětset", "šestset", "sedmset", "osmset",
                               "devětset"};

// 0 to 999 in words; `jeden` the word of a single unit ("jedna" or "jeden").
QString doTisice(int n, const char* jeden = "jedna")
{
    // Here n must lie within 0 to 999, since its hundreds digit indexes a table of ten entries.
    // 210 gives "dvěstě" and leaves 10, which is below 20 and comes whole from kJednotky as
    // "deset".
    QString s = QString::fromUtf8(kStovky[n / 100]);
    n %= 100;
    if (n >= 20) {
        s += QString::fromUtf8(kDesitky[n / 10]);
        n %= 10;
    }
    // A remaining 1 takes the caller's word, because its gender follows the noun after it: 21
    // leaves 1 behind "dvacet". 11 is still 11 at this point and reads "jedenáct" from the table.
    if (n == 1) s += QString::fromUtf8(jeden);
    else s += QString::fromUtf8(kJednotky[n]);
    return s;
}

// The word of a power of a thousand by the count before it: 1, 2 to 4
// (also at the end of 22, 33 …), and the rest.
QString rad(int64_t n, const char* jeden, const char* dva, const char* pet)
{
    // Just the count 1 takes the singular. 22 gives p = 22 and the form `dva`. 12 and 112 give p =
    // 12, which the range 10 to 20 excludes, so they take `pet`. 101 gives p = 1 and takes `pet`
    // as well.
    if (n == 1) return QString::fromUtf8(jeden);
    const int64_t p = n % 100;
    const bool dvaAzCtyri = p % 10 >= 2 && p % 10 <= 4 && (p < 10 || p > 20);
    return QString::fromUtf8(dvaAzCtyri ? dva : pet);
}

} // namespace

// The amount is cut to whole units toward zero, then split into groups of three digits that
// doTisice words and rad names. 1210.50 becomes 1210: one thousand gives "jedentisíc", the rest
// 210 gives "dvěstědeset". An amount between -1 and 1 reads "nula=" without "minus", because its
// whole part is already 0 when the sign is tested.
QString CastkaSlovy(Currency castka)
{
    int64_t n = castka.raw() / Currency::Scale;
    QString s;
    if (n < 0) {
        s = QStringLiteral("minus");
        n = -n;
    }
    if (n == 0) return s + QStringLiteral("nula=");
    // Each group but the billions is below 1000, as doTisice requires. A group of 0 is left out
    // together with its noun.
    const int64_t miliardy = n / 1000000000, miliony = (n / 1000000) % 1000, tisice = (n / 1000) % 1000, zbytek = n % 1000;
    if (miliardy > 0) {
        // The billions have no group above them and may pass 999, beyond the tables of doTisice,
        // so from 1000 up they are written in digits. The noun is feminine, hence "jedna" here and
        // "jeden" for the two groups below.
        s += (miliardy == 1 ? QString::fromUtf8("jedna") : miliardy < 1000 ? doTisice(int(miliardy), "jedna")
                                                                          : QString::number(miliardy))
             + rad(miliardy, "miliarda", "miliardy", "miliard");
    }
    if (miliony > 0) s += doTisice(int(miliony), "jeden") + rad(miliony, "milion", "miliony", "milionů");
    if (tisice > 0) s += doTisice(int(tisice), "jeden") + rad(tisice, "tisíc", "tisíce", "tisíc");
    if (zbytek > 0) s += doTisice(int(zbytek));
    return s + QLatin1Char('=');
}

// The sign is put in upper case and both parts are trimmed: " p" and "2" give "TKNPOKP2".
QString SablonaDokladu(const QString& znak, const QString& varianta)
{
    return QStringLiteral("TKNPOK") + znak.trimmed().toUpper() + varianta.trimmed();
}

// The SQL is put together from parts by variant and range, its parameters are bound, the rows go
// into `t`, and SLOVY is then worked out row by row, as the database cannot word an amount. A
// condition added to the text needs its parameter bound below under the same test.
void NactiTiskDokladu(db::Transaction& tr, const RozsahTisku& r, MemTable& t)
{
    // STRANKA follows the document number when each document starts its own pages, and is the
    // constant 1 for all rows otherwise.
    const QString stranka = r.strankaZaDokladem ? QStringLiteral("A.Doklad as STRANKA,") : QStringLiteral("1 as STRANKA,");
    // %1 and %2 stand for the source and the key number of the document, which each variant writes
    // with its own columns. A document may have several U161 rows; the one of the highest ID is
    // taken, and by the same order in each subselect, so the values belong to one record.
    const QString eet = QStringLiteral(
        "       (select first 1 EET_PKP from U161 where Zdroj = %1 and Doklad = %2 order by ID desc) as EET_PKP,\n"
        "       (select first 1 EET_BKP from U161 where Zdroj = %1 and Doklad = %2 order by ID desc) as EET_BKP,\n"
        "       (select first 1 EET_FIK from U161 where Zdroj = %1 and Doklad = %2 order by ID desc) as EET_FIK,\n"
        "       cast(:REZIM as varchar(30)) as EET_Rezim,\n"
        "       (select first 1 EET_IDprov from U161 where Zdroj = %1 and Doklad = %2 order by ID desc) as EET_IDprov,\n"
        "       (select first 1 EET_IDpokl from U161 where Zdroj = %1 and Doklad = %2 order by ID desc) as EET_IDpokl,\n");
    // In SQL a null part makes the whole concatenation null, so a missing partner, or one without
    // a town, street or post code, gets an empty ADRESA. SLOVY is an empty column wide enough for
    // the words filled in at the end.
    const QString pocitane = QStringLiteral(
        "       cast(coalesce(F.Misto || ', ' || F.Ulice || ', ' || F.PSC, '') as varchar(120)) as ADRESA,\n"
        "       cast('' as varchar(250)) as SLOVY\n");
    const bool zauctovani = r.varianta.trimmed() == QLatin1String("3");
    QString sql;
    if (!zauctovani) {
        // A line stored with account '000000' shows an account from the journal instead: that of
        // the document's row with the same amount, on the side opposite the cash account. The key
        // number joins book and document: book 3, document 25 is 3000025. The date conditions on A
        // drop lines whose head is missing, despite the left join.
        sql = QStringLiteral(
                  "select A.*,\n"
                  "       case when B.Ucet = '000000'\n"
                  "            then (select max(case when B.Znak = 'P' then UcetD else UcetM end) from H052\n"
                  "                   where Zdroj = 'P' || B.Znak and Doklad = (B.Kniha * 1000000) + B.Doklad\n"
                  "                     and Kc = B.KcBD)\n"
                  "            else B.Ucet end as UcetRadku,\n"
                  "       B.Radek, B.Popis as PopisRadku, B.TypDPH, B.SazbaDPH, B.KcBD, B.KcDPH, B.Valuty, B.Faktura,"
                  " B.VarSym,\n       ")
              + stranka
              + QStringLiteral(" C.UZIVATEL, F.Nazev1, F.Nazev2, F.Ulice, F.Misto, F.PSC, F.Zeme,\n"
                               "       (select count(*) from H026 where Kniha = B.Kniha and Znak = B.Znak and Doklad = B.Doklad) as PocetRadku,\n"
                               "       (A.Znak || '-' || A.Kniha || '-' || A.Doklad) as EvCisDok,\n")
              + eet.arg(QStringLiteral("('P' || B.Znak)"), QStringLiteral("((B.Kniha * 1000000) + B.Doklad)")) + pocitane
              + QStringLiteral("  from H026 B left join H025 A on (B.KNIHA = A.KNIHA) AND (B.ZNAK = A.ZNAK) AND (B.DOKLAD = A.DOKLAD)\n"
                               "              left join H011 C on C.CU = A.CU\n"
                               "              left join H031 F on F.Nazev = A.NazevDO\n"
                               " where (A.Datum >= :Datum1) and (A.Datum <= :Datum2)\n");
        // An open book or sign leaves its condition out, and with it the parameter; the binding
        // below asks hasParam for that reason.
        if (r.kniha > 0) sql += QStringLiteral("   and (B.Kniha = :Kniha)\n");
        if (!r.znak.trimmed().isEmpty()) sql += QStringLiteral("   and B.Znak = :Znak\n");
    } else {
        // This variant has :Kniha and :Znak in its text whatever the range says, so it needs one
        // book and one sign. An expenditure is posted with the cash account on the UcetD side, so
        // its own account and keys are read from the M columns; for a receipt it is the reverse.
        sql = QStringLiteral("select A.*, C.UZIVATEL, ") + stranka
              + QStringLiteral("\n       B.Zdroj, B.Radek, B.Poznamka as PopisRadku, B.Kc as KcBD, B.CM as Valuty, B.VarSym,\n")
              + (r.znak.trimmed().toUpper() == QLatin1String("V")
                     ? QStringLiteral("       B.UcetM as UcetRadku, B.FakturaM as Faktura, B.StredM as Stred, B.AnalM as Anal,"
                                      " B.VykonM as Vykon, B.ZakazkaM as Zakazka,\n")
                     : QStringLiteral("       B.UcetD as UcetRadku, B.FakturaD as Faktura, B.StredD as Stred, B.AnalD as Anal,"
                                      " B.VykonD as Vykon, B.ZakazkaD as Zakazka,\n"))
              + QStringLiteral("       F.Nazev1, F.Nazev2, F.Ulice, F.Misto, F.PSC, F.Zeme,\n"
                               "       (select count(*) from H052 where Zdroj = B.Zdroj and Doklad = B.Doklad) as PocetRadku,\n"
                               "       (A.Znak || '-' || A.Kniha || '-' || A.Doklad) as EvCisDok,\n")
              + eet.arg(QStringLiteral("B.Zdroj"), QStringLiteral("B.Doklad")) + pocitane
              + QStringLiteral("  from H052 B join H025 A on (A.Znak = :Znak) and (A.Kniha = :Kniha) and ((A.Kniha * 1000000 + A.DOKLAD) = B.DOKLAD)\n"
                               "         left join H011 C on C.CU = A.CU\n"
                               "         left join H031 F on F.Nazev = A.NazevDO\n"
                               " where (A.Datum >= :Datum1) and (A.Datum <= :Datum2)\n"
                               "   and (B.Zdroj = 'P' || :Znak)\n");
    }
    // The marked documents by their whole key: a number alone would take the
    // same number of another book or sign too.
    std::vector<KlicPokladny> klice;
    if (r.dok1 != 0) {
        sql += QStringLiteral("   and (A.Doklad >= :Doklad1) and (A.Doklad <= :Doklad2)\n");
    } else {
        // Each mark gets three parameters of its own, numbered by its position: the first uses
        // :OK0, :OZ0 and :OD0. The loop that binds them must go through `klice` in the same order.
        for (const QString& o : r.oznacene) klice.push_back(KlicZOznaceni(o));
        QStringList podminky;
        for (size_t i = 0; i < klice.size(); ++i)
            podminky << QStringLiteral("((A.Kniha = :OK%1) and (A.Znak = :OZ%1) and (A.Doklad = :OD%1))").arg(i);
        // With nothing marked the condition is false and no row is printed; without it the whole
        // date range would be.
        sql += QStringLiteral("   and (") + (podminky.isEmpty() ? QStringLiteral("1 = 0") : podminky.join(QStringLiteral(" or ")))
               + QStringLiteral(")\n");
    }
    // The journal variant holds one book and sign, so the number alone keeps its documents
    // together; the other may mix books and signs.
    sql += zauctovani ? QStringLiteral(" order by B.DOKLAD, B.RADEK") : QStringLiteral(" order by B.KNIHA, B.ZNAK, B.DOKLAD, B.RADEK");
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("REZIM")).setString(r.rezimEET);
    q.ParamByName(QStringLiteral("Datum1")).setDate(r.dat1);
    q.ParamByName(QStringLiteral("Datum2")).setDate(r.dat2);
    if (q.hasParam(QStringLiteral("Kniha"))) q.ParamByName(QStringLiteral("Kniha")).setInteger(r.kniha);
    if (q.hasParam(QStringLiteral("Znak"))) q.ParamByName(QStringLiteral("Znak")).setString(r.znak.trimmed().toUpper());
    if (r.dok1 != 0) {
        q.ParamByName(QStringLiteral("Doklad1")).setInt64(r.dok1);
        q.ParamByName(QStringLiteral("Doklad2")).setInt64(r.dok2);
    }
    for (size_t i = 0; i < klice.size(); ++i) {
        q.ParamByName(QStringLiteral("OK%1").arg(i)).setInteger(klice[i].kniha);
        q.ParamByName(QStringLiteral("OZ%1").arg(i)).setString(QString(klice[i].znak));
        q.ParamByName(QStringLiteral("OD%1").arg(i)).setInt64(klice[i].doklad);
    }
    q.ExecQuery();
    NaplnZDotazu(t, q);
    // Each row of a document carries the same words, as VALUTYC and CASTKA come from the head. A
    // foreign amount goes before the one in CZK.
    for (t.First(); !t.Eof(); t.Next()) {
        const Currency cm = t.FieldByName(QStringLiteral("VALUTYC")).AsCurrency();
        t.Edit();
        t.FieldByName(QStringLiteral("SLOVY"))
            .setAsString(CastkaSlovy(cm.isZero() ? t.FieldByName(QStringLiteral("CASTKA")).AsCurrency() : cm));
        t.Post();
    }
    t.First();
}

// The sign picks which pair of settings counts; any sign but 'P' and 'V' prints nothing. The
// posting form '3' reads journal rows, so right after the write it would find none unless
// `zapisPol` is '1'.
bool TisknoutPoZapisu(QChar znak, const QString& poPrijmu, const QString& poVydaji, const QString& formaPrijmu,
                      const QString& formaVydaje, const QString& zapisPol)
{
    const bool prijem = znak == QLatin1Char('P');
    if (!prijem && znak != QLatin1Char('V')) return false;
    if ((prijem ? poPrijmu : poVydaji).trimmed() != QLatin1String("A")) return false;
    // The postings exist at the write only when the write makes them.
    return (prijem ? formaPrijmu : formaVydaje).trimmed() != QLatin1String("3") || zapisPol.trimmed() == QLatin1String("1");
}

} // namespace pokl
