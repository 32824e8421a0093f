// The journal window as a bookkeeper works it on the first day: the program
// started on a fresh installation, "Účetnictví → Účetní deník" from the menu,
// a document typed by keys into the header and the line grid, written,
// found and printed; then the entry's refusals and the editing of fields.
#include <gtest/gtest.h>
#include <functional>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest/QTest>
#include "books/formhf3.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shell/formh01.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/soubory.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace {

using testsupport::UzivatelskyProgram;

// The journal window of a program with its entry of a general document
// ("Obecné 1") started by F2 and the type dialog.
struct OknoDeniku {
    UzivatelskyProgram program;
    QWidget* okno = nullptr;

    QWidget* najdi(const char* jmeno) const
    {
        QWidget* w = okno ? okno->findChild<QWidget*>(QLatin1String(jmeno)) : nullptr;
        if (!w) ADD_FAILURE() << "no widget " << jmeno;
        return w;
    }
    QLineEdit* pole(const char* jmeno) const { return qobject_cast<QLineEdit*>(najdi(jmeno)); }
    QTableView* mrizka() const { return qobject_cast<QTableView*>(najdi("DBGridU052_1")); }
    QString panel(int i) const
    {
        auto* l = qobject_cast<QLabel*>(najdi(QStringLiteral("StatusBar2Panel%1").arg(i).toLatin1().constData()));
        return l ? l->text().simplified().replace(QChar(0x00A0), QLatin1Char(' ')) : QString();
    }
    QPushButton* tlacitko(const QString& text) const
    {
        for (QPushButton* b : okno->findChildren<QPushButton*>())
            if (b->isVisible() && b->text().remove(QLatin1Char('&')) == text) return b;
        QStringList jsou;
        for (QPushButton* b : okno->findChildren<QPushButton*>())
            if (b->isVisible()) jsou << b->text();
        ADD_FAILURE() << "no button " << text.toStdString() << " among " << jsou.join(", ").toStdString();
        return nullptr;
    }

    bool otevri()
    {
        if (!program.menu({QStringLiteral("Účetnictví"), QStringLiteral("Účetní deník")})) return false;
        okno = program.h01().findChild<QWidget*>(QStringLiteral("FormU11"));
        program.odpovedi().clear();   // what the first start said
        return okno != nullptr;
    }

    // F2 and "Obecné zúčtování 1" in the type dialog.
    void novyDoklad()
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* d) {
            ASSERT_TRUE(d->findChild<QPushButton*>(QStringLiteral("btnU1")));
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnU1")), Qt::LeftButton);
        });
        QTest::keyClick(okno, Qt::Key_F2);
        UzivatelskyProgram::zpracujUdalosti();
    }

    // A click into a widget, as the user moves there with the mouse.
    static void klikni(QWidget* w, QPoint kde = {}) { UzivatelskyProgram::klikni(w, kde); }
    // Text typed key by key into whatever has the focus (a grid's cell editor
    // takes the focus at the first key).
    static void pis(const QString& text) { UzivatelskyProgram::pis(text); }
    static void klavesa(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { UzivatelskyProgram::klavesa(k, m); }

    // The header of "Obecné 1": its account and amount.
    void hlavicka(const QString& ucet, const QString& castka)
    {
        klikni(pole("DBEdit1_UCETD"));
        pis(ucet);
        klavesa(Qt::Key_Tab);
        pis(castka);
        klavesa(Qt::Key_Tab);
    }
    // Header 602000 / 1 000,00 and the lines 501000 "Materiál" 600 and 511000
    // "Služby" with the rest offered (400), typed as a user does.
    void zadejDoklad()
    {
        hlavicka(QStringLiteral("602000"), QStringLiteral("1000"));
        klikni(mrizka()->viewport(), QPoint(5, 5));
        klavesa(Qt::Key_Down);
        pis(QStringLiteral("501000"));
        klavesa(Qt::Key_Tab);
        pis(QStringLiteral("Materiál"));
        klavesa(Qt::Key_Tab);
        pis(QStringLiteral("600"));
        klavesa(Qt::Key_Down);
        pis(QStringLiteral("511000"));
        klavesa(Qt::Key_Tab);
        pis(QStringLiteral("Služby"));
        klavesa(Qt::Key_Tab);
    }
    // The list's grid and the text of a row's cells.
    QTableView* seznam() const { return qobject_cast<QTableView*>(najdi("DBGrid1")); }
    QString radekSeznamu(int r) const
    {
        QStringList s;
        QAbstractItemModel* m = seznam()->model();
        for (int c = 0; c < m->columnCount(); ++c) s << m->index(r, c).data().toString().simplified();
        return s.join(QLatin1Char('|'));
    }

    // The grid's cell texts of a row.
    QString bunka(int radek, int sloupec) const
    {
        QTableView* g = mrizka();
        return g ? g->model()->index(radek, sloupec).data().toString().simplified().replace(QChar(0x00A0), QLatin1Char(' '))
                 : QString();
    }
    int radku() const { return mrizka() ? mrizka()->model()->rowCount() : -1; }
};

} // namespace

