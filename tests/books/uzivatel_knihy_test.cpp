// The books as a user meets them on the first day: opened from the menu, they
// take the function keys at once; their search (F3), sort (F4) and filter (F5)
// offer the book's own fields; their grids, window and print dialog speak the
// user's language; and only an administrator writes SQL into the filter.
#include <gtest/gtest.h>
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include "shared/context/datamodule1.h"
#include "books/formhf3.h"
#include "books/formhf5.h"
#include "shell/formh01.h"
#include "shell/formhd1.h"
#include "shared/context/th002.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;

namespace {

QWidget* okno(UzivatelskyProgram& p, const char* nazev)
{
    return p.h01().findChild<QWidget*>(QString::fromLatin1(nazev));
}

QTableView* mrizka(QWidget* okno, const char* nazev)
{
    return okno ? okno->findChild<QTableView*>(QString::fromLatin1(nazev)) : nullptr;
}

QStringList titulky(const QTableView* g)
{
    QStringList t;
    const QAbstractItemModel* m = g->model();
    for (int i = 0; i < m->columnCount(); ++i) t << m->headerData(i, Qt::Horizontal).toString();
    return t;
}

// The visible captions of a dialog's numbered labels.
template <class D>
QStringList popisky(D* d, int kolik)
{
    QStringList t;
    for (int i = 1; i <= kolik; ++i)
        if (d->Label[i] && d->Label[i]->isVisibleTo(d)) t << d->Label[i]->text();
    return t;
}

// The key lands in the window the menu opened, where the user looks. A
// window system gives the activation back to the main window when a dialog
// closes; the offscreen platform leaves none active, so the test does that.
void klavesaVOkne(QWidget* w, Qt::Key k)
{
    if (!QApplication::activeWindow()) QApplication::setActiveWindow(w->window());
    QWidget* f = UzivatelskyProgram::fokus();
    ASSERT_TRUE(f) << "no widget has the focus; the window's own: "
                   << (w->focusWidget() ? w->focusWidget()->objectName().toStdString() : "none");
    ASSERT_TRUE(w->isAncestorOf(f)) << "the focus is outside the window: " << f->objectName().toStdString();
    UzivatelskyProgram::klavesa(k);
}

// Journal documents of one line each, numbers as given.
void doklady(UzivatelskyProgram& p, std::initializer_list<int> cisla)
{
    for (int c : cisla)
        testsupport::proved(p.instalace().dm().pFIBDBData,
                            QStringLiteral("insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, UCETM, UCETD, KC, POZNAMKA) "
                                           "values ('U1', :P1, 1, current_date, 202601, '501000', '211000', 100, 'Doklad')"),
                            {c});
}

} // namespace

