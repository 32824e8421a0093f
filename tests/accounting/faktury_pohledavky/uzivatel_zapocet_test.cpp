// An offset worked as a new user works it: a fresh installation, a credit
// note and two invoices of one customer typed into "Účetnictví → Faktury
// vystavené", the page "Zápočty" computed, "Zápis do faktur" answered, and
// then what the screen says and what the invoice rows and their history
// hold. A second workstation pays one of the invoices between the
// calculation and the write.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include "support/fakturytest.h"
#include "books/seznamknihy.h"
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/zapocty.h"
#include "accounting/formu01.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "reports/spoustectisku.h"
#include "shared/context/datamodule1.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "platform/programtime.h"

namespace uzivatelzapocet {

using testsupport::hodnota;
using testsupport::radky;

const QString kOtazka = QStringLiteral("Opravdu zapsat zápočet do faktur ?");

class UzivatelZapocetTest : public fakturytest::FakturyTest {
protected:
    const QDate dnes = programtime::today();
    qint64 dobropis = 0, prvni = 0, druha = 0;

    SpoustecTisku tisk;   // the program's runner with the program folder's templates
    SpoustecSestav* puvodni = nullptr;

    void SetUp() override
    {
        FakturyTest::SetUp();
        bezTiskuAZauctovani();
        ASSERT_TRUE(FormU01);
        puvodni = FormU01->strojSestav();
        FormU01->NastavStrojSestav(&tisk);
    }
    void TearDown() override
    {
        if (FormU01) FormU01->NastavStrojSestav(puvodni);
        FakturyTest::TearDown();
    }

    // F2, the customer's name, one line at 21 % and "Zapsat"; the questions
    // the entry asks (the customer into the address book) answered Yes.
    qint64 napisFakturu(const QString& nazev, const QString& mnoz, const QString& cena)
    {
        const qint64 pred = hodnota(data(), "select coalesce(max(FAKTURA), 0) from H023").toLongLong();
        TFormU13* k = zacniNovou();
        if (!k) return 0;
        napisDoHlavy(QStringLiteral("NAZEV"), nazev);
        pridejRadek(QStringLiteral("Služby"), mnoz, cena, QStringLiteral("210"));
        program->odpovedi().fallback = ui::Yes;
        zapsat();
        program->odpovedi().fallback = ui::No;
        if (k->bF2) {
            klikni(k->btnZrusit);
            zpracuj();
        }
        const qint64 cislo = hodnota(data(), "select coalesce(max(FAKTURA), 0) from H023").toLongLong();
        EXPECT_GT(cislo, pred) << zpravy().join(" | ").toStdString();
        return cislo;
    }

    // The customer's credit note of 1 210,00 (a payable of the firm) and
    // two invoices of 363,00 and 278,00 (receivables of 641,00).
    void napisFaktury()
    {
        dobropis = napisFakturu(QStringLiteral("Kappa s.r.o."), QStringLiteral("-1"), QStringLiteral("1000"));
        prvni = napisFakturu(QStringLiteral("Kappa s.r.o."), QStringLiteral("1"), QStringLiteral("300"));
        druha = napisFakturu(QStringLiteral("Kappa s.r.o."), QStringLiteral("1"), QStringLiteral("229,75"));
        ASSERT_TRUE(dobropis && prvni && druha);
        ASSERT_EQ(radky(data(), "select FAKTURA, cast(KCCELC + KRCM as numeric(18,2)), cast(KCZAPL as numeric(18,2)) "
                                "from H023 order by FAKTURA"),
                  (QStringList{QStringLiteral("%1|-1210|0").arg(dobropis), QStringLiteral("%1|363|0").arg(prvni),
                               QStringLiteral("%1|278|0").arg(druha)}))
            << zpravy().join(" | ").toStdString();
    }

    // The page "Zápočty" clicked and "Výpočet" pressed.
    TFormU13* vypocet()
    {
        TFormU13* k = kniha() ? kniha() : otevriKnihu();
        if (!k) return nullptr;
        QTabBar* tb = k->PageControl1->tabBar();
        klikni(tb, tb->tabRect(k->PageControl1->indexOf(k->TabSheet3)).center());
        EXPECT_EQ(k->PageControl1->currentWidget(), k->TabSheet3);
        program->odpovedi().clear();
        klikni(k->btnVypocet);
        EXPECT_EQ(k->LabelStavZap->text(), QStringLiteral("Hotovo !"));
        return k;
    }

