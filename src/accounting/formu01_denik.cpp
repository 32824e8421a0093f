// The accounting journal print of the service form: the journal rows of a
// period range, optionally of one source and a range of its documents, as the
// user chooses them in the selection dialog.
#include <memory>
#include "accounting/formu01.h"
#include "accounting/formud2.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/records/parametry.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"

QString TFormU01::SqlUcetnihoDeniku(bool zdroj, bool doklady)
{
    QString sql = QStringLiteral("SELECT * FROM H052\n"
                                 "  WHERE (OBDOBI >= :OBDOBI1) AND (OBDOBI <= :OBDOBI2)\n");
    if (zdroj) sql += QStringLiteral("  AND (ZDROJ = :ZDROJ)\n");
    if (doklady) sql += QStringLiteral("  AND (DOKLAD >= :DOKLAD1) AND (DOKLAD <= :DOKLAD2)\n");
    return sql + QStringLiteral("  ORDER BY ZDROJ,DOKLAD,RADEK");
}

int TFormU01::TiskUcDenik(const QString& zdr, int64_t dok1, int zpus)
{
    // The source and document of the caller are not used: the dialog gives the selection.
    Q_UNUSED(zdr);
    Q_UNUSED(dok1);
    SestavaInit();
    Sestava.nazev = QStringLiteral("TUCDEN01");
    Sestava.parametry = {QStringLiteral("IDsestavy"), QStringLiteral("Firma")};

    // The dialog is freed on every way out of here.
    auto dialog = std::make_unique<TFormUD2>();
    dialog->typZadani = TFormUD2::ZadaniDenik;
    if (SpustDialog(*dialog) != QDialog::Accepted) return 0;

    MemTable& par = dialog->Par;
    par.First();
    const QString zdroj = par.FieldByName(QStringLiteral("Zdroj")).AsString().trimmed().left(2);
    const int64_t doklad1 = par.FieldByName(QStringLiteral("Doklad1")).AsInt64();
    int64_t doklad2 = par.FieldByName(QStringLiteral("Doklad2")).AsInt64();
    const int obdobi1 = par.FieldByName(QStringLiteral("Obdobi1")).AsInteger();
    const int obdobi2 = par.FieldByName(QStringLiteral("Obdobi2")).AsInteger();
    // The last period chosen is offered again next time.
    ZapisParam(TH002.CU, TFormUD2::KlicObdobi2(TFormUD2::ZadaniDenik, TU001.Rok), QString::number(obdobi2));
    const bool podleDokladu = doklad1 > 0;
    if (podleDokladu && doklad2 == 0) doklad2 = doklad1;

    dialog.reset();
    const auto navaz = [&](db::Query& q) {
        q.ParamByName(QStringLiteral("OBDOBI1")).setInteger(obdobi1);
        q.ParamByName(QStringLiteral("OBDOBI2")).setInteger(obdobi2);
        if (!zdroj.isEmpty()) q.ParamByName(QStringLiteral("ZDROJ")).setString(zdroj);
        if (podleDokladu) {
            q.ParamByName(QStringLiteral("DOKLAD1")).setInt64(doklad1);
            q.ParamByName(QStringLiteral("DOKLAD2")).setInt64(doklad2);
        }
    };
    return TiskDatTisk(SqlUcetnihoDeniku(!zdroj.isEmpty(), podleDokladu), navaz,
                       {Sestava.nazev, TH002.Nazev.str(), zdroj, QString::number(doklad1), QString::number(doklad2),
                        QString::number(obdobi1), QString::number(obdobi2)},
                       zpus, QStringLiteral("Podle zadaných parametrů nebyl nalezen žádný účetní doklad !"));
}
