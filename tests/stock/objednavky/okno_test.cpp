// The order book's window as the firm's settings shape it: the book of
// internal issues and returns (its head, its two boxes, what they write),
// the issue time and the partner's e-shop number in the head, the line a
// user scrolled past offered to F4, and the order's lines shown under the
// list when the detail page opens.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include "books/seznamknihy.h"
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "production/tv001.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "stock/objednavky/forms31.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "platform/netservers.h"
#include <QFileInfo>
#include <QTemporaryDir>
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

using testsupport::UzivatelskyProgram;

namespace okno_test {

using namespace cesta;

// The settings a test changes go back as they were, whatever the test does.
struct Nastaveni {
    int16_t vnitro = TS001.ObjPVnitro;
    int16_t aktVyd = TV001.VP_AktVyd1;
    bool partnerXml = Volby.ObjPartnerXml;
    ~Nastaveni()
    {
        TS001.ObjPVnitro = vnitro;
        TV001.VP_AktVyd1 = aktVyd;
        Volby.ObjPartnerXml = partnerXml;
    }
};

TFormS31* otevri(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    zpracuj();
    return p.okno<TFormS31>();
}

// The labels of the head the user sees.
QStringList popisky(TFrameSF5* f)
{
    QStringList r;
    for (QLabel* l : f->PanelA1->findChildren<QLabel*>())
        if (l->isVisibleTo(f) && !l->text().isEmpty()) r << l->text();
    return r;
}

QString sloupec(QTableView* g)
{
    auto* m = qobject_cast<MemTableModel*>(g->model());
    return m ? m->fieldName(g->currentIndex().column()) : QString();
}

int indexSloupce(QTableView* g, const QString& pole)
{
    auto* m = qobject_cast<MemTableModel*>(g->model());
    for (int c = 0; m && c < m->columnCount(); ++c)
        if (m->fieldName(c).compare(pole, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

// One line typed into the lines grid: warehouse, item, quantity.
void napisRadek(UzivatelskyProgram& p, TFormS31* kniha, const char* cislo, const char* mnoz)
{
    QTableView* g = kniha->FrameSF5->DBGridA2;
    const int pred = kniha->pamet.S242.RecordCount();
    if (sloupec(g) == QLatin1String("SKLAD")) {
        UzivatelskyProgram::pis(QStringLiteral("1"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
    }
    ASSERT_EQ(sloupec(g), QStringLiteral("CISLO"));
    UzivatelskyProgram::pis(u(cislo));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    for (int i = 0; i < 20 && sloupec(g) != QLatin1String("MNOZ"); ++i) UzivatelskyProgram::klavesa(Qt::Key_Return);
    ASSERT_EQ(sloupec(g), QStringLiteral("MNOZ")) << zpravy(p).toStdString();
    UzivatelskyProgram::pis(u(mnoz));
    for (int i = 0; i < 25 && kniha->pamet.S242.RecordCount() == pred; ++i) UzivatelskyProgram::klavesa(Qt::Key_Return);
    ASSERT_EQ(kniha->pamet.S242.RecordCount(), pred + 1) << zpravy(p).toStdString();
}

void vyber(QComboBox* c, int kolikrat)
{
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->isEnabled());
    c->setFocus();
    for (int i = 0; i < kolikrat; ++i) QTest::keyClick(c, Qt::Key_Down);
    zpracuj();
}

// An internal issue: the head without addresses and terms, the captions of
// an issue, the confirmation date kept out of the entry; the kind and the
// purpose chosen in the two boxes under the requester, the job order and
// the cost centre in the contact and e-mail edits, the issue time in the
// term edit; all of it written with the order and shown again by "Opravit".
TEST(ObjednavkyOkno, AnInternalIssueIsTypedWithItsKindAndPurposeAndWritten)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    Nastaveni n;
    TS001.ObjPVnitro = 9;
    TV001.VP_AktVyd1 = 1;
    testsupport::proved(DataModule1->pFIBDBData, u("insert into H031 (CISLO, NAZEV) values (41, 'Lisovna')"));
    testsupport::proved(DataModule1->pFIBDBData,
                        u("insert into S010 (CISLO, NAZEV, MJ, TYPD, PCENA, PCENAD) values ('RUKAVICE', 'Rukavice', 'pár', '2', 10, 12.1)"));

    TFormS31* kniha = otevri(p);
    ASSERT_TRUE(kniha);
    TFrameSF5* f = kniha->FrameSF5;
    EXPECT_EQ(kniha->btnZalFa->text(), u("Připraveno (F7)"));
    const QStringList vidi = popisky(f);
    for (const char* t : {"Výdejka/návratka", "Výroba/režie", "Výrobní číslo", "Zakázka", "Středisko", "Úsek skladu", "Termín / čas"})
        EXPECT_TRUE(vidi.contains(u(t))) << t << " in " << vidi.join(" | ").toStdString();
    for (const char* t : {"Zákazník", "Místo dodání", "Forma úhrady", "Způsob odběru", "Email"})
        EXPECT_FALSE(vidi.contains(u(t))) << t;
    for (QLineEdit* e : {f->DBEditA04, f->DBEditA06, f->DBEditA15, f->DBEditA16, f->DBEditA16B, f->DBEditA17})
        EXPECT_FALSE(e->isVisibleTo(f)) << e->objectName().toStdString();
    // The head shrinks to the rows an issue has; no edit of the order head is
    // left below it or covered (the book and number edits are the frame's own).
    EXPECT_LT(f->PanelA1->height(), 154);
    {
        QList<QWidget*> vidne;
        for (QWidget* w : f->PanelA1->findChildren<QWidget*>())
            if (w->parentWidget() == f->PanelA1 && w->isVisibleTo(f) && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))
                && w != f->DBEditA01 && w != f->DBEditA01B)
                vidne << w;
        for (QWidget* w : vidne) {
            EXPECT_LE(w->geometry().bottom(), f->PanelA1->height()) << w->objectName().toStdString();
            for (QWidget* v : vidne)
                if (v != w) EXPECT_FALSE(w->geometry().intersects(v->geometry())) << w->objectName().toStdString() << " " << v->objectName().toStdString();
        }
    }
    // The list shows when the issue was confirmed; the entry does not ask it.
    EXPECT_TRUE(f->DBEditA14->isVisibleTo(f));
    EXPECT_FALSE(f->ComboBoxA18->isEnabled());

    kniha->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(kniha->bF2);
    EXPECT_FALSE(f->DBEditA14->isVisibleTo(f));
    ASSERT_TRUE(f->ComboBoxA18->isVisibleTo(f));
    EXPECT_EQ(f->ComboBoxA18->currentText(), u("Výdejka"));
    EXPECT_EQ(f->ComboBoxA19->currentText(), u("Výroba"));
    EXPECT_EQ(kniha->pamet.S241.TextPole(QStringLiteral("ZKRATKA")).trimmed(), u("V"));
    EXPECT_TRUE(kniha->pamet.S241.FieldByName(QStringLiteral("ZPUSODBERU")).isNull());
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
        napis(f->DBEditA02, u("Lisovna"), Qt::Key_Tab);
    }
    vyber(f->ComboBoxA18, 1);
    vyber(f->ComboBoxA19, 3);
    EXPECT_EQ(f->ComboBoxA18->currentText(), u("Návratka"));
    EXPECT_EQ(f->ComboBoxA19->currentText(), u("Ochranné pomůcky"));
    EXPECT_TRUE(f->navratka);
    EXPECT_FALSE(f->neshody);
    const QDate termin = programtime::today().addDays(8);
    napis(f->DBEditA11B, u("5"), Qt::Key_Tab);
    napis(f->DBEditA11D, u("S1"), Qt::Key_Tab);
    napis(f->DBEditA13, termin.toString(QStringLiteral("dd.MM.yyyy")), Qt::Key_Tab);
    napis(f->DBEditA13B, u("10:15"), Qt::Key_Tab);
    EXPECT_EQ(kniha->pamet.S241.FieldByName(QStringLiteral("TERMINCAS")).AsTime(), QTime(10, 15));

    klikni(f->DBGridA2->viewport());
    napisRadek(p, kniha, "RUKAVICE", "4");
    p.odpovedi().fallback = ui::Yes;
    // The gloves have no stock: the list of the shortage comes first, mailed
    // to nobody even where their group has its people.
    netservers::Server smtp(QStringLiteral("smtp"));
    TH002.SMTP_host = QStringLiteral("127.0.0.1");
    TH002.SMTP_port = QString::number(smtp.port());
    TH002.SMTP_mail = QStringLiteral("sklad@firma.cz");
    testsupport::proved(DataModule1->pFIBDBData, u("update S010 set STAT3 = 'OOP' where CISLO = 'RUKAVICE'"));
    testsupport::proved(DataModule1->pFIBDBData, u("insert into SC09 (DRUH, KOD, NAZEV) values ('3', 'OOP', 'zasob')"));
    testsupport::proved(DataModule1->pFIBDBData, u("insert into H011 (CU, UZIVATEL, EMAIL) values (71, 'zasobovac', 'zasobovac@firma.cz')"));
    QTemporaryDir vystup;
    QString titulek;
    {
        testsupport::ModalniSkript s;
        s.pak(ulozNahled(vystup.path(), QStringLiteral("nedostatek")));
        s.pak(zavriNahled(&titulek));   // the order written, in the preview
        klikni(kniha->btnZapsat);
        zpracuj();
    }
    ASSERT_FALSE(kniha->bF2) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("POZOR ! Byl objednán nedostatkový materiál !"))) << zpravy(p).toStdString();
    if (testsupport::maProgram(QStringLiteral("pdftotext"))) {
        const QString pdf = vystup.filePath(QStringLiteral("nedostatek.pdf"));
        ASSERT_TRUE(QFileInfo::exists(pdf));
        const QString text = testsupport::textPdf(pdf);
        const QString cislo = radky(u("select EVIDCIS from S041")).value(0);
        for (const QString& co : {u("Seznam nedostatkového materiálu"), u("RUKAVICE"), u("4,00"), cislo})
            EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    }
    EXPECT_EQ(smtp.mails().size(), 0);
    const QStringList hlava =
        radky(u("select NAZEVDO, ZPUSODBERU, ZKRATKA, ZAKAZKA, STRED, cast(DATREZER as varchar(30)) from S041"));
    ASSERT_EQ(hlava.size(), 1) << zpravy(p).toStdString();
    EXPECT_EQ(hlava.first().section(QLatin1Char('|'), 0, 4), u("Lisovna|N|P|5|S1"));
    EXPECT_TRUE(hlava.first().section(QLatin1Char('|'), 5).startsWith(termin.toString(Qt::ISODate) + u(" 10:15")))
        << hlava.first().toStdString();
    EXPECT_EQ(radky(u("select CISLO, MNOZOBJ from S042")), QStringList{u("RUKAVICE|4")});

    // "Opravit" shows the boxes as the issue was written.
    klikni(kniha->btnOpravit);
    ASSERT_TRUE(kniha->bF9) << zpravy(p).toStdString();
    EXPECT_EQ(f->ComboBoxA18->currentText(), u("Návratka"));
    EXPECT_EQ(f->ComboBoxA19->currentText(), u("Ochranné pomůcky"));
    EXPECT_EQ(f->DBEditA11B->text().trimmed(), u("5"));
    EXPECT_EQ(f->DBEditA11D->text().trimmed(), u("S1"));
    // A non-conformity is issued against its claim.
    vyber(f->ComboBoxA19, 1);
    EXPECT_EQ(kniha->pamet.S241.TextPole(QStringLiteral("ZKRATKA")).trimmed(), u("I"));
    EXPECT_TRUE(f->neshody);
    EXPECT_TRUE(popisky(f).contains(u("Číslo reklamace")));
    klikni(kniha->btnZrusit);
}