TEST(UzivatelDenik, AGeneralDocumentTypedByKeysIsShownSummedWrittenAndListed)
{
    OknoDeniku d;
    ASSERT_TRUE(d.otevri());
    d.novyDoklad();
    ASSERT_TRUE(d.mrizka());
    d.hlavicka(QStringLiteral("602000"), QStringLiteral("1000"));
    EXPECT_TRUE(d.panel(3).endsWith(QStringLiteral("1 000,00"))) << d.panel(3).toStdString();

    // Into the line grid: Down starts a line, which shows at once with the rest offered.
    OknoDeniku::klikni(d.mrizka()->viewport(), QPoint(5, 5));
    OknoDeniku::klavesa(Qt::Key_Down);
    ASSERT_EQ(d.radku(), 1);
    OknoDeniku::pis(QStringLiteral("501000"));
    OknoDeniku::klavesa(Qt::Key_Tab);
    EXPECT_EQ(d.bunka(0, 0), QStringLiteral("501000"));
    OknoDeniku::pis(QStringLiteral("Materiál"));
    OknoDeniku::klavesa(Qt::Key_Tab);
    OknoDeniku::pis(QStringLiteral("600"));
    OknoDeniku::klavesa(Qt::Key_Down);
    // The first line stands as typed; the second offers the rest.
    ASSERT_EQ(d.radku(), 2);
    EXPECT_EQ(d.bunka(0, 1), QStringLiteral("Materiál"));
    EXPECT_EQ(d.bunka(0, 2), QStringLiteral("600,00"));
    EXPECT_EQ(d.bunka(1, 2), QStringLiteral("400,00"));
    EXPECT_TRUE(d.panel(1).endsWith(QStringLiteral("600,00"))) << d.panel(1).toStdString();
    EXPECT_TRUE(d.panel(3).endsWith(QStringLiteral("400,00"))) << d.panel(3).toStdString();
    OknoDeniku::pis(QStringLiteral("511000"));
    OknoDeniku::klavesa(Qt::Key_Tab);
    OknoDeniku::pis(QStringLiteral("Služby"));
    OknoDeniku::klavesa(Qt::Key_Tab);
    EXPECT_TRUE(d.panel(1).endsWith(QStringLiteral("1 000,00"))) << d.panel(1).toStdString();
    EXPECT_TRUE(d.panel(3).endsWith(QStringLiteral("0,00"))) << d.panel(3).toStdString();

    // "Zapsat" writes the document; the entry goes on with an empty one.
    const QString cislo = d.pole("DBEdit1_DOKLAD")->text();
    OknoDeniku::klikni(d.tlacitko(QStringLiteral("Zapsat")));
    EXPECT_TRUE(d.program.odpovedi().texts().isEmpty()) << d.program.odpovedi().texts().join(" | ").toStdString();
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBData, QStringLiteral("select UCETM, UCETD, POZNAMKA, cast(KC as numeric(18,2)), DOKLAD from H052 "
                                      "where ZDROJ = 'U1' order by RADEK")),
              QStringList({QStringLiteral("501000|602000|Materiál|600|") + cislo,
                           QStringLiteral("511000|602000|Služby|400|") + cislo}));
    EXPECT_EQ(d.radku(), 0);

    // Leaving the entry, the list shows the document.
    OknoDeniku::klikni(d.tlacitko(QStringLiteral("Zrušit zápis")));
    int radek = -1;
    for (int r = 0; r < d.seznam()->model()->rowCount(); ++r)
        if (d.radekSeznamu(r).contains(cislo)) radek = r;
    EXPECT_GE(radek, 0);

    // F3 finds it by its number as the list writes it.
    QString hledany = cislo;
    for (const QString& bunka : d.radekSeznamu(qMax(radek, 0)).split(QLatin1Char('|')))
        if (bunka.endsWith(cislo) && bunka.size() > hledany.size()) hledany = bunka;
    d.seznam()->setCurrentIndex(d.seznam()->model()->index(0, 0));
    bool hledano = false;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* dlg) {
            auto* f3 = qobject_cast<TFormHF3*>(dlg);
            ASSERT_TRUE(f3);
            for (int i = 1; i <= 10 && !hledano; ++i) {
                if (!f3->Label[i] || !f3->Label[i]->isVisibleTo(dlg) || !f3->Edit[i]
                    || !f3->Label[i]->text().contains(QStringLiteral("oklad"), Qt::CaseInsensitive))
                    continue;
                hledano = true;
                f3->Edit[i]->setFocus();
                testsupport::pis(f3->Edit[i], hledany);
                QTest::keyClick(f3->Edit[i], Qt::Key_Return);
            }
            if (!hledano) f3->reject();
        });
        QTest::keyClick(d.okno, Qt::Key_F3);
        UzivatelskyProgram::zpracujUdalosti();
    }
    ASSERT_TRUE(hledano) << "F3 offers no search by the document's number";
    EXPECT_TRUE(d.radekSeznamu(d.seznam()->currentIndex().row()).contains(cislo));

    // F6: the voucher through the preview into a PDF whose text holds the document.
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    d.seznam()->setCurrentIndex(d.seznam()->model()->index(radek, 0));
    QTemporaryDir cil;
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* dlg) {
            auto* seznam = dlg->findChild<QListWidget*>();
            ASSERT_TRUE(seznam);
            const auto polozky = seznam->findItems(QStringLiteral("Účetní doklad"), Qt::MatchExactly);
            ASSERT_FALSE(polozky.isEmpty());
            seznam->setCurrentItem(polozky.first());
            for (QPushButton* b : dlg->findChildren<QPushButton*>())
                if (b->text().contains(QStringLiteral("Náhled"))) QTest::mouseClick(b, Qt::LeftButton);
        });
        s.pak([](QWidget* nahled) {
            for (QAction* a : nahled->findChildren<QAction*>())
                if (a->text() == QStringLiteral("Uložit do PDF")) a->trigger();
            for (QAction* a : nahled->findChildren<QAction*>())
                if (a->text() == QStringLiteral("Zavřít náhled")) a->trigger();
        });
        s.pak([&cil](QWidget* dlg) {
            const auto pole = dlg->findChildren<QLineEdit*>();
            ASSERT_GE(pole.size(), 2);
            pole[0]->setText(QStringLiteral("doklad"));
            pole[1]->setText(cil.path());
            for (QPushButton* b : dlg->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Uložit do PDF")) QTest::mouseClick(b, Qt::LeftButton);
        });
        QTest::keyClick(d.okno, Qt::Key_F6);
        UzivatelskyProgram::zpracujUdalosti();
    }
    const QStringList pdf = QDir(cil.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(pdf.size(), 1) << d.program.odpovedi().texts().join(" | ").toStdString();
    const QString text = testsupport::textPdf(cil.filePath(pdf.first()), true).replace(QChar(0x00A0), QLatin1Char(' '));
    for (const QString& co : {cislo, QStringLiteral("501000"), QStringLiteral("511000"), QStringLiteral("602000"),
                              QStringLiteral("\\s600(,00)?\\s"), QStringLiteral("\\s400(,00)?\\s")})
        EXPECT_TRUE(text.contains(QRegularExpression(co))) << co.toStdString() << " in\n" << text.toStdString();

    // F2 again offers the type dialog: the first choice does not stick.
    bool dialog = false;
    {
        testsupport::ModalniSkript s;
        s.pak([&dialog](QWidget* dlg) {
            dialog = dlg->objectName() == QStringLiteral("FormUD1");
            QTest::keyClick(dlg, Qt::Key_Escape);
        });
        QTest::keyClick(d.okno, Qt::Key_F2);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(dialog);
}

TEST(UzivatelDenik, ACancelledDocumentKeepsTheAmountOfItsListRowInTheHistory)
{
    OknoDeniku d;
    ASSERT_TRUE(d.otevri());
    d.novyDoklad();
    d.zadejDoklad();
    const QString cislo = d.pole("DBEdit1_DOKLAD")->text();
    OknoDeniku::klikni(d.tlacitko(QStringLiteral("Zapsat")));
    OknoDeniku::klikni(d.tlacitko(QStringLiteral("Zrušit zápis")));   // the next, empty document: no question
    ASSERT_EQ(d.program.odpovedi().texts(), QStringList());
    // The list by rows ("Položky"); the document's second line chosen.
    for (QRadioButton* b : d.okno->findChildren<QRadioButton*>())
        if (b->text() == QStringLiteral("Položky")) OknoDeniku::klikni(b);
    QTableView* s = d.seznam();
    ASSERT_TRUE(s);
    int radek = -1;
    for (int r = 0; r < s->model()->rowCount(); ++r)
        if (d.radekSeznamu(r).contains(QStringLiteral("511000"))) radek = r;
    ASSERT_GE(radek, 0);
    OknoDeniku::klikni(s->viewport(), s->visualRect(s->model()->index(radek, 0)).center());
    d.program.odpovedi().answer(ui::Yes);   // "!!! STORNO dokladu …"
    OknoDeniku::klikni(d.tlacitko(QStringLiteral("Storno dokladu")));
    EXPECT_TRUE(d.program.odpovedi().saw(QStringLiteral("Doklad byl vystornován !")))
        << d.program.odpovedi().texts().join(" | ").toStdString();
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBData, QStringLiteral("select count(*) from H052 where ZDROJ = 'U1'")), QStringList({"0"}));
    // The history row holds the amount of the list row the user cancelled from.
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBData, QStringLiteral("select DOKLAD, cast(KC as numeric(18,2)) from H079 "
                                      "where ZDROJ = 'U1' and TEXT starting 'STORNO'")),
              QStringList({cislo + QStringLiteral("|400")}));
}

