// EET registration of cash receipts: in the firm's data of 2022 the user
// switches EET on for the workstation in the accounting settings, writes a
// receipt in the cash book, and the stand-in service on 127.0.0.1 confirms
// it; the EET book lists it. Then the sale record of a document (its bands, the share of a
// paid invoice, its number for EET) and the action menu's question.
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QAction>
#include <QTabBar>
#include "accounting/eet/eetmock.h"
#include "accounting/eet/formu52.h"
#include "accounting/formu01_parametry.h"
#include "accounting/pokladny/eetpokladny.h"
#include "accounting/pokladny/formu14_okno.h"
#include "shell/formh01.h"
#include "platform/currency.h"
#include "platform/memtable/memtable.h"
#include "shared/records/tu001.h"
#include "support/modalni.h"
#include "uzivatel/cesta.h"

namespace {

using namespace formu14_test;
using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;

class PokladnaEET : public eettest::SCertifikaty<OknoPokladny> {
protected:
    void SetUp() override
    {
        net::setCaFile(tls->ca());
        TH002.DIC = QStringLiteral("CZ00000019");
        OknoPokladny::SetUp();
    }
    void TearDown() override
    {
        net::setCaFile(QString());
        eetreg::NastavAdresy({});
    }
};

void prepis(QWidget* w, const QString& text)
{
    UzivatelskyProgram::klikni(w);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Backspace);
    QTest::keyClicks(w, text);
}