    // The texts of one column (by its field) of a grid, row by row.
    static QStringList sloupec(QTableView* g, const QString& pole)
    {
        QAbstractItemModel* m = g->model();
        int c = -1;
        for (int i = 0; i < m->columnCount(); ++i)
            if (m->headerData(i, Qt::Horizontal, Qt::UserRole).toString() == pole) c = i;
        EXPECT_GE(c, 0) << pole.toStdString();
        QStringList out;
        for (int r = 0; c >= 0 && r < m->rowCount(); ++r) out << m->index(r, c).data().toString();
        return out;
    }

    // "Započíst (částka)" on row `radek` of grid `g`: the amount typed, OK.
    void zmenCastku(TFormU13* k, QTableView* g, int radek, const QString& castka)
    {
        klikni(g->viewport(), g->visualRect(g->model()->index(radek, 1)).center());
        testsupport::ModalniSkript s;
        s.pak([castka](QWidget* w) {
            auto* e = w->findChild<QLineEdit*>();
            ASSERT_TRUE(e);
            e->selectAll();
            testsupport::napisAOdesli(e, castka);
        });
        QAction* a = k->PopupMenuA32->findChild<QAction*>(QStringLiteral("mnuA32_Z"));
        ASSERT_TRUE(a);
        a->trigger();
    }

    // The book's list: each invoice's number and ZNAK as the list holds them.
    QStringList seznam() const
    {
        TSeznamKnihy* l = kniha()->pFIBDataSet1;
        l->FetchAll();
        const int f = l->fieldIndex(QStringLiteral("FAKTURA")), z = l->fieldIndex(QStringLiteral("ZNAK"));
        EXPECT_GE(z, 0);
        QStringList out;
        for (int r = 0; z >= 0 && r < l->RecordCount(); ++r) out << l->text(r, f) + QLatin1Char(' ') + l->text(r, z).trimmed();
        out.sort();
        return out;
    }

