/*
 * Decides, inside the caller's transaction, whether a document of a given date may be written to
 * the stock. The row of S001 is read with a lock, its gaps are filled from TS001, and the
 * resulting limits go to OtevreneObdobiSkladu, whose period the date is checked against. Before
 * that check the stock month may be moved forward for a firm without documents, so the check
 * already sees the new month.
 */
#include "stock/pohyb/obdobizapisu.h"
#include "platform/db/query.h"
#include "shared/records/ts001.h"
#include "stock/pohyb/hlavadruh.h"

namespace stock::pohyb {

namespace {

bool zadnyDoklad(db::Transaction& tr)
{
    db::Query q(tr, QStringLiteral("select first 1 DOKLAD from S021"));
    q.ExecQuery();
    return q.Eof();
}

} // namespace

ObdobiZapisu KontrolaObdobiZapisu(db::Transaction& tr, const QDate& datum, bool archiv)
{
    ObdobiZapisu v;
    db::Query q(tr, QStringLiteral("select MES, ROK, DATUM0101, DATUM3112 from S001 with lock"));
    q.ExecQuery();
    // The result keeps its defaults here: no refusal, month 0.
    if (q.Eof()) return v;   // no stock parameters: nothing to keep
    const int mes = q.FieldByName(QStringLiteral("MES")).AsInteger();
    int rok = q.FieldByName(QStringLiteral("ROK")).AsInteger();
    if (rok <= 0) rok = TS001.Rok;
    MezeDatumu m;
    m.datum0101 = q.FieldByName(QStringLiteral("DATUM0101")).AsDate();
    m.datum3112 = q.FieldByName(QStringLiteral("DATUM3112")).AsDate();
    q.Close();
    if (!m.datum0101.isValid()) m.datum0101 = TS001.Datum0101.isValid() ? TS001.Datum0101 : QDate(rok, 1, 1);
    if (!m.datum3112.isValid()) m.datum3112 = TS001.Datum3112.isValid() ? TS001.Datum3112 : QDate(rok, 12, 31);
    // The period is one number, year times 100 plus month: 2024 and month 3 give 202403.
    m.obdobi = rok * 100 + mes;
    m.archiv = archiv;
    v.mesic = mes;
    // Without a valid date there is nothing to check, so only the month is reported.
    if (!datum.isValid()) return v;
    // the firm's first document of its stock year opens the month it belongs to
    if (mes >= 1 && mes <= 12 && datum >= m.datum0101 && datum <= m.datum3112 && datum.month() > mes
        && datum.year() == m.datum0101.year() && zadnyDoklad(tr)) {
        db::Query u(tr, QStringLiteral("update S001 set MES = :NOVY where MES = :MES"));
        u.ParamByName(QStringLiteral("NOVY")).setInteger(datum.month());
        u.ParamByName(QStringLiteral("MES")).setInteger(mes);
        u.ExecQuery();
        v.mesic = datum.month();
        v.posunuto = true;
        // The limits must follow the move: with MES 1 and a first document of 15 March 2024 the
        // period goes from 202401 to 202403 before the date is checked.
        m.obdobi = rok * 100 + v.mesic;
    }
    const OtevreneObdobi o = OtevreneObdobiSkladu(m);
    if (!o.obsahuje(datum)) v.odmitnuti = ZpravaMimoObdobi(datum, o);
    return v;
}

} // namespace stock::pohyb
