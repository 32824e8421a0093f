// The hidden module forms' registry and the loading of the module parameters
// at the opening of a firm: the registered forms in their order, each with its
// status text, parameters, code-list reset and load; the first failing form
// stops the rest.
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/context/modulforma.h"
#include "shared/records/paramload.h"
#include "shared/records/paramrow.h"
#include "shared/dialogs/statusbar.h"
#include "support/instalace.h"

namespace {

// A module form that writes each step of its loading into a journal shared
// with the other forms of a test.
class ZkusebniForma : public TModulForma {
public:
    enum class Konec { Nacte, Selze, Vyhodi };

    ZkusebniForma(const QString& modul, const QString& slovo, QStringList& denik, QObject* parent = nullptr)
        : TModulForma(Databaze::Firma, {QStringLiteral("Načítám nastavení (") + modul + QLatin1Char(')'), slovo, true},
                      parent),
          modul_(modul), denik_(denik)
    {
    }

    // The parameters note which status text was showing when they were read.
    bool NactiParametry() override
    {
        denik_ << modul_ + QStringLiteral(":parametry při ") + TextPanelu(6);
        switch (konec) {
        case Konec::Nacte: return true;
        case Konec::Selze:
            // A loader reports its own failure, as the real ones do.
            ui::ShowMessage(QStringLiteral("Nelze otevřít tabulku nastavení modulu ") + popis().slovoModulu);
            return false;
        case Konec::Vyhodi: throw std::runtime_error("tabulka " + modul_.toStdString() + "001 chybí");
        }
        return false;
    }
    void ResetCis() override { denik_ << modul_ + QStringLiteral(":reset"); }
    void NactiCiselniky(bool nactiCis1) override
    {
        denik_ << modul_ + (nactiCis1 ? QStringLiteral(":číselníky s daty") : QStringLiteral(":číselníky"));
    }
    void PoNacteniCiselniku() override { denik_ << modul_ + QStringLiteral(":po číselnících"); }
    bool NacitatNastaveni() const override { return nacitat; }

    Konec konec = Konec::Nacte;
    bool nacitat = true;

private:
    QString modul_;
    QStringList& denik_;
};

QStringList celeNacteni(const QString& modul, bool sDaty)
{
    return {modul + QStringLiteral(":parametry při Načítám nastavení (") + modul + QLatin1Char(')'),
            modul + QStringLiteral(":reset"),
            modul + (sDaty ? QStringLiteral(":číselníky s daty") : QStringLiteral(":číselníky")),
            modul + QStringLiteral(":po číselnících")};
}

// The firm database of the installation attached to its data module, the log
// in its folder; no system database, no settings, nobody logged in.
struct NacteniModulu : testsupport::ZkusebniInstalaceTest {
    TDataModule1* dm = &inst.dm();
    TFormH02* h02 = &inst.h02();
    ui::Responder r;

    testsupport::Pripojeni pripojeni() const override
    {
        testsupport::Pripojeni p;
        p.system = false;
        p.nastaveni = false;
        p.dotazy = false;
        p.uzivatel = -1;
        return p;
    }
    void SetUp() override
    {
        ASSERT_TRUE(ModuloveFormy().empty());
        ZkusebniInstalaceTest::SetUp();
    }

    // The change-log rows of the loading: change|description|error text.
    QStringList denikZmen()
    {
        db::Transaction t(dm->pFIBDBData);
        db::Query q(t, QStringLiteral("select ZMENA, POPISZMENY, SEZNAMZMEN from H005 where TABULKA is null or TABULKA = ''"));
        QStringList radky;
        for (q.ExecQuery(); !q.Eof(); q.Next())
            radky << q.FieldByName(QStringLiteral("ZMENA")).AsString() + QLatin1Char('|')
                         + q.FieldByName(QStringLiteral("POPISZMENY")).AsString() + QLatin1Char('|')
                         + q.FieldByName(QStringLiteral("SEZNAMZMEN")).AsString();
        return radky;
    }
};

} // namespace