// F3, F4 and F5 of the journal, pressed right after the menu opened it: the
// search, the sort orders and the filter conditions of its book definition.
TEST(UzivatelKnihy, TheJournalSearchesSortsAndFiltersByItsOwnFieldsRightAfterOpening)
{
    UzivatelskyProgram program;
    doklady(program, {5, 7, 12});
    ASSERT_TRUE(program.menu({"Účetnictví", "Účetní deník"}));
    QWidget* u11 = okno(program, "FormU11");
    ASSERT_TRUE(u11);
    QTableView* seznam = mrizka(u11, "DBGrid1");
    ASSERT_TRUE(seznam);
    ASSERT_EQ(seznam->model()->rowCount(), 3);

    // F3: the search fields; the number typed finds its document.
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormHF3*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Hledání"));
            EXPECT_EQ(popisky(d, 10), (QStringList{"Číslo dokladu", "Zdroj a doklad", "Datum", "Období", "Částka Kč",
                                                    "Účet MD", "Účet DAL", "Text"}));
            d->Edit[1]->setFocus();
            QTest::keyClicks(d->Edit[1], QStringLiteral("7"));
            QTest::keyClick(d->Edit[1], Qt::Key_Return);
        });
        klavesaVOkne(u11, Qt::Key_F3);
    }
    const QModelIndex radek = seznam->currentIndex();
    ASSERT_TRUE(radek.isValid());
    EXPECT_EQ(seznam->model()->index(radek.row(), 1).data().toString(), QStringLiteral("7"));

    // F4: the sort orders as a menu.
    klavesaVOkne(u11, Qt::Key_F4);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu) << "no sort menu";
    QStringList poradi;
    for (QAction* a : menu->actions()) poradi << a->text();
    EXPECT_EQ(poradi, (QStringList{"Podle dokladů", "Podle období", "Podle data", "Podle částky", "Podle účtu MD",
                                   "Podle účtu DAL"}));
    menu->close();
    UzivatelskyProgram::zpracujUdalosti();

    // F5: the filter conditions, and the administrator's SQL condition.
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormHF5*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(popisky(d, 20), (QStringList{"Zdroj dokladu", "Číslo dokladu", "Datum", "Období", "Účet MD",
                                                    "Účet DAL", "Částka Kč", "Text", "Druh pohybu", "Párovací symbol MD",
                                                    "Párovací symbol DAL"}));
            EXPECT_TRUE(d->EditSQL1->isEnabled());
            QTest::keyClick(d->Edit[1], Qt::Key_Escape);
        });
        klavesaVOkne(u11, Qt::Key_F5);
    }
}

// The chart of accounts takes F3 and F5 as soon as the menu opened it.
TEST(UzivatelKnihy, TheChartOfAccountsSearchesAndFiltersRightAfterOpening)
{
    UzivatelskyProgram program;
    ASSERT_TRUE(program.menu({"Číselníky", "Účetnictví"}));
    QWidget* hc0 = okno(program, "FormUC1");
    ASSERT_TRUE(hc0);
    struct Pripad {
        Qt::Key klavesa;
        const char* titulek;
    };
    for (const Pripad& p : {Pripad{Qt::Key_F3, "Vyhledávání podle \"UCET\""}, Pripad{Qt::Key_F5, "Filtr podle \"UCET\""}}) {
        SCOPED_TRACE(p.titulek);
        ModalniSkript s;
        QString videno;
        s.pak([&videno](QWidget* w) {
            videno = w->windowTitle();
            static_cast<QDialog*>(w)->reject();
        });
        klavesaVOkne(hc0, p.klavesa);
        EXPECT_EQ(videno, QString::fromUtf8(p.titulek));
    }
}

