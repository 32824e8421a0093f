// The voucher prints of the service form: the accounting vouchers of the
// general journal (a range of one source, or the document list the journal
// window fills while it writes) and the vouchers of the cash journal of
// single-entry bookkeeping (a range of one type and book, or a list of
// documents), read from the journal for the voucher templates.
#include "accounting/formu01.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/records/fields.h"
#include "shared/journal/log.h"
#include "shared/context/th002.h"

namespace {

const QString& nicNevybrano()
{
    static const QString t = QStringLiteral("Pro tisk nebyl vybrán žádný doklad !");
    return t;
}

// The start of a voucher print: the report reset (its print transaction
// ended), and the document list handed over (the form's list is emptied).
QStringList zacniTisk(TFormU01& f)
{
    f.SestavaInit();
    QStringList seznam;
    seznam.swap(f.seznamDok);
    return seznam;
}

// Without a range and without a listed document nothing is chosen: said, and
// the whole journal is never printed by mistake.
bool nicNezvoleno(int64_t dok1, bool seznamPrazdny, TDotazyUkonu& dotazy)
{
    if (dok1 > 0 || !seznamPrazdny) return false;
    dotazy.Oznameni(nicNevybrano());
    return true;
}

// One condition per listed document, the first after " where", every further
// one after "     or"; `podminka` names the entry's parameters with %1 for its
// index, so the documents travel as bound values, never as statement text.
QString podminkySeznamu(int pocet, const QString& podminka)
{
    QString sql;
    for (int i = 0; i < pocet; ++i)
        sql += (i == 0 ? QStringLiteral(" where") : QStringLiteral("     or")) + podminka.arg(i);
    return sql;
}

// A document of the cash journal's list: "type++book++number".
struct DokladPD {
    QString typ;
    int kod = 0;
    int64_t doklad = 0;
};

// The entries that name a document: a one-letter type, a book code that fits
// the table's small integer and a whole number (spaces around the parts
// allowed). Any other entry names no document and is left out.
QList<DokladPD> DokladySeznamuPD(const QStringList& seznam)
{
    QList<DokladPD> out;
    for (const QString& polozka : seznam) {
        const QStringList casti = polozka.split(QStringLiteral("++"));
        if (casti.size() != 3) continue;
        DokladPD d;
        bool okKod = false, okDok = false;
        d.typ = casti[0].trimmed();
        d.kod = casti[1].trimmed().toInt(&okKod);
        d.doklad = casti[2].trimmed().toLongLong(&okDok);
        if (d.typ.size() != 1 || !okKod || !okDok || d.kod < -32768 || d.kod > 32767) continue;
        out << d;
    }
    return out;
}

} // namespace

QString TFormU01::SqlUcetnichDokladu(bool rozsah, int polozekSeznamu)
{
    // One row per journal line with its author, the number of lines of its
    // document and the book's own account (bank account of a statement, cash
    // book account of a cash document).
    QString sql = QStringLiteral(
        "select A.*, B.Uzivatel, (A.Zdroj || A.Doklad) as ZdrojDoklad, cast(1 as integer) as TypCastky,\n"
        "(select count(*) from H052 where Zdroj = A.Zdroj and Doklad = A.Doklad) as PocetRadku,\n"
        "case when A.Zdroj = 'BV' then (select Ucet from HC03 where Kod = (A.Doklad / 10000))\n"
        "     when A.Zdroj in ('PP', 'PV') then (select Ucet from H015 where TypKnihy = A.Zdroj and Kod = (A.Doklad / 1000000))\n"
        "     else '000000' end as UcetR\n"
        "  from H052 A left join H011 B on B.CU = A.CU\n");
    if (rozsah) {
        sql += QStringLiteral(" where (Zdroj = :ZDROJ) AND (Doklad >= :DOKLAD1) AND (Doklad <= :DOKLAD2)\n");
    } else {
        sql += podminkySeznamu(polozekSeznamu, QStringLiteral(" ((Zdroj = :Z%1) and (Doklad = :D%1))\n"));
    }
    return sql + QStringLiteral(" order by ZDROJ,DOKLAD,RADEK");
}

