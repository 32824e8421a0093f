// "Export pohledávek - CKM" from the action menu of "Účetnictví → Faktury
// vystavené" as a user makes it: the pledge contract asked (and offered again
// next time), the open receivables of the invoices not due more than 30 days
// ago written in the bank's fixed layout (the golden lines below, field by
// field), a country the one country mapping cannot name or a contract too
// long refusing the file with nothing written.
#include <QAction>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include "accounting/faktury/formu13.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "support/fakturytest.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace uzivatel_ckm_test {

class CKM : public fakturytest::FakturyTest {
protected:
    QTemporaryDir dir;
    QDate dnes;

    void SetUp() override
    {
        FakturyTest::SetUp();
        dnes = programtime::today();
        vlozFakturu({401, {{"NAZEV1", "Žluťoučký kůň s.r.o."}, {"ICO", "1234567"}, {"FAKTCELK", 1000}, {"KCCELC", 1000},
                           {"KCZAPL", 250.5}, {"DATVYST", dnes.addDays(-40)}, {"DATSPLAT", dnes.addDays(-29)}}});
        vlozFakturu({402, {{"NAZEV1", "Kmet s.r.o."}, {"ZEME", "Slovensko"}, {"MENA", "EUR"}, {"KURZ", 25}, {"FAKTCELK", 100},
                           {"KCCELC", 2500}, {"DATVYST", dnes}, {"DATSPLAT", dnes.addDays(14)}}});
        // due 31 days ago, paid in full: not exported
        vlozFakturu({403, {{"FAKTCELK", 50}, {"KCCELC", 50}, {"DATSPLAT", dnes.addDays(-31)}}});
        vlozFakturu({404, {{"FAKTCELK", 50}, {"KCCELC", 50}, {"KCZAPL", 50}}});
        vlozFakturu({405, {{"NAZEV1", ""}, {"MENA", "Kč"}, {"FAKTCELK", 10}, {"KCCELC", 10}, {"DATVYST", dnes}, {"DATSPLAT", dnes}}});
    }
    void spust(std::vector<testsupport::ModalniSkript::Krok> kroky)
    {
        kniha()->DBGrid1->setFocus();
        QAction* a = nullptr;
        for (QAction* x : kniha()->MenuF8->actions())
            if (x->objectName() == QLatin1String("mnuF8_2")) a = x;
        ASSERT_TRUE(a && a->isEnabled());
        EXPECT_EQ(a->text(), QStringLiteral("Export pohledávek - CKM"));
        testsupport::ModalniSkript s;
        for (auto& k : kroky) s.pak(std::move(k));
        a->trigger();
        zpracuj();
    }
    static testsupport::ModalniSkript::Krok smlouva(const QString& text, const QString& nabizena)
    {
        return [=](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Export pohledávek - CKM formát"));
            EXPECT_EQ(d->labelText(), QStringLiteral("Zadej číslo zástavní smlouvy"));
            EXPECT_EQ(d->textValue(), nabizena);
            auto* e = d->findChild<QLineEdit*>();
            ASSERT_TRUE(e);
            e->selectAll();
            testsupport::pis(e, text);
            d->accept();
        };
    }
    static QString d6(const QDate& d) { return d.toString(QStringLiteral("yyMMdd")); }
    static QString m(int n) { return QString(n, QLatin1Char(' ')); }
};