// The grids show the captions of their layouts, never the names of the
// columns; a book's window bears its name; the print dialog names the reports.
TEST(UzivatelKnihy, GridsWindowsAndThePrintDialogShowCaptionsNotFieldNames)
{
    UzivatelskyProgram program;
    doklady(program, {1});
    const QRegularExpression jmenoSloupce(QStringLiteral("^[A-Z][A-Z0-9_]+$"));
    struct Pripad {
        QStringList menu;
        const char* okno;
        const char* mrizka;
        QStringList zacatek;   // the first captions
        const char* titulek;   // the window's, when it has its own
    };
    const std::vector<Pripad> pripady = {
        {{"Účetnictví", "Účetní deník"}, "FormU11", "DBGrid1",
         {"Zdroj", "Doklad", "Období", "Datum", "Částka Kč", "Počet řádků"}, nullptr},
        {{"Číselníky", "Adresář firem"}, "FormH32", "DBGrid1", {"Název firmy", "Místo", "Ulice", "PSČ", "IČ"}, "Adresář firem"},
        {{"Číselníky", "Účetnictví"}, "FormUC1", "CRDBGrid1", {"Účet", "Název účtu", "Typ", "Saldo"}, nullptr},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.okno);
        ASSERT_TRUE(program.menu(p.menu));
        QWidget* w = okno(program, p.okno);
        ASSERT_TRUE(w);
        QTableView* g = mrizka(w, p.mrizka);
        ASSERT_TRUE(g);
        const QStringList t = titulky(g);
        EXPECT_EQ(t.mid(0, p.zacatek.size()), p.zacatek);
        EXPECT_TRUE(t.filter(jmenoSloupce).isEmpty()) << t.join(", ").toStdString();
        if (p.titulek) EXPECT_EQ(w->windowTitle(), QString::fromUtf8(p.titulek));
        EXPECT_NE(w->windowTitle(), QStringLiteral("Kniha"));
    }

    // The journal by rows, and its print dialog.
    ASSERT_TRUE(program.menu({"Účetnictví", "Účetní deník"}));
    QWidget* u11 = okno(program, "FormU11");
    QRadioButton* polozky = nullptr;
    for (QRadioButton* r : u11->findChildren<QRadioButton*>())
        if (r->text() == QStringLiteral("Položky")) polozky = r;
    ASSERT_TRUE(polozky);
    QTest::mouseClick(polozky, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    const QStringList t = titulky(mrizka(u11, "DBGrid1"));
    EXPECT_EQ(t.mid(0, 9), (QStringList{"Zdroj", "Doklad", "Řádek", "Datum", "Období", "Účet MD", "Účet DAL", "Částka Kč",
                                        "Text"}));
    EXPECT_TRUE(t.filter(jmenoSloupce).isEmpty()) << t.join(", ").toStdString();
    ModalniSkript s;
    QString tisk;
    s.pak([&tisk](QWidget* w) {
        tisk = w->windowTitle();
        static_cast<QDialog*>(w)->reject();
    });
    klavesaVOkne(u11, Qt::Key_F6);
    EXPECT_EQ(tisk, QStringLiteral("Účetní deník - tiskové sestavy"));
}

