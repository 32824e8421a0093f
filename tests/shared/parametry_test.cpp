/*
 * Checks the parameters kept in H006 under an owner number and a key, and the lookups of copies
 * and print templates in HS07. ZapisParam and VratParam are run against a real system database,
 * and the rows are then read directly to see what was written. Failures are followed through the
 * message, the main form's texts, the log and the H005 record. Several tests also demand that the
 * main form's transaction TransS3 is closed afterwards.
 */
#include <gtest/gtest.h>
#include "platform/ui.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "sysdb_support.h"

using namespace sysdbtest;

namespace {

// The installation is new for each test, so rows counted or versions compared come from that
// test's own writes.
struct Parametry : ::testing::Test {
    Instalace ins;
    ui::Responder r;
    // The transaction that wrote the row's current version: unchanged when nothing was written.
    QString verzeRadku(int cu, const QString& kod)
    {
        return hodnota(ins.sysDb(), "select RDB$RECORD_VERSION from H006 where CU = " + QString::number(cu)
                                        + " and KOD = '" + kod + "'");
    }
};

} // namespace

TEST_F(Parametry, MissingKeyReadsEmptyAndOwnersKeepTheirOwnRows)
{
    // The variable starts filled to prove that a missing key really empties it instead of leaving
    // the old value.
    QString t = "neprázdné";
    VratParam(12, "CESTA_WORD", t);
    EXPECT_EQ(t, "");
    ZapisParam(VlastnikInstalace, "CESTA_WORD", "C:\\Program Files\\Word");
    ZapisParam(12, "CESTA_WORD", "/home/uzivatel/dokumenty; seznam");
    ZapisParam(3, "CESTA_WORD", "stanice 3");
    // The value written under VlastnikInstalace is read back with the plain number 0, which ties
    // the constant to that owner.
    EXPECT_EQ(VratParam(0, "CESTA_WORD"), "C:\\Program Files\\Word");
    EXPECT_EQ(VratParam(12, "CESTA_WORD"), "/home/uzivatel/dokumenty; seznam");
    EXPECT_EQ(VratParam(3, "CESTA_WORD"), "stanice 3");
    // Owner 4 has no row and gets an empty text: there is no falling back to the installation's
    // value.
    EXPECT_EQ(VratParam(4, "CESTA_WORD"), "");
    EXPECT_EQ(pocet(ins.sysDb(), "select count(*) from H006 where KOD = 'CESTA_WORD'"), 3);
    EXPECT_TRUE(r.messages().empty());
    EXPECT_FALSE(FormH02->TransS3->active()) << "nothing is left open";
}

TEST_F(Parametry, UnchangedValueIsWrittenOnceExceptTheSignallingOwner)
{
    struct Pripad {
        int cu;
        bool kazdyZapis;
    };
    // Both owners go through the same steps and differ only in the second write of "1". For owner
    // 12 it must leave the row's version alone; for the signalling owner it must produce a new
    // one.
    for (const Pripad p : {Pripad{12, false}, Pripad{VlastnikSignal, true}}) {
        SCOPED_TRACE(p.cu);
        ZapisParam(p.cu, "POST_EVENT", "1");
        const QString prvni = verzeRadku(p.cu, "POST_EVENT");
        ASSERT_FALSE(prvni.isEmpty());
        ZapisParam(p.cu, "POST_EVENT", "1");
        const QString druha = verzeRadku(p.cu, "POST_EVENT");
        if (p.kazdyZapis) EXPECT_NE(druha, prvni);
        else EXPECT_EQ(druha, prvni);
        // a change of letter case is a change
        ZapisParam(p.cu, "POST_EVENT", "A");
        ZapisParam(p.cu, "POST_EVENT", "a");
        EXPECT_EQ(VratParam(p.cu, "POST_EVENT"), "a");
        EXPECT_NE(verzeRadku(p.cu, "POST_EVENT"), druha);
    }
    EXPECT_TRUE(r.messages().empty());
}

TEST_F(Parametry, WriteFailureIsReportedAndWithoutDatabaseNothingHappens)
{
    // A key of 40 characters makes the database refuse the write, which brings about the failure
    // without any damage to the installation.
    const QString kod = QString(40, 'K');   // longer than the key column
    ZapisParam(12, kod, "x");
    EXPECT_EQ(r.texts(), QStringList{"Nepovedlo se zapsat parametr " + kod + " !"});
    EXPECT_EQ(FormH02->msgText, "Nepovedlo se zapsat parametr " + kod + " !");
    EXPECT_FALSE(FormH02->errText.isEmpty());
    EXPECT_EQ(LogRadky().last(), FormH02->errText);
    // The failure is recorded in the data database, since the system one is where the write
    // failed. Owner and key are joined by a dash, as in "12-KKK...".
    EXPECT_EQ(radky(ins.datDb(), "select TABULKA, ZMENA, POPISZMENY from H005"),
              QStringList{"12-" + kod + "|ZapisParam|Nepovedlo se zapsat parametr " + kod + " !"});
    EXPECT_FALSE(FormH02->TransS3->active());

    // The first half left a message behind; without clearing it the check for silence below would
    // fail.
    r.clear();
    ins.sysDb().disconnect();
    const qsizetype log = LogRadky().size();
    ZapisParam(12, "CESTA_WORD", "x");
    EXPECT_TRUE(r.messages().empty());
    // With the system database disconnected the write is skipped quietly, so not even a log line
    // may be added.
    EXPECT_EQ(LogRadky().size(), log);
}

// Copies and template presence are looked up by report name and variant, and the two answers can
// differ.
TEST_F(Parametry, CopiesAndTemplatesOfTheReportCatalogue)
{
    proved(ins.sysDb(), {"delete from HS07",
                         "insert into HS07 (ID, NAZEVSESTAVY, VARIANTA, POCET) values (1, 'FAKTURA', 'A4', 3)",
                         "insert into HS07 (ID, NAZEVSESTAVY, VARIANTA, POCET) values (2, 'DODLIST', '', null)"});
    // A missing row means 1 copy, while a row whose count is null gives 0: "NENI" yields 1 and
    // "DODLIST" yields 0, although only the latter has a template.
    struct Pripad {
        const char* nazev;
        const char* varianta;
        int kopii;
        bool predloha;
    };
    const std::vector<Pripad> pripady = {
        {"FAKTURA", "A4", 3, true},
        {"FAKTURA", "", 3, true},      // no variant: any variant qualifies
        {"FAKTURA", "A5", 1, false},
        {"DODLIST", "", 0, true},      // a row with an empty count
        {"NENI", "", 1, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.nazev) + "/" + p.varianta);
        // The status bar keeps its text between rounds, so it is cleared first; otherwise the
        // notice from "A5" would still be there when "DODLIST" expects an empty panel.
        UkazPrubeh("");
        EXPECT_EQ(NactiPocetKopii(p.nazev, p.varianta), p.kopii);
        EXPECT_EQ(KontrolaPredlohy(p.nazev, p.varianta), p.predloha);
        // A missing template is announced only in the status bar. No message box may appear, which
        // the last check confirms for all rounds.
        EXPECT_EQ(TextPanelu(6), p.predloha ? QString() : "Tisková předloha " + QString(p.nazev) + " nenalezena !");
        EXPECT_FALSE(FormH02->TransS3->active());
    }
    EXPECT_TRUE(r.messages().empty());
}