TEST_F(NacteniModulu, LoadingWalksTheRegistryInOrderAndStopsAtTheFirstFailure)
{
    struct Pripad {
        const char* nazev;
        ZkusebniForma::Konec druha;   // how the second form's parameters end
        bool sDaty;
        QStringList zpravy;
        QStringList zmeny;            // change-log rows
        bool chybaVLogu;
    };
    const std::vector<Pripad> pripady = {
        {"all load", ZkusebniForma::Konec::Nacte, false, {}, {}, false},
        {"all load with the data", ZkusebniForma::Konec::Nacte, true, {}, {}, false},
        {"the second one's parameters fail", ZkusebniForma::Konec::Selze, false,
         {QStringLiteral("Nelze otevřít tabulku nastavení modulu beta")}, {}, false},
        {"the second one throws", ZkusebniForma::Konec::Vyhodi, false,
         {QStringLiteral("Chyba inicializace parametrů - beta\rtabulka B001 chybí")},
         {QStringLiteral("NactiCisNast|Chyba inicializace parametrů - beta|tabulka B001 chybí")}, true},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        QStringList denik;
        // Created in another order than registered: the registry decides.
        ZkusebniForma gama(QStringLiteral("C"), QStringLiteral("gama"), denik);
        ZkusebniForma alfa(QStringLiteral("A"), QStringLiteral("alfa"), denik);
        ZkusebniForma beta(QStringLiteral("B"), QStringLiteral("beta"), denik);
        ZkusebniForma vypnuta(QStringLiteral("X"), QStringLiteral("vypnutá"), denik);
        ZkusebniForma neregistrovana(QStringLiteral("N"), QStringLiteral("mimo"), denik);
        vypnuta.nacitat = false;   // as the real-estate form without its database
        beta.konec = c.druha;
        for (TModulForma* f : {static_cast<TModulForma*>(&alfa), static_cast<TModulForma*>(&beta),
                               static_cast<TModulForma*>(&vypnuta), static_cast<TModulForma*>(&gama)})
            RegistrujModulovouFormu(f);
        r.clear();
        const int radkyLogu = int(LogRadky().size());

        h02->NactiCisNast(c.sDaty);

        QStringList ocekavany = celeNacteni(QStringLiteral("A"), c.sDaty);
        if (c.druha == ZkusebniForma::Konec::Nacte) {
            ocekavany << celeNacteni(QStringLiteral("B"), c.sDaty) << celeNacteni(QStringLiteral("C"), c.sDaty);
            EXPECT_EQ(TextPanelu(6), QStringLiteral("Načítám nastavení (C)"));
        } else {
            ocekavany << QStringLiteral("B:parametry při Načítám nastavení (B)");
            EXPECT_EQ(TextPanelu(6), QStringLiteral("Načítám nastavení (B)"));
        }
        EXPECT_EQ(denik, ocekavany);
        EXPECT_EQ(r.texts(), c.zpravy);
        EXPECT_EQ(denikZmen(), c.zmeny);
        const QStringList novyLog = LogRadky().mid(radkyLogu);
        EXPECT_EQ(novyLog.contains(QStringLiteral("tabulka B001 chybí")), c.chybaVLogu) << novyLog.join('|').toStdString();
        // each case starts from an empty change log
        db::Transaction t(dm->pFIBDBData);
        db::Query q(t, QStringLiteral("delete from H005"));
        q.ExecQuery();
        t.commit();
    }
    // The forms of the cases are gone, and so is their registration.
    EXPECT_TRUE(ModuloveFormy().empty());
}

