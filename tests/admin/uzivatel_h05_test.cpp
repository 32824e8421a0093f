// The books and their number series as a user works them from a fresh first
// start: "Číselníky → Knihy - číselné řady" opened from the menu, a second
// book of issued invoices typed in (a range over the first book's numbers is
// refused first), and the issued-invoice book numbering an invoice from it.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include "admin/formh05.h"
#include "books/formhf3.h"
#include "books/formhf5.h"
#include <QCheckBox>
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/fakturytest.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "uzivatel/cesta.h"

namespace {

using testsupport::UzivatelskyProgram;

QString h05(const char* t) { return QString::fromUtf8(t); }

QStringList knihyH05(const char* typ)
{
    return testsupport::orezaneRadky(DataModule1->pFIBDBData,
                                     QStringLiteral("select KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO, UCET from H015 "
                                                    "where TYPKNIHY = '%1' order by KOD")
                                         .arg(QLatin1String(typ)));
}

// The books window run from its menu item, `krok` working it as the user does.
void knihyZMenu(UzivatelskyProgram& p, const std::function<void(TFormH05*)>& krok)
{
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* f = qobject_cast<TFormH05*>(w);
        ASSERT_TRUE(f) << w->metaObject()->className();
        krok(f);
        if (f->isVisible()) cesta::klikni(f->btnZavrit);
    });
    ASSERT_TRUE(p.menu({h05("Číselníky"), h05("Knihy - číselné řady")}));
}

// The type's row of the type list clicked.
void naTyp(TFormH05* f, const char* nazev)
{
    for (int r = 0; r < f->DBGridTypy->rowCount(); ++r)
        if (f->DBGridTypy->item(r, 0)->text() == h05(nazev)) {
            const QRect bunka = f->DBGridTypy->visualItemRect(f->DBGridTypy->item(r, 0));
            UzivatelskyProgram::klikni(f->DBGridTypy->viewport(), bunka.center());
            UzivatelskyProgram::zpracujUdalosti();
            return;
        }
    ADD_FAILURE() << "no type " << nazev;
}

class UzivatelKnihTest : public fakturytest::FakturyTest {};

} // namespace