int TFormU01::TiskUcDokl(const QString& zdr, int64_t dok1, int64_t dok2, int zpus, const QString& typDok)
{
    const QStringList seznam = zacniTisk(*this);
    if (nicNezvoleno(dok1, seznam.isEmpty(), *Dotazy)) return 0;
    const auto navaz = [&](db::Query& q) {
        if (dok1 > 0) {
            q.ParamByName(QStringLiteral("ZDROJ")).setString(zdr);
            q.ParamByName(QStringLiteral("DOKLAD1")).setInt64(dok1);
            q.ParamByName(QStringLiteral("DOKLAD2")).setInt64(dok2);
        } else {
            for (int i = 0; i < seznam.size(); ++i) {
                // An entry is the two-letter source followed by the document number.
                q.ParamByName(QStringLiteral("Z%1").arg(i)).setString(seznam[i].left(2));
                q.ParamByName(QStringLiteral("D%1").arg(i)).setInt64(seznam[i].mid(2, 10).trimmed().toLongLong());
            }
        }
    };
    const QString sablona = QStringLiteral("TUCDOK") + typDok;
    return TiskDatTisk(SqlUcetnichDokladu(dok1 > 0, int(seznam.size())), navaz,
                       {sablona, TH002.Nazev.str(), TH002.Ulice.str(), TH002.Misto.str(), TH002.PSC.str(),
                        TH002.ICO.str(), TH002.DIC.str()},
                       zpus, nicNevybrano());
}

QString TFormU01::SqlDokladuPD(bool rozsah, int polozekSeznamu)
{
    // One row per cash journal line with its author, the document's key as one
    // text (the template's group) and the number of lines of its document.
    QString sql = QStringLiteral(
        "select A.*, B.Uzivatel, (A.Typ || A.Kod || A.Doklad) as TypKodDoklad,\n"
        "(select count(*) from H042 where Typ = A.Typ and Kod = A.Kod and Doklad = A.Doklad) as PocetRadku\n"
        "  from H042 A left join H011 B on B.CU = A.CU\n");
    if (rozsah) {
        sql += QStringLiteral(
            " where (A.Typ = :Typ) and (A.Kod = :Kod) and (A.Doklad >= :DOKLAD1) and (A.Doklad <= :DOKLAD2)\n");
    } else {
        sql += podminkySeznamu(polozekSeznamu, QStringLiteral(" ((A.Typ = :T%1) and (A.Kod = :K%1) and (A.Doklad = :D%1))\n"));
    }
    return sql + QStringLiteral(" order by A.Typ,A.Kod,A.Doklad,A.Radek");
}

int TFormU01::TiskDoklPD(const QString& typ, int kod, int64_t dok1, int64_t dok2, int zpus)
{
    // Only the entries that name a document count as chosen.
    const QList<DokladPD> seznam = DokladySeznamuPD(zacniTisk(*this));
    if (nicNezvoleno(dok1, seznam.isEmpty(), *Dotazy)) return 0;
    const auto navaz = [&](db::Query& q) {
        if (dok1 > 0) {
            q.ParamByName(QStringLiteral("Typ")).setString(typ);
            q.ParamByName(QStringLiteral("Kod")).setInteger(kod);
            q.ParamByName(QStringLiteral("DOKLAD1")).setInt64(dok1);
            q.ParamByName(QStringLiteral("DOKLAD2")).setInt64(dok2);
        } else {
            for (int i = 0; i < seznam.size(); ++i) {
                q.ParamByName(QStringLiteral("T%1").arg(i)).setString(seznam[i].typ);
                q.ParamByName(QStringLiteral("K%1").arg(i)).setInteger(seznam[i].kod);
                q.ParamByName(QStringLiteral("D%1").arg(i)).setInt64(seznam[i].doklad);
            }
        }
    };
    return TiskDatTisk(SqlDokladuPD(dok1 > 0, int(seznam.size())), navaz,
                       {QStringLiteral("TPDDOK11"), TH002.Nazev.str()}, zpus, nicNevybrano());
}

int TFormU01::TiskDatTisk(const QString& sql, const std::function<void(db::Query&)>& navaz,
                          const QStringList& parametry, int zpus, const QString& nicNenalezeno)
{
    const KonecTransTisk konec{*this};
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::Query q(t, sql);
        navaz(q);
        q.ExecQuery();
        NaplnZDotazu(DatTisk, q);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        Dotazy->Oznameni(QString::fromUtf8(e.what()));
        return 0;
    }
    const int radku = DatTisk.RecordCount();
    if (radku == 0) {
        Dotazy->Oznameni(nicNenalezeno);
        return 0;
    }
    Sestava.nazev = parametry.value(0);
    Sestava.parametry = parametry;
    Sestava.radky = &DatTisk;
    Sestava.kopie = 1;
    Sestava.mailPredmet = mailPredmet;
    TiskSestavy(Sestava, zpus);
    return radku;
}
