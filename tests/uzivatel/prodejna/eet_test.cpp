// EET at the sales desk as the cashier meets it from a fresh first start. A
// firm's year 2022 (Správce → Firmy, its year typed over, then the firm
// chosen again), EET switched on for the workstation in the accounting
// settings (a verification mode, 91), and a cash sale of 121 Kč at "Sklady →
// Pokladní prodej": the sale goes to the stand-in service on 127.0.0.1 and
// its FIK is in the EET book and on the receipt; with the service away the
// next sale waits in the queue and is listed there; a sale the cashier is
// asked about and answers no is written without EET. In a year from 2023 on,
// when the law no longer asks for it, the settings say so and the switch is
// not offered.
#include <gtest/gtest.h>
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include "accounting/eet/eetmock.h"
#include "accounting/eet/formu52.h"
#include "accounting/formu01_parametry.h"
#include "books/seznamknihy.h"
#include "platform/memtable/memtablemodel.h"
#include "documents/obchod/eet.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "shell/formh01.h"
#include "stock/knihadokladu/forms13.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/formsd7.h"
#include "stock/pokladna/forms23.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/knihadokladu.h"
#include "uzivatel/radkypohybu.h"

namespace prodejna_eet_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// The EET page of "Účetnictví → Nastavení parametrů", worked by `krok`, then saved and closed.
void strankaEET(UzivatelskyProgram& p, const std::function<void(TNastaveniUcetnictvi*)>& krok)
{
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TNastaveniUcetnictvi*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        testsupport::zalozka(d->PageControl1, u("EET"));
        krok(d);
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Nastavení parametrů")}));
}

QLineEdit* editEET(TNastaveniUcetnictvi* d, const char* sloupec)
{
    auto* e = qobject_cast<QLineEdit*>(d->editSloupce('2', QLatin1String(sloupec)));
    EXPECT_TRUE(e) << sloupec;
    return e;
}

class ProdejnaEET : public eettest::SCertifikaty<::testing::Test> {
protected:
    void SetUp() override { net::setCaFile(tls->ca()); }
    void TearDown() override
    {
        net::setCaFile(QString());
        eetreg::NastavAdresy({});
    }

    // Coffee the shop entered through the items book: 100,00 without VAT,
    // 121,00 with the standard rate, on stock in the desk's warehouse.
    static void kava()
    {
        proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENA1, PCENAD)"
                 " values ('KAVA', 'Káva', 'Zrnková', 'ks', '1', '30', '2', 60, 100, 100, 121)"));
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                 " values (1, 'KAVA', 'Káva', 'ks', 10, 600, 60, 100, 121)"));
    }

    // One coffee sold for cash: Ctrl+Enter, the sale of the year's last day
    // confirmed, 121 paid, the receipt's preview saved as `pdf`.
    // `dalsi` answers the questions after that one.
    static void prodej(UzivatelskyProgram& p, TFormS22* o, const QString& slozka, const QString& pdf,
                       std::initializer_list<ui::Answer> dalsi = {})
    {
        radkypohybu::vezmiPolozku(o, u("kava"), QStringLiteral("1"));
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);   // "Prodej za hotové (na kartu) - datum není aktuální ! …"
        for (ui::Answer a : dalsi) p.odpovedi().answer(a);
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = dynamic_cast<TFormSD7*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            zpracuj();
            napis(d->Zaplaceno, u("121"));
            d->VratitKc->setFocus();
            UzivatelskyProgram::klavesa(Qt::Key_Return);
        });
        s.pak([=](QWidget* w) {
            zpracuj();
            ulozNahled(slozka, pdf)(w);
        });
        o->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
        zpracuj();
    }
};

