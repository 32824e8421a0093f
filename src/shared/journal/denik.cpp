#include "shared/journal/denik.h"
#include "shared/journal/log.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include <exception>

const char* const SqlZapisDeniku =
    "insert into H005 (TABULKA,KLICE,ZMENA,POPISZMENY,SEZNAMZMEN,CU,LANCISLO,VerProg,VerDatDB,VerSysDB)\n"
    "  values (:TABULKA,:KLICE,:ZMENA,:POPISZMENY,:SEZNAMZMEN,:CU,:LANCISLO,:VerProg,:VerDatDB,:VerSysDB)";

void NaplnRadekDeniku(db::Query& q, const QString& tabulka, const QString& klice, const QString& zmena,
                      const QString& popisZmeny, const QString& seznamZmen, int delkaZmeny)
{
    // Named in upper case, as the index of a statement's names holds them.
    q.ParamByName(QStringLiteral("TABULKA")).setString(tabulka);
    q.ParamByName(QStringLiteral("KLICE")).setString(klice.left(50));
    q.ParamByName(QStringLiteral("ZMENA")).setString(zmena.left(delkaZmeny));
    q.ParamByName(QStringLiteral("POPISZMENY")).setString(popisZmeny.left(80));
    // No list, no blob: an empty text blob costs the server about as much as
    // the whole rest of the row, and reads back as the same empty text.
    if (seznamZmen.isEmpty()) q.ParamByName(QStringLiteral("SEZNAMZMEN")).setNull();
    else q.ParamByName(QStringLiteral("SEZNAMZMEN")).setString(seznamZmen);
    q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    q.ParamByName(QStringLiteral("LANCISLO")).setInteger(TH002.LanCisloPC);
    q.ParamByName(QStringLiteral("VERPROG")).setString(QString::fromLatin1(VerzeProgramu));
    q.ParamByName(QStringLiteral("VERDATDB")).setInteger(VerzeDatDB);
    q.ParamByName(QStringLiteral("VERSYSDB")).setInteger(VerzeSysDB);
}

namespace {

void logFailure(const QString& text)
{
    ZapisLog(QStringLiteral("Chyba zápisu do provozního deníku:\n") + text);
}

} // namespace

void ZapisDenikQry(db::Query* qry, const QString& tabulka, const QString& klice, const QString& zmena,
                   const QString& popisZmeny, const QString& seznamZmen)
{
    try {
        if (qry) {
            if (!qry->transaction().active()) qry->transaction().start();
            NaplnRadekDeniku(*qry, tabulka, klice, zmena, popisZmeny, seznamZmen);
            qry->ExecQuery();
            return;
        }
        if (!DataModule1 || !DataModule1->pFIBDBData.connected())
            throw db::DbError(QStringLiteral("Databáze firmy není připojena"), -902);
        db::Transaction tr(DataModule1->pFIBDBData);
        db::TransactionGuard guard(tr);
        db::Query q(tr, QString::fromUtf8(SqlZapisDeniku));
        NaplnRadekDeniku(q, tabulka, klice, zmena, popisZmeny, seznamZmen);
        q.ExecQuery();
        guard.commit();
    } catch (const db::DbError& e) {
        logFailure(e.text());
    } catch (const std::exception& e) {
        logFailure(QString::fromUtf8(e.what()));
    }
}

void ZaznamenejChybu(const QString& tabulka, const QString& klice, const QString& rutina, const QString& zprava,
                     const QString& chyba)
{
    if (DataModule1) DataModule1->ZapisDenik1(tabulka, klice, rutina, zprava, chyba);
    ZapisLog(chyba);
}

void HlasChybu(const QString& tabulka, const QString& klice, const QString& rutina, const QString& zprava,
               const QString& chyba)
{
    ZaznamenejChybu(tabulka, klice, rutina, zprava, chyba);
    if (!zprava.isEmpty()) ui::ShowMessage(zprava);
}