TEST_F(PokladnaEET, UzivatelZapneEETZapiseDokladAKnihaEETHoUkaze)
{
    eetmock::Sluzba sluzba(*tls, *c);
    eetmock::nasmeruj(sluzba.url());
    // The registration ran until 2022: the firm's data of that year.
    ASSERT_NO_FATAL_FAILURE(cesta::rokFirmy(p, "2022"));
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Pokladny")}));
    k = p.okno<TFormU14>();
    ASSERT_TRUE(k);
    p.odpovedi().clear();
    // Off on a fresh workstation: the box is neither ticked nor enabled.
    nova();
    EXPECT_FALSE(k->CheckBoxEET->isEnabled());
    EXPECT_FALSE(k->CheckBoxEET->isChecked());
    k->btnZrusitClick(nullptr);
    zpracuj();

    // The user switches EET on for this workstation in the settings.
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        auto* d = qobject_cast<TNastaveniUcetnictvi*>(w);
        ASSERT_TRUE(d);
        QTabBar* bar = d->PageControl1->tabBar();
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabText(i) == QStringLiteral("EET")) QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        auto edit = [d](const char* s) { return d->editSloupce('2', QLatin1String(s)); };
        prepis(edit("EET_DATUMOD"), QStringLiteral("01.03.2017"));
        prepis(edit("EET_REZIM"), QStringLiteral("0"));
        prepis(edit("EET_IDPROV"), QStringLiteral("273"));
        prepis(edit("EET_IDPOKL"), QStringLiteral("POK1"));
        prepis(edit("EET_CERTPOPL"), c->cesta(QStringLiteral("popl.p12")));
        prepis(edit("EET_HESLO"), QString::fromUtf8(eettest::kHeslo));
        prepis(edit("EET_CERTGFR"), c->cesta(QStringLiteral("sluzba.der")));
        prepis(edit("EET_MAXODEZVA"), QStringLiteral("5"));
        prepis(edit("EET_ZAPISPP"), QStringLiteral("1"));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Nastavení parametrů")}));
    // the password went to the secrets store, not into the row
    EXPECT_EQ(radky(u("select coalesce(EET_HESLO, '') from U002 where CU = %1").arg(TH002.LanCisloPC)), QStringList{QString()});
    ASSERT_TRUE(TU002.EET_DatumOd.isValid());

    // A receipt written in the cash book is registered right after its write
    // (its print after the write is another test's).
    TU001.PKTiskPDPo = QStringLiteral("N");
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Pokladny")}));
    nova();
    EXPECT_TRUE(k->CheckBoxEET->isEnabled());
    EXPECT_TRUE(k->CheckBoxEET->isChecked());
    EXPECT_EQ(k->LabelEET2->text(), u("běžný režim"));
    bunka(QStringLiteral("TYPDPH"), QStringLiteral("210"));
    bunka(QStringLiteral("KCBD"), QStringLiteral("100"));
    p.odpovedi().clear();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    zpracuj();
    const QStringList doklad = radky(u("select KNIHA, DOKLAD, CASTKA, EET_STAV from H025"));
    ASSERT_EQ(doklad.size(), 1) << zpravy().toStdString();
    const QStringList cast = doklad[0].split('|');
    const QString klic = QString::number(cast[0].toLongLong() * 1000000 + cast[1].toLongLong());
    EXPECT_EQ(cast[3], QStringLiteral("A"));
    EXPECT_EQ(radky(u("select ZDROJ, DOKLAD, KCCELK, KCBD2, KCDPH2, EET_IDPROV, EET_IDPOKL, EET_PRVNI, EET_FIK from U161")),
              QStringList{u("PP|") + klic + u("|") + cast[2] + u("|100|21|273|POK1|1|") + QString::fromLatin1(eetmock::kFIK)})
        << zpravy().toStdString();
    EXPECT_EQ(radky(u("select count(*) from U162")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select TEXT from H080 where DOKLAD = %1 and TEXT containing 'EET'").arg(cast[1])), QStringList{u("odeslání dokladu do EET")});
    const QByteArray x = sluzba.prijato(1);
    EXPECT_TRUE(x.contains("porad_cis=\"PP-" + cast[0].toLatin1() + "-" + cast[1].toLatin1() + "\"")) << x.toStdString();
    EXPECT_TRUE(x.contains("zakl_dan1=\"100.00\" ") || x.contains("zakl_dan1=\"100.00\"")) << x.toStdString();

    // "Účetnictví → EET" lists the attempt with its FIK; the menu serves the
    // years the registration ran.
    ASSERT_TRUE(p.h01().polozkaMenu(u("mnuEET"))->isVisible());
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("EET")}));
    auto* kniha = p.okno<TFormU52>();
    ASSERT_TRUE(kniha);
    zpracuj();
    ASSERT_GE(kniha->pFIBDataSet1->RecordCount(), 1);
    kniha->pFIBDataSet1->setCurrent(0);
    zpracuj();
    EXPECT_EQ(kniha->pole.value(u("EET_FIK"))->text(), QString::fromLatin1(eetmock::kFIK));
    EXPECT_EQ(kniha->LabelRezim->text(), u("běžný režim"));
    EXPECT_EQ(kniha->MemoPKP->toPlainText().split('\n').value(0).size(), 40);
    // the queue page, nothing waiting; the resend says so
    kniha->PageControl1->setCurrentWidget(kniha->TabSheet1);
    zpracuj();
    EXPECT_EQ(kniha->Fronta.RecordCount(), 0);
    p.odpovedi().clear();
    QTest::mouseClick(kniha->btnOdeslat, Qt::LeftButton);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nebyly nalezeny žádné neodeslané doklady !")});

    // Sent again from the action menu: the FIK is shown, nothing is sent.
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Pokladny")}));
    k = p.okno<TFormU14>();
    ASSERT_TRUE(k);
    k->OpenDS1();
    zpracuj();
    p.odpovedi().clear();
    k->MenuF8Popup();
    ASSERT_TRUE(k->mnuF8EET->isEnabled());
    k->mnuF8EET->trigger();
    zpracuj();
    ASSERT_EQ(p.odpovedi().texts().size(), 1);
    EXPECT_TRUE(p.odpovedi().texts()[0].startsWith(u("Doklad již byl "))) << zpravy().toStdString();
    EXPECT_TRUE(p.odpovedi().texts()[0].endsWith(u("FIK: ") + QString::fromLatin1(eetmock::kFIK)));
    EXPECT_EQ(sluzba.pocetPrijatych(), 1);
}