TEST_F(UzivatelKnihTest, ASecondInvoiceBookTypedInIsOfferedByTheInvoicesAndNumbersThemAfterAnOverlapWasRefused)
{
    UzivatelskyProgram& p = *program;
    const QString rok = TH002.Rok.str();
    const QStringList fv1 = knihyH05("FV");
    ASSERT_EQ(fv1.size(), 1);
    const QStringList r1 = fv1.first().split('|');   // KOD|NAZEV|MIN|MAX|AKT|UCET
    ASSERT_EQ(r1.size(), 6);
    // A minimum inside the first book's range: its derived maximum stays inside too.
    const QString uvnitr = QString::number(r1[2].toLongLong() + 5000);
    // The invoice book is open already, with the books it read at its start.
    ASSERT_TRUE(otevriKnihu());

    ASSERT_NO_FATAL_FAILURE(knihyZMenu(p, [&](TFormH05* f) {
        EXPECT_EQ(f->windowTitle(), h05("Knihy - číselné řady"));
        EXPECT_TRUE(f->btnPomocnik->isEnabled());
        naTyp(f, "Vystavené faktury");
        ASSERT_EQ(f->vybranyTyp(), QStringLiteral("FV"));
        ASSERT_EQ(f->DBGrid1->rowCount(), 1);
        f->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        ASSERT_EQ(f->rezim(), TFormH05::Rezim::Nova);
        EXPECT_EQ(UzivatelskyProgram::fokus(), f->pole.value(QStringLiteral("KOD")));
        EXPECT_EQ(f->pole.value(QStringLiteral("KOD"))->text(), QStringLiteral("2"));
        EXPECT_EQ(f->pole.value(QStringLiteral("UCET"))->text(), QStringLiteral("311000"));
        EXPECT_TRUE(f->pole.value(QStringLiteral("MINCISLO"))->text().isEmpty());
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        UzivatelskyProgram::pis(h05("Faktury e-shop"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        ASSERT_EQ(UzivatelskyProgram::fokus(), f->pole.value(QStringLiteral("MINCISLO")));
        UzivatelskyProgram::pis(uvnitr);
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        // The maximum and the current number follow the minimum; the cursor waits on the current number.
        EXPECT_EQ(UzivatelskyProgram::fokus(), f->pole.value(QStringLiteral("AKTCISLO")));
        EXPECT_EQ(f->pole.value(QStringLiteral("AKTCISLO"))->text(), uvnitr);
        const QString maxUvnitr = TSluzbaKnihRad::OdvodMaximum(uvnitr);
        EXPECT_EQ(f->pole.value(QStringLiteral("MAXCISLO"))->text(), maxUvnitr);
        cesta::klikni(f->btnZapsat);
        EXPECT_EQ(cesta::zpravy(p), h05("Změnu nelze uložit\rRozsah ") + uvnitr + QStringLiteral(" - ") + maxUvnitr
                                        + h05(" se překrývá s knihou FV-1 (") + r1[2] + QStringLiteral(" - ") + r1[3]
                                        + QStringLiteral(") !"));
        EXPECT_EQ(f->rezim(), TFormH05::Rezim::Nova);
        EXPECT_EQ(knihyH05("FV"), fv1);
        p.odpovedi().clear();

        // A range of its own, one digit longer than the first book's.
        cesta::napis(f->pole.value(QStringLiteral("MINCISLO")), rok + QStringLiteral("20001"));
        EXPECT_EQ(f->pole.value(QStringLiteral("MAXCISLO"))->text(), rok + QStringLiteral("29999"));
        cesta::klikni(f->btnZapsat);
        EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << cesta::zpravy(p).toStdString();
        EXPECT_EQ(f->rezim(), TFormH05::Rezim::Prohlizeni);
        EXPECT_EQ(f->DBGrid1->rowCount(), 2);
    }));
    EXPECT_EQ(knihyH05("FV"), QStringList({fv1.first(), h05("2|Faktury e-shop|") + rok + QStringLiteral("20001|") + rok
                                                            + QStringLiteral("29999|") + rok + QStringLiteral("20001|311000")}));

    // The invoice of book 2 takes the book's first number.
    bezTiskuAZauctovani();
    ASSERT_TRUE(zacniNovou());
    napisDoHlavy(QStringLiteral("KNIHA"), QStringLiteral("2"));
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Delta s.r.o."));
    pridejRadek(h05("Montáž regálů"), QStringLiteral("2"), QStringLiteral("250"), QStringLiteral("210"));
    zapsat();
    EXPECT_EQ(testsupport::orezaneRadky(data(), QStringLiteral("select FAKTURA, KNIHA from H023")),
              QStringList{rok + QStringLiteral("20001|2")})
        << zpravy().join('\n').toStdString();

    // F9 renames the book; "Zrušit" deletes it after one question, its invoice stays.
    program->odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(knihyZMenu(p, [&](TFormH05* f) {
        naTyp(f, "Vystavené faktury");
        ASSERT_EQ(f->DBGrid1->rowCount(), 2);
        f->DBGrid1->setCurrentCell(1, 0);
        f->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F9);
        ASSERT_EQ(f->rezim(), TFormH05::Rezim::Oprava);
        EXPECT_EQ(UzivatelskyProgram::fokus(), f->pole.value(QStringLiteral("NAZEVKNIHY")));
        EXPECT_TRUE(f->pole.value(QStringLiteral("KOD"))->isReadOnly());
        cesta::napis(f->pole.value(QStringLiteral("NAZEVKNIHY")), h05("Faktury obchod"));
        cesta::klikni(f->btnZapsat);
        EXPECT_EQ(f->rezim(), TFormH05::Rezim::Prohlizeni);
        EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBData,
                                            QStringLiteral("select NAZEVKNIHY from H015 where TYPKNIHY = 'FV' and KOD = 2")),
                  QStringList{h05("Faktury obchod")});
        // The series moved past the invoice written in it.
        EXPECT_EQ(f->knihyTypu().value(1).text("AKTCISLO"), rok + QStringLiteral("20002")) << cesta::zpravy(p).toStdString();
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        f->DBGrid1->setCurrentCell(1, 0);
        cesta::klikni(f->btnZrusit);
        EXPECT_TRUE(p.odpovedi().saw(h05("Opravdu zrušit knihu ?"))) << cesta::zpravy(p).toStdString();
        EXPECT_EQ(f->DBGrid1->rowCount(), 1);
    }));
    EXPECT_EQ(knihyH05("FV"), fv1);
    EXPECT_EQ(testsupport::orezaneRadky(data(), QStringLiteral("select KNIHA from H023")), QStringList{QStringLiteral("2")});
    EXPECT_EQ(testsupport::orezaneRadky(data(), QStringLiteral("select ZMENA, KLICE from H005 where TABULKA = 'H015' "
                                                               "order by DAT_ZAPIS")),
              QStringList({h05("Nová kniha|FV-2"), h05("Oprava knihy|FV-2"), h05("Zrušení knihy|FV-2")}));
}