// The head of an ordinary order under the firm's settings: the second term
// edit takes the reservation, or the issue time under production issues by
// time; the job-order edit takes the partner's e-shop number under that
// option, 121 pixels wide and labelled for it; no print-numbering box.
TEST(ObjednavkyOkno, TheHeadEditsFollowTheFirmsSettings)
{
    struct Pripad {
        int16_t aktVyd;
        bool partnerXml;
        const char *polePotvrzeni, *poleZakazky, *popisek;
    };
    for (const Pripad& c : {Pripad{0, false, "DATREZER", "Zakazka", "Čís.objedn./zakázky"},
                            Pripad{1, false, "TERMINCAS", "Zakazka", "Čís.objedn./zakázky"},
                            Pripad{0, true, "DATREZER", "ESHOPOBJ", "Zák.objedn./eshop"}}) {
        SCOPED_TRACE(std::string(c.polePotvrzeni) + " " + c.poleZakazky);
        UzivatelskyProgram p;
        p.odpovedi().clear();
        Nastaveni n;
        TS001.ObjPVnitro = 0;
        TV001.VP_AktVyd1 = c.aktVyd;
        Volby.ObjPartnerXml = c.partnerXml;
        TFormS31* kniha = otevri(p);
        ASSERT_TRUE(kniha);
        TFrameSF5* f = kniha->FrameSF5;
        EXPECT_EQ(kniha->btnZalFa->text(), u("Zálohová fakt."));
        EXPECT_EQ(f->DBEditA13B->property("pole").toString(), QLatin1String(c.polePotvrzeni));
        EXPECT_EQ(f->DBEditA11A->property("pole").toString(), QLatin1String(c.poleZakazky));
        if (c.partnerXml) EXPECT_EQ(f->DBEditA11A->width(), 121);
        EXPECT_TRUE(popisky(f).contains(u(c.popisek))) << popisky(f).join(" | ").toStdString();
        EXPECT_FALSE(f->ComboBoxA19->isVisibleTo(f));
        EXPECT_FALSE(popisky(f).contains(u("Způsob tisku pol.")));
        EXPECT_TRUE(f->DBEditA04->isVisibleTo(f));

        kniha->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        ASSERT_TRUE(kniha->bF2);
        if (c.partnerXml) {
            napis(f->DBEditA11A, u("E-2024/77"), Qt::Key_Tab);
            EXPECT_EQ(kniha->pamet.S241.TextPole(QStringLiteral("ESHOPOBJ")).trimmed(), u("E-2024/77"));
            EXPECT_TRUE(kniha->pamet.S241.FieldByName(QStringLiteral("ZAKAZKA")).isNull());
        }
        if (c.aktVyd == 1) {
            napis(f->DBEditA13B, u("7:45"), Qt::Key_Tab);
            EXPECT_EQ(kniha->pamet.S241.FieldByName(QStringLiteral("TERMINCAS")).AsTime(), QTime(7, 45));
            EXPECT_TRUE(kniha->pamet.S241.FieldByName(QStringLiteral("DATREZER")).isNull());
        }
        klikni(kniha->btnZrusit);
        EXPECT_TRUE(p.odpovedi().messages().empty()) << zpravy(p).toStdString();
    }
}