TEST(UzivatelDenik, RefusedEntriesSayWhyKeepTheValueAndWriteNothing)
{
    struct Pripad {
        const char* nazev;
        std::function<void(OknoDeniku&)> zadej;   // typed after the header 602000 / 1 000,00
        const char* zprava;                  // the messages the window's rules name ("|" between); empty = none
        std::function<void(OknoDeniku&)> over;    // what the screen shows after it
    };
    auto doRadku = [](OknoDeniku& d) {
        OknoDeniku::klikni(d.mrizka()->viewport(), QPoint(5, 5));
        OknoDeniku::klavesa(Qt::Key_Down);
    };
    const Pripad pripady[] = {
        {"an unbalanced document",
         [&](OknoDeniku& d) {
             doRadku(d);
             OknoDeniku::pis(QStringLiteral("501000"));
             OknoDeniku::klavesa(Qt::Key_Tab);
             OknoDeniku::klavesa(Qt::Key_Tab);
             OknoDeniku::pis(QStringLiteral("600"));
             OknoDeniku::klavesa(Qt::Key_Tab);
             OknoDeniku::klikni(d.tlacitko(QStringLiteral("Zapsat")));
         },
         "Doklad není vyrovnaný (MD <> DAL) !", [](OknoDeniku& d) { EXPECT_EQ(d.bunka(0, 2), QStringLiteral("600,00")); }},
        {"a line without an account is dropped as it is stored",
         [&](OknoDeniku& d) {
             doRadku(d);
             OknoDeniku::klavesa(Qt::Key_Tab);
             OknoDeniku::pis(QStringLiteral("Bez účtu"));
             OknoDeniku::klavesa(Qt::Key_Tab);
             // "Zapsat" ends the cell first: the line is refused and dropped,
             // and the check then finds no lines
             OknoDeniku::klikni(d.tlacitko(QStringLiteral("Zapsat")));
             EXPECT_EQ(d.radku(), 0);
             OknoDeniku::klikni(d.tlacitko(QStringLiteral("Zapsat")));
         },
         "Zadána částka Kč = 0 !|Nejsou zadány žádné položky, doklad není možné zapsat !|"
         "Nejsou zadány žádné položky, doklad není možné zapsat !",
         [](OknoDeniku& d) { EXPECT_EQ(d.radku(), 0); }},
        {"letters typed into a line's amount refuse it whole",
         [&](OknoDeniku& d) {
             doRadku(d);
             OknoDeniku::pis(QStringLiteral("501000"));
             OknoDeniku::klavesa(Qt::Key_Tab);
             OknoDeniku::klavesa(Qt::Key_Tab);
             OknoDeniku::pis(QStringLiteral("7x0a0"));
             OknoDeniku::klavesa(Qt::Key_Return);
         },
         "'7x0a0' není platné číslo !", [](OknoDeniku& d) { EXPECT_NE(d.bunka(0, 2), QStringLiteral("700,00")); }},
        {"an amount with more than two decimals",
         [&](OknoDeniku& d) {
             doRadku(d);
             OknoDeniku::pis(QStringLiteral("501000"));
             OknoDeniku::klavesa(Qt::Key_Tab);
             OknoDeniku::klavesa(Qt::Key_Tab);
             OknoDeniku::pis(QStringLiteral("12,345"));
             OknoDeniku::klavesa(Qt::Key_Tab);
         },
         "'12,345' není platná částka !", [](OknoDeniku& d) { EXPECT_EQ(d.bunka(0, 2), QStringLiteral("1 000,00")); }},
        {"the date 31.02. in the header",
         [&](OknoDeniku& d) {
             QLineEdit* datum = d.pole("DBEdit1_DATUM");
             OknoDeniku::klikni(datum);
             OknoDeniku::pis(QStringLiteral("31.02."));
             OknoDeniku::klavesa(Qt::Key_Tab);
         },
         "'31.02.' není platné datum !", [](OknoDeniku&) {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        OknoDeniku d;
        ASSERT_TRUE(d.otevri());
        d.novyDoklad();
        d.hlavicka(QStringLiteral("602000"), QStringLiteral("1000"));
        const QString datum = d.pole("DBEdit1_DATUM")->text();
        d.program.odpovedi().clear();
        p.zadej(d);
        EXPECT_EQ(d.program.odpovedi().texts(),
                  QByteArray(p.zprava).isEmpty() ? QStringList() : QString::fromUtf8(p.zprava).split(QLatin1Char('|')))
            << d.program.odpovedi().texts().join(" | ").toStdString();
        p.over(d);
        EXPECT_EQ(d.pole("DBEdit1_DATUM")->text(), datum);
        EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBData, QStringLiteral("select count(*) from H052")), QStringList({"0"}));
        EXPECT_TRUE(d.tlacitko(QStringLiteral("Zapsat"))->isEnabled());   // the entry stays open
    }
}

