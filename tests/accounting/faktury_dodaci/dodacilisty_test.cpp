// Delivery notes taken into the invoice being typed, and a line marked as a
// deduction of a received payment, as a user does it: F2 in "Faktury
// vystavené", Shift+F4 (the customer chosen, a note taken by Enter, then the
// marked ones), "Zapsat"; then the invoice's lines and the notes marked
// invoiced. Shift+F5 on a line, Yes, the amount with VAT typed.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include "support/fakturytest.h"
#include "accounting/faktury/dodacilisty.h"
#include "accounting/faktury/formsdc.h"
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "platform/programtime.h"

namespace dodacilisty {

using testsupport::hodnota;
using testsupport::pocet;
using testsupport::radky;

class DodaciListyTest : public fakturytest::FakturyTest {
protected:
    void SetUp() override
    {
        FakturyTest::SetUp();
        bezTiskuAZauctovani();
    }
    void dodak(qint64 doklad, const char* odberatel, const QString& dodList, const std::vector<std::tuple<const char*, int, int, int>>& r)
    {
        const QDate datum = programtime::today().addDays(-3);
        int radek = 0;
        Currency celkem;
        for (const auto& [cislo, mnoz, cena, sazba] : r) {
            celkem += Currency::fromInt(mnoz * cena);
            testsupport::vloz(data(), "S022",
                              {{"DOKLAD", doklad}, {"RADEK", ++radek}, {"DATUM", datum}, {"DP", "51"}, {"SKLAD", 1},
                               {"CISLO", cislo}, {"NAZEV", cislo}, {"POPIS", cislo}, {"MJ", "ks"}, {"MNOZ", mnoz}, {"CENA", cena},
                               {"PCENA", cena}, {"PCENAP", cena}, {"SAZBADPH", sazba},
                               {"TYPDPH", sazba == 21 ? "210" : "215"}});
        }
        testsupport::vloz(data(), "S021",
                          {{"DOKLAD", doklad}, {"DP", "51"}, {"DATUM", datum}, {"NAZEVDO", odberatel}, {"DODLIST", dodList},
                           {"BF", "1"}, {"BS", "N"}, {"DODNAZEV1", "Sklad Beta"}, {"DODMISTO", "Zlín"}, {"JMENO1", "Jan Novák"},
                           {"TEL1", "777111222"}, {"FAKTCELK", QVariant::fromValue(celkem)}});
    }
    // Shift+F4 in the entry; `krok` works the dialog.
    void shiftF4(TFormU13* k, const std::function<void(TFormSDC*)>& krok)
    {
        testsupport::ModalniSkript s;
        s.pak([krok](QWidget* w) {
            auto* d = qobject_cast<TFormSDC*>(w);
            ASSERT_TRUE(d);
            krok(d);
        });
        k->FrameUF3->DBGridA2->setFocus();
        zpracuj();
        klavesa(Qt::Key_F4, Qt::ShiftModifier);
        zpracuj();
    }
    static QStringList radkyGridu(QTableView* g, int sloupec = 0)
    {
        QStringList out;
        for (int r = 0; r < g->model()->rowCount(); ++r) out << g->model()->index(r, sloupec).data().toString();
        return out;
    }
    static QStringList bufferRadku(TFormU13* k)
    {
        QStringList out;
        MemTable& t = k->U224;
        for (t.First(); !t.Eof(); t.Next())
            out << t.TextPole(QStringLiteral("CISLO")).trimmed() + QLatin1Char('|') + t.TextPole(QStringLiteral("TYPDPH")).trimmed() +
                       QLatin1Char('|') + t.CastkaPole(QStringLiteral("KCBD")).toString(2, QLatin1Char(',')) + QLatin1Char('|') +
                       t.TextPole(QStringLiteral("POZNAMKA2")).trimmed();
        return out;
    }
};

// A new invoice without a customer: Shift+F4 lists the customers with notes;
// Enter takes Beta into the head and lists its notes, all marked; Enter takes
// the current note alone (a line per VAT band). Shift+F4 again offers only
// the note not taken yet; "Převzít označené DL" takes it. "Zapsat" marks
// both notes invoiced by the invoice, each with its log row.
TEST_F(DodaciListyTest, ChosenNotesGoIntoTheInvoiceAndAreMarkedWhenItIsWritten)
{
    dodak(1001, "Beta s.r.o.", QStringLiteral("DL1"), {{"A1", 1, 10, 21}, {"B2", 2, 5, 12}});
    dodak(1002, "Beta s.r.o.", QStringLiteral("DL2"), {{"A1", 3, 10, 21}});
    TFormU13* k = zacniNovou();
    ASSERT_TRUE(k);
    shiftF4(k, [&](TFormSDC* d) {
        EXPECT_EQ(radkyGridu(d->DBGrid1), QStringList{QStringLiteral("Beta s.r.o.")});
        EXPECT_FALSE(d->btnDL2->isEnabled());
        d->DBGrid1->setFocus();
        QTest::keyClick(d->DBGrid1, Qt::Key_Return);
        EXPECT_EQ(radkyGridu(d->DBGrid1), (QStringList{QStringLiteral("DL1"), QStringLiteral("DL2")}));
        EXPECT_EQ(d->Edit1->text(), QStringLiteral("2 / 2"));
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Fakturace dodacích listů - Beta s.r.o."));
        // Space takes the mark off and back
        QTest::keyClick(d->DBGrid1, Qt::Key_Space);
        EXPECT_EQ(d->Edit1->text(), QStringLiteral("2 / 1"));
        d->DBGrid1->setCurrentIndex(d->DBGrid1->model()->index(0, 0));
        QTest::keyClick(d->DBGrid1, Qt::Key_Return);
    });
    EXPECT_EQ(k->U223.TextPole(QStringLiteral("NAZEV")).trimmed(), QStringLiteral("Beta s.r.o."));
    EXPECT_EQ(k->U223.TextPole(QStringLiteral("DODNAZEV1")).trimmed(), QStringLiteral("Sklad Beta"));
    EXPECT_EQ(k->U223.TextPole(QStringLiteral("JMENO1")).trimmed(), QStringLiteral("Jan Novák"));
    EXPECT_EQ(k->U223.TextPole(QStringLiteral("TEXT1")).trimmed(), QStringLiteral("Nedílnou součástí faktury jsou vystavené dodací listy."));
    EXPECT_EQ(bufferRadku(k), (QStringList{QStringLiteral("DL-DL1|210|10,00|##1001"), QStringLiteral("DL-DL1|215|10,00|##1001")}));

    shiftF4(k, [&](TFormSDC* d) {
        EXPECT_EQ(radkyGridu(d->DBGrid1), QStringList{QStringLiteral("DL2")});
        klikni(d->btnDL2);
    });
    EXPECT_EQ(bufferRadku(k), (QStringList{QStringLiteral("DL-DL1|210|10,00|##1001"), QStringLiteral("DL-DL1|215|10,00|##1001"),
                                           QStringLiteral("DL-DL2|210|30,00|##1002")}));
    program->odpovedi().fallback = ui::Yes;
    zapsat();
    program->odpovedi().fallback = ui::No;
    const QString f = hodnota(data(), "select max(FAKTURA) from H023");
    ASSERT_FALSE(f.isEmpty()) << zpravy().join(" | ").toStdString();
    EXPECT_EQ(radky(data(), "select CISLO, TYPDPH, cast(KCBD as numeric(18,2)), POZNAMKA2 from H024 where CISLO starting with 'DL' order by RADEK"),
              (QStringList{QStringLiteral("DL-DL1|210|10|##1001"), QStringLiteral("DL-DL1|215|10|##1001"),
                           QStringLiteral("DL-DL2|210|30|##1002")}));
    EXPECT_EQ(radky(data(), "select DOKLAD, BF, FAKTURA from S021 order by DOKLAD"),
              (QStringList{QStringLiteral("1001|0|") + f, QStringLiteral("1002|0|") + f}));
    // a note billed by two band lines is logged once
    EXPECT_EQ(radky(data(), "select DOKLAD, count(*) from S071 group by DOKLAD order by DOKLAD"),
              (QStringList{QStringLiteral("1001|1"), QStringLiteral("1002|1")}));
}

// A note another workstation invoiced after it was taken into this invoice:
// "Zapsat" is refused with a message naming the note and its invoice,
// nothing is written and the entry stays open.
TEST_F(DodaciListyTest, ANoteInvoicedElsewhereMeanwhileRefusesTheWrite)
{
    dodak(1001, "Beta s.r.o.", QStringLiteral("DL1"), {{"A1", 1, 10, 21}});
    TFormU13* k = zacniNovou();
    ASSERT_TRUE(k);
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Beta s.r.o."));
    shiftF4(k, [&](TFormSDC* d) { klikni(d->btnDL2); });
    ASSERT_EQ(bufferRadku(k), QStringList{QStringLiteral("DL-DL1|210|10,00|##1001")});
    testsupport::proved(data(), QStringLiteral("update S021 set BF = '0', FAKTURA = 999 where DOKLAD = 1001"));
    program->odpovedi().clear();
    program->odpovedi().fallback = ui::Yes;
    zapsat();
    program->odpovedi().fallback = ui::No;
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Dodací list DL1 již byl vyfakturován fakturou 999 !\rOdeberte jeho řádky z faktury.")))
        << zpravy().join(" | ").toStdString();
    EXPECT_TRUE(k->bF2);
    EXPECT_EQ(pocet(data(), "select count(*) from H023"), 0);
    EXPECT_EQ(radky(data(), "select DOKLAD, BF, FAKTURA from S021"), QStringList{QStringLiteral("1001|0|999")});
    EXPECT_EQ(pocet(data(), "select count(*) from S071"), 0);
}

// The order filter: "Převzít označené DL" takes only the marked notes the
// chosen order shows.
TEST_F(DodaciListyTest, TheOrderFilterLimitsTheMarkedNotesTaken)
{
    dodak(1001, "Beta s.r.o.", QStringLiteral("DL1"), {{"A1", 1, 10, 21}});
    dodak(1002, "Beta s.r.o.", QStringLiteral("DL2"), {{"A1", 2, 10, 21}});
    testsupport::proved(data(), QStringLiteral("update S021 set OBJEDNAVKA = 'obj-7' where DOKLAD = 1002"));
    TFormU13* k = zacniNovou();
    ASSERT_TRUE(k);
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Beta s.r.o."));
    shiftF4(k, [&](TFormSDC* d) {
        ASSERT_EQ(d->ComboBox1->count(), 2);
        EXPECT_EQ(d->ComboBox1->itemText(0), QStringLiteral("Všechny DL"));
        d->ComboBox1->setCurrentIndex(1);
        EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("OBJ-7"));
        EXPECT_TRUE(d->DBGrid1->isRowHidden(0));
        klikni(d->btnDL2);
    });
    EXPECT_EQ(bufferRadku(k), QStringList{QStringLiteral("DL-DL2|210|20,00|##1002")});
}

