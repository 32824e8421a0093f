// The actions of the EET settings: the usual settings (the premises number
// stays), the check at the opening of a firm (the root certificate's
// successor, the end of the registration from 2023), and the certificate's
// validity in words.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include "accounting/eet/nastaveniet.h"
#include "accounting/formu01.h"
#include "shared/records/tu001.h"
#include "books/provadecukonu.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace {

// Decodes UTF-8, so Czech literals with accented letters compare equal to the texts the program
// records; a Latin-1 reading would split each such letter into two.
QString t8(const char* t) { return QString::fromUtf8(t); }

// Says yes to every question and still records its text in texty. The plain TDotazyBezObsluhy
// records too but declines, so a test picks the answer by the handler it passes in.
struct Ano : TDotazyBezObsluhy {
    bool Otazka(const QString& t, bool) override
    {
        texty << t;
        return true;
    }
};

class NastaveniEET : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so this object exists before the test body runs
    // and goes away after it.
    testsupport::UzivatelskyProgram p;
    db::Database& data() { return DataModule1->pFIBDBData; }
    QStringList radky(const QString& sql) { return testsupport::orezaneRadky(data(), sql); }
    void proved(const QString& sql) { testsupport::proved(data(), sql, [](db::Query&) {}); }
    // Builds the path from programDir as a plain string. The tests compare it with the text stored
    // in U002, so folder and file name must match what the settings write character by character.
    QString cert(const char* soubor) { return QDir(FormH02->programDir).filePath(t8("cert/") + QLatin1String(soubor)); }
};

TEST_F(NastaveniEET, BezneNastaveniNechavaProvozovnu)
{
    // The row of U002 with this CU is this workstation's own; cu + 1 plays the part of another
    // workstation.
    const int cu = TH002.LanCisloPC;
    // The starting values are chosen to show what changes: 273 has to survive, while the archive
    // path has to come back empty.
    proved(t8("update U002 set EET_IDprov = '273', EET_Kontrola1 = 0, EET_Kontrola2 = 0, EET_Archiv = '/tmp/x' where CU = %1").arg(cu));
    proved(t8("insert into U002 (CU, EET_IDprov, EET_Kontrola1, EET_Kontrola2) values (%1, '5', 0, 0)").arg(cu + 1));
    TDotazyBezObsluhy ne;
    // The declined question makes the call return false, and the question itself is the one text
    // recorded.
    EXPECT_FALSE(eetreg::BezneNastaveni(ne));
    EXPECT_EQ(ne.texty, QStringList{t8("Opravdu provést běžné nastavení EET ?")});
    EXPECT_EQ(radky(t8("select EET_Rezim from U002 where CU = %1").arg(cu)), QStringList{t8("0")});

    Ano ano;
    ASSERT_TRUE(eetreg::BezneNastaveni(ano));
    // Only workstation 1 gets both queue checks switched on; any other number expects both at 0.
    const QString pc1 = cu == 1 ? t8("1|1") : t8("0|0");
    // The SQL joins the two switches with the same bar that separates the columns. On workstation
    // 1 the whole row reads 01.03.2017|0|273|1|1| and the bar at the end stands before the emptied
    // archive path.
    EXPECT_EQ(radky(t8("select EET_DatumOd, EET_Rezim, EET_IDprov, EET_Kontrola1 || '|' || EET_Kontrola2, coalesce(EET_Archiv, '') "
                      "from U002 where CU = %1").arg(cu)),
              QStringList{t8("01.03.2017|0|273|") + pc1 + t8("|")});
    EXPECT_EQ(radky(t8("select EET_CertRoot, EET_CertGFR from U002 where CU = %1").arg(cu)),
              QStringList{cert("DigiCertGlobalRootG2.cer") + t8("|") + cert("trusted_CA.der")});
    // the other workstation is not touched
    EXPECT_EQ(radky(t8("select coalesce(EET_DatumOd, ''), EET_IDprov from U002 where CU = %1").arg(cu + 1)), QStringList{t8("|5")});
}

TEST_F(NastaveniEET, KontrolaPriOtevreniFirmy)
{
    const int cu = TH002.LanCisloPC;
    const QString stary = t8("/opt/cert/GeoTrust_Global_CA.cer");
    proved(t8("update U002 set EET_DatumOd = '2017-03-01', EET_CertRoot = '%1' where CU = %2").arg(stary).arg(cu));
    // Taking the path of cert("x") drops the x and leaves the cert folder. It has to exist before
    // the file is created below, because QFile::open makes no directories.
    QDir().mkpath(QFileInfo(cert("x")).path());
    // A successor left by an earlier run would cause the switch already at the first call. The
    // result is ignored, since the file may well be absent.
    QFile::remove(cert("DigiCertGlobalRootG2.cer"));

    // Before 2023 without the successor: a warning, the path stays.
    TDotazyBezObsluhy d1;
    eetreg::KontrolaRootCertEET(2022, d1);
    EXPECT_EQ(d1.texty, QStringList{t8("POZOR ! Nutná výměna root certifikátu pro EET !\nPožadovaný certifikát nebyl nalezen !")});
    EXPECT_EQ(radky(t8("select EET_CertRoot from U002 where CU = %1").arg(cu)), QStringList{stary});
    // With it: switched once, and nothing more at the next opening.
    QFile f(cert("DigiCertGlobalRootG2.cer"));
    // Opening for writing creates an empty file, so the switch below depends on the file being
    // there and not on its contents.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The first pass expects the message about the change, the second an empty list, because the
    // stored path already names the successor. Each pass has its own handler, so texts do not
    // carry over.
    for (const QStringList& ocekavano :
         {QStringList{t8("Byla provedena změna nastavení SSL certifikátu pro EET !")}, QStringList{}}) {
        TDotazyBezObsluhy d;
        eetreg::KontrolaRootCertEET(2022, d);
        EXPECT_EQ(d.texty, ocekavano);
        EXPECT_EQ(radky(t8("select EET_CertRoot from U002 where CU = %1").arg(cu)), QStringList{cert("DigiCertGlobalRootG2.cer")});
    }
    // From 2023 on every workstation stops registering, without a word.
    proved(t8("insert into U002 (CU, EET_DatumOd) values (%1, '2017-03-01')").arg(cu + 1));
    TDotazyBezObsluhy d3;
    eetreg::KontrolaRootCertEET(2023, d3);
    EXPECT_TRUE(d3.texty.isEmpty());
    // Both rows had a start date before the call, this workstation's and that of cu + 1. Counting
    // over the whole table shows that the clearing is not limited to the own row.
    EXPECT_EQ(radky(t8("select count(*) from U002 where EET_DatumOd is not null")), QStringList{t8("0")});
}

