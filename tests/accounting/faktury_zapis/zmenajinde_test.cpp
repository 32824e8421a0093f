// Two programs correct the same issued invoice, each over its own attachment
// of the firm database: the one that writes second was working on an older
// copy, and its write is refused with a message naming the workstation that
// changed the invoice; the first correction stands, with its one history row.
#include <QPushButton>
#include "support/fakturytest.h"
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/modelfaktury.h"
#include "accounting/faktury/radkyfaktury.h"
#include "accounting/faktury/sluzbafv.h"
#include "accounting/faktury/zapisfv.h"
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "documents/doklad.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "support/fixtures.h"
#include "support/prostredi.h"

using testsupport::hodnota;
using testsupport::radky;

namespace zmenajinde {

// One program's correction of an invoice without a window: the invoice read
// from its own attachment (with the stored rows it starts from), then changed
// by `zmen` and written through the runner as workstation `pracoviste`.
class Program {
public:
    explicit Program(db::Database& d) : d_(d) {}

    void nacti(qint64 faktura)
    {
        faktura_ = faktura;
        ASSERT_TRUE(fv::DefinujU223(u223_));
        fv::DefinujU224(u224_);
        u223_.Open();
        u224_.Open();
        db::Transaction cteni(d_, db::Transaction::ReadOnly);
        ASSERT_TRUE(fv::NactiFakturu(cteni, faktura, fv::Nacteni::Faktura, u223_, u224_).nalezena);
        stav_ = fv::StavFaktury(cteni, faktura);
        cteni.rollbackQuietly();
    }
    // The head's and the lines' buffers changed as the user changes them.
    MemTable& hlava() { return u223_; }
    MemTable& radky() { return u224_; }

    TVysledekUkonu zapis(int pracoviste)
    {
        fv::ParametryRadku pr;
        pr.zaokrouhleni = 2;
        pr.sazbyFirmy = {Currency::fromDouble(double(TH002.DPH1)), Currency::fromDouble(double(TH002.DPH2)),
                         Currency::fromDouble(double(TH002.DPH3))};
        doklad::TDoklad d(pr);
        d.Nacti(fv::HlavaZBufferu(u223_), fv::RadkyZBufferu(u224_), true);
        d.stavNacteni = stav_;
        fv::StavZapisu s;
        s.nova = false;
        fv::ParametryZapisu p;
        p.kniha = TU001.FVKniha;
        p.zaokrKc = TU001.FVZaokr;
        p.zaokAut = TS001.ZaokAut;
        p.cu = TH002.CU;
        fv::ZapisFakturyModelu zapis;
        TUkonKnihy u;
        u.zmena = QStringLiteral("Oprava položky");
        u.rutina = QStringLiteral("TFormU13.ZapisData");
        u.zprava = QStringLiteral("Fakturu se nepodařilo zapsat !");
        const qint64 f = faktura_;
        u.klicePoPraci = [f] { return QString::number(f); };
        u.prace = [&](TTransakceKnihy& t) { zapis.Zapis(t, d, s, p); };
        const int16_t puvodni = TH002.LanCisloPC;
        TH002.LanCisloPC = int16_t(pracoviste);
        db::Transaction rok(d_);
        TProvadecUkonu provadec(rok);
        const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("H023"));
        TH002.LanCisloPC = puvodni;
        return v;
    }

private:
    db::Database& d_;
    qint64 faktura_ = 0;
    MemTable u223_, u224_;
    std::vector<TStavRadku> stav_;
};

class ZmenaJindeTest : public fakturytest::FakturyTest {
protected:
    // The other program's own attachment to the same firm database.
    std::unique_ptr<db::Database> druha;

    void SetUp() override
    {
        FakturyTest::SetUp();
        bezTiskuAZauctovani();
        TU001.FVZaokr = 2;
        TS001.ZaokAut = 0;
        druha = std::make_unique<db::Database>();
        druha->connect({}, data().path(), testsupport::dbUser(), testsupport::dbPassword());
    }
    void TearDown() override
    {
        druha.reset();
        FakturyTest::TearDown();
    }