// F4 in a new line takes the value of the current column from the line the
// user was last on: the line just typed; moving up the lines, each line
// passed becomes the one offered.
TEST(ObjednavkyOkno, F4TakesTheValueOfTheLineScrolledPast)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    for (const char* c : {"SROUB", "MATICE"})
        testsupport::proved(DataModule1->pFIBDBData,
                            u("insert into S010 (CISLO, NAZEV, MJ, TYPD, PCENA, PCENAD) values (:P1, :P2, 'ks', '2', 10, 12.1)"),
                            {QLatin1String(c), QLatin1String(c) + u(" M8")});
    TFormS31* kniha = otevri(p);
    ASSERT_TRUE(kniha);
    TFrameSF5* f = kniha->FrameSF5;
    kniha->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(kniha->bF2);
    QTableView* g = f->DBGridA2;
    klikni(g->viewport());
    napisRadek(p, kniha, "SROUB", "2");
    napisRadek(p, kniha, "MATICE", "3");
    MemTable& r = kniha->pamet.S242;
    MemTable& buf = kniha->pamet.S242F4;
    // The grid stands on the next, new line.
    ASSERT_EQ(r.state(), MemTable::State::Insert);
    ASSERT_EQ(r.RecordCount(), 2);
    const int c = indexSloupce(g, QStringLiteral("NAZEV"));
    ASSERT_GE(c, 0);
    g->setColumnHidden(c, false);
    // The new line is the grid's row after the lines posted.
    ASSERT_EQ(g->currentIndex().row(), 2);
    g->setCurrentIndex(g->model()->index(2, c));
    QTest::keyClick(g, Qt::Key_F4);
    zpracuj();
    ASSERT_EQ(r.state(), MemTable::State::Insert);
    EXPECT_EQ(r.TextPole(QStringLiteral("NAZEV")).trimmed(), u("MATICE M8")) << zpravy(p).toStdString();
    r.Cancel();
    zpracuj();

    // Up the lines: the buffer follows the line the user is on.
    for (const char* nazev : {"MATICE M8", "SROUB M8"}) {
        SCOPED_TRACE(nazev);
        if (r.TextPole(QStringLiteral("NAZEV")).trimmed() != u(nazev)) QTest::keyClick(g, Qt::Key_Up);
        zpracuj();
        ASSERT_EQ(r.TextPole(QStringLiteral("NAZEV")).trimmed(), u(nazev));
        ASSERT_TRUE(buf.isActive());
        EXPECT_EQ(buf.TextPole(QStringLiteral("NAZEV")).trimmed(), u(nazev));
    }
    klikni(kniha->btnZrusit);
}