// Esc closes the dialog: nothing taken into the invoice.
TEST_F(DodaciListyTest, EscapeTakesNothing)
{
    dodak(1001, "Beta s.r.o.", QStringLiteral("DL1"), {{"A1", 1, 10, 21}});
    TFormU13* k = zacniNovou();
    ASSERT_TRUE(k);
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Beta s.r.o."));
    shiftF4(k, [&](TFormSDC* d) {
        EXPECT_EQ(radkyGridu(d->DBGrid1), QStringList{QStringLiteral("DL1")});
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_EQ(bufferRadku(k), QStringList{});
}

// The lines one note gives: by VAT band in mode 0 (the second reduced band
// first, a note at no current rate one "009" line), a heading line and the
// note's lines with their serial numbers in mode 1, a "%" line a hundredth.
TEST(RadkyZDodaku, TheLinesOfANoteByMode)
{
    const doklad::Sazby sazby{Currency::fromInt(12), Currency::fromInt(21), Currency::fromInt(10)};
    fv::HlavaDL h;
    h.doklad = 77;
    h.dodList = QStringLiteral("D77");
    const auto radek = [](const char* cislo, int mnoz, int cena, int sazba, const char* mj = "ks") {
        fv::RadekDL r;
        r.pole = {{QStringLiteral("CISLO"), QString::fromLatin1(cislo)}, {QStringLiteral("MNOZ"), QVariant::fromValue(Currency::fromInt(mnoz))},
                  {QStringLiteral("PCENA"), QVariant::fromValue(Currency::fromInt(cena))},
                  {QStringLiteral("SAZBADPH"), QVariant::fromValue(Currency::fromInt(sazba))}, {QStringLiteral("MJ"), QString::fromLatin1(mj)},
                  {QStringLiteral("RADEK"), 1}, {QStringLiteral("UCETPOL"), QStringLiteral("604000")}};
        return r;
    };
    const auto popis = [](const std::vector<QVariantMap>& v) {
        QStringList out;
        for (const QVariantMap& m : v)
            out << m.value(QStringLiteral("CISLO")).toString() + QLatin1Char('|') + m.value(QStringLiteral("TYPDPH")).toString() + QLatin1Char('|') +
                       m.value(QStringLiteral("KCBD")).value<Currency>().toString(2, QLatin1Char(','));
        return out;
    };
    EXPECT_EQ(popis(fv::RadkyFakturyZDL(h, {radek("A", 1, 100, 21), radek("B", 2, 50, 10)}, 0, sazby, sazby)),
              (QStringList{QStringLiteral("DL-D77|218|100,00"), QStringLiteral("DL-D77|210|100,00")}));
    EXPECT_EQ(popis(fv::RadkyFakturyZDL(h, {radek("A", 1, 100, 15), radek("B", 1, 20, 0)}, 0, sazby, sazby)),
              QStringList{QStringLiteral("DL-D77|009|120,00")});
    EXPECT_TRUE(fv::RadkyFakturyZDL(h, {}, 0, sazby, sazby).empty());
    fv::RadekDL s = radek("A", 1, 100, 21);
    s.evCisla = {{QStringLiteral("SN-1"), Currency::fromInt(1)}};
    EXPECT_EQ(popis(fv::RadkyFakturyZDL(h, {s, radek("P", 10, 500, 21, "%")}, 1, sazby, sazby)),
              (QStringList{QStringLiteral("DL-D77|009|0,00"), QStringLiteral("A|210|100,00"), QStringLiteral("**|009|0,00"),
                           QStringLiteral("P|210|50,00")}));
    // the customer's own designation of an item replaces its number
    const QMap<QString, QString> oznaceni{{QStringLiteral("A"), QStringLiteral("ZAK-A")}};
    EXPECT_EQ(popis(fv::RadkyFakturyZDL(h, {radek("A", 1, 100, 21), radek("B", 1, 20, 21)}, 1, sazby, sazby, &oznaceni)),
              (QStringList{QStringLiteral("DL-D77|009|0,00"), QStringLiteral("ZAK-A|210|100,00"), QStringLiteral("B|210|20,00")}));
    EXPECT_EQ(fv::DokladyVRadcich({QStringLiteral("##77"), QStringLiteral("x"), QStringLiteral("##77"), QStringLiteral("##abc"),
                                   QStringLiteral("##0"), QStringLiteral("##1002")}),
              (QList<int64_t>{77, 1002}));
}

// Shift+F5 on a line at 21 %: Yes marks it a deduction of a received
// payment and the amount with VAT typed becomes its price with VAT; on a line
// without VAT only the question is asked; letters change nothing.
TEST_F(DodaciListyTest, ALineIsMarkedAsADeductionOfAReceivedPayment)
{
    TFormU13* k = zacniNovou();
    ASSERT_TRUE(k);
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Beta s.r.o."));
    pridejRadek(QStringLiteral("Platba"), QStringLiteral("1"), QStringLiteral("1000"), QStringLiteral("210"));
    ASSERT_EQ(k->U224.RecordCount(), 1);
    const auto shiftF5 = [&](ui::Answer odpoved, const QString& castka, bool ptaSeNaCastku) {
        program->odpovedi().clear();
        program->odpovedi().answer(odpoved);
        testsupport::ModalniSkript s;
        if (ptaSeNaCastku)
            s.pak([castka](QWidget* w) {
                auto* e = w->findChild<QLineEdit*>();
                ASSERT_TRUE(e);
                testsupport::napisAOdesli(e, castka);
            });
        k->FrameUF3->DBGridA2->setFocus();
        zpracuj();
        klavesa(Qt::Key_F5, Qt::ShiftModifier);
        zpracuj();
    };
    shiftF5(ui::Yes, QStringLiteral("1210"), true);
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Označit jako přijatou platbu (odečet) ?")});
    EXPECT_EQ(k->U224.TextPole(QStringLiteral("DRUH")).trimmed(), QStringLiteral("A"));
    EXPECT_EQ(k->U224.CastkaPole(QStringLiteral("PCENAD")), Currency::fromInt(1210));
    shiftF5(ui::No, QStringLiteral("abc"), true);
    EXPECT_EQ(k->U224.TextPole(QStringLiteral("DRUH")).trimmed(), QStringLiteral("0"));
    EXPECT_EQ(k->U224.CastkaPole(QStringLiteral("PCENAD")), Currency::fromInt(1210));

    pridejRadek(QStringLiteral("Bez daně"), QStringLiteral("1"), QStringLiteral("50"), QStringLiteral("009"));
    ASSERT_EQ(k->U224.RecordCount(), 2);
    k->FrameUF3->DBGridA2->setCurrentIndex(k->FrameUF3->DBGridA2->model()->index(1, 0));
    zpracuj();
    ASSERT_EQ(k->U224.RecNo(), 2);
    ASSERT_EQ(k->U224.CastkaPole(QStringLiteral("SAZBADPH")), Currency());
    shiftF5(ui::Yes, QString(), false);
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Označit jako přijatou platbu (odečet) ?")});
    EXPECT_EQ(k->U224.TextPole(QStringLiteral("DRUH")).trimmed(), QStringLiteral("A"));
}

} // namespace dodacilisty