// The sale record of cash documents: lines by VAT type and EET code, the
// share of an issued invoice the paying line carries, the number for EET.
TEST_F(PokladnaEET, ZaznamDokladu)
{
    db::Database& d = DataModule1->pFIBDBData;
    testsupport::proved(d, u("insert into H023 (FAKTURA, KCCELC, KCND, KCBD1, KCDPH1, KCBD2, KCDPH2) "
                             "values (2017001, 1210, 0, 100, 15, 900, 189)"), [](db::Query&) {});
    // The receipt pays half the invoice (605) and takes 50 at the basic rate
    // in cash for a second sale of the same document (its total 665.5).
    testsupport::proved(d, u("insert into H025 (KNIHA, ZNAK, DOKLAD, CASTKA, DATZAPIS, DATUM) "
                             "values (2, 'P', 17, 665.5, '2017-03-01 09:05:07', '2017-03-01')"), [](db::Query&) {});
    testsupport::proved(d, u("insert into H026 (KNIHA, ZNAK, DOKLAD, RADEK, TYPFAKT, FAKTURA, KCBD, KCDPH) "
                             "values (2, 'P', 17, 1, 'FV', 2017001, 605, 0)"), [](db::Query&) {});
    testsupport::proved(d, u("insert into H026 (KNIHA, ZNAK, DOKLAD, RADEK, TYPDPH, KCBD, KCDPH) "
                             "values (2, 'P', 17, 2, '210', 50, 10.5)"), [](db::Query&) {});
    MemTable z;
    db::Transaction t(d);
    t.start();
    pokl::NaplnZaznamEET(t, z, QLatin1Char('P'), 2, 17, 1);
    t.rollback();
    auto kc = [&z](const char* n) { return z.FieldByName(QLatin1String(n)).AsCurrency().toString(2); };
    EXPECT_EQ(z.FieldByName(u("DOKLAD")).AsInt64(), 2000017);
    EXPECT_EQ(z.FieldByName(u("FAKTURA")).AsInt64(), 2017001);
    EXPECT_EQ(z.FieldByName(u("EET_DOKLAD")).AsString(), u("PP-2-17"));
    EXPECT_EQ(kc("KCCELK"), u("665.50"));
    // half of each band of the invoice, plus the cash line
    EXPECT_EQ(kc("KCBD2"), u("500.00"));
    EXPECT_EQ(kc("KCDPH2"), u("105.00"));
    EXPECT_EQ(kc("KCBD1"), u("50.00"));
    EXPECT_EQ(kc("KCDPH1"), u("7.50"));
    EXPECT_EQ(kc("KCBD0"), u("0.00"));
}

TEST(DotazOdeslaniEET, PodlePosledniRegistrace)
{
    const QDateTime zapsano(QDate(2017, 3, 1), QTime(9, 5));
    const QDateTime ted(QDate(2017, 3, 4), QTime(9, 5));
    pokl::RegistraceEET zadna;
    pokl::DotazOdeslani d = pokl::DotazNaOdeslani(QLatin1Char('P'), 1, 25, zapsano, zadna, ted);
    EXPECT_TRUE(d.odeslat);
    EXPECT_EQ(d.prvni, 1);
    EXPECT_EQ(d.text, u("01.03.2017 09:05\nOpravdu odeslat doklad PP-1-25 do EET ?"));

    pokl::RegistraceEET fik{false, u("abc-ff"), QDateTime(QDate(2017, 3, 1), QTime(9, 6)), zapsano};
    d = pokl::DotazNaOdeslani(QLatin1Char('P'), 1, 25, zapsano, fik, ted);
    EXPECT_FALSE(d.odeslat);
    EXPECT_EQ(d.text, u("Doklad již byl 01.03.2017 09:06 do EET odeslán !\nFIK: abc-ff"));

    for (const auto& [odZapisu, varovani] : std::vector<std::pair<int, bool>>{{3 * 24 * 3600, true}, {3600, false}}) {
        pokl::RegistraceEET bez{false, QString(), zapsano, ted.addSecs(-odZapisu)};
        d = pokl::DotazNaOdeslani(QLatin1Char('P'), 1, 25, zapsano, bez, ted);
        EXPECT_TRUE(d.odeslat);
        EXPECT_EQ(d.prvni, 0);
        EXPECT_EQ(d.text.startsWith(u("POZOR ! Doklad byl zapsán 01.03.2017 09:05\nOd zapsání dokladu uběhlo více než 48 hodin !\n")),
                  varovani);
        EXPECT_TRUE(d.text.endsWith(u("Doklad byl 01.03.2017 09:05 odeslán neúspěšně,\nprovést opakované odeslání dokladu ?")));
    }
}

} // namespace