TEST(UzivatelDenik, EscCancelsALineOrAnEmptyEntryAndCancellingTypedLinesAsksFirst)
{
    OknoDeniku d;
    ASSERT_TRUE(d.otevri());
    // Esc in the type dialog ("Konec zápisu (Esc)") ends the entry before it starts.
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* dlg) {
            ASSERT_TRUE(dlg->findChild<QPushButton*>(QStringLiteral("btnKonec")));
            EXPECT_EQ(dlg->findChild<QPushButton*>(QStringLiteral("btnKonec"))->text(), QStringLiteral("Konec zápisu (Esc)"));
            QTest::keyClick(dlg, Qt::Key_Escape);
        });
        QTest::keyClick(d.okno, Qt::Key_F2);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_FALSE(d.tlacitko(QStringLiteral("Zapsat"))->isEnabled());
    // F2 again offers the type dialog; a new line is dropped again by Esc.
    d.novyDoklad();
    d.hlavicka(QStringLiteral("602000"), QStringLiteral("1000"));
    OknoDeniku::klikni(d.mrizka()->viewport(), QPoint(5, 5));
    OknoDeniku::klavesa(Qt::Key_Down);
    ASSERT_EQ(d.radku(), 1);
    OknoDeniku::klavesa(Qt::Key_Escape);
    EXPECT_EQ(d.radku(), 0);
    // A typed line: "Zrušit zápis" asks, No keeps the entry, Yes ends it without writing.
    OknoDeniku::klavesa(Qt::Key_Down);
    OknoDeniku::pis(QStringLiteral("501000"));
    OknoDeniku::klavesa(Qt::Key_Tab);
    ASSERT_EQ(d.radku(), 1);
    d.program.odpovedi().clear();
    d.program.odpovedi().answer(ui::No);
    OknoDeniku::klikni(d.tlacitko(QStringLiteral("Zrušit zápis")));
    EXPECT_EQ(d.program.odpovedi().texts(), QStringList({QStringLiteral("Opravdu zrušit zápis ?")}));
    EXPECT_EQ(d.radku(), 1);
    EXPECT_TRUE(d.tlacitko(QStringLiteral("Zapsat"))->isEnabled());
    d.program.odpovedi().answer(ui::Yes);
    OknoDeniku::klikni(d.tlacitko(QStringLiteral("Zrušit zápis")));
    EXPECT_FALSE(d.tlacitko(QStringLiteral("Zapsat"))->isEnabled());
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBData, QStringLiteral("select count(*) from H052")), QStringList({"0"}));
}

