// The look-ups of the tax document's reprint; every value bound.
#include "stock/pohyb/dotiskdokladu.h"
#include "platform/db/query.h"
#include "shared/context/cteni.h"

namespace stock::pohyb {

// The left join keeps a document whose movement type has no row in SC02. When no document has the
// number, or it is zero or below, the result comes back with nalezen false.
PosledniDoklad NactiPosledniDoklad(int64_t doklad)
{
    PosledniDoklad d;
    if (doklad <= 0) return d;
    return VCteniFirmy([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select S021.Faktura, S021.DodList, SC02.DanDokl\n  from S021 left join SC02 on SC02.Dp = S021.Dp\n"
                                       " where Doklad = :Doklad"));
        q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
        q.ExecQuery();
        if (q.Eof()) return d;
        d.nalezen = true;
        const QString danDokl = q.FieldByName(QStringLiteral("DANDOKL")).AsString().trimmed();
        d.danovy = !danDokl.isEmpty() && danDokl != QLatin1String("0");
        if (d.danovy) {
            const int64_t f = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
            // A tax document whose invoice number is zero or negative is still reported as found
            // and as a tax document, but with an empty number, so a caller must not take nalezen
            // to mean that cislo holds something.
            d.cislo = f > 0 ? QString::number(f) : QString();
        } else {
            d.cislo = q.FieldByName(QStringLiteral("DODLIST")).AsString().trimmed();
        }
        return d;
    });
}

// The order of the arguments is kept and a repeat is dropped after trimming: "51", "51 " and "55"
// give 51 and 55 for a delivery note, and only 51 for a tax document.
QStringList DruhyDotisku(const QString& prodDp, const QString& prodDpPKar, const QString& prodDpDodL, bool dodaciList)
{
    QStringList dp;
    for (const QString& d : {prodDp.trimmed(), prodDpPKar.trimmed(), dodaciList ? prodDpDodL.trimmed() : QString()})
        if (!d.isEmpty() && !dp.contains(d)) dp << d;
    return dp;
}

int64_t NajdiDokladDotisku(const QString& cislo, bool dodaciList, const QStringList& dp)
{
    const QString c = cislo.trimmed();
    // An empty dp must end here, because the condition below would otherwise become "Dp in ()",
    // which is not valid SQL.
    if (c.isEmpty() || dp.isEmpty()) return 0;
    bool ok = false;
    const qlonglong faktura = c.toLongLong(&ok);
    // Only a tax document needs a positive whole number. A delivery-note number is a text and may
    // hold letters, so for it the parsed value is ignored and just the length is limited.
    if (!dodaciList && (!ok || faktura <= 0)) return 0;
    if (dodaciList && c.size() > 20) return 0;
    QStringList mista;
    // One parameter is made for each movement type, so two types give ":Dp0,:Dp1". The binding
    // loop below builds the same names from the same indexes, and the two must stay in step.
    for (int i = 0; i < dp.size(); ++i) mista << QStringLiteral(":Dp%1").arg(i);
    return VCteniFirmy([&](db::Transaction& tr) -> int64_t {
        // Just the first row is read, so with several documents of the same number the descending
        // order makes the one with the greatest Doklad win.
        db::Query q(tr, QStringLiteral("select S021.Doklad\n  from S021\n") +
                            (dodaciList ? QStringLiteral(" where DodList = :Cislo\n") : QStringLiteral(" where Faktura = :Cislo\n")) +
                            QStringLiteral("   and (Dp in (") + mista.join(QLatin1Char(',')) + QStringLiteral("))\n order by Doklad desc"));
        if (dodaciList) q.ParamByName(QStringLiteral("Cislo")).setString(c);
        else q.ParamByName(QStringLiteral("Cislo")).setInt64(faktura);
        for (int i = 0; i < dp.size(); ++i) q.ParamByName(QStringLiteral("Dp%1").arg(i)).setString(dp.at(i));
        q.ExecQuery();
        return q.Eof() ? 0 : q.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
    });
}

// Nothing is written here: the update sits in u.prace and happens when that is run. It sets all
// eight customer columns, not only the ones filled in.
TUkonKnihy UkonAdresyParagonu(int64_t doklad, const AdresaParagonu& a)
{
    TUkonKnihy u;
    u.zmena = QStringLiteral("dodatečný tisk paragonu");
    u.popis = QStringLiteral("zadání zákazníka na paragon");
    u.seznam = a.nazevDO + QLatin1Char('\r') + a.misto;
    u.klice = QString::number(doklad);
    u.rutina = QStringLiteral("TFormS21.btnTisDanDokClick");
    u.zprava = QStringLiteral("Změnu zákazníka se do paragonu nepodařilo zapsat !");
    // The number and the address are captured by value because the work can run after this
    // function has returned and its arguments are gone.
    u.prace = [doklad, a](TTransakceKnihy& t) {
        db::Query q(t.rok, QStringLiteral("UPDATE S021 SET\n  NAZEVDO = :NAZEVDO,\n  NAZEV1  = :NAZEV1,\n  NAZEV2  = :NAZEV2,\n"
                                          "  ULICE   = :ULICE,\n  MISTO   = :MISTO,\n  PSC     = :PSC,\n  ICO     = :ICO,\n"
                                          "  DIC     = :DIC,\n  BH      = 'A'\n WHERE DOKLAD = :DOKLAD"));
        q.ParamByName(QStringLiteral("NAZEVDO")).setString(a.nazevDO);
        q.ParamByName(QStringLiteral("NAZEV1")).setString(a.nazev1);
        q.ParamByName(QStringLiteral("NAZEV2")).setString(a.nazev2);
        q.ParamByName(QStringLiteral("ULICE")).setString(a.ulice);
        q.ParamByName(QStringLiteral("MISTO")).setString(a.misto);
        q.ParamByName(QStringLiteral("PSC")).setString(a.psc);
        q.ParamByName(QStringLiteral("ICO")).setString(a.ico);
        q.ParamByName(QStringLiteral("DIC")).setString(a.dic);
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        q.ExecQuery();
    };
    return u;
}

} // namespace stock::pohyb
