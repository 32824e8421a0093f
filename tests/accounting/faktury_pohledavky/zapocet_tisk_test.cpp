// The offset proposal "Návrh na zápočet" as a bookkeeper prints it from the
// page "Zápočty" of the issued-invoice book: the offset computed on the page,
// F6 offering the page's print list, the proposal written as a PDF with both
// firms, the invoices taking part, their amounts, what is left after the
// offset and who owes it; nothing printed before a calculation.
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include "support/fakturytest.h"
#include "accounting/faktury/formu13.h"
#include "accounting/formu01.h"
#include "platform/format.h"
#include "reports/spoustectisku.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "platform/programtime.h"

namespace {

using testsupport::radky;

struct ZapocetTiskTest : fakturytest::FakturyTest {
    const QDate dnes = programtime::today();
    SpoustecTisku sp;   // the program's runner with the program folder's templates
    SpoustecSestav* puvodni = nullptr;

    void SetUp() override
    {
        FakturyTest::SetUp();
        ASSERT_TRUE(FormU01);
        puvodni = FormU01->strojSestav();
        FormU01->NastavStrojSestav(&sp);
    }
    void TearDown() override
    {
        if (FormU01) FormU01->NastavStrojSestav(puvodni);
        FakturyTest::TearDown();
    }
    void prijata(qint64 cislo, const QString& nazev, const char* kc)
    {
        testsupport::proved(data(),
                            "insert into H021 (FAKTURA, NAZEV, NAZEV1, ICO, DIC, DATVYST, DATSPLAT, MENA, KURZ, FAKTCELK, KCCELC) "
                            "values (:P1, :P2, :P3, '11111111', 'CZ11111111', :P4, :P5, 'CZK', 1, :P6, :P6)",
                            {cislo, nazev, nazev + " (sídlo)", dnes.addDays(-20), dnes.addDays(2), QString(kc)});
    }
    void vydana(qint64 cislo, const QString& nazev, const char* kc, int dny)
    {
        vlozFakturu({cislo, {{"NAZEV", nazev}, {"ICO", "11111111"}, {"DATVYST", dnes.addDays(-20)},
                             {"DATSPLAT", dnes.addDays(dny)}, {"FAKTCELK", QString(kc)}, {"KCBD2", QString(kc)},
                             {"KCDPH2", 0}, {"KCCELC", QString(kc)}}});
    }
    TFormU13* otevriZapocty()
    {
        TFormU13* k = otevriKnihu();
        if (!k) return nullptr;
        QTabBar* tb = k->PageControl1->tabBar();
        klikni(tb, tb->tabRect(k->PageControl1->indexOf(k->TabSheet3)).center());
        EXPECT_EQ(k->PageControl1->currentWidget(), k->TabSheet3);
        return k;
    }
    // The firm of the firm grid named `nazev` made current by a click.
    void naFirmu(TFormU13* k, const QString& nazev)
    {
        QTableView* g = k->CRDBGridA31;
        for (int r = 0; r < g->model()->rowCount(); ++r)
            if (g->model()->index(r, 0).data().toString() == nazev) {
                klikni(g->viewport(), g->visualRect(g->model()->index(r, 0)).center());
                return;
            }
        ADD_FAILURE() << "no firm " << nazev.toStdString();
    }
    // The proposal printed as a PDF without preview (mode 44); its text in the page's layout.
    QString tiskni(TFormU13* k)
    {
        FormU01->posledniPdf.clear();
        bool konec = false;
        k->PripravDataTisk(44, QStringLiteral("TZAP01"), konec);
        EXPECT_TRUE(konec);
        const QString f = FormU01->posledniPdf;
        if (f.isEmpty() || !QFileInfo::exists(f)) return {};
        const QString t = mezery(testsupport::textPdf(f, true));
        QFile::remove(f);
        return t;
    }
    // Thousands separated by plain spaces, as the amounts are compared.
    static QString mezery(QString t) { return t.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' ')); }
    static QString kc(int castka) { return mezery(format::formatN(Currency::fromInt(castka), 12).trimmed()); }
};

TEST_F(ZapocetTiskTest, NothingPrintsBeforeTheCalculation)
{
    TFormU13* k = otevriZapocty();
    ASSERT_TRUE(k);
    FormU01->posledniPdf.clear();
    bool konec = false;
    k->PripravDataTisk(44, QStringLiteral("TZAP01"), konec);
    EXPECT_TRUE(konec);
    EXPECT_TRUE(zpravy().contains(QStringLiteral("Nebyl proveden výpočet nebo je prázdná tabulka !")))
        << zpravy().join('\n').toStdString();
    EXPECT_TRUE(FormU01->posledniPdf.isEmpty());
    EXPECT_FALSE(program->odpovedi().saw("Zapsat zápočet do faktur ?"));
}

