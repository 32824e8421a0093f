// The print-input dialog base with a small descendant of the test's own: the
// year's date range, key filters, code-list checks through the installed
// picker, values from the caller's rows, and the saved entries file.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/dialogs/formhd0.h"
#include "shared/context/th002.h"
#include "support/modalni.h"
#include "sysdb_support.h"

using namespace sysdbtest;

namespace {

// A descendant as the modules write them: items of the radio groups, a check
// box and a spin edit directly on the panel, two more bound edits.
class TFormXD1 : public TFormHD0 {
public:
    explicit TFormXD1(const QString& jmeno = "FormXD1", bool polozky = true)
    {
        setObjectName(jmeno);
        if (polozky) {
            RadioGroup1->setItems({"Vše", "Jen zaplacené", "Jen nezaplacené"});
            RadioGroup2->setItems({"Data", "Čísla"});
        }
        CheckBox1 = new QCheckBox("Se souhrnem", Panel1);
        CheckBox1->setObjectName("CheckBox1");
        SpinEdit1 = new QSpinBox(Panel1);
        SpinEdit1->setObjectName("SpinEdit1");
        SpinEdit1->setRange(0, 99);
        EditSklad = new QLineEdit(Panel1);
        EditPopis = new QLineEdit(Panel1);
        NavazEdit(EditSklad, "Sklad1");
        NavazEdit(EditPopis, "Popis");
        FormCreate();
    }
    QCheckBox* CheckBox1;
    QSpinBox* SpinEdit1;
    QLineEdit *EditSklad, *EditPopis;
};

struct ZadaniTisku : ::testing::Test {
    Instalace ins;
    void SetUp() override { TH002.Rok = "2025"; }
    void TearDown() override
    {
        TH002 = TH002Rec{};
        NastavVyberProZadani({});
    }
    // Runs the dialog with one step; its result.
    int spust(TFormHD0& d, std::function<void()> krok)
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget*) { krok(); });
        return SpustDialog(d);
    }
    void vyplnAPotvrd(TFormXD1& d)
    {
        EXPECT_EQ(spust(d, [&] {
                      d.RadioGroup1->setItemIndex(2);
                      d.CheckBox1->setChecked(true);
                      d.SpinEdit1->setValue(7);
                      d.DBEdit1->setText("05.05.2025");
                      d.EditPopis->setText("Přehled");
                      QTest::keyClick(d.EditPopis, Qt::Key_F6);
                  }),
                  QDialog::Accepted);
    }
};

} // namespace

TEST_F(ZadaniTisku, DefaultsAreTheFirmsYearAndTheFirstItems)
{
    TFormXD1 d;
    EXPECT_EQ(d.DBEdit1->text(), "01.01.2025");
    EXPECT_EQ(d.DBEdit2->text(), "31.12.2025");
    EXPECT_EQ(d.HD01->FieldByName("Datum2").AsDate(), QDate(2025, 12, 31));
    EXPECT_EQ(d.RadioGroup1->itemIndex(), 0);
    EXPECT_FALSE(d.RadioGroup1->isHidden());
    TFormXD1 bez("FormXD9", false);
    EXPECT_TRUE(bez.RadioGroup1->isHidden());
    EXPECT_TRUE(bez.RadioGroup2->isHidden());
}