TEST(UzivatelDenik, FieldsEnteredByTabOrClickSelectTheirTextAndCtrlASelects)
{
    OknoDeniku d;
    ASSERT_TRUE(d.otevri());
    d.novyDoklad();
    d.hlavicka(QStringLiteral("602000"), QStringLiteral("1000"));
    // A click into the amount selects it: typing replaces the value.
    QLineEdit* kc = d.pole("DBEdit1_KC");
    OknoDeniku::klikni(kc);
    EXPECT_EQ(kc->selectedText(), kc->text());
    OknoDeniku::pis(QStringLiteral("2000"));
    EXPECT_EQ(kc->text(), QStringLiteral("2000"));
    // Ctrl+A selects the whole amount again (the amount's key filter lets it through);
    // Tab into the next field selects that one too.
    kc->setCursorPosition(2);
    kc->deselect();
    OknoDeniku::klavesa(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(kc->selectedText(), kc->text());
    OknoDeniku::klavesa(Qt::Key_Tab);
    QLineEdit* dalsi = qobject_cast<QLineEdit*>(UzivatelskyProgram::fokus());
    ASSERT_TRUE(dalsi);
    EXPECT_EQ(dalsi->selectedText(), dalsi->text());
    // A line's cell entered by Tab: typing replaces its offered amount.
    OknoDeniku::klikni(d.mrizka()->viewport(), QPoint(5, 5));
    OknoDeniku::klavesa(Qt::Key_Down);
    OknoDeniku::pis(QStringLiteral("501000"));
    OknoDeniku::klavesa(Qt::Key_Tab);
    OknoDeniku::klavesa(Qt::Key_Tab);
    OknoDeniku::pis(QStringLiteral("250"));
    OknoDeniku::klavesa(Qt::Key_Tab);
    EXPECT_EQ(d.bunka(0, 2), QStringLiteral("250,00"));
    // An invalid date says so on Tab as on Enter.
    for (Qt::Key k : {Qt::Key_Tab, Qt::Key_Return}) {
        d.program.odpovedi().clear();
        QLineEdit* datum = d.pole("DBEdit1_DATUM");
        const QString predtim = datum->text();
        OknoDeniku::klikni(datum);
        OknoDeniku::pis(QStringLiteral("31.02."));
        OknoDeniku::klavesa(k);
        EXPECT_EQ(d.program.odpovedi().texts(), QStringList({QStringLiteral("'31.02.' není platné datum !")})) << int(k);
        EXPECT_EQ(datum->text(), predtim);
    }
}

TEST(UzivatelDenik, F4TakesAColumnFromTheLineBefore)
{
    OknoDeniku d;
    ASSERT_TRUE(d.otevri());
    d.novyDoklad();
    d.hlavicka(QStringLiteral("602000"), QStringLiteral("1000"));
    OknoDeniku::klikni(d.mrizka()->viewport(), QPoint(5, 5));
    OknoDeniku::klavesa(Qt::Key_Down);
    OknoDeniku::pis(QStringLiteral("501000"));
    OknoDeniku::klavesa(Qt::Key_Tab);
    OknoDeniku::pis(QStringLiteral("Materiál"));
    OknoDeniku::klavesa(Qt::Key_Tab);
    OknoDeniku::pis(QStringLiteral("600"));
    OknoDeniku::klavesa(Qt::Key_Down);
    ASSERT_EQ(d.radku(), 2);
    // The new line's account and text from the line before, by F4 in each column.
    OknoDeniku::klavesa(Qt::Key_F4);
    EXPECT_EQ(d.bunka(1, 0), QStringLiteral("501000"));
    QTableView* g = d.mrizka();
    g->setCurrentIndex(g->model()->index(1, 1));
    OknoDeniku::klavesa(Qt::Key_F4);
    EXPECT_EQ(d.bunka(1, 1), QStringLiteral("Materiál"));
    // A filled cell is overwritten only when the user agrees.
    g->setCurrentIndex(g->model()->index(1, 2));
    d.program.odpovedi().clear();
    d.program.odpovedi().answer(ui::No);
    OknoDeniku::klavesa(Qt::Key_F4);
    EXPECT_EQ(d.program.odpovedi().texts(), QStringList({QStringLiteral("Přepsat hodnotu \"400\" ?")}));
    EXPECT_EQ(d.bunka(1, 2), QStringLiteral("400,00"));
    OknoDeniku::klikni(d.tlacitko(QStringLiteral("Zapsat")));
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBData, QStringLiteral("select UCETM, POZNAMKA, cast(KC as numeric(18,2)) from H052 order by RADEK")),
              QStringList({"501000|Materiál|600", "501000|Materiál|400"}));
}


