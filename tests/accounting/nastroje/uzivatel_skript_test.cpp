// "Spustit uživatelský skript" from the journal's action menu as the
// administrator uses it: a query typed in lower case shows its rows, a script
// runs after the confirmation as one piece of work recorded with its text in
// the change log, a failing statement undoes the whole script and is named,
// a declined or refused script changes nothing, and the text is saved to a
// file and loaded back.
#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include "accounting/formu11.h"
#include "accounting/formudn.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/paramrow.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace uzivatel_skript_test {

using testsupport::UzivatelskyProgram;

QString u(const char* t) { return QString::fromUtf8(t); }

class SkriptTest : public ::testing::Test {
protected:
    std::unique_ptr<UzivatelskyProgram> p = std::make_unique<UzivatelskyProgram>();

    db::Database& data() { return DataModule1->pFIBDBData; }
    QStringList radky(const QString& sql) { return testsupport::orezaneRadky(data(), sql); }
    std::string vse() const { return p->odpovedi().texts().join('\n').toStdString(); }
    // The dialog from the journal's F8 menu, worked by `krok`.
    void spust(const testsupport::ModalniSkript::Krok& krok)
    {
        if (!p->okno<TFormU11>()) ASSERT_TRUE(p->menu({u("Účetnictví"), u("Účetní deník")}));
        TFormU11* k = p->okno<TFormU11>();
        ASSERT_TRUE(k);
        emit k->MenuF8->aboutToShow();
        ASSERT_TRUE(k->mnuUzivSkript->isEnabled());
        testsupport::ModalniSkript m;
        m.pak(krok);
        k->mnuUzivSkript->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    // The editor emptied with its button and the lines typed into it.
    static void napis(TFormUDN* d, const QStringList& radky)
    {
        UzivatelskyProgram::klikni(d->btnVymaz);
        UzivatelskyProgram::klikni(d->Memo1);
        for (int i = 0; i < radky.size(); ++i) {
            if (i > 0) UzivatelskyProgram::klavesa(Qt::Key_Return);
            UzivatelskyProgram::pis(radky[i]);
        }
    }
    std::string nazev211() { return radky(u("select NAZEVUCTU from HC01 where UCET = '211000'")).join(',').toStdString(); }
};

TEST_F(SkriptTest, AQueryShowsItsRowsAndAScriptRunsWholeOrNotAtAll)
{
    const int pocetH005 = testsupport::pocet(data(), u("select count(*) from H005"));
    p->odpovedi().answer(ui::Yes);   // the script that runs
    p->odpovedi().answer(ui::Yes);   // the script that fails
    p->odpovedi().answer(ui::No);    // the script declined
    p->odpovedi().answer(ui::Yes);   // the script that would commit on its own
    spust([&](QWidget* w) {
        auto* d = qobject_cast<TFormUDN*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), u("Provádění uživatelských skriptů"));
        EXPECT_TRUE(d->Memo1->toPlainText().isEmpty());
        // a query in lower case: its rows, and no question
        napis(d, {u("select UCET, NAZEVUCTU from HC01"), u(" where UCET in ('211000', '221000') order by UCET")});
        UzivatelskyProgram::klikni(d->btnProved);
        ASSERT_EQ(d->CRDBGrid1->rowCount(), 2);
        EXPECT_EQ(d->CRDBGrid1->horizontalHeaderItem(0)->text(), u("UCET"));
        EXPECT_EQ(d->CRDBGrid1->item(0, 0)->text(), u("211000"));
        EXPECT_EQ(d->CRDBGrid1->item(1, 0)->text(), u("221000"));
        EXPECT_TRUE(p->odpovedi().texts().isEmpty()) << vse();
        // a failing query is reported, the grid stays
        napis(d, {u("SELECT * FROM NEEXISTUJICI")});
        UzivatelskyProgram::klikni(d->btnProved);
        EXPECT_EQ(d->CRDBGrid1->rowCount(), 2);
        // a script of two statements
        napis(d, {u("update HC01 set NAZEVUCTU = 'Pokladna CZK' where UCET = '211000';"),
                  u("update HC01 set NAZEVUCTU = 'Účty v bankách' where UCET = '221000';")});
        UzivatelskyProgram::klikni(d->btnProved);
        EXPECT_EQ(d->Memo1->toPlainText().count(QLatin1Char('\n')), 1);   // the text stays
        // the second statement fails: the first is undone with it
        napis(d, {u("update HC01 set NAZEVUCTU = 'Jinak' where UCET = '211000';"), u("update NEEXISTUJICI set A = 1;")});
        UzivatelskyProgram::klikni(d->btnProved);
        // declined: nothing runs
        napis(d, {u("update HC01 set NAZEVUCTU = 'Nic' where UCET = '211000';")});
        UzivatelskyProgram::klikni(d->btnProved);
        // a script that would end the piece of work itself is refused before anything runs
        napis(d, {u("update HC01 set NAZEVUCTU = 'Nic' where UCET = '211000';"), u("commit;")});
        UzivatelskyProgram::klikni(d->btnProved);
        d->reject();
    });
    const QStringList t = p->odpovedi().texts();
    ASSERT_GE(t.size(), 6) << vse();
    EXPECT_TRUE(t[0].startsWith(u("Dotaz se nepodařilo provést !"))) << vse();
    EXPECT_EQ(t[1], u("Opravdu spustit skript ?"));
    EXPECT_EQ(t[2], u("Uživatelský skript byl proveden - OK !"));
    EXPECT_EQ(t[3], u("Opravdu spustit skript ?"));
    EXPECT_TRUE(t[4].startsWith(u("Při provádění skriptu došlo k chybě !\rPříkaz 2 (řádek 2): "))) << vse();
    EXPECT_TRUE(t[4].contains(u("NEEXISTUJICI"))) << vse();
    EXPECT_TRUE(p->odpovedi().saw(u("Příkaz 2 (řádek 2) nelze v uživatelském skriptu použít: commit\r"
                                    "Skript se provádí celý najednou nebo vůbec."))) << vse();
    EXPECT_EQ(radky(u("select UCET, NAZEVUCTU from HC01 where UCET in ('211000', '221000') order by UCET")),
              QStringList({u("211000|Pokladna CZK"), u("221000|Účty v bankách")}));
    // the script that ran is in the change log with its text; the failed one as an error
    EXPECT_EQ(testsupport::pocet(data(), u("select count(*) from H005 where ZMENA = :P1 and SEZNAMZMEN starting with :P2"),
                                 {u("Uživatelský skript"), u("update HC01 set NAZEVUCTU = 'Pokladna CZK'")}),
              1);
    // the failed script and the refused one are both recorded as errors
    EXPECT_EQ(testsupport::pocet(data(), u("select count(*) from H005 where ZMENA = 'TFormUDN.btnProvedClick'")), 2);
    EXPECT_GE(testsupport::pocet(data(), u("select count(*) from H005")), pocetH005 + 2);
    // no script file was left anywhere in the program's folders
    EXPECT_TRUE(QDir(programFolder()).entryList({QStringLiteral("*skript*")}, QDir::Files).isEmpty());
}

