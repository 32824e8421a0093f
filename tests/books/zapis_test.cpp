// The fate of a written document: the base commits the document with its
// change-log row, rolls both back when ZapisData fails, and reports every
// write that ZapisData leaves pending or ends against the rules, instead of
// dropping it silently.
#include <QPushButton>
#include "kniha.h"
#include "shared/journal/log.h"

namespace {

// What the descendant's ZapisData does.
enum class Zpusob {
    Zapise,              // writes through the update transaction and returns
    Selze,               // writes, then throws
    PotvrdiSam,          // says it commits itself, and commits
    NechaNepotvrzene,    // says it commits itself, and does not
    PotvrdiPotaji,       // commits the base's transaction without saying so
    ZacneJinou,          // rolls the base's transaction back and writes in a new one
    NechaDalsi,          // writes in a further transaction of its own and leaves it pending
};

class TFormZapis : public TFormKT01 {
public:
    TFormZapis(TFormH90::Vznik vznik, QWidget* parent, Zpusob zpusob, db::Transaction& dalsi)
        : TFormKT01(vznik, parent), zpusob_(zpusob), dalsi_(dalsi)
    {
        zapisPotvrzujePotomek = zpusob == Zpusob::PotvrdiSam || zpusob == Zpusob::NechaNepotvrzene;
        PridejTransakciZapisu(dalsi);
    }
    void ZapisData(bool& dokoncit) override
    {
        db::Transaction& tr = *pFIBTransactionU1;
        switch (zpusob_) {
        case Zpusob::ZacneJinou:
            tr.rollback();
            tr.start();
            break;
        case Zpusob::NechaDalsi: {
            dalsi_.start();
            db::Query q(dalsi_, "insert into KT01 (RADA, CISLO, NAZEV) values ('D', 1, 'Jinde')");
            q.ExecQuery();
            break;
        }
        default: break;
        }
        zapisRadek(tr);
        if (zpusob_ == Zpusob::Selze) throw std::runtime_error("zápis selhal");
        if (zpusob_ == Zpusob::PotvrdiSam || zpusob_ == Zpusob::PotvrdiPotaji) tr.commit();
        klic1 = EditRada->text();
        klic2 = EditCislo->text();
        dokoncit = true;
    }

private:
    Zpusob zpusob_;
    db::Transaction& dalsi_;
};

TEST_F(KnihaTest, TheBaseCommitsTheDocumentWithItsLogRowOrReportsWhyNot)
{
    const QString chyba = "Zápis změn se nepovedl !";
    struct Pripad {
        const char* nazev;
        Zpusob zpusob;
        bool zapsano;        // the document and its change-log row are committed
        QString duvod;       // in the application log and the error row of the change log; empty: no error
    };
    const Pripad pripady[] = {
        {"writes", Zpusob::Zapise, true, {}},
        {"fails", Zpusob::Selze, false, "zápis selhal"},
        {"commits itself", Zpusob::PotvrdiSam, true, {}},
        {"leaves the write pending", Zpusob::NechaNepotvrzene, false,
         "ZapisData nechal zápis nepotvrzený, ač ho měl potvrdit sám"},
        {"commits the base's transaction", Zpusob::PotvrdiPotaji, true,
         "ZapisData sám ukončil transakci zápisu, kterou potvrzuje kniha"},
        {"starts another transaction", Zpusob::ZacneJinou, false,
         "ZapisData ukončil transakci zápisu a nechal nepotvrzený zápis v nové"},
        {"leaves a further transaction pending", Zpusob::NechaDalsi, false,
         "ZapisData nechal nepotvrzený zápis v další transakci"},
    };
    int cislo = 100;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        db::Transaction dalsi(inst.dm().pFIBDBData);
        TFormZapis* k = VytvorKnihu<TFormZapis>(nullptr, p.zpusob, dalsi);
        const int chybPred = denik().filter("TFormKT01.ZapisData").size();
        const int novychPred = denik().filter("Nová položka").size();
        const int logPred = LogRadky().filter(p.duvod.isEmpty() ? QStringLiteral("ZapisData") : p.duvod).size();
        k->btnNova->click();
        k->EditCislo->setText(QString::number(++cislo));
        {
            ui::Responder r;
            k->btnZapsat->click();
            EXPECT_EQ(r.texts(), p.duvod.isEmpty() ? QStringList() : QStringList({chyba}));
        }
        EXPECT_EQ(pocet(QStringLiteral("RADA = 'C' and CISLO = %1").arg(cislo)), p.zapsano ? 1 : 0);
        EXPECT_EQ(denik().filter("Nová položka").size() - novychPred, p.zapsano ? 1 : 0);
        EXPECT_EQ(pocet("RADA = 'D'"), 0);
        // Nothing of the write stays pending; a written document brings the
        // window back to the list, a failed one stays open with what was typed.
        EXPECT_FALSE(k->pFIBTransactionU1->active());
        EXPECT_FALSE(dalsi.active());
        EXPECT_EQ(k->bF2, !p.zapsano);
        EXPECT_EQ(k->PageControl1->currentIndex(), p.zapsano ? 0 : 1);
        // A failure leaves its row in the change log and its line in the application log.
        EXPECT_EQ(denik().filter("TFormKT01.ZapisData").size() - chybPred, p.duvod.isEmpty() ? 0 : 1);
        if (!p.duvod.isEmpty()) {
            EXPECT_EQ(LogRadky().filter(p.duvod).size() - logPred, 1);
        }
        delete k;
    }
}

// A written document is found again by its key in a book of many rows: the
// list comes back on the new row, and where the order puts it among the
// first rows the list reads no further than needed to find it.
TEST_F(KnihaTest, AWrittenDocumentIsFoundWithoutReadingTheWholeBook)
{
    proved(inst.dm().pFIBDBData,
           "execute block as declare i integer = 1; begin while (i <= 5000) do begin"
           "    insert into KT01 (RADA, CISLO, NAZEV) values ('B', 1000 + :i, 'Hromadná ' || :i); i = i + 1; end end");
    struct Pripad {
        const char* poradi;
        int cislo;
        bool celaKniha;   // the new row is the list's last: the list is read to it
    };
    const Pripad pripady[] = {
        {"RADA desc, CISLO desc", 9001, false},
        {"RADA, CISLO", 9002, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.poradi);
        TFormKT01* k = otevri();
        k->Q1order = QString::fromLatin1(p.poradi);
        k->OpenDS1();
        const qint64 predtim = k->pFIBDataSet1->nactenoRadku();
        k->btnNova->click();
        k->EditCislo->setText(QString::number(p.cislo));
        k->EditNazev->setText(QStringLiteral("Nová"));
        k->btnZapsat->click();
        ASSERT_TRUE(k->pFIBDataSet1->Active());
        EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("RADA")), QStringLiteral("C"));
        EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("CISLO")), QString::number(p.cislo));
        const qint64 nacteno = k->pFIBDataSet1->nactenoRadku() - predtim;
        if (p.celaKniha) EXPECT_GE(nacteno, 5000);
        else EXPECT_LT(nacteno, 2000) << "the list read " << nacteno << " rows to find the new one";
        delete k;
    }
}

}   // namespace