// The basic filter of F5 is SQL: an administrator writes it, another user
// sees it and switches it, and a text slipped into its field past the
// keyboard does not reach the list.
TEST(UzivatelKnihy, OnlyAnAdministratorWritesTheBasicFilter)
{
    struct Pripad {
        const char* nazev;
        int kod;             // the user's level; 0 the administrator
        bool lzePsat;
        int radkuPotom;      // the firms listed after the crafted filter
    };
    const QString podvrh = QStringLiteral("1=0 or CISLO in (select first 1 CISLO from H031)");
    for (const Pripad& p : {Pripad{"administrator", 0, true, 1}, Pripad{"user of level 3", 3, false, 3}}) {
        SCOPED_TRACE(p.nazev);
        UzivatelskyProgram program;
        db::Database& data = program.instalace().dm().pFIBDBData;
        for (int c = 1; c <= 3; ++c)
            testsupport::proved(data, QStringLiteral("insert into H031 (CISLO, NAZEV) values (:P1, :P2)"),
                                {c, QStringLiteral("Firma %1").arg(c)});
        if (p.kod != 0) {
            testsupport::proved(program.instalace().dm().pFIBDBSys,
                                QStringLiteral("insert into H011 (CU, UZIVATEL, HESLO, KOD) values (5, 'Účetní', 'UCETNI7', :P1)"),
                                {p.kod});
            ModalniSkript prihlaseni;
            prihlaseni.pak([](QWidget* w) {
                auto* d = qobject_cast<TFormHD1*>(w);
                ASSERT_TRUE(d);
                d->ComboBox1->setCurrentIndex(d->ComboBox1->findText(QStringLiteral("ÚČETNÍ")));
                testsupport::napisAOdesli(d->EditHeslo, QStringLiteral("ucetni7"));
            });
            ASSERT_TRUE(program.menu({"Správce", "Změna uživatele"}));
            ASSERT_EQ(TH002.Kod, p.kod) << program.odpovedi().texts().join(" | ").toStdString();
        }
        ASSERT_TRUE(program.menu({"Číselníky", "Adresář firem"}));
        QWidget* h32 = okno(program, "FormH32");
        ASSERT_TRUE(h32);
        QTableView* seznam = mrizka(h32, "DBGrid1");
        ASSERT_EQ(seznam->model()->rowCount(), 3);
        QString vlastni;
        {
            ModalniSkript s;
            s.pak([&](QWidget* w) {
                auto* d = qobject_cast<TFormHF5*>(w);
                ASSERT_TRUE(d);
                vlastni = d->EditW1->text();
                EXPECT_FALSE(vlastni.isEmpty()) << "the book's own basic filter shows";
                EXPECT_EQ(d->EditSQL1->isEnabled(), p.lzePsat);
                // Typing: only the administrator's keys reach the field.
                d->EditW1->setFocus();
                d->EditW1->end(false);
                QTest::keyClicks(d->EditW1, QStringLiteral(" and 1=1"));
                EXPECT_EQ(d->EditW1->text(), p.lzePsat ? vlastni + QStringLiteral(" and 1=1") : vlastni);
                // A text put into the field past the keyboard, the filter in use.
                d->EditW1->setText(podvrh);
                d->CheckBoxW1->setChecked(true);
                QTest::mouseClick(d->Button[1], Qt::LeftButton);
            });
            klavesaVOkne(h32, Qt::Key_F5);
        }
        QTest::mouseClick(h32->findChild<QPushButton*>(QStringLiteral("btnObnovit")), Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_EQ(seznam->model()->rowCount(), p.radkuPotom);
        // The next opening of the dialog shows what the book filters by.
        ModalniSkript s;
        QString potom;
        s.pak([&potom](QWidget* w) {
            auto* d = qobject_cast<TFormHF5*>(w);
            ASSERT_TRUE(d);
            potom = d->EditW1->text();
            QTest::keyClick(d->Edit[1], Qt::Key_Escape);
        });
        klavesaVOkne(h32, Qt::Key_F5);
        EXPECT_EQ(potom, p.lzePsat ? podvrh : vlastni);
    }
}

// A filter condition the database refuses names the field and the value the
// user typed under the message's first line, so that the user sees what to
// correct: a date that is none (also a 29 February of a common year, as the
// upper bound) and a number that is none.
TEST(UzivatelKnihy, ARefusedFilterValueIsNamedWithItsField)
{
    struct Pripad {
        int edit;             // the dialog's edit: 2 * condition - 1 from, 2 * condition to
        const char* hodnota;
        const char* radek;    // the message's second line
    };
    const Pripad pripady[] = {
        {5, "32.13.2025", "Pole „Datum“: hodnota „32.13.2025“ není platné datum."},
        {6, "29.02.2025", "Pole „Datum“: hodnota „29.02.2025“ není platné datum."},
        {13, "1.2.3", "Pole „Částka Kč“: hodnota „1.2.3“ není platné číslo."},
    };
    UzivatelskyProgram program;
    doklady(program, {5, 7});
    ASSERT_TRUE(program.menu({"Účetnictví", "Účetní deník"}));
    QWidget* u11 = okno(program, "FormU11");
    ASSERT_TRUE(u11);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.hodnota);
        program.odpovedi().clear();
        ModalniSkript s;
        QString napsano;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormHF5*>(w);
            ASSERT_TRUE(d);
            QTest::mouseClick(d->Button[11], Qt::LeftButton);   // "Vyčistit zadání": only this value
            d->Edit[p.edit]->setFocus();
            QTest::keyClicks(d->Edit[p.edit], QString::fromUtf8(p.hodnota));
            napsano = d->Edit[p.edit]->text();
            QTest::mouseClick(d->Button[1], Qt::LeftButton);
        });
        klavesaVOkne(u11, Qt::Key_F5);
        EXPECT_EQ(napsano, QString::fromUtf8(p.hodnota));
        const QStringList texty = program.odpovedi().texts();
        ASSERT_FALSE(texty.isEmpty());
        EXPECT_EQ(texty.first(), QStringLiteral("Chybné zadání dotazu !\r") + QString::fromUtf8(p.radek))
            << texty.join(" | ").toStdString();
    }
}
