// The firm's bank accounts as a user works them: opened from "Číselníky" of a
// fresh installation, typed into with keys and clicks, then what the screen
// shows and what the firm database holds.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include "admin/formh06.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace {

using testsupport::UzivatelskyProgram;

// Decodes the literals as UTF-8, so that names and messages with Czech letters compare equal to
// what the window and the database give back.
QString u(const char* t) { return QString::fromUtf8(t); }

// Being non-void, it cannot use ASSERT: a menu failure is only recorded here, and the caller
// checks the returned pointer before using it.
TFormH06* otevriUcty(UzivatelskyProgram& p)
{
    p.odpovedi().clear();   // what the first start said
    EXPECT_TRUE(p.menu({u("Číselníky"), u("Bankovní účty")}));
    return p.okno<TFormH06>();
}

// Looks the field up by its object name. A name that finds nothing records a failure and returns
// null, which napis checks before typing.
QLineEdit* edit(TFormH06* k, const char* nazev)
{
    auto* e = k->findChild<QLineEdit*>(QLatin1String(nazev));
    EXPECT_TRUE(e) << nazev;
    return e;
}

// A click into the field, its text typed over, Enter to the next field.
void napis(TFormH06* k, const char* nazev, const QString& text)
{
    QLineEdit* e = edit(k, nazev);
    // A failed ASSERT leaves this helper only; the calling test goes on with the failure recorded.
    ASSERT_TRUE(e);
    QTest::mouseClick(e, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    // The keys below name no target widget, so the focus must be in this field first. If the click
    // did not bring it there, it is set directly, and the next line proves it before a key is
    // sent.
    if (QApplication::focusWidget() != e) e->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), e) << nazev;
    // With the old content selected, the first key replaces it instead of adding to it.
    e->selectAll();
    UzivatelskyProgram::pis(text);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
}

// A new account typed as the user types it, up to the write.
void novyUcet(UzivatelskyProgram& p, TFormH06* k, const QString& cislo, const QString& iban)
{
    // F2 is meant for the list, so the focus has to be there before the key. The flag bF2 then
    // shows that a new entry is open.
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    // The entry starts with the cursor in the name field, which is why the name is typed straight
    // away, without napis.
    EXPECT_EQ(UzivatelskyProgram::fokus(), edit(k, "NAZEVUCTU"));
    UzivatelskyProgram::pis(u("Běžný účet"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    napis(k, "CISLOUCTU", cislo);
    napis(k, "SMER", QStringLiteral("0800"));
    napis(k, "IBAN", iban);
    napis(k, "MENA", QStringLiteral("CZK"));
    // Only four digits are typed. Leaving the field with Enter completes them, and the first test
    // expects 221000.
    napis(k, "UCET", QStringLiteral("2210"));
    (void)p;
}

// Gives each account as one string with its columns joined by "|", in code order, so a single
// comparison covers both the number of rows and their content.
QStringList ucty()
{
    return testsupport::orezaneRadky(DataModule1->pFIBDBData,
                                     u("select KOD, NAZEVUCTU, CISLOUCTU, SMER, IBAN, MENA, UCET, VYPIS, PRIKAZ, KONTUCET "
                                       "from HC03 order by KOD"));
}

} // namespace

TEST(UzivatelBankovnichUctu, TheFirmsAccountTypedFromTheMenuIsWrittenWithItsIbanAndLedgerAccount)
{
    UzivatelskyProgram p;
    TFormH06* k = otevriUcty(p);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->windowTitle(), u("Bankovní účty"));
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 0);

    // The IBAN is typed in groups of four and expected back without spaces. It carries the same
    // account as the number: after CZ65 come the bank code 0800, the prefix 19 padded to 000019,
    // and 2000145399.
    novyUcet(p, k, QStringLiteral("19-2000145399"), QStringLiteral("CZ65 0800 0000 1920 0014 5399"));
    EXPECT_EQ(k->NazevBanky->text(), u("Česká spořitelna, a.s."));
    EXPECT_EQ(edit(k, "UCET")->text(), QStringLiteral("221000"));
    EXPECT_EQ(edit(k, "IBAN")->text(), QStringLiteral("CZ6508000000192000145399"));
    EXPECT_EQ(edit(k, "KOD")->text(), QStringLiteral("1"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(" / ").toStdString();

    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_FALSE(k->bF2);
    // The code 1 and the last three columns (1, 1 and 000000) were never typed by novyUcet; the
    // window supplies them.
    EXPECT_EQ(ucty(), QStringList{u("1|Běžný účet|19-2000145399|0800|CZ6508000000192000145399|CZK|221000|1|1|000000")});
    // The list shows the account written.
    ASSERT_EQ(k->pFIBDataSet1->RecordCount(), 1);
    EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("NAZEVUCTU")), u("Běžný účet"));
    EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("IBAN")), QStringLiteral("CZ6508000000192000145399"));
    EXPECT_EQ(k->KonStav->text(), QStringLiteral("0,00"));

    // Opened again from the menu, the same window comes to the front.
    EXPECT_TRUE(p.menu({u("Číselníky"), u("Bankovní účty")}));
    EXPECT_EQ(p.okno<TFormH06>(), k);
}

