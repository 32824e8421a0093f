// Preparing the value picker for a list: its database, caption, final query
// and filtered flag by the list code; typed search texts become bound parameters.
#include "books/formc01.h"
#include "books/pravidlavyberu.h"
#include <QPushButton>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"

namespace {

// C01Init takes the list code in c01tname and the caller's text in c01dotaz, and leaves the query
// to run in c01dotaz with its values in c01param. Lists registered by a module are tried first,
// then the codes with rules of their own, then the plain table, and last the code itself as a
// table name. A caller's text is kept as the query unless a branch reads a leading '#' as a typed
// search. databaze() depends on a flag that C01Init derives from the code, so it must be asked
// afterwards.
struct Seznam {
    const char* kod;
    const char* titulek;
    const char* dotaz;     // default query, used when the caller gives none
    bool vzdyFiltr;        // the list is always a filtered one
};

// Lists whose caption and default query need no rule of their own.
const Seznam kSeznamy[] = {
    {"HS01", "Směrové kódy bank", "SELECT KOD,NAZEV FROM HS01", false},
    {"HS02", "Konstantní symboly", "SELECT * FROM HS02", false},
    {"HS03", "Číselník měn", "SELECT KOD,NAZEVMENY,KURZ FROM HS03", false},
    {"HC01", "Účtová osnova", "select Ucet,NazevUctu,Saldo,StrVyk,Zak,Typ from HC01 where coalesce(Skup,0) <> 1", false},
    {"HC03", "Bankovní účty",
     "SELECT KOD,NAZEVUCTU,CISLOUCTU,SMER,MENA,UCET,VYPIS,POCSTAV,CR,DB,(POCSTAV+CR-DB) AS KONSTAV,POCSTAV_CM,CR_CM,"
     "DB_CM,(POCSTAV_CM+CR_CM-DB_CM) AS KONSTAV_CM FROM HC03", false},
    {"HC05", "Měrné jednotky", "SELECT * FROM HC05", false},
    {"HC06", "Druhy DPH", "SELECT TYPDPH,POPIS,S_1,NAROK FROM HC06", false},
    {"HC07", "Formy úhrad", "SELECT * FROM HC07", false},
    {"HC10", "Dopravci", "SELECT * FROM HC10", false},
    {"HC11", "Trasy", "SELECT * FROM HC11", false},
    {"HC12", "Způsob dopravy", "SELECT * FROM HC12 where coalesce(CisDavky,0) >= 0", true},
    {"HC041", "Adresář - VZTAH", "SELECT KOD,NAZEV FROM HC04 WHERE DRUH='VZTAH'", false},
    {"HC042", "Adresář - STAV", "SELECT KOD,NAZEV FROM HC04 WHERE DRUH='STAV'", false},
    {"HC043", "Adresář - ZKRATKA", "SELECT KOD,NAZEV FROM HC04 WHERE DRUH='ZKRAT'", false},
    {"HC044", "Adresář - TYP UDÁLOSTI", "SELECT KOD,NAZEV FROM HC04 WHERE DRUH='TYPU'", false},
    {"HC51", "Číselník středisek", "SELECT * FROM HC51", false},
    {"HC52", "Analytika středisek", "SELECT * FROM HC52 order by Stred,Anal", false},
    {"HC53", "Číselník výkonů", "SELECT * FROM HC53", false},
    {"HC54", "Číselník středisko-výkon", "SELECT * FROM HC54", false},
    {"HC56", "Číselník odpovědnostních míst", "SELECT * FROM HC56", false},
    {"KC06", "Vozidla", "SELECT * FROM KC06", false},
    {"KC07", "Trasy", "SELECT * FROM KC07 order by Kam", false},
    {"KC08", "Účely pracovních cest", "SELECT * FROM KC08 order by Ucel", false},
    {"R011", "Číselník domů",
     "select CisDomu,CisFirmy,NazevFirmy,Referent,Ulice,CisOri,CisOriP,CisPop,Misto,PSC,RokVyst,CisOdbM from R011", false},
    {"AC03", "Skupiny strávníků", "select Skup,Nazev,KatS,SazbaSni,SazbaPre,SazbaObe,SazbaSva,SazbaVec from AC03", false},
};

} // namespace

db::Database& TFormC01::databaze() const
{
    return realna_ ? DataModule1->DBReal : DataModule1->pFIBDBData;
}