    // Each invoice: number, ZNAK, paid in CZK and in the currency.
    QStringList faktury()
    {
        return radky(data(), "select FAKTURA, coalesce(ZNAK, '-'), cast(KCZAPL as numeric(18,2)), "
                             "cast(CMZAPL as numeric(18,2)) from H023 order by FAKTURA");
    }
    // The offset's journal rows: row, debit account and symbol, credit account and symbol, amount, period, date.
    QStringList zauctovani()
    {
        return radky(data(), "select RADEK, UCETM, FAKTURAM, UCETD, FAKTURAD, cast(KC as numeric(18,2)), OBDOBI, DATUM "
                             "from H052 where ZDROJ = 'ZA' order by DOKLAD, RADEK");
    }
    QStringList historie()
    {
        return radky(data(), "select FAKTURA, TEXT, CU from H074 where TEXT starting with 'Proveden' order by FAKTURA, ID");
    }
    static QString kc(const char* castka) { return format::formatN(*Currency::parse(QLatin1String(castka)), 12).trimmed(); }
    QString text(const char* castka) const
    {
        return QStringLiteral("Proveden zápočet na částku ") + format::formatN(*Currency::parse(QLatin1String(castka)), 12)
               + QStringLiteral("CZK ke dni ") + dnes.toString(QStringLiteral("dd.MM.yyyy"));
    }
};

// The case as it was reported: a payable of 1 210,00 against receivables of
// 641,00. "Zápis do faktur", No: nothing. Enter (the question's default,
// Yes): "Hotovo !", every invoice taking part paid with the amount it offsets
// (the credit note 641,00 of its 1 210,00, towards its negative total),
// marked ZAP with a history line of that amount.
TEST_F(UzivatelZapocetTest, TheOffsetIsWrittenIntoBothSidesAndDoneIsSaidOnlyThen)
{
    ASSERT_NO_FATAL_FAILURE(napisFaktury());
    TFormU13* k = vypocet();
    ASSERT_TRUE(k);
    EXPECT_EQ(sloupec(k->CRDBGridA31, QStringLiteral("NAZEV")), QStringList{QStringLiteral("Kappa s.r.o.")});
    EXPECT_EQ(sloupec(k->CRDBGridA31, QStringLiteral("ZAV")), QStringList{kc("1210")});
    EXPECT_EQ(sloupec(k->CRDBGridA31, QStringLiteral("POH")), QStringList{kc("641")});
    EXPECT_EQ(sloupec(k->CRDBGridA32, QStringLiteral("FAKTURA")), QStringList{QString::number(dobropis)});
    EXPECT_EQ(sloupec(k->CRDBGridA32, QStringLiteral("KCNEZAPL")), QStringList{kc("1210")});
    EXPECT_EQ(sloupec(k->CRDBGridA32, QStringLiteral("CASTKAZAP")), QStringList{kc("641")});
    EXPECT_EQ(sloupec(k->CRDBGridA33, QStringLiteral("CASTKAZAP")),
              (QStringList{kc("363"), kc("278")}));
    const QStringList nic = {QStringLiteral("%1|-|0|0").arg(dobropis), QStringLiteral("%1|-|0|0").arg(prvni),
                             QStringLiteral("%1|-|0|0").arg(druha)};
    ASSERT_EQ(faktury(), nic);

    // No: nothing written, nothing said done.
    program->odpovedi().answer(ui::No);
    klikni(k->btnZapisZapocet);
    EXPECT_TRUE(program->odpovedi().saw(kOtazka));
    EXPECT_NE(k->LabelStavZap->text(), QStringLiteral("Hotovo !"));
    EXPECT_EQ(faktury(), nic);
    EXPECT_EQ(historie(), QStringList{});
    EXPECT_EQ(zauctovani(), QStringList{});

    // Enter: both sides written, then "Hotovo !".
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Ok);
    klikni(k->btnZapisZapocet);
    EXPECT_EQ(zpravy(), QStringList{kOtazka});
    EXPECT_EQ(k->LabelStavZap->text(), QStringLiteral("Hotovo !"));
    EXPECT_EQ(faktury(), (QStringList{QStringLiteral("%1|ZAP|-641|0").arg(dobropis), QStringLiteral("%1|ZAP|363|0").arg(prvni),
                                      QStringLiteral("%1|ZAP|278|0").arg(druha)}));
    EXPECT_EQ(radky(data(), "select FAKTURA, ZDROJ, cast(KC as numeric(18,2)) from H073 order by FAKTURA"),
              (QStringList{QStringLiteral("%1|ZA|-641").arg(dobropis), QStringLiteral("%1|ZA|363").arg(prvni),
                           QStringLiteral("%1|ZA|278").arg(druha)}));
    EXPECT_EQ(historie(), (QStringList{QStringLiteral("%1|%2|0").arg(dobropis).arg(text("641")),
                                       QStringLiteral("%1|%2|0").arg(prvni).arg(text("363")),
                                       QStringLiteral("%1|%2|0").arg(druha).arg(text("278"))}));
    // The offset reaches the journal: the credit note (the firm's payable)
    // debited, each invoice credited, its invoice the pairing symbol; the
    // customer's open items net to what is still owed.
    const QString den = dnes.toString(QStringLiteral("dd.MM.yyyy")), obdobi = QString::number(dnes.year() * 100 + dnes.month());
    EXPECT_EQ(zauctovani(), (QStringList{QStringLiteral("1|311000|%1|311000|%2|363|%3|%4").arg(dobropis).arg(prvni).arg(obdobi, den),
                                         QStringLiteral("2|311000|%1|311000|%2|278|%3|%4").arg(dobropis).arg(druha).arg(obdobi, den)}));
    EXPECT_EQ(radky(data(), "select FAKTURA, cast(sum(MD - DAL) as numeric(18,2)) from H054 where ZDROJ = 'ZA' group by FAKTURA order by FAKTURA"),
              (QStringList{QStringLiteral("%1|641").arg(dobropis), QStringLiteral("%1|-363").arg(prvni),
                           QStringLiteral("%1|-278").arg(druha)}));
    // The page and the book's list show the marks as the invoices hold them.
    EXPECT_EQ(sloupec(k->CRDBGridA32, QStringLiteral("ZNAK")), QStringList{QStringLiteral("ZAP")});
    EXPECT_EQ(sloupec(k->CRDBGridA33, QStringLiteral("ZNAK")), (QStringList{QStringLiteral("ZAP"), QStringLiteral("ZAP")}));
    QTabBar* tb = k->PageControl1->tabBar();
    klikni(tb, tb->tabRect(0).center());
    EXPECT_EQ(seznam(), (QStringList{QStringLiteral("%1 ZAP").arg(dobropis), QStringLiteral("%1 ZAP").arg(prvni),
                                     QStringLiteral("%1 ZAP").arg(druha)}));
}