// The opening of a firm and the end of the program offer the waiting sales
// by the workstation's switches, in the years the registration ran.
TEST_F(NastaveniEET, FrontaPriOtevreniAKonci)
{
    const int cu = TH002.LanCisloPC;
    // Both hooks are called directly in the loop, so the test stops here if either is unset.
    ASSERT_TRUE(FormH02->kontrolaEETPoOtevreni && FormH02->kontrolaEETPriKonci);
    // One unprocessed row is what puts the (1) into the expected question.
    proved(t8("insert into U162 (ZDROJ, DOKLAD, EET_DOKLAD, ZPRAC) values ('PP', 1000001, 'PP-1-1', 0)"));
    const int16_t rok = TU001.Rok;
    // TU001 is shared by the whole test program, so the year is put back however the test leaves
    // its body.
    const auto zpet = qScopeGuard([rok] { TU001.Rok = rok; });
    struct Pripad {
        int rok, kontrola1, kontrola2;
        bool priOtevreni, priKonci;
    };
    // Kontrola1 alone brings the question at the opening, Kontrola2 alone at the end, and in 2023
    // neither does even with both set. The 2023 case must stay last: every pass writes the start
    // date again, and the check after the loop expects it cleared.
    for (const Pripad& pr : std::vector<Pripad>{{2022, 1, 0, true, false}, {2022, 0, 1, false, true}, {2023, 1, 1, false, false}}) {
        // Packs the case into one number for the failure report: 2022 with switches 1 and 0 gives
        // 202210.
        SCOPED_TRACE(pr.rok * 100 + pr.kontrola1 * 10 + pr.kontrola2);
        proved(t8("update U002 set EET_DatumOd = '2017-03-01', EET_Kontrola1 = %1, EET_Kontrola2 = %2 where CU = %3")
                   .arg(pr.kontrola1)
                   .arg(pr.kontrola2)
                   .arg(cu));
        // The update above goes straight to the database, so the row is read again before the
        // hooks rely on it.
        FormU01->NactiU002(true);
        TU001.Rok = int16_t(pr.rok);
        const QString otazka = t8("Byly nalezeny neodeslané tržby EET (1) !\nChcete nyní provést odeslání tržeb ?");
        // The recorded texts are emptied before each hook, otherwise a question from the opening
        // would count for the end as well.
        p.odpovedi().clear();
        FormH02->kontrolaEETPoOtevreni();
        EXPECT_EQ(p.odpovedi().texts().contains(otazka), pr.priOtevreni) << p.odpovedi().texts().join('|').toStdString();
        p.odpovedi().clear();
        FormH02->kontrolaEETPriKonci();
        EXPECT_EQ(p.odpovedi().texts().contains(otazka), pr.priKonci) << p.odpovedi().texts().join('|').toStdString();
    }
    // from 2023 on the opening switched the registration off
    EXPECT_EQ(radky(t8("select count(*) from U002 where EET_DatumOd is not null")), QStringList{t8("0")});
    // The question was shown, but the row still waits: nothing was sent from it.
    EXPECT_EQ(radky(t8("select Zprac from U162")), QStringList{t8("0")});
}

TEST(PlatnostCertifikatuEET, DnyVTextu)
{
    // The current day is passed in as a fixed date, so the result does not depend on the clock.
    const QDate dnes(2017, 3, 10);
    // The word follows the Czech plural by the size of the number, whatever its sign: 1 and -1
    // take den, -3 takes dny, 0 and 5 take dnů. With -3 the validity ends on 7 March 2017 and the
    // text holds (-3 dny).
    for (const auto& [posun, text] : std::vector<std::pair<int, QString>>{
             {-3, t8("(-3 dny)")}, {1, t8("(1 den)")}, {0, t8("(0 dnů)")}, {5, t8("(5 dnů)")}, {-1, t8("(-1 den)")}}) {
        const QString t = eetreg::TextPlatnosti(QDateTime(dnes.addDays(posun), QTime(12, 0)), 0.25, dnes);
        EXPECT_TRUE(t.contains(text)) << t.toStdString();
        EXPECT_TRUE(t.startsWith(t8("Cert.platný do "))) << t.toStdString();
        EXPECT_TRUE(t.endsWith(t8("čas zpracování 0.250"))) << t.toStdString();
    }
}

} // namespace