// Opening the detail page of an order brings the list's variants back to its
// lines; during an entry the variant the user chose stays.
TEST(ObjednavkyOkno, TheDetailPageBringsTheListBackToTheOrdersLines)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    testsupport::proved(DataModule1->pFIBDBData,
                        u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (5001, 1, current_date, 'Delta')"));
    for (int radek : {1, 2})
        testsupport::proved(DataModule1->pFIBDBData,
                            u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MNOZOBJ, MNOZDOD) values (5001, :P1, 1, 'A', 'A', 1, 0)"),
                            {radek});
    TFormS31* kniha = otevri(p);
    ASSERT_TRUE(kniha);
    kniha->btnObnovit->click();
    zpracuj();
    ASSERT_EQ(kniha->klic1v(), "5001");
    QTabBar* t = kniha->TabControlH1;
    ASSERT_GE(t->count(), 3);
    UzivatelskyProgram::klikni(t, t->tabRect(2).center());
    zpracuj();
    ASSERT_EQ(t->currentIndex(), 2);
    kniha->PageControl1->setCurrentIndex(1);
    zpracuj();
    EXPECT_EQ(t->currentIndex(), 1);
    EXPECT_EQ(kniha->pFIBDataSet2->RecordCount(), 2);

    kniha->PageControl1->setCurrentIndex(0);
    zpracuj();
    UzivatelskyProgram::klikni(t, t->tabRect(2).center());
    zpracuj();
    kniha->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(kniha->bF2);
    EXPECT_EQ(t->currentIndex(), 2);
    klikni(kniha->btnZrusit);
    EXPECT_TRUE(p.odpovedi().messages().empty()) << zpravy(p).toStdString();
}