// A partial offset: the user types 500,00 for the credit note and 137,00 for
// the second invoice ("Započíst (částka)"); each invoice is written with the
// amount it offsets.
TEST_F(UzivatelZapocetTest, APartialOffsetWritesTheAmountsAsTyped)
{
    ASSERT_NO_FATAL_FAILURE(napisFaktury());
    TFormU13* k = vypocet();
    ASSERT_TRUE(k);
    ASSERT_NO_FATAL_FAILURE(zmenCastku(k, k->CRDBGridA32, 0, QStringLiteral("500")));
    ASSERT_NO_FATAL_FAILURE(zmenCastku(k, k->CRDBGridA33, 1, QStringLiteral("137")));
    EXPECT_EQ(sloupec(k->CRDBGridA32, QStringLiteral("CASTKAZAP")), QStringList{kc("500")});
    EXPECT_EQ(sloupec(k->CRDBGridA33, QStringLiteral("CASTKAZAP")),
              (QStringList{kc("363"), kc("137")}));

    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    klikni(k->btnZapisZapocet);
    EXPECT_EQ(zpravy(), QStringList{kOtazka});
    EXPECT_EQ(k->LabelStavZap->text(), QStringLiteral("Hotovo !"));
    EXPECT_EQ(faktury(), (QStringList{QStringLiteral("%1|ZAP|-500|0").arg(dobropis), QStringLiteral("%1|ZAP|363|0").arg(prvni),
                                      QStringLiteral("%1|ZAP|137|0").arg(druha)}));
    EXPECT_EQ(historie(), (QStringList{QStringLiteral("%1|%2|0").arg(dobropis).arg(text("500")),
                                       QStringLiteral("%1|%2|0").arg(prvni).arg(text("363")),
                                       QStringLiteral("%1|%2|0").arg(druha).arg(text("137"))}));
}

// Between the calculation and the write another workstation pays the
// second invoice (its own connection, its payment row; the database keeps
// the paid amount). The write refuses the whole offset with a message that
// names the invoice, writes nothing on either side, and does not say done;
// a new calculation offers what is open now and writes it.
TEST_F(UzivatelZapocetTest, AnInvoicePaidMeanwhileOnAnotherWorkstationRefusesTheWholeOffset)
{
    ASSERT_NO_FATAL_FAILURE(napisFaktury());
    TFormU13* k = vypocet();
    ASSERT_TRUE(k);
    ASSERT_EQ(sloupec(k->CRDBGridA33, QStringLiteral("CASTKAZAP")),
              (QStringList{kc("363"), kc("278")}));

    {
        db::Database jina;
        jina.connect({}, data().path(), testsupport::dbUser(), testsupport::dbPassword());
        testsupport::proved(jina,
                            "insert into H073 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, CM, MENA, KURZ, KOEFKURZU, TEXT, CU) "
                            "values (:P1, 'BV', 1, 1, :P2, 278, 0, 'CZK', 1, 1, 'Úhrada', 0)",
                            {druha, dnes});
        jina.disconnect();
    }
    ASSERT_EQ(hodnota(data(), "select cast(KCZAPL as numeric(18,2)) from H023 where FAKTURA = :P1", {druha}),
              QStringLiteral("278"));

    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    klikni(k->btnZapisZapocet);
    const QStringList z = zpravy();
    ASSERT_EQ(z.size(), 2) << z.join(" | ").toStdString();
    EXPECT_EQ(z[0], kOtazka);
    EXPECT_EQ(z[1], QStringLiteral("Faktura vydaná %1 byla mezitím změněna na jiné stanici (uživatel správce) !\r"
                                   "Uhrazeno nyní %2 Kč, při výpočtu 0,00 Kč.\r"
                                   "Zápočet nebyl zapsán, proveďte nový výpočet.")
                        .arg(druha)
                        .arg(kc("278")))
        << z[1].toStdString();
    EXPECT_NE(k->LabelStavZap->text(), QStringLiteral("Hotovo !"));
    EXPECT_FALSE(k->zapsanZapocet);
    EXPECT_EQ(faktury(), (QStringList{QStringLiteral("%1|-|0|0").arg(dobropis), QStringLiteral("%1|-|0|0").arg(prvni),
                                      QStringLiteral("%1|-|278|0").arg(druha)}));
    EXPECT_EQ(historie(), QStringList{});
    EXPECT_EQ(zauctovani(), QStringList{});

    // The proposal asked for now offers the write again: refused again, it
    // does not print the invoice that is no longer open.
    FormU01->posledniPdf.clear();
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    bool konec = false;
    k->PripravDataTisk(44, QStringLiteral("TZAP01"), konec);
    EXPECT_TRUE(konec);
    EXPECT_EQ(zpravy(), (QStringList{QStringLiteral("Zapsat zápočet do faktur ?"), z[1]}));
    EXPECT_TRUE(FormU01->posledniPdf.isEmpty()) << FormU01->posledniPdf.toStdString();
    EXPECT_EQ(historie(), QStringList{});

    // Computed again: the paid invoice is gone, the credit note offsets 363,00.
    vypocet();
    EXPECT_EQ(sloupec(k->CRDBGridA33, QStringLiteral("FAKTURA")), QStringList{QString::number(prvni)});
    EXPECT_EQ(sloupec(k->CRDBGridA32, QStringLiteral("CASTKAZAP")), QStringList{kc("363")});
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    klikni(k->btnZapisZapocet);
    EXPECT_EQ(zpravy(), QStringList{kOtazka});
    EXPECT_EQ(k->LabelStavZap->text(), QStringLiteral("Hotovo !"));
    EXPECT_EQ(historie(), (QStringList{QStringLiteral("%1|%2|0").arg(dobropis).arg(text("363")),
                                       QStringLiteral("%1|%2|0").arg(prvni).arg(text("363"))}));
}