TEST(UzivatelBankovnichUctu, AWrongAccountNumberOrIbanIsRefusedWithItsMessageAndNotWritten)
{
    struct Pripad {
        const char* nazev;
        const char* cislo;
        const char* iban;
        const char* zprava;
    };
    // Each case breaks one thing. The weighted sum of 2000145399 is 121, a multiple of 11; ending
    // in 0 it is 112, which leaves 2. The prefix 19 gives 1*2 + 9 = 11, while 18 gives 10. Check
    // digits 66 instead of 65 spoil the modulo 97 remainder, and the last IBAN has 23 characters
    // where a Czech one has 24. The IBAN stays empty in the first two, so only the number can be
    // at fault.
    const Pripad pripady[] = {
        {"the number fails modulo 11", "19-2000145390", "", "Chybné číslo účtu - kontrola modulo 11 !"},
        {"the prefix fails modulo 11", "18-2000145399", "", "Chybné číslo účtu - kontrola modulo 11 !"},
        {"the IBAN's check digits are wrong", "19-2000145399", "CZ6608000000192000145399", "Chybný IBAN !"},
        {"the IBAN is too short", "19-2000145399", "CZ650800000019200014539", "Chybný IBAN !"},
    };
    // One program and one window serve all the cases, so each has to leave the list empty and no
    // entry open for the next.
    UzivatelskyProgram p;
    TFormH06* k = otevriUcty(p);
    ASSERT_TRUE(k);
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        novyUcet(p, k, QString::fromUtf8(c.cislo), QString::fromUtf8(c.iban));
        // Leaving the field warns at once.
        ASSERT_FALSE(p.odpovedi().texts().isEmpty());
        // Only the beginning of the message is compared; the window may add details after it.
        EXPECT_TRUE(p.odpovedi().texts().constFirst().startsWith(u(c.zprava))) << p.odpovedi().texts().join(" / ").toStdString();
        p.odpovedi().clear();
        // The write is refused with the same message and the entry stays open.
        QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
        // Exactly one message: the warnings from typing were cleared above, so this one comes from
        // the write itself.
        ASSERT_EQ(p.odpovedi().texts().size(), 1);
        EXPECT_TRUE(p.odpovedi().texts().constFirst().startsWith(u(c.zprava)));
        EXPECT_TRUE(k->bF2);
        EXPECT_TRUE(ucty().isEmpty());
        p.odpovedi().clear();
        // With an entry open this handler drops the entry; with none open it deletes the selected
        // account, as the balance test uses it. The F2 of the next case needs bF2 to be off again.
        k->btnZrusitClick();
        UzivatelskyProgram::zpracujUdalosti();
        ASSERT_FALSE(k->bF2);
        // Anything the cancel said must go, because the next case takes the first text as its own
        // warning.
        p.odpovedi().clear();
    }
}

TEST(UzivatelBankovnichUctu, ANewAccountTakesTheNextCodeNotCountingTheOffsetAccount99)
{
    UzivatelskyProgram p;
    // The rows go in before the window is opened, so it already finds them. The highest code is
    // 99, yet the next one must be 3 and not 100.
    for (int kod : {1, 2, 99})
        testsupport::proved(DataModule1->pFIBDBData, u("insert into HC03 (KOD, NAZEVUCTU, UCET) values (:P1, :P2, '221000')"),
                            {kod, QStringLiteral("Účet %1").arg(kod)});
    TFormH06* k = otevriUcty(p);
    ASSERT_TRUE(k);
    // Asking for the code does not use it up: the entry opened below still gets 3.
    EXPECT_EQ(k->sluzba.NovyKod(), 3);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    EXPECT_EQ(edit(k, "KOD")->text(), QStringLiteral("3"));
    EXPECT_EQ(edit(k, "UCET")->text(), QStringLiteral("221000"));
    EXPECT_EQ(edit(k, "KONTUCET")->text(), QStringLiteral("000000"));
}

