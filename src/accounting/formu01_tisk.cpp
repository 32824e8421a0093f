// The accounting voucher print of the service form: the documents of a range
// of one source, or of the document list the journal window fills while it
// writes, read from the journal for the voucher template.
#include "accounting/formu01.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/datamodule1.h"
#include "shared/fields.h"
#include "shared/log.h"
#include "shared/th002.h"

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
        // Each listed document by bound values, never by text put into the statement.
        for (int i = 0; i < polozekSeznamu; ++i)
            sql += (i == 0 ? QStringLiteral(" where") : QStringLiteral("     or"))
                   + QStringLiteral(" ((Zdroj = :Z%1) and (Doklad = :D%1))\n").arg(i);
    }
    return sql + QStringLiteral(" order by ZDROJ,DOKLAD,RADEK");
}

int TFormU01::TiskUcDokl(const QString& zdr, int64_t dok1, int64_t dok2, int zpus, const QString& typDok)
{
    if (TransTisk && TransTisk->active()) TransTisk->rollbackQuietly();
    SestavaInit();
    const QStringList seznam = seznamDok;
    seznamDok.clear();
    // Without a range and without a list nothing is chosen: the whole journal is never printed by mistake.
    if (dok1 <= 0 && seznam.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Pro tisk nebyl vybrán žádný doklad !"));
        return 0;
    }
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::Query q(t, SqlUcetnichDokladu(dok1 > 0, int(seznam.size())));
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
        // The rows of the vouchers into the print data, read by the template.
        q.ExecQuery();
        DatTisk.Close();
        KopirujFieldDefs(DatTisk, q);
        DatTisk.Open();
        for (; !q.Eof(); q.Next()) {
            DatTisk.Append();
            KopirujVetu(DatTisk, q);
            DatTisk.Post();
        }
        q.Close();
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return 0;
    }
    const int radku = DatTisk.RecordCount();
    if (radku == 0) {
        ui::ShowMessage(QStringLiteral("Pro tisk nebyl vybrán žádný doklad !"));
        return 0;
    }
    DatTisk.First();
    const QString sablona = QStringLiteral("TUCDOK") + typDok;
    Sestava.nazev = sablona;
    Sestava.parametry = {sablona,         TH002.Nazev.str(), TH002.Ulice.str(), TH002.Misto.str(),
                         TH002.PSC.str(), TH002.ICO.str(),   TH002.DIC.str()};
    Sestava.radky = &DatTisk;
    Sestava.kopie = 1;
    Sestava.mailPredmet = mailPredmet;
    TiskSestavy(Sestava, zpus);
    return radku;
}