TEST_F(CKM, TheOpenReceivablesAreWrittenInTheBanksLayoutAndTheContractIsOfferedAgain)
{
    ASSERT_TRUE(otevriKnihu());
    const QString soubor = dir.filePath(QStringLiteral("POHL.CKM"));
    program->odpovedi().clear();
    program->odpovedi().answerFile(soubor);
    spust({smlouva(QStringLiteral("ZS-2026/7"), QString())});
    EXPECT_EQ(zpravy(), (QStringList{QStringLiteral("Export pohledávek - CKM soubor"),
                                     QStringLiteral("Pohledávky (3) byly zapsány do souboru ") + soubor + QStringLiteral(" !")}));
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList radky = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    f.close();
    ASSERT_EQ(radky.size(), 6) << radky.join('\n').toStdString();
    EXPECT_TRUE(radky.last().isEmpty());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(radky[i].size(), 223) << i;
    const auto pad = [](const QString& s) { return s.leftJustified(223, QLatin1Char(' ')); };
    // type, blanks, today, the contract
    EXPECT_EQ(radky[0], pad(QStringLiteral("HO") + m(9) + d6(dnes) + QStringLiteral("ZS-2026/7")));
    // type, record number, country, ICO in 8, blanks, name in 40 without diacritics, blanks, number in 10,
    // blanks, due, issued, hundredths in 15, currency
    EXPECT_EQ(radky[1], pad(QStringLiteral("42") + QStringLiteral("00001") + QStringLiteral("CZ") + QStringLiteral(" 1234567") + m(12)
                            + QStringLiteral("Zlutoucky kun s.r.o.").leftJustified(40) + m(10) + QStringLiteral("0000000401") + m(20)
                            + d6(dnes.addDays(-29)) + d6(dnes.addDays(-40)) + QStringLiteral("000000000074950") + QStringLiteral("CZK")));
    EXPECT_EQ(radky[2], pad(QStringLiteral("42") + QStringLiteral("00002") + QStringLiteral("SK") + m(8) + m(12)
                            + QStringLiteral("Kmet s.r.o.").leftJustified(40) + m(10) + QStringLiteral("0000000402") + m(20)
                            + d6(dnes.addDays(14)) + d6(dnes) + QStringLiteral("000000000010000") + QStringLiteral("EUR")));
    // no registered name: the short one
    EXPECT_EQ(radky[3], pad(QStringLiteral("42") + QStringLiteral("00003") + QStringLiteral("CZ") + m(8) + m(12)
                            + QStringLiteral("ALFA").leftJustified(40) + m(10) + QStringLiteral("0000000405") + m(20) + d6(dnes)
                            + d6(dnes) + QStringLiteral("000000000001000") + QStringLiteral("CZK")));
    EXPECT_EQ(radky[4], pad(QStringLiteral("TO") + m(9) + d6(dnes) + QStringLiteral("000003") + QStringLiteral("000")
                            + QStringLiteral("000000000085950")));

    // the contract is offered again; Austria is "AT" by the one country mapping
    vlozFakturu({406, {{"ZEME", "Rakousko"}, {"FAKTCELK", 10}, {"KCCELC", 10}}});
    program->odpovedi().clear();
    program->odpovedi().answerFile(soubor);
    spust({smlouva(QStringLiteral("ZS-2026/7"), QStringLiteral("ZS-2026/7"))});
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList znovu = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    f.close();
    ASSERT_EQ(znovu.size(), 7);
    EXPECT_EQ(znovu[4].mid(7, 2) + znovu[4].mid(79, 10), QStringLiteral("AT0000000406"));
    // a country it cannot name refuses the file: nothing is written
    vlozFakturu({407, {{"ZEME", "Atlantida"}, {"FAKTCELK", 10}, {"KCCELC", 10}}});
    QFile::remove(soubor);
    program->odpovedi().clear();
    spust({smlouva(QStringLiteral("ZS-2026/7"), QStringLiteral("ZS-2026/7"))});
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Faktura 407: zemi odběratele „Atlantida“ soubor CKM neumí zapsat !")});
    EXPECT_FALSE(QFile::exists(soubor));
    // a contract longer than the header holds
    program->odpovedi().clear();
    spust({smlouva(QString(300, QLatin1Char('7')), QStringLiteral("ZS-2026/7"))});
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Číslo zástavní smlouvy může mít nejvýše 206 znaků na jednom řádku !")});
    EXPECT_FALSE(QFile::exists(soubor));
}

} // namespace uzivatel_ckm_test