TEST_F(ZadaniTisku, F6SavesTheEntriesAndLoadingRestoresThemKonecSavesNothing)
{
    {
        TFormXD1 d;
        vyplnAPotvrd(d);
        EXPECT_TRUE(QFileInfo(d.souborZadani()).fileName() == "FormXD1.dat");
        EXPECT_TRUE(QFileInfo::exists(d.souborZadani()));
    }
    TFormXD1 d;
    const QByteArray ulozeno = [&] { QFile f(d.souborZadani()); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    // "Konec" leaves the file alone.
    EXPECT_EQ(spust(d, [&] {
                  d.SpinEdit1->setValue(3);
                  d.btnKonec->click();
              }),
              QDialog::Rejected);
    {
        QFile f(d.souborZadani());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), ulozeno);
    }
    TFormXD1 n;
    EXPECT_EQ(n.RadioGroup1->itemIndex(), 0);
    EXPECT_FALSE(n.CheckBox1->isChecked());
    ui::Responder r;
    n.btnNacti->click();
    EXPECT_TRUE(r.messages().empty());
    EXPECT_EQ(n.RadioGroup1->itemIndex(), 2);
    EXPECT_EQ(n.RadioGroup2->itemIndex(), 0);
    EXPECT_TRUE(n.CheckBox1->isChecked());
    EXPECT_EQ(n.SpinEdit1->value(), 7);
    EXPECT_EQ(n.DBEdit1->text(), "05.05.2025");
    EXPECT_EQ(n.HD01->FieldByName("Datum1").AsDate(), QDate(2025, 5, 5));
    EXPECT_EQ(n.EditPopis->text(), "Přehled");
}

TEST_F(ZadaniTisku, DamagedOrForeignEntriesAreRefusedAndTheDefaultsStay)
{
    {
        TFormXD1 jiny("FormXD2");
        vyplnAPotvrd(jiny);
    }
    TFormXD1 d;
    const QString soubor = d.souborZadani();
    const QString cizi = QFileInfo(soubor).path() + "/FormXD2.dat";
    QByteArray data;
    {
        QFile f(cizi);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        data = f.readAll();
    }
    struct Pripad { const char* co; QByteArray obsah; };
    for (const Pripad& p : {Pripad{"jiný dialog", data}, Pripad{"useknutý", data.left(data.size() / 2)},
                            Pripad{"nesmysl", QByteArray("\x01\x02garbage", 9)}}) {
        SCOPED_TRACE(p.co);
        {
            QFile f(soubor);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(p.obsah);
        }
        ui::Responder r;
        EXPECT_FALSE(d.NactiHD01());
        ASSERT_EQ(r.messages().size(), 1u);
        EXPECT_TRUE(r.texts()[0].startsWith("Uložené zadání " + soubor + " nelze načíst !"));
        EXPECT_EQ(d.RadioGroup1->itemIndex(), 0);
        EXPECT_FALSE(d.CheckBox1->isChecked());
        EXPECT_EQ(d.SpinEdit1->value(), 0);
        EXPECT_EQ(d.DBEdit1->text(), "01.01.2025");
        EXPECT_EQ(d.HD01->state(), MemTable::State::Browse);
    }
    // No file: nothing happens.
    QFile::remove(soubor);
    ui::Responder r;
    EXPECT_TRUE(d.NactiHD01());
    EXPECT_TRUE(r.messages().empty());
}

TEST_F(ZadaniTisku, KeysAreFilteredByTheFieldsType)
{
    TFormXD1 d;
    d.show();
    // A number keeps what is typed: a text that is no number is refused whole on Enter.
    QTest::keyClicks(d.EditSklad, "1a2");
    EXPECT_EQ(d.EditSklad->text(), "1a2");
    QTest::keyClicks(d.EditPopis, "a1");
    EXPECT_EQ(d.EditPopis->text(), "a1");
    d.DBEdit2->clear();
    QTest::keyClicks(d.DBEdit2, "1x.2");
    EXPECT_EQ(d.DBEdit2->text(), "1.2");
    // Enter completes the date before it moves on.
    QTest::keyClick(d.DBEdit2, Qt::Key_Return);
    EXPECT_TRUE(QDate::fromString(d.DBEdit2->text(), "d.M.yyyy").isValid()) << d.DBEdit2->text().toStdString();
    EXPECT_TRUE(d.DBEdit2->text().startsWith("01.02."));
}