TEST(UzivatelBankovnichUctu, AnAccountWithABalanceInCrownsCannotBeDeletedOneWithACurrencyBalanceOnlyCan)
{
    // The first account has 10, 0.01 and 10 in its crown columns, which leaves 0.01 or 19.99
    // depending on the side each turnover counts for, in neither case zero. The second has zeros
    // in crowns and amounts only in the currency columns, which do not block the delete.
    UzivatelskyProgram p;
    testsupport::proved(DataModule1->pFIBDBData,
                        u("insert into HC03 (KOD, NAZEVUCTU, POCSTAV, CR, DB, POCSTAV_CM) values (1, 'Korunový', 10, 0.01, 10, 0)"));
    testsupport::proved(DataModule1->pFIBDBData,
                        u("insert into HC03 (KOD, NAZEVUCTU, POCSTAV, CR, DB, POCSTAV_CM, CR_CM) values (2, 'Eurový', 0, 0, 0, 5, 1)"));
    TFormH06* k = otevriUcty(p);
    ASSERT_TRUE(k);
    ASSERT_EQ(k->pFIBDataSet1->RecordCount(), 2);

    k->pFIBDataSet1->Locate(QStringLiteral("KOD"), {QStringLiteral("1")});
    UzivatelskyProgram::zpracujUdalosti();
    // A Yes is ready, but the refusal must come without the question being asked, so the list of
    // texts holds the refusal alone.
    p.odpovedi().answer(ui::Yes);
    k->btnZrusitClick();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Účet má nenulový zůstatek - nelze zrušit !")});
    EXPECT_EQ(testsupport::pocet(DataModule1->pFIBDBData, "select count(*) from HC03 where KOD = 1"), 1);

    p.odpovedi().clear();
    k->pFIBDataSet1->Locate(QStringLiteral("KOD"), {QStringLiteral("2")});
    // Lets the window follow the move to the other row before the delete acts on it.
    UzivatelskyProgram::zpracujUdalosti();
    p.odpovedi().answer(ui::Yes);
    k->btnZrusitClick();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Zrušit položku ?")});
    EXPECT_EQ(testsupport::pocet(DataModule1->pFIBDBData, "select count(*) from HC03 where KOD = 2"), 0);
}

TEST(UzivatelBankovnichUctu, TheOrderFolderLabelAndItsButtonFollowTheExportFormat)
{
    UzivatelskyProgram p;
    TFormH06* k = otevriUcty(p);
    ASSERT_TRUE(k);
    // While the list is only browsed the button is disabled; opening an entry enables it.
    EXPECT_FALSE(k->btnSlozkaPrikazu->isEnabled());
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    EXPECT_TRUE(k->btnSlozkaPrikazu->isEnabled());
    QTemporaryDir slozka;

    napis(k, "ZPUSSO", QStringLiteral("2"));
    EXPECT_EQ(k->LabelADRESO->text(), u("Složka pro uložení souboru příkazu"));
    {
        // The script has to be prepared before the click, because the modal dialog keeps the click
        // from returning until it is closed.
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->fileMode(), QFileDialog::Directory);
            d->setDirectory(slozka.path());
            // QFileDialog::accept is protected, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
        });
        QTest::mouseClick(k->btnSlozkaPrikazu, Qt::LeftButton);
    }
    EXPECT_EQ(edit(k, "ADRESO")->text(), slozka.path());

    napis(k, "ZPUSSO", QStringLiteral("18"));
    EXPECT_EQ(k->LabelADRESO->text(), u("Název souboru příkazu včetně cesty"));
    // Both fields are filled before the button is clicked, as the dialog builds on them: txt shows
    // up in its filter as (*.txt), and kb is the file name it offers.
    napis(k, "JMENSO", QStringLiteral("kb"));
    napis(k, "PRIPSO", QStringLiteral("txt"));
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), u("Zadání souboru pro export příkazů"));
            ASSERT_EQ(d->nameFilters().size(), 1);
            EXPECT_TRUE(d->nameFilters().constFirst().endsWith(QStringLiteral("(*.txt)")));
            // The order file's name is offered; the user picks the folder.
            d->setDirectory(slozka.path());
            QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
        });
        QTest::mouseClick(k->btnSlozkaPrikazu, Qt::LeftButton);
    }
    // The path ends in the bare name kb; the extension stays in its own field and is not added
    // here.
    EXPECT_EQ(edit(k, "ADRESO")->text(), slozka.filePath("kb"));
}
