// The received-invoice book's prints (F6): which job the chosen template
// starts. The approval sheet of the marked (or the current) invoices is
// built here; the other templates print over the book's list.
#include "accounting/fakturyp/formu12.h"
#include "accounting/formu01.h"
#include "books/seznamknihy.h"
#include "platform/db/query.h"
#include "shared/context/th002.h"

void TFormU12::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    if (FormU01) FormU01->SestavaInit();
    konecTisk = false;
    if (rname.left(7).compare(QLatin1String("TKNZAV2"), Qt::CaseInsensitive) == 0) {
        // "Likvidační list" of the marked invoices, or of the current one.
        konecTisk = true;
        if (!FormU01) return;
        QStringList klice = f5key;
        if (klice.isEmpty() && pFIBDataSet1->current() >= 0) klice << pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")).trimmed();
        if (klice.isEmpty()) return;
        // The keys enter the statement bound, one parameter each.
        QStringList param;
        for (int i = 0; i < klice.size(); ++i) param << QStringLiteral(":K%1").arg(i);
        const QString sql = QStringLiteral("select FAKTURA, VARSYM, NAZEV, ICO, DIC, CISLOUCTU, SMER, UCETUC,"
                                           "       FAKTCELK, MENA, KURZ, KCCELC, DATVYST, DATDPH, DATSPLAT, CU, PuvDoklad"
                                           "  from H021"
                                           " where FAKTURA in (")
                            + param.join(QLatin1Char(',')) + QStringLiteral(") order by FAKTURA");
        QStringList parametry = {rname, TH002.Nazev.str(), TH002.Jmeno.str()};
        for (int i = 0; i < 61; ++i) parametry << QString();
        FormU01->TiskDatTisk(
            sql,
            [klice](db::Query& q) {
                for (int i = 0; i < klice.size(); ++i) q.ParamByName(QStringLiteral("K%1").arg(i)).setInt64(klice[i].toLongLong());
            },
            parametry, zpus, QStringLiteral("Nebyla nalezena žádná faktura !"));
        return;
    }
}