    // An invoice of two lines typed and written in the window; its number.
    qint64 novaFaktura()
    {
        if (!zacniNovou()) return 0;
        napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Alfa s.r.o."));
        pridejRadek(QStringLiteral("Práce"), QStringLiteral("2"), QStringLiteral("500"), QStringLiteral("210"));
        pridejRadek(QStringLiteral("Materiál"), QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("210"));
        zapsat();
        const qint64 f = hodnota(data(), "select max(FAKTURA) from H023").toLongLong();
        if (kniha()->bF2) {
            program->odpovedi().answer(ui::Yes);
            klikni(kniha()->btnZrusit);
            zpracuj();
        }
        return f;
    }
    // The book's list on invoice `f`, F9 pressed on it: in correction.
    bool opravuj(qint64 f)
    {
        TFormU13* k = kniha();
        k->PageControl1->setCurrentIndex(0);
        zpracuj();
        if (!naFakturu(f)) return false;
        k->DBGrid1->setFocus();
        program->odpovedi().clear();
        program->odpovedi().answer(ui::Yes);
        klavesa(Qt::Key_F9);
        zpracuj();
        return k->bF9;
    }
    QString nazev(qint64 f) { return hodnota(data(), "select NAZEV from H023 where FAKTURA = :P1", {f}); }
    QString opravy(qint64 f)
    {
        return hodnota(data(), "select count(*) from H074 where FAKTURA = :P1 and TEXT starting 'Oprava faktury'", {f});
    }
};

// The invoice book: F9 on the invoice, the customer's name typed; meanwhile
// the other program corrected the same invoice and wrote it. "Zapsat" says
// who changed the invoice and writes nothing; the entry keeps what was typed.
// Cancelled and opened again with F9, the invoice shows the other program's
// change and the correction is written over it.
TEST_F(ZmenaJindeTest, TheInvoiceBookRefusesACorrectionOfAnInvoiceAnotherProgramCorrectedMeanwhile)
{
    const qint64 f = novaFaktura();
    ASSERT_GT(f, 0) << zpravy().join(" | ").toStdString();
    TFormU13* k = kniha();
    ASSERT_TRUE(opravuj(f)) << zpravy().join(" | ").toStdString();

    // The other program, workstation 2, corrects the customer's place and writes first.
    Program jiny(*druha);
    jiny.nacti(f);
    jiny.hlava().Edit();
    jiny.hlava().FieldByName("MISTO").setAsString(QStringLiteral("Ostrava"));
    jiny.hlava().Post();
    const TVysledekUkonu prvni = jiny.zapis(2);
    ASSERT_TRUE(prvni.hotovo()) << prvni.zprava.toStdString() << " " << prvni.chyba.toStdString();
    ASSERT_EQ(opravy(f), "1");

    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Beta s.r.o."));
    program->odpovedi().clear();
    zapsat();
    const QString zprava = zpravy().join(" | ");
    EXPECT_TRUE(zprava.contains(QStringLiteral("Záznam byl mezitím změněn"))) << zprava.toStdString();
    EXPECT_TRUE(zprava.contains(QStringLiteral("pracoviště č. 2"))) << zprava.toStdString();
    EXPECT_TRUE(k->bF9);
    EXPECT_EQ(k->U223.FieldByName("NAZEV").AsString().trimmed(), QStringLiteral("Beta s.r.o."));
    EXPECT_EQ(nazev(f), QStringLiteral("Alfa s.r.o."));
    EXPECT_EQ(hodnota(data(), "select MISTO from H023 where FAKTURA = :P1", {f}), QStringLiteral("Ostrava"));
    EXPECT_EQ(opravy(f), "1");

    // Read again: the correction starts from the stored invoice and is written.
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    klikni(k->btnZrusit);
    zpracuj();
    ASSERT_FALSE(k->bF9);
    ASSERT_TRUE(opravuj(f));
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Beta s.r.o."));
    program->odpovedi().clear();
    zapsat();
    EXPECT_FALSE(zpravy().join(" | ").contains(QStringLiteral("mezitím"))) << zpravy().join(" | ").toStdString();
    EXPECT_EQ(nazev(f), QStringLiteral("Beta s.r.o."));
    EXPECT_EQ(hodnota(data(), "select MISTO from H023 where FAKTURA = :P1", {f}), QStringLiteral("Ostrava"));
    EXPECT_EQ(opravy(f), "2");
}