TEST_F(ZadaniTisku, ChangedValuesAreCheckedAgainstTheirCodeList)
{
    struct Volani { QString pole, klic, tabulka, dotaz; };
    std::vector<Volani> volani;
    VyberProZadani v;
    v.vyber = [&](MemTable&, const QString& pole, const QString& fname, const QString& tname, const QString& dotaz,
                  bool vynutit, uint8_t& stav) {
        EXPECT_FALSE(vynutit);
        volani.push_back({pole, fname, tname, dotaz});
        stav = 0;
    };
    NastavVyberProZadani(v);
    TFormXD1 d;
    d.DBEdit1Enter(d.EditSklad);
    d.DBEdit1Exit(d.EditSklad);
    EXPECT_TRUE(volani.empty()) << "an unchanged value is not checked";
    d.DBEdit1Enter(d.EditSklad);
    d.EditSklad->setText("5");
    d.DBEdit1Exit(d.EditSklad);
    ASSERT_EQ(volani.size(), 1u);
    EXPECT_EQ(volani[0].klic, "SKLAD");
    EXPECT_EQ(volani[0].tabulka, "SC04");
    EXPECT_EQ(d.HD01->FieldByName("Sklad1").AsInteger(), 5);
    // The address book's query by the typed text.
    auto* nazev = new QLineEdit(d.Panel1);
    d.NavazEdit(nazev, "NazevDO");
    struct Pripad { const char* text; const char* dotaz; };
    for (const Pripad& p : {Pripad{"alfa", "#ALFA"}, Pripad{"ab", "$AB"}, Pripad{"+beta", "+BETA"}}) {
        d.DBEdit1Enter(nazev);
        nazev->setText(p.text);
        d.DBEdit1Exit(nazev);
        EXPECT_EQ(volani.back().tabulka, "H031");
        EXPECT_EQ(volani.back().dotaz, p.dotaz);
    }
    d.DBEdit1Enter(d.EditPopis);
    d.EditPopis->setText("jiný");
    d.DBEdit1Exit(d.EditPopis);
    EXPECT_EQ(volani.size(), 4u) << "a field without a code list is not checked";
}

TEST_F(ZadaniTisku, DoubleClickTakesTheCallersValue)
{
    MemTable radky("S021");
    radky.addField("DATUM", MemFieldType::Date);
    radky.addField("POPIS", MemFieldType::String, 40);
    radky.Open();
    radky.Append();
    radky.FieldByName("DATUM").setAsDate(QDate(2025, 2, 3));
    radky.Post();
    MemTable druhe("S022");
    druhe.addField("SKLAD1", MemFieldType::Integer);
    druhe.Open();
    druhe.Append();
    druhe.FieldByName("SKLAD1").setAsInteger(4);
    druhe.Post();
    TFormXD1 d;
    d.DataSet1 = &radky;
    d.DataSet2 = &druhe;
    d.DBEdit1DblClick(d.DBEdit1);
    EXPECT_EQ(d.DBEdit1->text(), "03.02.2025");
    d.DBEdit1DblClick(d.EditSklad);
    EXPECT_EQ(d.EditSklad->text(), "4");
    d.DBEdit1DblClick(d.EditPopis);   // a null value takes nothing
    EXPECT_EQ(d.EditPopis->text(), "");
}

TEST_F(ZadaniTisku, EntriesThatCannotBeSavedLeaveNoHalfFileAndSaySo)
{
    TFormXD1 d("FormXD3");
    // Something that is no file stands where the entries go.
    ASSERT_TRUE(QDir().mkpath(d.souborZadani()));
    const QString slozka = QFileInfo(d.souborZadani()).path();
    const QStringList pred = QDir(slozka).entryList(QDir::Files);
    ui::Responder r;
    EXPECT_FALSE(d.ZapisHD01());
    EXPECT_EQ(r.texts(), QStringList{"Zadání pro tisk nelze uložit do souboru " + d.souborZadani() + " !"});
    EXPECT_EQ(QDir(slozka).entryList(QDir::Files), pred) << "no temporary file left behind";
    EXPECT_TRUE(QFileInfo(d.souborZadani()).isDir());
}