TEST_F(ProdejnaEET, ACashSaleWithEetOnIsRegisteredOrQueuedAndTheEetBookListsIt)
{
    eetmock::Sluzba sluzba(*tls, *c);
    eetmock::nasmeruj(sluzba.url());
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(rokFirmy(p, "2022"));
    // The workstation's EET: from the first of December, the verification
    // mode of the playground, the desk's sales always.
    ASSERT_NO_FATAL_FAILURE(strankaEET(p, [&](TNastaveniUcetnictvi* d) {
        EXPECT_FALSE(d->findChild<QLabel*>(u("LabelZruseniEET")));
        const std::pair<const char*, QString> pole[] = {
            {"EET_DATUMOD", u("01.12.2022")},
            {"EET_REZIM", u("91")},
            {"EET_IDPROV", u("11")},
            {"EET_IDPOKL", u("POK1")},
            {"EET_CERTPOPL", c->cesta(u("popl.p12"))},
            {"EET_HESLO", QString::fromUtf8(eettest::kHeslo)},
            {"EET_CERTGFR", c->cesta(u("sluzba.der"))},
            {"EET_ZAPISPH", u("0")},
        };
        for (const auto& [sloupec, text] : pole) {
            SCOPED_TRACE(sloupec);
            QLineEdit* e = editEET(d, sloupec);
            ASSERT_TRUE(e && e->isEnabled());
            testsupport::prepis(e, text);
        }
    }));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ProdejnaEET::kava();

    QTemporaryDir vystup;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* o = p.okno<TFormS22>();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->LabelEET2->text(), u("neprodukční"));

    // ---- the service answers: the sale is registered, its FIK kept and told
    ASSERT_NO_FATAL_FAILURE(prodej(p, o, vystup.path(), u("prvni")));
    ASSERT_EQ(radky(u("select count(*) from S021")), QStringList{u("1")}) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Prodej za hotové (na kartu) - datum není aktuální !\rPokračovat v zápisu prodejního "
                                   "dokladu ? (EET !!!)")))
        << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("FIK : ") + QString::fromLatin1(eetmock::kFIK))) << zpravy(p).toStdString();
    const QString doklad = radky(u("select DOKLAD from S021")).value(0);
    const QString faktura = radky(u("select FAKTURA from S021")).value(0);
    EXPECT_EQ(radky(u("select ZDROJ, DOKLAD, KCCELK, KCBD2, KCDPH2, EET_REZIM, EET_PRVNI, EET_IDPROV, EET_IDPOKL, EET_FIK"
                      " from U161")),
              QStringList{u("PH|") + doklad + u("|121|100|21|91|1|11|POK1|") + QString::fromLatin1(eetmock::kFIK)});
    EXPECT_EQ(radky(u("select count(*) from U162")), QStringList{u("0")});
    ASSERT_EQ(sluzba.pocetPrijatych(), 1);
    const QByteArray x = sluzba.prijato(1);
    for (const QByteArray& a : {QByteArray("celk_trzba=\"121.00\""), QByteArray("zakl_dan1=\"100.00\""),
                                QByteArray("dan1=\"21.00\""), QByteArray("overeni=\"true\""),
                                QByteArray("prvni_zaslani=\"true\""), QByteArray("id_pokl=\"POK1\""),
                                QByteArray("porad_cis=\"") + TS001.PrefixPH.trimmed().toLatin1() + faktura.toLatin1() + "\""})
        EXPECT_TRUE(x.contains(a)) << a.toStdString() << "\n" << x.toStdString();

    // ---- the service away: the sale is written all the same and waits in the queue
    eetmock::nasmeruj(u("https://127.0.0.1:1/eet/services/EETServiceSOAP/v3"));
    ASSERT_NO_FATAL_FAILURE(prodej(p, o, vystup.path(), u("druhy")));
    ASSERT_EQ(radky(u("select count(*) from S021")), QStringList{u("2")}) << zpravy(p).toStdString();
    const QString druhy = radky(u("select max(DOKLAD) from S021")).value(0);
    EXPECT_TRUE(p.odpovedi().texts().filter(u("Chyba : -1 - ")).size() == 1) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select coalesce(EET_FIK, ''), EET_PRVNI from U161 where DOKLAD = ") + druhy), QStringList{u("|1")});
    EXPECT_EQ(radky(u("select ZDROJ, DOKLAD, KCCELK, ZPRAC from U162")), QStringList{u("PH|") + druhy + u("|121|0")});

    // ---- the receipts: the FIK of the first, the security code of the second that has none
    if (testsupport::maProgram(u("pdftotext"))) {
        const QString prvni = testsupport::textPdf(vystup.filePath(u("prvni.pdf")), true);
        EXPECT_TRUE(prvni.contains(QRegularExpression(u("FIK:\\s+") + QString::fromLatin1(eetmock::kFIK)))) << prvni.toStdString();
        const QString druha = testsupport::textPdf(vystup.filePath(u("druhy.pdf")), true);
        EXPECT_TRUE(druha.contains(QRegularExpression(u("BKP:\\s+[0-9A-F]{8}-")))) << druha.toStdString();
        EXPECT_FALSE(druha.contains(u("FIK:"))) << druha.toStdString();
    }

    // ---- the desk's sales asked about, and the cashier says no: written, not sent
    ASSERT_NO_FATAL_FAILURE(
        strankaEET(p, [&](TNastaveniUcetnictvi* d) { testsupport::prepis(editEET(d, "EET_ZAPISPH"), u("2")); }));
    eetmock::nasmeruj(sluzba.url());
    ASSERT_NO_FATAL_FAILURE(prodej(p, o, vystup.path(), u("treti"), {ui::No}));
    ASSERT_EQ(radky(u("select count(*) from S021")), QStringList{u("3")}) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Odeslat prodejku do EET ?"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from U161")), QStringList{u("2")});
    EXPECT_EQ(radky(u("select count(*) from U162")), QStringList{u("1")});
    EXPECT_EQ(sluzba.pocetPrijatych(), 1);

    // ---- "Účetnictví → EET": both attempts, the one waiting on the queue's page
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("EET")}));
    auto* kniha = p.okno<TFormU52>();
    ASSERT_TRUE(kniha);
    zpracuj();
    ASSERT_EQ(kniha->pFIBDataSet1->RecordCount(), 2);
    QStringList fik;
    for (int i = 0; i < 2; ++i) {
        kniha->pFIBDataSet1->setCurrent(i);
        zpracuj();
        fik << kniha->pole.value(u("EET_FIK"))->text().trimmed();
    }
    fik.sort();
    EXPECT_EQ(fik, (QStringList{QString(), QString::fromLatin1(eetmock::kFIK)}));
    kniha->PageControl1->setCurrentWidget(kniha->TabSheet1);
    zpracuj();
    ASSERT_EQ(kniha->Fronta.RecordCount(), 1);
    kniha->Fronta.First();
    EXPECT_EQ(QString::number(kniha->Fronta.FieldByName(u("DOKLAD")).AsInt64()), druhy);
    // The queue's grid by the book's layout: its titles, the time of
    // processing marked as its order, the times to the minute.
    auto* m = qobject_cast<MemTableModel*>(kniha->GridFronta->model());
    ASSERT_TRUE(m);
    QStringList titulky;
    for (int i = 0; i < m->columnCount(); ++i) titulky << m->headerData(i, Qt::Horizontal).toString();
    EXPECT_EQ(titulky, (QStringList{u("ID"), u("Zdroj"), u("Doklad"), u("Číslo dokladu EET"), u("Zařazeno"), u("Částka Kč"),
                                    u("Zpracováno"), u("Datum zpracování")}));
    const QVariant barva = m->headerData(m->columnOf(u("DATZPRAC")), Qt::Horizontal, Qt::BackgroundRole);
    EXPECT_TRUE(barva.isValid());
    EXPECT_NE(barva, m->headerData(m->columnOf(u("DOKLAD")), Qt::Horizontal, Qt::BackgroundRole));
    EXPECT_TRUE(QRegularExpression(u("^\\d{2}\\.\\d{2}\\.\\d{4} \\d{2}:\\d{2}$"))
                    .match(m->data(m->index(0, m->columnOf(u("DATZAPIS")))).toString())
                    .hasMatch())
        << m->data(m->index(0, m->columnOf(u("DATZAPIS")))).toString().toStdString();
}