// From a fresh first start the books window shows the columns, sort orders and
// search fields the book definitions of the number series give: the grid's
// Czech titles, F4 lists the books of a type by name, F3 finds a book by the
// beginning of its name, and a name no book has is said.
TEST(UzivatelKnihDefinice, TheWindowListsSortsAndSearchesAsTheBookDefinitionsSay)
{
    UzivatelskyProgram p;
    const QString rok = TH002.Rok.str();
    ASSERT_NO_FATAL_FAILURE(knihyZMenu(p, [&](TFormH05* f) {
        // the first opening has nothing to say
        EXPECT_EQ(cesta::zpravy(p), QString());
        QStringList titulky;
        for (int i = 0; i < f->DBGrid1->columnCount(); ++i) titulky << f->DBGrid1->horizontalHeaderItem(i)->text();
        EXPECT_EQ(titulky, QStringList({h05("Kniha"), h05("Název knihy"), h05("Minimum"), h05("Maximum"), h05("Aktuální"),
                                        h05("Účet"), h05("Příjmy"), h05("Výdaje"), h05("Měna"), h05("Uzel")}));
        EXPECT_EQ(f->poradi(), QStringLiteral("TYPKNIHY,KOD"));
        naTyp(f, "Vystavené faktury");
        ASSERT_EQ(f->DBGrid1->rowCount(), 1);
        const QString prvni = f->DBGrid1->item(0, 1)->text();
        ASSERT_FALSE(prvni.isEmpty());
        // A second book whose name sorts before the first one's.
        f->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        UzivatelskyProgram::pis(h05("Dobropisy"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        cesta::napis(f->pole.value(QStringLiteral("MINCISLO")), rok + QStringLiteral("50001"));
        cesta::klikni(f->btnZapsat);
        ASSERT_EQ(f->rezim(), TFormH05::Rezim::Prohlizeni) << cesta::zpravy(p).toStdString();
        ASSERT_EQ(f->DBGrid1->rowCount(), 2);
        EXPECT_EQ(f->DBGrid1->item(0, 0)->text(), QStringLiteral("1"));
        EXPECT_EQ(f->DBGrid1->currentRow(), 1) << "the book written";

        // F4 offers the orders; the second, by name, puts the new book first.
        f->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F4);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        QStringList nabidka;
        for (QAction* a : menu->actions()) nabidka << a->text();
        EXPECT_EQ(nabidka, QStringList({h05("Čísla knihy"), h05("Názvu knihy"), h05("Počátku řady"), h05("Účtu")}));
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_EQ(f->poradi(), QStringLiteral("TYPKNIHY,NAZEVKNIHY,KOD"));
        ASSERT_EQ(f->DBGrid1->rowCount(), 2);
        EXPECT_EQ(f->DBGrid1->item(0, 1)->text(), h05("Dobropisy"));
        EXPECT_EQ(f->DBGrid1->item(1, 1)->text(), prvni);
        // the book the user stood on stays selected
        EXPECT_EQ(f->DBGrid1->currentRow(), 0);
        EXPECT_EQ(f->pole.value(QStringLiteral("KOD"))->text(), QStringLiteral("2"));

        // F3: the search field of the name is offered first; the grid goes to the book typed.
        struct Hledani {
            QString text;
            int radek;        // the row the grid stands on afterwards
            QString zprava;   // what the user is told
        };
        const Hledani hledani[] = {
            {QStringLiteral("dob"), 0, QString()},
            {prvni.left(3).toLower(), 1, QString()},
            {QStringLiteral("Zzz"), 1, h05("\"ZZZ\" nenalezeno !!!")},   // the dialog types in capitals
        };
        for (const Hledani& h : hledani) {
            SCOPED_TRACE(h.text.toStdString());
            p.odpovedi().clear();
            testsupport::ModalniSkript s;
            s.pak([&](QWidget* w) {
                auto* d = qobject_cast<TFormHF3*>(w);
                ASSERT_TRUE(d) << w->metaObject()->className();
                EXPECT_EQ(d->Label[1]->text(), h05("Název knihy"));
                EXPECT_EQ(UzivatelskyProgram::fokus(), d->Edit[1]);
                UzivatelskyProgram::pis(h.text);
                UzivatelskyProgram::klavesa(Qt::Key_Return);
            });
            f->DBGrid1->setFocus();
            UzivatelskyProgram::klavesa(Qt::Key_F3);
            EXPECT_EQ(f->DBGrid1->currentRow(), h.radek);
            EXPECT_EQ(cesta::zpravy(p), h.zprava);
        }

        // F5: the filter conditions of the definitions mark the books that meet
        // them; "Zobrazit jen označené" lists only those of the type.
        struct Filtr {
            const char* nazev;    // typed into the name's condition
            const char* od;       // the book number's range
            const char* po;
            int tlacitko;         // 2 "Přepsat", 5 "Zrušit vše"
            bool jenOznacene;
            QStringList knihy;    // the names listed afterwards
            QString zprava;
        };
        const Filtr filtry[] = {
            {"dob", "", "", 2, true, {h05("Dobropisy")}, QString()},
            {"", "1", "1", 2, true, {prvni}, QString()},
            {"xyz", "", "", 2, true, {}, h05("Nebyl nalezen žádný záznam podle zadání !")},
            {"", "", "", 5, false, {h05("Dobropisy"), prvni}, QString()},
        };
        for (const Filtr& c : filtry) {
            SCOPED_TRACE(std::string(c.nazev) + c.od + std::to_string(c.tlacitko));
            p.odpovedi().clear();
            testsupport::ModalniSkript s;
            s.pak([&](QWidget* w) {
                auto* d = qobject_cast<TFormHF5*>(w);
                ASSERT_TRUE(d) << w->metaObject()->className();
                EXPECT_EQ(d->Label[1]->text(), h05("Název knihy"));
                EXPECT_EQ(d->Label[2]->text(), h05("Kniha"));
                EXPECT_FALSE(d->EditSQL1->isEnabled());
                for (const auto& [edit, text] : {std::pair{1, c.nazev}, {3, c.od}, {4, c.po}}) {
                    d->Edit[edit]->clear();
                    testsupport::pis(d->Edit[edit], QString::fromUtf8(text));
                }
                d->CheckBox1->setChecked(c.jenOznacene);
                cesta::klikni(d->Button[c.tlacitko]);
            });
            f->DBGrid1->setFocus();
            UzivatelskyProgram::klavesa(Qt::Key_F5);
            QStringList knihy;
            for (int r = 0; r < f->DBGrid1->rowCount(); ++r) knihy << f->DBGrid1->item(r, 1)->text();
            EXPECT_EQ(knihy, c.knihy);
            EXPECT_EQ(cesta::zpravy(p), c.zprava);
            if (c.jenOznacene && !knihy.isEmpty())
                EXPECT_EQ(f->DBGrid1->item(0, 1)->foreground().color(), QColor(Qt::red)) << "a marked book";
        }
        EXPECT_TRUE(f->znacky().isEmpty());
    }));
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBData,
                                        QStringLiteral("select NAZEVKNIHY from H015 where TYPKNIHY = 'FV' and KOD = 2")),
              QStringList{h05("Dobropisy")});
}
