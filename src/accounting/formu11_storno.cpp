// Cancelling ("storno") a written journal document whole, with what its
// writing set in the payment records, the bank turnovers and the source books.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QComboBox>
#include "accounting/formu01.h"
#include "accounting/formu11.h"
#include "accounting/zauctovani.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/twophase.h"
#include "platform/format.h"
#include "platform/safefile.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/denik.h"
#include "shared/records/fields.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"

#include "accounting/formu11_uhrady.h"

using namespace denik;

// ---------------------------------------------------------------- cancelling

void TFormU11::TestZrusit(bool& zrusit)
{
    zrusit = false;
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    const QString z = pFIBDataSet1->FieldText(QStringLiteral("ZDROJ")).trimmed();
    const int64_t d = pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).toLongLong();
    const int32_t obdobi = pFIBDataSet1->FieldText(QStringLiteral("OBDOBI")).toInt();
    if (obdobi < TU001.Obdobi) {
        ui::ShowMessage(QStringLiteral("Doklad je z uzavřeného období - storno není povoleno !"));
        return;
    }
    if (!ui::Question(QStringLiteral("!!! STORNO dokladu ") + z + QLatin1Char('-') + QString::number(d)
                      + QStringLiteral(" !!!\rOpravdu chcete doklad stornovat ?")))
        return;
    const bool dalsi = dalsiRokOtevren();
    if (dalsi) DataModule1->TransDalsiRok.rollbackQuietly();
    db::Transaction& tr = *pFIBTransactionU1;
    errText.clear();
    msgText.clear();
    try {
        db::TransactionGuard zaruka(tr, db::TransactionGuard::Fresh);
        // The date, period and amount of the history row come from the document's rows.
        QDate datum;
        Currency celkem;
        if (z == QLatin1String("BV") || z == QLatin1String("U3")) {
            Currency dal, md, dalCm, mdCm;
            db::Query q(tr, QStringLiteral("select Doklad, Radek, DP, Obdobi, Poznamka, FAKTURAM, FAKTURAD, KC, CM, DatPlatby, GUID\n"
                                           "  from H052\n where (ZDROJ = :ZDROJ) and (DOKLAD = :DOKLAD)"));
            q.ParamByName(QStringLiteral("ZDROJ")).setString(z);
            q.ParamByName(QStringLiteral("DOKLAD")).setInt64(d);
            for (q.ExecQuery(); !q.Eof(); q.Next()) {
                const QString pu = tridaUhrady(q.FieldByName(QStringLiteral("DP")).AsString().trimmed(), QString());
                const TabulkyUhrady tu = tabulkyTridy(pu);
                const int radek = q.FieldByName(QStringLiteral("RADEK")).AsInteger();
                const Currency kc = q.FieldByName(QStringLiteral("KC")).AsCurrency();
                if (tu.platby) {
                    const int64_t faktura = q.FieldByName(QLatin1String(tu.prijata ? "FAKTURAM" : "FAKTURAD")).AsInt64();
                    vlozHistoriiFaktury(tr, tu.historie, faktura,
                                        QStringLiteral(" storno úhrady - bankovní výpis ") + QString::number(d) + QLatin1Char('/')
                                            + QString::number(radek) + QStringLiteral(" částka ") + castkaZapisu12(kc),
                                        dalsi);
                    if (dalsi)
                        vymazUhraduDalsiRok(tu.platby, faktura, q.FieldByName(QStringLiteral("GUID")).AsString().trimmed(), d,
                                            radek, q.FieldByName(QStringLiteral("DATPLATBY")).AsDate());
                }
                const Currency cm = q.FieldByName(QStringLiteral("CM")).isNull() ? Currency() : q.FieldByName(QStringLiteral("CM")).AsCurrency();
                bool ok = false;
                const int trida = pu.toInt(&ok);
                if ((ok ? trida : 0) < 6) {
                    md += kc;
                    mdCm += cm;
                } else {
                    dal += kc;
                    dalCm += cm;
                }
            }
            if (z == QLatin1String("BV")) {
                db::Query u(tr, QStringLiteral("UPDATE HC03 SET\n  CR_CM = CR_CM - :CR_CM,\n  DB_CM = DB_CM - :DB_CM,\n"
                                               "  CR = CR - :CR,\n  DB = DB - :DB\n WHERE KOD = :KOD"));
                u.ParamByName(QStringLiteral("CR_CM")).setCurrency(dalCm);
                u.ParamByName(QStringLiteral("DB_CM")).setCurrency(mdCm);
                u.ParamByName(QStringLiteral("CR")).setCurrency(dal);
                u.ParamByName(QStringLiteral("DB")).setCurrency(md);
                u.ParamByName(QStringLiteral("KOD")).setInt64(d / 10000);
                u.ExecQuery();
            }
        }
        {
            db::Query s(tr, QStringLiteral("select first 1 DATUM, OBDOBI from H052 where (ZDROJ = :ZDROJ) and (DOKLAD = :DOKLAD) order by RADEK"));
            s.ParamByName(QStringLiteral("ZDROJ")).setString(z);
            s.ParamByName(QStringLiteral("DOKLAD")).setInt64(d);
            s.ExecQuery();
            if (!s.Eof()) datum = s.FieldByName(QStringLiteral("DATUM")).AsDate();
            db::Query k(tr, QStringLiteral("select sum(KC) from H052 where (ZDROJ = :ZDROJ) and (DOKLAD = :DOKLAD)"));
            k.ParamByName(QStringLiteral("ZDROJ")).setString(z);
            k.ParamByName(QStringLiteral("DOKLAD")).setInt64(d);
            k.ExecQuery();
            if (!k.Eof() && !k.field(0).isNull()) celkem = k.field(0).AsCurrency();
        }
        zrusZnackyZdroje(tr, z, d);
        VymazDokladDeniku(tr, z, d);
        db::Query h(tr, QStringLiteral("insert into H079 (ZDROJ,DOKLAD,TEXT,DATUM,OBDOBI,KC,CU)\n"
                                       "  values (:ZDROJ,:DOKLAD,:TEXT,:DATUM,:OBDOBI,:KC,:CU)"));
        h.ParamByName(QStringLiteral("ZDROJ")).setString(z);
        h.ParamByName(QStringLiteral("DOKLAD")).setInt64(d);
        h.ParamByName(QStringLiteral("TEXT")).setString(QStringLiteral("STORNO zaúčtování dokladu"));
        if (datum.isValid()) h.ParamByName(QStringLiteral("DATUM")).setDate(datum);
        else h.ParamByName(QStringLiteral("DATUM")).setNull();
        h.ParamByName(QStringLiteral("OBDOBI")).setInteger(obdobi);
        h.ParamByName(QStringLiteral("KC")).setCurrency(celkem);
        h.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
        h.ExecQuery();
        ZapisDenikQry(QryDenik.get(), Tabulka, z + QLatin1Char('-') + QString::number(d), QStringLiteral("STORNO dokladu"),
                      QString(), QString());
        if (dalsi) {
            // Both years or neither: the account's opening balance after the
            // cancellation and the payment records, committed together.
            if (z == QLatin1String("BV")) prenesZustatekUctu(tr, d / 10000);
            db::commitTwoPhase(tr, DataModule1->TransDalsiRok);
        } else {
            zaruka.commit();
        }
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        msgText = QStringLiteral("POZOR !!! Doklad se nepodařilo vystornovat !");
        tr.rollbackQuietly();
        if (dalsi) DataModule1->TransDalsiRok.rollbackQuietly();
        DataModule1->ZapisDenik1(Tabulka, z + QString::number(d), QStringLiteral("TFormU11.TestZrusit"), msgText, errText);
        ZapisLog(errText);
        ui::ShowMessage(msgText);
        return;
    }
    ui::ShowMessage(QStringLiteral("Doklad byl vystornován !"));
}