TEST_F(SkriptTest, TheTextIsSavedToAFileAndLoadedBack)
{
    QTemporaryDir tmp;
    const QString soubor = tmp.filePath(QStringLiteral("oprava.sql"));
    p->odpovedi().answerFile(soubor);
    p->odpovedi().answerFile(soubor);
    spust([&](QWidget* w) {
        auto* d = qobject_cast<TFormUDN*>(w);
        ASSERT_TRUE(d);
        napis(d, {u("update HC01 set NAZEVUCTU = 'Pokladna hlavní' where UCET = '211000';")});
        UzivatelskyProgram::klikni(d->btnUloz);
        EXPECT_EQ(d->StatusBar1[2]->text(), u("Uloženo: ") + soubor);
        UzivatelskyProgram::klikni(d->btnVymaz);
        EXPECT_TRUE(d->Memo1->toPlainText().isEmpty());
        UzivatelskyProgram::klikni(d->btnNacti);
        EXPECT_EQ(d->Memo1->toPlainText(), u("update HC01 set NAZEVUCTU = 'Pokladna hlavní' where UCET = '211000';"));
        EXPECT_EQ(d->StatusBar1[1]->text(), u("Načteno: ") + soubor);
        EXPECT_EQ(d->StatusBar1[2]->text(), u("Uloženo:"));
        d->reject();
    });
    // saving and loading run nothing
    EXPECT_NE(radky(u("select NAZEVUCTU from HC01 where UCET = '211000'")), QStringList({u("Pokladna hlavní")}));
}

// Both of the administrator's tools of the journal refuse a user of another
// level before anything opens.
TEST_F(SkriptTest, AUserWhoIsNotTheAdministratorIsRefusedBothTools)
{
    ASSERT_TRUE(p->menu({u("Účetnictví"), u("Účetní deník")}));
    TFormU11* k = p->okno<TFormU11>();
    ASSERT_TRUE(k);
    const int16_t kod = TH002.Kod;
    TH002.Kod = 1;
    emit k->MenuF8->aboutToShow();
    testsupport::ModalniSkript m;   // a dialog that opened would fail the test
    for (QAction* a : {k->mnuUzivSkript, k->mnuZmenaUctu}) {
        p->odpovedi().clear();
        a->trigger();
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_EQ(p->odpovedi().texts(), QStringList({u("Nemáte oprávnění !")})) << a->text().toStdString();
    }
    TH002.Kod = kod;
}

} // namespace uzivatel_skript_test
