// The first order received of a new firm, as its user enters it: "Sklady →
// Přijaté objednávky", "Nová (F2)", the customer typed into the head, two
// items and an empty line typed into the lines grid, "Zapsat"; then the
// order, its lines and its history in the firm database, the number taken
// from the user's order book, the unfinished-order file kept aside, and the
// written order in the preview.
#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts002.h"
#include "stock/objednavky/forms31.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavky_test {

using namespace cesta;

QString sloupecObjednavky(QTableView* g)
{
    auto* m = qobject_cast<MemTableModel*>(g->model());
    return m ? m->fieldName(g->currentIndex().column()) : QString();
}

TEST(UzivatelObjednavky, TheFirstOrderReceivedIsTypedAndWritten)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    // The customer and the items, as the address book and the items book write them.
    testsupport::proved(DataModule1->pFIBDBData,
                        u("insert into H031 (CISLO, NAZEV, NAZEV1, ULICE, MISTO, PSC, ICO) values "
                          "(31, 'Delta s.r.o.', 'Delta s.r.o.', 'Krátká 3', 'Olomouc', '77900', '25596641')"));
    for (const char* c : {"SROUB", "MATICE"})
        testsupport::proved(DataModule1->pFIBDBData,
                            u("insert into S010 (CISLO, NAZEV, MJ, TYPD, PCENA, PCENAD) values (:P1, :P2, 'ks', '2', 10, 12.1)"),
                            {QLatin1String(c), QLatin1String(c)});

    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* kniha = p.okno<TFormS31>();
    ASSERT_TRUE(kniha);
    TFrameSF5* f = kniha->FrameSF5;
    ASSERT_TRUE(f);
    kniha->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(kniha->bF2);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();

    // The customer: a picker of the firms found answers Enter.
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
        napis(f->DBEditA02, u("Delta s.r.o."), Qt::Key_Tab);
    }
    EXPECT_EQ(kniha->pamet.S241.TextPole(QStringLiteral("NAZEVDO")).trimmed(), u("Delta s.r.o."));

    // Two lines by item number and quantity; the third line is left empty.
    QTableView* g = f->DBGridA2;
    klikni(g->viewport());
    struct Radek { const char *cislo, *mnoz; };
    for (const Radek& r : {Radek{"SROUB", "3"}, Radek{"MATICE", "2"}}) {
        SCOPED_TRACE(r.cislo);
        const int pred = kniha->pamet.S242.RecordCount();
        // The first line opens on its warehouse (typed, then Enter on to the
        // item), the next ones on the item with the warehouse of the last.
        if (sloupecObjednavky(g) == QLatin1String("SKLAD")) {
            UzivatelskyProgram::pis(QStringLiteral("1"));
            UzivatelskyProgram::klavesa(Qt::Key_Return);
        }
        ASSERT_EQ(sloupecObjednavky(g), QStringLiteral("CISLO"));
        UzivatelskyProgram::pis(u(r.cislo));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        for (int i = 0; i < 20 && sloupecObjednavky(g) != QLatin1String("MNOZ"); ++i) UzivatelskyProgram::klavesa(Qt::Key_Return);
        ASSERT_EQ(sloupecObjednavky(g), QStringLiteral("MNOZ")) << zpravy(p).toStdString();
        UzivatelskyProgram::pis(u(r.mnoz));
        QStringList cesta;
        for (int i = 0; i < 25 && kniha->pamet.S242.RecordCount() == pred; ++i) {
            UzivatelskyProgram::klavesa(Qt::Key_Return);
            cesta << sloupecObjednavky(g);
        }
        ASSERT_EQ(kniha->pamet.S242.RecordCount(), pred + 1) << cesta.join(' ').toStdString() << " " << zpravy(p).toStdString();
    }
    // The lines are kept aside while they are typed.
    EXPECT_TRUE(QFile::exists(kniha->autoSaveFName));

    // "Zapsat" writes the order under the next number of the user's book and
    // shows it in the preview.
    p.odpovedi().fallback = ui::Yes;
    QTemporaryDir nahled;
    {
        testsupport::ModalniSkript s;
        s.pak(ulozNahled(nahled.path(), u("objednavka")));
        klikni(kniha->btnZapsat);
        zpracuj();
    }
    EXPECT_FALSE(kniha->bF2) << zpravy(p).toStdString();
    const QStringList hlava = radky(u("select EVIDCIS, KNIHA, NAZEVDO, ZMENAPOL, BP, TISKEXP from S041"));
    ASSERT_EQ(hlava.size(), 1) << zpravy(p).toStdString();
    const QString cislo = hlava.first().section(QLatin1Char('|'), 0, 0);
    EXPECT_EQ(hlava.first().section(QLatin1Char('|'), 1),
              QStringLiteral("%1|Delta s.r.o.|N|N|N").arg(TS002.KnihaPObj));
    EXPECT_EQ(radky(u("select RADEK, CISLO, MNOZOBJ from S042 order by RADEK")),
              QStringList({u("1|SROUB|3"), u("2|MATICE|2")}));
    EXPECT_EQ(radky(u("select EVIDCIS, TEXT from S072")), QStringList{cislo + u("|Zápis objednávky")});
    EXPECT_EQ(radky(u("select CISDOK from H016 where TYP = 'OP'")), QStringList{cislo});
    // The unfinished-order file is kept aside as ".bak".
    EXPECT_FALSE(QFile::exists(kniha->autoSaveFName));
    EXPECT_TRUE(QFile::exists(QFileInfo(kniha->autoSaveFName).path() + QStringLiteral("/S041_as1.bak")));
    // The list stands on the order written.
    EXPECT_EQ(kniha->klic1v(), cislo);
    const QString pdf = nahled.filePath(u("objednavka.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
    if (testsupport::maProgram(QStringLiteral("pdftotext"))) {
        const QString text = testsupport::textPdf(pdf);
        for (const QString& co : {cislo, u("Delta s.r.o."), u("SROUB"), u("MATICE")})
            EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    }
}

} // namespace objednavky_test