// A cash sale written in "Sklady → Pohyb zásob" (movement type 56, "Prodej
// za hotové") with EET on goes to EET as the desk's does; the stock document
// book then refuses its correction once a real registration stands in the EET
// book, and lets a sale that only went through a verification pass. The EET
// book's queue shows its columns by the layout, its times to the minute.
TEST_F(ProdejnaEET, ACashSaleOfTheMovementWindowIsRegisteredAndGuardsItsCorrection)
{
    eetmock::Sluzba sluzba(*tls, *c);
    eetmock::nasmeruj(sluzba.url());
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(rokFirmy(p, "2022"));
    ASSERT_NO_FATAL_FAILURE(strankaEET(p, [&](TNastaveniUcetnictvi* d) {
        const std::pair<const char*, QString> pole[] = {
            {"EET_DATUMOD", u("01.12.2022")}, {"EET_REZIM", u("91")}, {"EET_IDPROV", u("11")},
            {"EET_IDPOKL", u("POK1")}, {"EET_CERTPOPL", c->cesta(u("popl.p12"))},
            {"EET_HESLO", QString::fromUtf8(eettest::kHeslo)}, {"EET_CERTGFR", c->cesta(u("sluzba.der"))},
            {"EET_ZAPISPH", u("0")},
        };
        for (const auto& [sloupec, text] : pole) {
            QLineEdit* e = editEET(d, sloupec);
            ASSERT_TRUE(e && e->isEnabled()) << sloupec;
            testsupport::prepis(e, text);
        }
    }));
    ProdejnaEET::kava();

    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("56"));
    zpracuj();
    ASSERT_EQ(o->stav.S003.Typ.str(), QStringLiteral("PR")) << zpravy(p).toStdString();
    radkypohybu::vezmiPolozku(o, u("kava"), QStringLiteral("1"));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // the sale's day is not today
    klikni(o->btnZapsat);
    zpracuj();
    ASSERT_EQ(radky(u("select count(*) from S021")), QStringList{u("1")}) << zpravy(p).toStdString();
    const QString doklad = radky(u("select DOKLAD from S021")).value(0);
    EXPECT_EQ(radky(u("select ZDROJ, DOKLAD, KCCELK, EET_FIK from U161")),
              QStringList{u("PH|") + doklad + u("|121|") + QString::fromLatin1(eetmock::kFIK)})
        << zpravy(p).toStdString();
    EXPECT_EQ(sluzba.pocetPrijatych(), 1);
    o->close();
    zpracuj();

    // The book's correction: refused while a real registration (mode 0 or 1)
    // stands, with or without its FIK; a verification attempt registers nothing.
    TFormS13* k = knihadokladu::kniha(p);
    ASSERT_TRUE(k);
    const QString odmitnuti = u("Doklad byl zapsán do EET, opravu nelze provést !");
    for (const auto& [rezim, fik, odmitnuto] : {std::tuple{0, true, true}, {1, false, true}, {91, true, false}}) {
        SCOPED_TRACE(rezim);
        proved(u("update U161 set EET_REZIM = %1, EET_FIK = %2").arg(rezim).arg(fik ? u("EET_FIK") : u("null")));
        ASSERT_NO_FATAL_FAILURE(knihadokladu::naDoklad(k, doklad.toLongLong()));
        p.odpovedi().clear();
        klikni(k->btnOpravit);
        zpracuj();
        EXPECT_EQ(p.odpovedi().saw(odmitnuti), odmitnuto) << zpravy(p).toStdString();
        if (auto* okno = p.okno<TFormS21>()) {
            okno->close();
            zpracuj();
        }
    }
}

