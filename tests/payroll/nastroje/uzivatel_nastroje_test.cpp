// The personnel book's F8 tools as the payroll clerk uses them on a fresh
// installation: two employees written, one with an e-mail; "Označit
// pracovníky bez emailu" marks the other and shows the marked; the change of
// the holidays to hours is not offered outside January 2021; a command that
// finds nobody says so and leaves no marks.
#include <gtest/gtest.h>
#include <QAction>
#include <QRadioButton>
#include "books/seznamknihy.h"
#include "payroll/formm11.h"
#include "payroll/pracovnicitest.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

TEST(UzivatelNastrojePracovniku, TheEmployeesWithoutAnEmailAreMarked)
{
    UzivatelskyProgram p;
    auto [nova, dvorak] = pracovnicitest::dvaPracovnici();
    nova.dalsi << pracovnicitest::Pole{"EMAIL1", QStringLiteral("jana@firma.cz")};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(p, nova));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(p, dvorak));
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = p.okno<TFormM11>();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->mnuF8_51->isVisible());
    ASSERT_EQ(f->mnuF8_Oznac.size(), 4u);
    QAction* email = f->mnuF8_Oznac[2];
    EXPECT_EQ(email->text(), QString::fromUtf8("Označit pracovníky bez emailu"));
    email->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{QString::fromUtf8("Byli nalezeni pracovníci (1) bez zadaného emailu !")});
    EXPECT_EQ(f->f5key, QStringList{QStringLiteral("2")});
    EXPECT_TRUE(f->rbOznacene->isChecked());
    EXPECT_TRUE(f->rbUkonceniRok->isChecked());
    EXPECT_EQ(f->pFIBDataSet1->RecordCount(), 1);
    EXPECT_EQ(f->pFIBDataSet1->FieldText(QStringLiteral("PRIJMENI")).trimmed(), QString::fromUtf8("Dvořák"));

    // the window gives every new employee an education: nobody is found, the earlier marks are gone
    p.odpovedi().clear();
    f->mnuF8_Oznac[0]->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{QString::fromUtf8("U všech aktivních pracovníků je vzdělání zadáno !")});
    EXPECT_TRUE(f->f5key.isEmpty());
}