TEST_F(NacteniModulu, RegistryKeepsOneFormPerModuleAndForgetsDestroyedForms)
{
    QStringList denik;
    auto prvni = std::make_unique<ZkusebniForma>(QStringLiteral("A"), QStringLiteral("alfa"), denik);
    ZkusebniForma druhaTehoz(QStringLiteral("A"), QStringLiteral("alfa"), denik);
    ZkusebniForma jina(QStringLiteral("B"), QStringLiteral("beta"), denik);
    RegistrujModulovouFormu(prvni.get());
    RegistrujModulovouFormu(prvni.get());
    RegistrujModulovouFormu(&druhaTehoz);   // a second form of the same module: the first stays
    RegistrujModulovouFormu(&jina);
    RegistrujModulovouFormu(nullptr);
    EXPECT_EQ(ModuloveFormy(), (std::vector<TModulForma*>{prvni.get(), &jina}));

    prvni.reset();
    EXPECT_EQ(ModuloveFormy(), std::vector<TModulForma*>{&jina});
    h02->NactiCisNast(false);
    EXPECT_EQ(denik, celeNacteni(QStringLiteral("B"), false));

    // An owner's end takes its forms out of the registry too.
    {
        QObject vlastnik;
        RegistrujModulovouFormu(new ZkusebniForma(QStringLiteral("C"), QStringLiteral("gama"), denik, &vlastnik));
        EXPECT_EQ(ModuloveFormy().size(), 2u);
    }
    EXPECT_EQ(ModuloveFormy(), std::vector<TModulForma*>{&jina});
    OdregistrujModulovouFormu(&jina);
    EXPECT_TRUE(ModuloveFormy().empty());
}

TEST(ModulovaForma, NeedsTheDataModule)
{
    ASSERT_EQ(DataModule1, nullptr);
    QStringList denik;
    EXPECT_THROW(ZkusebniForma(QStringLiteral("A"), QStringLiteral("alfa"), denik), std::logic_error);
}

// The loading's parameter rows are read in one transaction: a default row
// written by one load stays, the work of a load that fails goes with its
// savepoint, and the loaders' own transactions are not started at all.
TEST_F(NacteniModulu, JointLoadReadsEveryRowInOneTransactionAndUndoesOnlyTheLoadThatFails)
{
    const auto radku = [this](const char* tabulka) {
        db::Transaction t(dm->pFIBDBData);
        db::Query q(t, QStringLiteral("select count(*) from ") + QLatin1String(tabulka));
        q.ExecQuery();
        return q.field(0).AsInteger();
    };
    {
        db::Transaction t(dm->pFIBDBData);
        db::TransactionGuard g(t);
        db::Query(t, QStringLiteral("delete from V001")).ExecQuery();
        db::Query(t, QStringLiteral("delete from K001")).ExecQuery();
        g.commit();
    }
    db::Transaction vlastniV(dm->pFIBDBData), vlastniK(dm->pFIBDBData);
    ParamRow v, k;
    const uint64_t zahajeno = db::Database::startedTransactionCount();
    {
        JointParamLoad spolecne(dm->pFIBDBData);
        EXPECT_TRUE(loadParamRow(vlastniV, {.table = "V001", .newRow = NewRow::EveryColumn}, v));
        EXPECT_EQ(db::Database::startedTransactionCount() - zahajeno, 1u);
        EXPECT_FALSE(loadParamRow(vlastniK,
                                  {.table = "K001",
                                   .newRow = NewRow::EveryColumn,
                                   .afterRead = [](db::Transaction&, ParamRow&) { throw std::runtime_error("K001 vadná"); },
                                   .routine = QStringLiteral("TFormK01.NactiK001"),
                                   .message = QStringLiteral("Nelze otevřít tabulku nastavení modulu kancelář (K001)")},
                                  k));
        spolecne.finish();
    }
    EXPECT_FALSE(vlastniV.active());
    EXPECT_FALSE(vlastniK.active());
    EXPECT_FALSE(v.empty());
    EXPECT_TRUE(k.empty());
    EXPECT_EQ(radku("V001"), 1);
    EXPECT_EQ(radku("K001"), 0);
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Nelze otevřít tabulku nastavení modulu kancelář (K001)")});
    ZrusPozadavekKonce();
}