// From 2023 on the law asks for no registration: a fresh firm of this year
// says so on the EET page, and its start date and mode are not offered.
TEST_F(ProdejnaEET, AYearFrom2023SaysEetEndedAndOffersNoSwitch)
{
    UzivatelskyProgram p;
    ASSERT_GE(TU001.Rok, 2023);
    ASSERT_NO_FATAL_FAILURE(strankaEET(p, [&](TNastaveniUcetnictvi* d) {
        auto* l = d->findChild<QLabel*>(u("LabelZruseniEET"));
        ASSERT_TRUE(l);
        EXPECT_TRUE(l->isVisibleTo(d));
        EXPECT_TRUE(l->text().contains(u("zrušena zákonem od 1. 1. 2023"))) << l->text().toStdString();
        for (const char* s : {"EET_DATUMOD", "EET_REZIM"}) {
            QLineEdit* e = editEET(d, s);
            ASSERT_TRUE(e);
            EXPECT_FALSE(e->isEnabled()) << s;
            // typed at anyway: nothing lands
            UzivatelskyProgram::klikni(e);
            UzivatelskyProgram::pis(u("91"));
        }
    }));
    EXPECT_EQ(radky(u("select coalesce(EET_DATUMOD, ''), EET_REZIM from U002 where CU = %1").arg(TH002.LanCisloPC)),
              QStringList{u("|0")});
}

