// Qt's own texts as the user meets them in the running program: the standard
// buttons of a message box and the file dialog of the bank accounts' folder
// and order file are Czech, never Qt's English.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include "admin/formh06.h"
#include "shell/formh01.h"
#include "support/modalni.h"
#include "support/uzivatel.h"

namespace {

using testsupport::UzivatelskyProgram;

QString u(const char* t) { return QString::fromUtf8(t); }

// Buttons come back in the platform's layout order, so the texts are sorted to give one expected
// list everywhere. The mnemonic mark is cut from a copy of the text: "&Uložit" is compared as
// "Uložit".
QStringList texty(const QList<QAbstractButton*>& tlacitka)
{
    QStringList s;
    for (QAbstractButton* b : tlacitka) s << b->text().remove(QLatin1Char('&'));
    s.sort();
    return s;
}

// Searches the whole widget tree but takes only labels on screen, so it must be called while the
// dialog is still open; once closed, it would give an empty list.
QStringList popisky(const QWidget* w)
{
    QStringList s;
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty()) s << l->text().remove(QLatin1Char('&'));
    s.sort();
    return s;
}

TEST(PrekladQt, AMessageBoxsStandardButtonsAreCzech)
{
    UzivatelskyProgram p;
    QMessageBox box(QMessageBox::Question, u("Korvantis"), u("Uložit změny ?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No
                        | QMessageBox::Close,
                    &p.h01());
    // Shown without a nested event loop, so the test runs on and needs no script to answer the
    // box.
    box.show();
    UzivatelskyProgram::zpracujUdalosti();
    const QStringList t = texty(box.buttons());
    // Whole texts are compared, not parts of them. Discard and Cancel are checked only here, by
    // the absence of their English names.
    for (const char* anglicky : {"Save", "Discard", "Cancel", "Yes", "No", "Close"})
        EXPECT_FALSE(t.contains(u(anglicky))) << anglicky << ": " << t.join(u(", ")).toStdString();
    for (const char* cesky : {"Uložit", "Ano", "Ne", "Zavřít"})
        EXPECT_TRUE(t.contains(u(cesky))) << cesky << ": " << t.join(u(", ")).toStdString();
    box.close();
}

// "Číselníky → Bankovní účty", F2, the order export of a bank that writes a
// file: its button opens Qt's own save dialog, whose labels and buttons are Czech.
TEST(PrekladQt, TheFileDialogOfTheBankAccountsIsCzech)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({u("Číselníky"), u("Bankovní účty")}));
    auto* k = p.okno<TFormH06>();
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    auto* zpusob = k->findChild<QLineEdit*>(u("ZPUSSO"));
    ASSERT_TRUE(zpusob);
    testsupport::prepis(zpusob, u("18"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    QTemporaryDir slozka;
    // Declared outside the block because the script fills them while the dialog is open and the
    // checks read them after it has closed.
    QStringList tlacitka, texts;
    {
        testsupport::ModalniSkript s;
        // Queued before the click, since the click returns only when the modal dialog has been
        // closed.
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(d);
            // An empty temporary folder keeps the listing independent of the machine's own files.
            d->setDirectory(slozka.path());
            UzivatelskyProgram::zpracujUdalosti();
            texts = popisky(d);
            for (QDialogButtonBox* b : d->findChildren<QDialogButtonBox*>()) tlacitka << texty(b->buttons());
            d->reject();
        });
        QTest::mouseClick(k->btnSlozkaPrikazu, Qt::LeftButton);
    }
    for (const char* anglicky : {"Save", "Cancel"})
        EXPECT_FALSE(tlacitka.contains(u(anglicky))) << anglicky << ": " << tlacitka.join(u(", ")).toStdString();
    // The exact match also proves that the script ran: with both lists left empty, the checks for
    // English texts would pass unnoticed.
    EXPECT_EQ(tlacitka, (QStringList{u("Uložit"), u("Zrušit")}));
    for (const char* anglicky : {"Look in:", "File name:", "Files of type:"})
        EXPECT_FALSE(texts.contains(u(anglicky))) << anglicky << ": " << texts.join(u(", ")).toStdString();
    EXPECT_TRUE(texts.contains(u("Název souboru:"))) << texts.join(u(", ")).toStdString();
}

} // namespace