// Another workstation's payment of the first invoice is still being written
// (its transaction open) when the user writes the offset: the write does not
// wait for it, fails with its message and leaves both sides as they were.
TEST_F(UzivatelZapocetTest, APaymentStillBeingWrittenElsewhereFailsTheWriteAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(napisFaktury());
    TFormU13* k = vypocet();
    ASSERT_TRUE(k);
    db::Database jina;
    jina.connect({}, data().path(), testsupport::dbUser(), testsupport::dbPassword());
    {
        db::Transaction t(jina);
        db::Query q(t, QStringLiteral("insert into H073 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, CM, MENA, KURZ, KOEFKURZU, CU) "
                                      "values (:FAKTURA, 'BV', 1, 1, :DATUM, 363, 0, 'CZK', 1, 1, 0)"));
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(prvni);
        q.ParamByName(QStringLiteral("DATUM")).setDate(dnes);
        q.ExecQuery();

        program->odpovedi().clear();
        program->odpovedi().answer(ui::Yes);
        klikni(k->btnZapisZapocet);
        EXPECT_EQ(zpravy(), (QStringList{kOtazka, QStringLiteral("Zápočet se nepovedl zapsat !")}));
        EXPECT_NE(k->LabelStavZap->text(), QStringLiteral("Hotovo !"));
        EXPECT_FALSE(k->zapsanZapocet);
        t.commit();
    }
    jina.disconnect();
    EXPECT_EQ(faktury(), (QStringList{QStringLiteral("%1|-|0|0").arg(dobropis), QStringLiteral("%1|-|363|0").arg(prvni),
                                      QStringLiteral("%1|-|0|0").arg(druha)}));
    EXPECT_EQ(historie(), QStringList{});
}

// An amount typed for a row is kept to hellers, rounded once with halves
// away from zero, so that what the grid sums is what the history says.
TEST(CastkaZapoctu, TypedAmountsAreKeptToHellers)
{
    const struct {
        const char* text;
        const char* castka;
    } pripady[] = {
        {"137", "137.0000"},    {"100,555", "100.5600"}, {"100,554", "100.5500"}, {"-0,005", "-0.0100"},
        {" 12,3 ", "12.3000"}, {"abc", "0.0000"},       {"", "0.0000"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(fv::CastkaZapoctu(QString::fromUtf8(p.text)).toString(4), QLatin1String(p.castka)) << p.text;
}

} // namespace uzivatelzapocet