// Three partners computed at once: receivables above the payables (the
// partner owes the rest), both sides equal (nothing left, the partner named),
// payables above the receivables (the firm owes the rest).
TEST_F(ZapocetTiskTest, TheProposalHoldsBothFirmsTheInvoicesTheDifferenceAndTheDebtor)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    testsupport::proved(data(), "insert into H031 (CISLO, NAZEV, ADRESAEMAIL) values (901, 'Omega s.r.o.', 'ucetni@omega.cz')");
    prijata(240001, "Omega s.r.o.", "10000");
    vydana(1001, "Omega s.r.o.", "12000", 4);
    vydana(1002, "Omega s.r.o.", "6000", 1);
    vydana(1003, "Omega s.r.o.", "7000", 9);   // nothing left to offset: not printed
    prijata(240002, "Rovnost a.s.", "10000");
    vydana(1011, "Rovnost a.s.", "10000", 3);
    prijata(240003, "Zeta v.o.s.", "15000");
    vydana(1021, "Zeta v.o.s.", "4000", 3);
    TFormU13* k = otevriZapocty();
    ASSERT_TRUE(k);
    klikni(k->btnVypocet);
    ASSERT_EQ(k->LabelStavZap->text(), "Hotovo !");

    // F6 on the page offers the page's own list.
    QStringList nabidka;
    {
        testsupport::ModalniSkript skript;
        skript.pak([&nabidka](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d);
            for (int i = 0; i < d->ListBox1->count(); ++i) nabidka << d->ListBox1->item(i)->text();
            d->reject();
        });
        k->CRDBGridA31->setFocus();
        klavesa(Qt::Key_F6);
        zpracuj();
    }
    EXPECT_EQ(nabidka, QStringList{QStringLiteral("Návrh na zápočet")});

    const struct {
        const char* firma;
        const char* dluznik;
        int rozdil;
        std::vector<const char*> faktury;   // printed
        std::vector<int> castky;            // printed amounts
    } pripady[] = {
        {"Omega s.r.o.", "Omega s.r.o. (sídlo)", 8000, {"240001", "1001", "1002"}, {10000, 12000, 6000, 4000}},
        {"Rovnost a.s.", "Rovnost a.s. (sídlo)", 0, {"240002", "1011"}, {10000}},
        {"Zeta v.o.s.", "!!! Zkušební data !!!", 11000, {"240003", "1021"}, {15000, 4000}},
    };
    bool prvni = true;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.firma);
        naFirmu(k, QString::fromUtf8(p.firma));
        // The first print offers to write the offset of the calculation; Yes writes the current firm's.
        if (prvni) program->odpovedi().answer(ui::Yes);
        const QString t = tiskni(k);
        ASSERT_FALSE(t.isEmpty()) << zpravy().join('\n').toStdString();
        if (prvni) {
            EXPECT_TRUE(program->odpovedi().saw("Zapsat zápočet do faktur ?"));
            EXPECT_TRUE(k->zapsanZapocet);
            EXPECT_EQ(radky(data(), "select FAKTURA, ZNAK from H023 where FAKTURA < 1010 order by FAKTURA"),
                      (QStringList{"1001|ZAP", "1002|ZAP", "1003|"}));
            EXPECT_EQ(FormU01->mailAdresa, "ucetni@omega.cz");
            EXPECT_EQ(FormU01->mailPredmet, "Zápočet 11111111 " + dnes.toString("yyyyMMdd"));
            EXPECT_FALSE(t.contains(QLatin1String("1003"))) << t.toStdString();
            prvni = false;
        }
        for (const char* co : {"Návrh na zápočet", "!!! Zkušební data !!!", "00000001", "CZ00000001", "11111111",
                               "Závazky", "Pohledávky", "Rozdíl po zápočtu", "Dlužník"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(co))) << co << " in\n" << t.toStdString();
        EXPECT_TRUE(t.contains(QString::fromUtf8(p.firma) + " (sídlo)")) << t.toStdString();
        for (const char* f : p.faktury) EXPECT_TRUE(t.contains(QLatin1String(f))) << f << " in\n" << t.toStdString();
        for (int c : p.castky) EXPECT_TRUE(t.contains(kc(c))) << kc(c).toStdString() << " in\n" << t.toStdString();
        // the difference and the debtor on the lines that name them
        const QStringList r = t.split(QLatin1Char('\n'));
        const auto radek = [&r](const QString& s) {
            for (const QString& l : r)
                if (l.contains(s)) return l;
            return QString();
        };
        const QString rozdil = radek(QStringLiteral("Rozdíl po zápočtu")).simplified();
        EXPECT_TRUE(rozdil.endsWith(kc(p.rozdil) + " CZK")) << rozdil.toStdString();
        const QString dluznik = radek(QStringLiteral("Dlužník:")).simplified();
        EXPECT_EQ(dluznik, QStringLiteral("Dlužník: ") + QString::fromUtf8(p.dluznik)) << t.toStdString();
    }
}

} // namespace