// Which sales go to EET, by the day of the sale and the workstation's start and mode.
// "Sklady → Pokladní deník", F8 "Dodatečné odeslání dokladu do EET" on the
// cash payment of an issued invoice: asked, sent to the stand-in service on
// 127.0.0.1, its FIK in the EET book under the payment's number, the cash
// document shown in the preview.
TEST_F(ProdejnaEET, AnInvoicePaymentOfTheCashJournalIsSentToEetLater)
{
    eetmock::Sluzba sluzba(*tls, *c);
    eetmock::nasmeruj(sluzba.url());
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(rokFirmy(p, "2022"));
    ASSERT_NO_FATAL_FAILURE(strankaEET(p, [&](TNastaveniUcetnictvi* d) {
        const std::pair<const char*, QString> pole[] = {
            {"EET_DATUMOD", u("01.12.2022")}, {"EET_REZIM", u("91")}, {"EET_IDPROV", u("11")},
            {"EET_IDPOKL", u("POK1")}, {"EET_CERTPOPL", c->cesta(u("popl.p12"))},
            {"EET_HESLO", QString::fromUtf8(eettest::kHeslo)}, {"EET_CERTGFR", c->cesta(u("sluzba.der"))},
            {"EET_ZAPISPH", u("0")},
        };
        for (const auto& [sloupec, text] : pole) {
            QLineEdit* e = editEET(d, sloupec);
            ASSERT_TRUE(e && e->isEnabled()) << sloupec;
            testsupport::prepis(e, text);
        }
    }));
    // the invoice 77 of 242 Kč, paid in cash by the journal's document 12
    proved(u("insert into H023 (FAKTURA, KCCELC, KCBD2, KCDPH2, KCND, KURZ) values (77, 242, 200, 42, 0, 1)"));
    proved(u("insert into S017 (VYPIS, TYP, DATUM, FAKTURA, DOKLAD, POZNAMKA, OSTPRIJMY, KNIHA, UZEL, CU)"
             " values (7, 'OP', '2022-12-10 09:00:00', 12, 77, 'Úhrada FV 77', 242, 1, %1, %2)")
                .arg(TH002.Uzel)
                .arg(TH002.CU));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní deník")}));
    auto* k = p.okno<TFormS23>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("VYPIS"), {u("7")}));
    testsupport::zalozka(k->PageControl1, u("Detail"));
    ASSERT_EQ(k->DBGrid3->rowCount(), 1);
    k->DBGrid3->setCurrentCell(0, 0);
    zpracuj();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    QString titulek;
    {
        testsupport::ModalniSkript s;
        s.pak(zavriNahled(&titulek));
        k->mnuF8_EET1->trigger();
        zpracuj();
    }
    ASSERT_FALSE(p.odpovedi().texts().isEmpty());
    EXPECT_EQ(p.odpovedi().texts().first(), u("Opravdu chcete zapsat doklad do EET ?"));
    ASSERT_EQ(sluzba.pocetPrijatych(), 1) << zpravy(p).toStdString();
    const QByteArray x = sluzba.prijato(1);
    for (const QByteArray& a : {QByteArray("celk_trzba=\"242.00\""), QByteArray("zakl_dan1=\"200.00\""),
                                QByteArray("dan1=\"42.00\""), QByteArray("porad_cis=\"PD-12\"")})
        EXPECT_TRUE(x.contains(a)) << a.toStdString() << "\n" << x.toStdString();
    EXPECT_EQ(radky(u("select ZDROJ, DOKLAD, FAKTURA, KCCELK, EET_FIK from U161")),
              QStringList{u("PD|12|77|242|") + QString::fromLatin1(eetmock::kFIK)});
}

TEST(RegistraceTrzeb, ByTheDayTheStartAndTheMode)
{
    struct Pripad {
        QDate den, od;
        int rezim;
        bool evidovat;
    };
    const QDate od(2017, 3, 1);
    for (const Pripad& c : std::vector<Pripad>{{QDate(2022, 12, 31), od, 0, true},
                                               {QDate(2017, 2, 28), od, 0, false},
                                               {QDate(2017, 2, 28), od, 3, true},
                                               {QDate(2020, 5, 1), QDate(), 0, false},
                                               {QDate(2020, 5, 1), QDate(), 91, true},
                                               {QDate(2023, 1, 1), od, 0, false},
                                               {QDate(2026, 12, 19), od, 91, false},
                                               {QDate(), od, 0, false}}) {
        SCOPED_TRACE(c.den.toString(Qt::ISODate).toStdString() + " " + std::to_string(c.rezim));
        EXPECT_EQ(EvidovatTrzbu(c.den, c.od, c.rezim), c.evidovat);
    }
    EXPECT_FALSE(EETZrusenaVRoce(2022));
    EXPECT_TRUE(EETZrusenaVRoce(2023));
}

} // namespace prodejna_eet_test
