// Print lists and the link to the report runner.
#include "shared/printing/tisk.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"

namespace {
// Not owned: nothing here deletes it, so the runner must outlive its use or be replaced through
// NastavSpoustecSestav first.
SpoustecSestav* spoustec_ = nullptr;
}

void NastavSpoustecSestav(SpoustecSestav* spoustec)
{
    spoustec_ = spoustec;
}

SpoustecSestav* VratSpoustecSestav()
{
    return spoustec_;
}

bool SpustSestavu(TiskovaUloha& uloha, int zpus)
{
    if (!spoustec_) {
        // Waits for the report engine's runner, which the accounting module installs.
        ZapisLog(QStringLiteral("Tisk sestavy ") + uloha.nazev + QStringLiteral(" (") + QString::number(zpus)
                 + QStringLiteral("): tiskový modul není k dispozici"));
        return false;
    }
    spoustec_->TiskSestavy(uloha, zpus);
    return true;
}

void TiskInit(const QString& tabulka, TPoleTisku& pole, int& pocet, int kapacita)
{
    // Set before the first return, so that without DataModule1 the caller gets an empty list and
    // not an old count.
    pocet = 0;
    if (!DataModule1) return;
    // Taken as the last usable index, not as a number of places: with 2 the loop fills 0, 1 and 2
    // and ends with pocet 3.
    kapacita = std::min(kapacita, MaxTiskIndex);
    db::Transaction t(DataModule1->pFIBDBSys, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("SELECT * FROM HCF6 WHERE (TABULKA = :TABULKA AND PORADI>0) ORDER BY PORADI"));
    q.ParamByName(QStringLiteral("TABULKA")).setString(tabulka);
    q.ExecQuery();
    // Rows beyond the places of the list are left out.
    for (; !q.Eof() && pocet <= kapacita; q.Next()) {
        TPolozkaTisku& p = pole[size_t(pocet)];
        p.NAZEV = q.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed();
        p.POPIS = q.FieldByName(QStringLiteral("POPIS")).AsString().trimmed();
        ++pocet;
    }
    q.Close();
}

void RozdelNazevSestavy(const QString& id, QString& nazev, QString& varianta)
{
    const qsizetype i = id.indexOf(QLatin1Char('#'));
    // Splits at the first "#": "R1#A#B" gives "R1" and "A#B". With "#" in front there would be no
    // name, so "#A" stays whole as the name with an empty variant.
    if (i > 0) {
        nazev = id.left(i);
        varianta = id.mid(i + 1);
    } else {
        nazev = id;
        varianta.clear();
    }
}

QString& AktualniTiskarna()
{
    // One text for the whole process, handed out by reference: an assignment through it holds for
    // later jobs, while DalsiTiskStart stores its value in the job.
    static QString t;
    return t;
}

QStringList IdentitaFirmyProTisk()
{
    // Empty items stay in the list, so each value keeps its fixed position.
    return {TH002.Nazev.str().trimmed(), TH002.Jmeno.str().trimmed(), TH002.Ulice.str().trimmed(),
            TH002.Misto.str().trimmed(),  TH002.PSC.str().trimmed(),   TH002.ICO.str().trimmed(),
            TH002.DIC.str().trimmed()};
}