void TFormC01::C01Init()
{
    // The state of an earlier list is dropped first, because several branches below set the
    // button, the flag or the parameters only in some cases.
    btnF8->setEnabled(false);
    c01where = false;
    c01param.clear();
    // Codes starting with R (R011, R021, R031) are read from DBReal, all others from pFIBDBData.
    realna_ = c01tname.startsWith(QLatin1Char('R'));
    const QString kod = c01tname;
    // This copy keeps the caller's text while c01dotaz is overwritten. A second call without
    // resetting c01dotaz would take the query built here for the caller's own.
    const QString d = c01dotaz;
    // An empty text gives a null character, so at(0) is never reached on it and the '#' tests
    // fail.
    const QChar druh = d.isEmpty() ? QChar() : d.at(0);
    QString titulek;

    if (const TSeznamVyberu* m = SeznamVyberu(kod)) {
        // A module's list prepares itself.
        titulek = m->titulek;
        if (m->vzdyFiltr) c01where = true;
        // A list with its own preparation gets no default query here: that preparation has to set
        // c01dotaz itself when the caller gave none.
        if (m->priprav) m->priprav(*this);
        else if (d.isEmpty() && !m->dotaz.isEmpty()) c01dotaz = m->dotaz;
        btnF8->setEnabled(m->doplnovani);
    } else if (kod.startsWith(QLatin1String("H015"))) {
        titulek = QStringLiteral("Číselník knih");
        // The book type is the two characters after the prefix: H015PP gives PP, which selects the
        // columns with the opening balances and is bound as TYP.
        const QString xx = kod.mid(4, 2);
        if (d.isEmpty()) {
            c01dotaz = xx == QLatin1String("PP")
                ? QStringLiteral("SELECT KOD,NAZEVKNIHY,MENA,POCSTAV,POCSTAVV,UCET FROM H015 WHERE TYPKNIHY=:TYP")
                : QStringLiteral("SELECT KOD,NAZEVKNIHY,AKTCISLO,UCET FROM H015 WHERE TYPKNIHY=:TYP");
            c01param[QStringLiteral("TYP")] = xx;
        }
    } else if (kod == QLatin1String("HS06N") || kod == QLatin1String("HS06P")) {
        const bool n = kod.endsWith(QLatin1Char('N'));
        titulek = n ? QStringLiteral("Číselník obcí - podle názvu obce") : QStringLiteral("Číselník obcí - podle PSČ");
        // "#brn" under HS06N binds S = "BRN" and finds places whose name starts so, in either
        // letter case; HS06P compares the code's beginning as typed. Without '#' the query stays
        // as given, even when empty.
        if (druh == QLatin1Char('#')) {
            c01dotaz = n ? QStringLiteral("SELECT PSC,MISTO,OKRES FROM HS06 WHERE UPPER(MISTO COLLATE PXW_CSY) STARTING WITH UPPER(CAST(:S AS VARCHAR(60) CHARACTER SET WIN1250) COLLATE PXW_CSY)")
                         : QStringLiteral("SELECT PSC,MISTO,OKRES FROM HS06 WHERE PSC STARTING WITH :S");
            c01param[QStringLiteral("S")] = n ? d.mid(1).toUpper() : d.mid(1);
            c01where = true;
        }
    } else if (kod == QLatin1String("R021") || kod == QLatin1String("R031")) {
        const bool byty = kod == QLatin1String("R021");
        titulek = byty ? QStringLiteral("Číselník bytů") : QStringLiteral("Číselník NP");
        QString sel = byty ? QStringLiteral("select B.CisDomu,B.CisBytu,B.Prijmeni,B.Jmeno,B.Kat,B.TypBytu,B.NazevFirmy,D.Ulice,"
                                            "D.CisOri,D.CisPop,D.Misto,B.Titul,B.Telefon,B.Email,B.SpojCis,B.Osoby from R021 B "
                                            "left join R011 D on D.CisDomu = B.CisDomu")
                           : QStringLiteral("select CisDomu,CisloNP,NazevDO from R031");
        if (druh == QLatin1Char('#')) {
            // In the joined query the column needs its alias, since R021 and R011 both have
            // CisDomu.
            sel += byty ? QStringLiteral(" where B.CisDomu = :N") : QStringLiteral(" where CisDomu = :N");
            // "# 12" binds N = 12; a text that is no number binds 0. Unlike the HS06 search, this
            // one leaves c01where false.
            c01param[QStringLiteral("N")] = d.mid(1).trimmed().toLongLong();
            c01dotaz = sel;
        } else if (d.isEmpty()) c01dotaz = sel;
    } else {
        bool znamy = false;
        for (const auto& s : kSeznamy) {
            if (kod != QLatin1String(s.kod)) continue;
            znamy = true;
            titulek = QString::fromUtf8(s.titulek);
            if (d.isEmpty() && *s.dotaz) c01dotaz = QString::fromUtf8(s.dotaz);
            if (s.vzdyFiltr) c01where = true;
            break;
        }
        if (!znamy) {
            titulek = kod;
            // A table name cannot be a bound parameter, so the code is joined into the text and
            // must name a table of the chosen database.
            if (d.isEmpty()) c01dotaz = QStringLiteral("SELECT * FROM ") + kod;
        }
    }
    setWindowTitle(titulek);
}