// What the lines grid and the status bar under it show are the order rules'
// figures: a line's total is quantity × price rounded once to hellers (7 ×
// 7.77 = 54.39; 1.5 × 2.35 = 3.525 → 3.53, a half away from zero), the
// value under the lines the sum of the line values kept to four decimals and
// shown to hellers (54.39 + 3.525 = 57.915 → 57.92), the quantity, weight and
// volume summed over the lines. A line whose total reaches a hundred
// trillion is refused with a message and the lines before it stay; the
// order is written with the prices with VAT the rule derives to three
// decimals (7.77 × 1.21 = 9.4017 → 9.402; 2.35 × 1.21 = 2.8435 → 2.844).
TEST(ObjednavkyOkno, TheLineTotalsAndTheSumsUnderTheLinesAreTheOrderRulesFigures)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    testsupport::proved(DataModule1->pFIBDBData,
                        u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO) values (31, 'Delta s.r.o.', 'Delta s.r.o.', 'Olomouc')"));
    const struct {
        const char *cislo, *mj, *pcena, *vaha, *objem;
    } polozky[] = {{"SROUB", "ks", "7.77", "0.25", "0.1"}, {"DRAT", "kg", "2.35", "0", "0"}, {"STROJ", "ks", "10000000", "0", "0"}};
    for (const auto& x : polozky)
        testsupport::proved(DataModule1->pFIBDBData,
                            u("insert into S010 (CISLO, NAZEV, MJ, TYPD, PCENA, PCENAD, VAHA, OBJEM) "
                              "values (:P1, :P1, :P2, '2', :P3, 0, :P4, :P5)"),
                            {u(x.cislo), u(x.mj), u(x.pcena), u(x.vaha), u(x.objem)});
    TFormS31* kniha = otevri(p);
    ASSERT_TRUE(kniha);
    TFrameSF5* f = kniha->FrameSF5;
    kniha->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(kniha->bF2);
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
        napis(f->DBEditA02, u("Delta s.r.o."), Qt::Key_Tab);
    }
    QTableView* g = f->DBGridA2;
    klikni(g->viewport());
    napisRadek(p, kniha, "SROUB", "7");
    napisRadek(p, kniha, "DRAT", "1.5");
    MemTable& r = kniha->pamet.S242;
    ASSERT_EQ(r.RecordCount(), 2);
    // (the items have no stock cards: the picker says so and lists the items)
    p.odpovedi().clear();

    // The lines' totals in the grid.
    const int c = indexSloupce(g, QStringLiteral("CENACELK"));
    ASSERT_GE(c, 0);
    EXPECT_EQ(g->model()->index(0, c).data().toString().trimmed(), u("54,39"));
    EXPECT_EQ(g->model()->index(1, c).data().toString().trimmed(), u("3,53"));
    // The status bar: quantity, weight, volume and the value of the lines.
    EXPECT_EQ(f->StatusPanel(0)->text().simplified(), u("8.50 [MJ]"));
    EXPECT_EQ(f->StatusPanel(1)->text().simplified(), u("Váha: 1.75 kg"));
    EXPECT_EQ(f->StatusPanel(2)->text().simplified(), u("Objem: 0.70"));
    EXPECT_EQ(f->StatusPanel(5)->text().simplified(), u("57.92"));

    // A line of ten million at ten million: refused, the user told why.
    ASSERT_EQ(r.state(), MemTable::State::Insert);
    ASSERT_EQ(sloupec(g), QStringLiteral("CISLO"));
    UzivatelskyProgram::pis(u("STROJ"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    for (int i = 0; i < 20 && sloupec(g) != QLatin1String("MNOZ"); ++i) UzivatelskyProgram::klavesa(Qt::Key_Return);
    ASSERT_EQ(sloupec(g), QStringLiteral("MNOZ")) << zpravy(p).toStdString();
    UzivatelskyProgram::pis(u("10000000"));
    p.odpovedi().clear();
    for (int i = 0; i < 25 && !zpravy(p).contains(u("mimo rozsah")); ++i) UzivatelskyProgram::klavesa(Qt::Key_Return);
    EXPECT_TRUE(zpravy(p).contains(u("mimo rozsah"))) << zpravy(p).toStdString();
    EXPECT_EQ(r.RecordCount(), 2);
    EXPECT_EQ(r.state(), MemTable::State::Insert);
    r.Cancel();
    zpracuj();
    EXPECT_EQ(f->StatusPanel(5)->text().simplified(), u("57.92"));

    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    {
        testsupport::ModalniSkript s;
        s.pak(zavriNahled());   // the order written, in the preview
        klikni(kniha->btnZapsat);
        zpracuj();
    }
    ASSERT_FALSE(kniha->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLO, MNOZOBJ, PCENA, PCENAD, SAZBADPH from S042 order by RADEK")),
              QStringList({u("SROUB|7|7.77|9.402|21"), u("DRAT|1.5|2.35|2.844|21")}));
}

} // namespace okno_test