// The same in the book when the other program changed only a line's text:
// the lines are rewritten with the head, so the correction is refused too and
// the other's line stands.
TEST_F(ZmenaJindeTest, TheInvoiceBookRefusesACorrectionWhenOnlyALineChangedElsewhere)
{
    const qint64 f = novaFaktura();
    ASSERT_GT(f, 0) << zpravy().join(" | ").toStdString();
    TFormU13* k = kniha();
    ASSERT_TRUE(opravuj(f)) << zpravy().join(" | ").toStdString();

    Program jiny(*druha);
    jiny.nacti(f);
    jiny.radky().First();
    jiny.radky().Edit();
    jiny.radky().FieldByName("POPIS").setAsString(QStringLiteral("Práce na zakázce"));
    jiny.radky().Post();
    const TVysledekUkonu prvni = jiny.zapis(2);
    ASSERT_TRUE(prvni.hotovo()) << prvni.zprava.toStdString() << " " << prvni.chyba.toStdString();

    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Beta s.r.o."));
    program->odpovedi().clear();
    zapsat();
    const QString zprava = zpravy().join(" | ");
    EXPECT_TRUE(zprava.contains(QStringLiteral("pracoviště č. 2"))) << zprava.toStdString();
    EXPECT_TRUE(k->bF9);
    EXPECT_EQ(nazev(f), QStringLiteral("Alfa s.r.o."));
    EXPECT_EQ(radky(data(), "select POPIS from H024 where FAKTURA = :P1 order by RADEK", {f}),
              (QStringList{QStringLiteral("Práce na zakázce"), QStringLiteral("Materiál")}));
    EXPECT_EQ(opravy(f), "1");
}

// Two programs without a window read the same invoice; the first changes only
// a line's text (the head's figures stay) and writes. The second's correction
// of the head is refused, and its lines do not replace the first's.
TEST_F(ZmenaJindeTest, ACorrectionIsRefusedWhenOnlyALineChangedElsewhere)
{
    const qint64 f = novaFaktura();
    ASSERT_GT(f, 0) << zpravy().join(" | ").toStdString();
    Program prvni(data()), druhy(*druha);
    prvni.nacti(f);
    druhy.nacti(f);

    prvni.radky().First();
    prvni.radky().Edit();
    prvni.radky().FieldByName("POPIS").setAsString(QStringLiteral("Práce na zakázce"));
    prvni.radky().Post();
    const TVysledekUkonu v1 = prvni.zapis(3);
    ASSERT_TRUE(v1.hotovo()) << v1.zprava.toStdString() << " " << v1.chyba.toStdString();

    druhy.hlava().Edit();
    druhy.hlava().FieldByName("NAZEV").setAsString(QStringLiteral("Gama s.r.o."));
    druhy.hlava().Post();
    const TVysledekUkonu v2 = druhy.zapis(4);
    EXPECT_EQ(v2.stav, TVysledekUkonu::Stav::Odmitnuto) << v2.chyba.toStdString();
    EXPECT_TRUE(v2.zprava.contains(QStringLiteral("pracoviště č. 3"))) << v2.zprava.toStdString();
    EXPECT_EQ(nazev(f), QStringLiteral("Alfa s.r.o."));
    EXPECT_EQ(radky(data(), "select POPIS from H024 where FAKTURA = :P1 order by RADEK", {f}),
              (QStringList{QStringLiteral("Práce na zakázce"), QStringLiteral("Materiál")}));
    EXPECT_EQ(opravy(f), "1");
}

} // namespace zmenajinde
