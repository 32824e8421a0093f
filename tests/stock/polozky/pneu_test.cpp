// The tyre side of the item editor on a firm database made from the template:
// the tyre panel typed into as a user does (volume, name, description, the
// pattern and its picture, the boxes, the EU label), the number of a new tyre,
// the "DISK" binding, and the barcode variants in their grid (loading, the
// first variant, renumbering, kept and dropped rows, the refused delete,
// "Nastav aktivní" written at once, the colours by the check digit). The item
// row is a one-row table defined from S010 of that database, held by a small
// host that stands for the editor.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QAction>
#include <QPalette>
#include <QVBoxLayout>
#include "books/dotazyoknem.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "stock/forms01.h"
#include "stock/polozky/pneusf1.h"
#include "stock/sluzby/polozky.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/qtprint.h"

namespace {

// The editor as far as the tyre side sees it: the item row, the price table,
// the entry state, and the write of an active variant chosen while browsing.
struct PnHostitel : stock::HostitelPneu {
    MemTable S010{QStringLiteral("S010")}, Ceny{QStringLiteral("Ceny")};
    bool bNova = false, bUpravy = false, selhatZapis = false;
    QString puvCarKod, fokus;
    int prebarveni = 0;
    std::unique_ptr<stock::PneuSF1> pneu;
    std::unique_ptr<stock::VariantySF1> var;

    MemTable& polozka() override { return S010; }
    MemTable& ceny() override { return Ceny; }
    bool nova() const override { return bNova; }
    bool upravy() const override { return bUpravy; }
    bool zobrazeno() const override { return true; }
    void zacniUpravy() override
    {
        if (S010.state() == MemTable::State::Browse) S010.Edit();
    }
    void zapisIhned() override
    {
        if (selhatZapis) {
            S010.Cancel();
            throw std::runtime_error("lock conflict on no wait transaction");
        }
        testsupport::proved(DataModule1->pFIBDBData,
                            "update S010 set CARKOD = :P1, JK = :P2, INFO8 = :P3, INFOK = :P4, POZNAMKA1 = :P5 where CISLO = :P6",
                            {S010.FieldByName("CARKOD").AsString(), S010.FieldByName("JK").AsString(),
                             S010.FieldByName("INFO8").AsString(), S010.FieldByName("INFOK").AsString(),
                             S010.FieldByName("POZNAMKA1").AsString(), S010.FieldByName("CISLO").AsString()});
        S010.Post();
    }
    void obnovPole() override {}
    void fokusNa(const QString& s) override { fokus = s; }
    void prebarviCarKod() override { ++prebarveni; }
    // The editor's own actions: the variants follow; the panel runs the tyre actions.
    bool akcePole(const QString& s) override
    {
        var->PoOpusteni(s, puvCarKod);
        return false;
    }
    // The editor's message boxes, unless a test answers without a user.
    TDotazyOknem oknem;
    TDotazyUkonu* odpovedi = &oknem;
    TDotazyUkonu& dotazy() override { return *odpovedi; }
};

struct PneuTest : firmatest::FirmaTest {
    PneuTest() { sSystemem = true; }
    std::unique_ptr<TFormS01> s01;
    std::unique_ptr<PnHostitel> h;
    QTemporaryDir fotky;
    std::unique_ptr<QWidget> okno;

    void SetUp() override
    {
        FirmaTest::SetUp();
        TS001 = TS001Rec{};
        TS001.SlozkaFoto = fotky.path() + "/";
        Volby.ObchodPneu = true;
        Volby.PneuFirmaICO = "12345678";
        s01 = std::make_unique<TFormS01>();
        proved("insert into SC09 (DRUH, KOD, NAZEV) values ('2', 'MI', 'Michelin')");
        proved("insert into SC09 (DRUH, KOD, NAZEV) values ('3', 'V', 'do 240 km/h')");
        h = std::make_unique<PnHostitel>();
        ASSERT_TRUE(NaplnFieldDefs(h->S010, "S010"));
        h->Ceny.addFields(std::initializer_list<MemFieldSpec>{
            {"PCenaVO", MemFieldType::Currency, 0}, {"PCenaMO", MemFieldType::Currency, 0},
            {"RokD", MemFieldType::Integer, 0}, {"MesD", MemFieldType::Integer, 0}, {"Alcar", MemFieldType::String, 40},
            {"TridaUsporyPaliva", MemFieldType::String, 1}, {"TridaPrilnavosti", MemFieldType::String, 1},
            {"UrovenHluku", MemFieldType::String, 1}, {"UrovenHlukuDB", MemFieldType::String, 2}});
        h->Ceny.Open();
        h->Ceny.Append();
        h->Ceny.Post();
        h->pneu = std::make_unique<stock::PneuSF1>(*h);
        h->var = std::make_unique<stock::VariantySF1>(*h);
        // The editor's window: the panel over the information area, the variants below.
        okno = std::make_unique<QWidget>();
        auto* l = new QVBoxLayout(okno.get());
        l->addWidget(h->pneu->Panel());
        l->addWidget(h->var->Skupina());
        h->var->Skupina()->show();
        okno->show();
        okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    }
    void TearDown() override
    {
        okno.reset();
        h.reset();
        s01.reset();
        Volby.ObchodPneu = false;
        Volby.PneuFirmaICO.clear();
        FirmaTest::TearDown();
    }

    // The item as the editor shows it after reading it from S010.
    void ukaz(const QString& cislo)
    {
        h->bNova = h->bUpravy = false;
        if (h->S010.isActive()) h->S010.Cancel();
        h->S010.Close();
        h->S010.Open();
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        db::Query q(tr, "SELECT * FROM S010 WHERE CISLO = :CISLO");
        q.ParamByName("CISLO").setString(cislo);
        q.ExecQuery();
        ASSERT_FALSE(q.Eof());
        h->S010.Append();
        for (int i = 0; i < q.fieldCount(); ++i) h->S010.FieldByName(q.fieldName(i)).setValue(q.field(i).AsVariant());
        h->S010.Post();
        h->pneu->PoZobrazeni();
        h->var->NactiS112();
        h->var->NastavEditaci(false);
    }
    void oprava()
    {
        h->bUpravy = true;
        h->S010.Edit();
        h->puvCarKod = pole("CARKOD");
        h->var->KontrolaS112();
        h->var->NastavEditaci(true);
    }
    // A new item started on an empty row.
    void nova(const std::map<QString, QString>& hodnoty)
    {
        if (h->S010.isActive()) h->S010.Cancel();
        h->S010.Close();
        h->S010.Open();
        h->bNova = h->bUpravy = true;
        h->S010.Append();
        for (const auto& [k, v] : hodnoty) h->S010.FieldByName(k).setAsString(v);
        h->pneu->PoNove();
        h->var->Otevri();
        h->var->NastavEditaci(true);
    }
    QString pole(const char* sloupec) const
    {
        const MemField f = h->S010.FieldByName(sloupec);
        return f.isNull() ? QString() : f.AsString();
    }
    QString cena(const char* sloupec) const { return h->Ceny.FieldByName(sloupec).AsString(); }
    QLineEdit* edit(const QString& sloupec) const
    {
        return okno->findChild<QLineEdit*>("Pneu" + sloupec);
    }
    QCheckBox* box(const char* jmeno) const { return okno->findChild<QCheckBox*>(jmeno); }
    // A click on the box's mark, as a user aims it.
    void klikni(const char* jmeno) const
    {
        QCheckBox* b = box(jmeno);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    // Types into the panel's edit as a user does and leaves it with Tab.
    void napis(const QString& sloupec, const QString& text)
    {
        QLineEdit* e = edit(sloupec);
        ASSERT_NE(e, nullptr) << sloupec.toStdString();
        e->setFocus();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        testsupport::pis(e, text);
        if (e->hasFocus()) QTest::keyClick(e, Qt::Key_Tab);
    }
    QTableView* grid() const { return h->var->DBGridS112(); }
    int radkuMrizky() const { return grid()->model()->rowCount(); }
    QString bunka(int radek, const char* sloupec) const
    {
        auto* m = grid()->model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString().compare(sloupec, Qt::CaseInsensitive) == 0)
                return m->index(radek, c).data().toString();
        return "?";
    }
    int sloupec(const char* nazev) const
    {
        auto* m = grid()->model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString().compare(nazev, Qt::CaseInsensitive) == 0) return c;
        return -1;
    }
    // Into a cell of the grid: F2, the text, Enter.
    void doBunky(int radek, const char* nazev, const QString& text)
    {
        grid()->setFocus();
        grid()->setCurrentIndex(grid()->model()->index(radek, sloupec(nazev)));
        QTest::keyClick(grid(), Qt::Key_F2);
        QWidget* e = QApplication::focusWidget();
        ASSERT_NE(e, grid());
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        testsupport::pis(e, text);
        QTest::keyClick(e, Qt::Key_Return);
        // the grid takes the value after the key
        QCoreApplication::processEvents();
    }
    void polozka(const QString& cislo, const std::map<QString, QString>& hodnoty)
    {
        proved("insert into S010 (CISLO, DRUH, NAZEV) values (:P1, '1', 'X')", {cislo});
        for (const auto& [k, v] : hodnoty)
            proved("update S010 set " + k + " = :P1 where CISLO = :P2", {v, cislo});
    }
    void proved(const QString& sql, const QVariantList& v = {}) { testsupport::proved(dm.pFIBDBData, sql, v); }
    static QString ean(const QString& dvanact)
    {
        QString s = dvanact;
        stock::KontrolaEAN13(s);
        return s;
    }
};

}   // namespace

// The layout is for the one firm named by the setting, under the tyre-trade option.
TEST_F(PneuTest, LayoutOnlyForTheNamedFirmUnderTheOption)
{
    struct Pripad {
        bool volba;
        const char* firmaVolby;
        const char* ico;
        bool rozlozeni;
    };
    for (const Pripad& p : {Pripad{true, "12345678", "12345678", true}, Pripad{true, "12345678", "87654321", false},
                            Pripad{false, "12345678", "12345678", false}, Pripad{true, "", "", false}}) {
        Volby.ObchodPneu = p.volba;
        Volby.PneuFirmaICO = p.firmaVolby;
        TH002.ICO = p.ico;
        EXPECT_EQ(stock::PneuSF1::RozlozeniPneu(), p.rozlozeni) << p.ico;
    }
}

// Typed dimensions: the volume, the name of a tyre, the URL key; a dimension
// that is no number leaves the volume alone; the width moves on by itself.
TEST_F(PneuTest, DimensionsGiveVolumeNameAndUrl)
{
    struct Pripad {
        const char *sirka, *profil, *rafek, *objem, *nazev;
    };
    const Pripad pripady[] = {
        {"205", "55", "16", "0.0819", "205/55 R16"},
        {"225", "45", "17", "0.0905", "225/45 R17"},
        {"205", "55", "0", "1.5", "205/55 R0"},
        {"205", "55", "ab", "1.5", "205/55 Rab"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.rafek);
        nova({{"STAT1", "OL"}, {"OBJEM", "1.5"}, {"POPIS", "Letní"}});
        napis("INFO1", p.sirka);
        // three characters of the width took the focus on to the profile
        EXPECT_TRUE(edit("INFO2")->hasFocus());
        napis("INFO2", p.profil);
        napis("INFO3", p.rafek);
        EXPECT_EQ(pole("OBJEM"), p.objem);
        EXPECT_EQ(pole("NAZEV"), p.nazev);
        EXPECT_EQ(pole("URL1"), stock::NazevPopisURL(p.nazev, "Letní"));
    }
    // a new tyre of a tyre group starts without purchase price and markup
    nova({{"STAT1", "CL"}, {"CENA", "100"}, {"RABAT", "20"}, {"INFO1", "205"}, {"INFO2", "55"}, {"INFO3", "16"}});
    EXPECT_EQ(pole("CENA"), "0");
    EXPECT_EQ(pole("RABAT"), "0");
    EXPECT_EQ(pole("OBJEM"), "0.0819");
    // dimensions beyond any tyre leave the volume as it was
    nova({{"STAT1", "OL"}, {"OBJEM", "1.5"}, {"INFO1", "99999999999999"}, {"INFO2", "99999"}, {"INFO3", "99"}});
    EXPECT_EQ(pole("OBJEM"), "1.5");
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

// The number of a new tyre: maker, group code and the next serial number.
TEST_F(PneuTest, NumberOfNewTyreByMakerAndGroup)
{
    struct Pripad {
        const char* stat1;
        QStringList jsou;
        const char* cislo;
    };
    const Pripad pripady[] = {
        {"NV", {}, "MI14000001"},
        {"NV", {"MI14000041", "MI13000077", "MI1400004"}, "MI14000042"},
        {"OU", {"MI21000009"}, "MI21000010"},
        {"4S", {}, "MI23000001"},
        {"CL", {}, "MI12000001"},
    };
    s01->SklPolZpusob = 1;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.stat1);
        proved("delete from S010");
        for (const QString& c : p.jsou) polozka(c, {});
        nova({{"STAT1", p.stat1}, {"STAT2", "MI"}});
        EXPECT_TRUE(h->pneu->PoOpusteni("STAT2").isEmpty());
        EXPECT_EQ(pole("CISLO"), p.cislo);
        EXPECT_EQ(pole("KATSLEV"), "MI");
        // the width takes the focus next
        EXPECT_TRUE(edit("INFO1")->hasFocus());
    }
    // outside the entry dialog's new item the number is left alone
    s01->SklPolZpusob = 2;
    nova({{"STAT1", "NV"}, {"STAT2", "MI"}, {"CISLO", "VLASTNI"}});
    h->pneu->PoOpusteni("STAT2");
    EXPECT_EQ(pole("CISLO"), "VLASTNI");
}

// The description composed from the panel, cut to its column; the boxes run it.
TEST_F(PneuTest, DescriptionFromThePanelAndItsBoxes)
{
    proved("insert into S111 (KODVYR, DEZEN, NAZEVFOTO) values ('MI', 'ALPIN', 'alpin.jpg')");
    QFile foto(fotky.path() + "/alpin.jpg");
    ASSERT_TRUE(foto.open(QIODevice::WriteOnly));
    nova({{"CISLO", "MI22000001"}, {"STAT1", "CZ"}, {"STAT2", "MI"}, {"NAZEV", "205/55 R16"}});
    napis("INFO4", "ALPIN");
    napis("INFO5", "91");
    napis("INFO6", "v");
    EXPECT_EQ(pole("INFO6"), "V");
    EXPECT_EQ(pole("STAT3"), "V");
    EXPECT_EQ(pole("POPIS"), "C ALPIN 91V Michelin");
    klikni("CheckXL");
    EXPECT_EQ(pole("POPIS"), "C ALPIN 91V XL Michelin");
    // M+S is not named for a summer or all-season group, but for a winter one
    klikni("CheckMS");
    EXPECT_EQ(pole("POPIS"), "C ALPIN 91V XL M+S Michelin");
    napis("INFOJ", "2423");
    EXPECT_EQ(pole("POPIS"), "C ALPIN 91V XL M+S DOT2423 Michelin");
    EXPECT_EQ(pole("URL1"), stock::NazevPopisURL("205/55 R16", "C ALPIN 91V XL M+S DOT2423 Michelin"));
    napis("INFOF", "MO");
    napis("INFOI", "ZVLASTNI ZNACENI DLOUHE");
    EXPECT_EQ(pole("POPIS"), QString("C ALPIN 91V XL MO ZVLASTNI ZNACENI DLOUHE M+S DOT2423 Michelin").left(40));
    // NVO: the box writes its mark, the edit takes the focus
    klikni("CheckNVO");
    EXPECT_EQ(pole("INFOC"), ".");
    EXPECT_TRUE(edit("INFOC")->hasFocus());
    klikni("CheckNVO");
    EXPECT_EQ(pole("INFOC"), "");
    napis("INFOD", "SEAL");
    EXPECT_TRUE(box("CheckSamoZacel")->isChecked());
    const stock::ZnakyPneu z = h->pneu->Znaky();
    EXPECT_TRUE(z.xl && z.ms && !z.pmsf);
    // winter groups tick M+S as Stat1 is left
    nova({{"STAT1", "OZ"}});
    h->pneu->PoZobrazeni();
    EXPECT_FALSE(box("CheckMS")->isChecked());
    h->pneu->PoOpusteni("STAT1");
    EXPECT_TRUE(box("CheckMS")->isChecked());
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

// The pattern of the maker the number begins with (an apostrophe in it is
// only a value), its year and month, its picture and the missing-file warning.
TEST_F(PneuTest, PatternOfTheMakerWithItsPicture)
{
    proved("insert into S111 (KODVYR, DEZEN, NAZEVFOTO, ROK, MES) values ('MI', 'PRIMACY 4', 'primacy4.jpg', 2021, 3)");
    proved("insert into S111 (KODVYR, DEZEN, NAZEVFOTO, ROK, MES) values ('O''', 'ALPIN 6', 'o4.jpg', 2019, 11)");
    struct Pripad {
        const char* cislo;
        const char* dezen;
        const char* foto;
        bool soubor;
        const char* rok;
        const char* mes;
    };
    for (const Pripad& p : {Pripad{"MI21000001", "PRIMACY 4", "primacy4.jpg", false, "2021", "3"},
                            Pripad{"O'21000001", "ALPIN 6", "o4.jpg", true, "2019", "11"}}) {
        SCOPED_TRACE(p.cislo);
        odpovedi.clear();
        if (p.soubor) {
            QFile f(fotky.path() + "/" + p.foto);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        polozka(p.cislo, {{"STAT1", "OL"}});
        ukaz(p.cislo);
        oprava();
        napis("INFO4", p.dezen);
        EXPECT_EQ(pole("NAZEVFOTO"), p.foto);
        EXPECT_EQ(pole("ZPUSOBFOTO"), "3");
        EXPECT_EQ(cena("RokD"), p.rok);
        EXPECT_EQ(cena("MesD"), p.mes);
        EXPECT_EQ(edit("ROKD")->text(), p.rok);
        if (p.soubor) EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
        else
            EXPECT_EQ(zpravy(), QStringList{"Soubor z obrázkem dezénu nebyl nalezen - doplňte !\r" + TS001.SlozkaFoto +
                                            p.foto});
    }
    // A host without a user keeps the warning; nothing is shown.
    TDotazyBezObsluhy bezObsluhy;
    h->odpovedi = &bezObsluhy;
    odpovedi.clear();
    polozka("MI21000002", {{"STAT1", "OL"}});
    ukaz("MI21000002");
    oprava();
    napis("INFO4", "PRIMACY 4");
    EXPECT_EQ(pole("NAZEVFOTO"), "primacy4.jpg");
    EXPECT_EQ(bezObsluhy.texty, QStringList{"Soubor z obrázkem dezénu nebyl nalezen - doplňte !\r" + TS001.SlozkaFoto +
                                            "primacy4.jpg"});
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
    h->odpovedi = &h->oknem;
}

// Showing an item: the label from Info8 for a tyre, the wheel code for a
// wheel, and "DISK" binds the three dimension edits to Info1.
TEST_F(PneuTest, ShowingTyreWheelAndDisk)
{
    polozka("T1", {{"STAT1", "OL"}, {"INFO1", "205"}, {"INFO2", "55"}, {"INFO3", "16"}, {"INFO8", "CB271"},
                   {"INFO7", "XL"}, {"INFOB", "A"}, {"INFOD", "x"}});
    polozka("D1", {{"STAT1", "DI"}, {"NAZEV", "DISK"}, {"INFO1", "7x16"}, {"INFO2", "5/112"}, {"INFO8", "ALC123"}});
    ukaz("T1");
    EXPECT_EQ(cena("TridaUsporyPaliva") + cena("TridaPrilnavosti") + cena("UrovenHluku") + "|" + cena("UrovenHlukuDB"),
              "CB2|71");
    EXPECT_EQ(cena("Alcar"), "");
    EXPECT_EQ(edit("INFO2")->text(), "55");
    EXPECT_TRUE(box("CheckXL")->isChecked());
    EXPECT_TRUE(box("Check3PMSF")->isChecked());
    EXPECT_TRUE(box("CheckSamoZacel")->isChecked());
    EXPECT_FALSE(box("CheckMS")->isChecked());
    const stock::ZnakyPneu z = h->pneu->Znaky();
    EXPECT_EQ(z.trida1 + z.trida2 + z.hluk + z.hlukDB, "CB271");
    ukaz("D1");
    EXPECT_EQ(cena("Alcar"), "ALC123");
    EXPECT_EQ(cena("TridaUsporyPaliva") + cena("UrovenHlukuDB"), "");
    for (const char* s : {"INFO1", "INFO2", "INFO3", "INFO4"}) EXPECT_EQ(edit(s)->text(), "7x16") << s;
    EXPECT_FALSE(box("CheckXL")->isChecked());
    ukaz("T1");
    EXPECT_EQ(edit("INFO2")->text(), "55");
    // browsing, the panel changes nothing
    klikni("CheckXL");
    EXPECT_TRUE(box("CheckXL")->isChecked());
    EXPECT_EQ(h->S010.state(), MemTable::State::Browse);
}

// The colour of a barcode by its check digit (stored colours 0x00BBGGRR).
TEST_F(PneuTest, BarcodeColourByCheckDigit)
{
    const QString dobry = ean("859000012345");
    QString spatny = dobry;
    spatny[12] = QChar(dobry.at(12) == QLatin1Char('0') ? '1' : '0');
    struct Pripad {
        QString kod;
        QColor barva;
    };
    for (const Pripad& p : {Pripad{dobry, QColor(0xA6, 0xFF, 0xA6)}, Pripad{spatny, QColor(0xFA, 0xAC, 0xC0)},
                            Pripad{"12345", QColor(0xA0, 0xFF, 0xFF)}, Pripad{"", QApplication::palette().color(QPalette::Base)}}) {
        EXPECT_EQ(stock::VariantySF1::BarvaEAN(p.kod, ean(p.kod)), p.barva) << p.kod.toStdString();
    }
    // the grid draws each barcode on its colour, the active one in black, others red
    polozka("V1", {{"CARKOD", dobry}, {"JK", "J1"}});
    proved("insert into S112 (CISLO, POR, JK, CARKOD) values ('V1', 1, 'J1', :P1)", {dobry});
    proved("insert into S112 (CISLO, POR, JK, CARKOD) values ('V1', 2, 'J2', :P1)", {spatny});
    ukaz("V1");
    auto* m = grid()->model();
    EXPECT_EQ(m->index(0, sloupec("CARKOD")).data(Qt::BackgroundRole).value<QColor>(), QColor(0xA6, 0xFF, 0xA6));
    EXPECT_EQ(m->index(1, sloupec("CARKOD")).data(Qt::BackgroundRole).value<QColor>(), QColor(0xFA, 0xAC, 0xC0));
    EXPECT_EQ(m->index(0, sloupec("CARKOD")).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(m->index(1, sloupec("JK")).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
}

// Loading in the order of Por with the active variant current; a correction
// of an item without variants makes the first one from the item, an item
// without barcode gets none.
TEST_F(PneuTest, VariantsLoadedAndFirstMadeFromTheItem)
{
    polozka("A1", {{"CARKOD", "222"}, {"JK", "J2"}});
    for (const auto& [por, ck] : std::initializer_list<std::pair<int, const char*>>{{3, "333"}, {1, "111"}, {2, "222"}})
        proved("insert into S112 (CISLO, POR, JK, CARKOD) values ('A1', :P1, :P2, :P3)", {por, QString("J%1").arg(por), ck});
    ukaz("A1");
    ASSERT_EQ(radkuMrizky(), 3);
    EXPECT_EQ(bunka(0, "CARKOD") + bunka(1, "CARKOD") + bunka(2, "CARKOD"), "111222333");
    EXPECT_EQ(grid()->currentIndex().row(), 1);

    struct Pripad {
        const char* cislo;
        std::map<QString, QString> hodnoty;
        int radku;
    };
    for (const Pripad& p : {Pripad{"B1", {{"CARKOD", "8590001"}, {"JK", "JB"}, {"INFOK", "EP1"}, {"POZNAMKA1", "pozn"},
                                          {"STAT1", "OL"}, {"INFO8", "AB168"}}, 1},
                            Pripad{"B2", {{"JK", "JX"}}, 0}}) {
        polozka(p.cislo, p.hodnoty);
        ukaz(p.cislo);
        EXPECT_EQ(radkuMrizky(), 0);
        oprava();
        ASSERT_EQ(radkuMrizky(), p.radku) << p.cislo;
    }
    ukaz("B1");
    oprava();
    EXPECT_EQ(bunka(0, "CARKOD") + "|" + bunka(0, "JK") + "|" + bunka(0, "EUSTITEK") + "|" + bunka(0, "EPREL") + "|" +
                  bunka(0, "POZNAMKA"),
              "8590001|JB|AB168|EP1|pozn");
    // a new item's first barcode makes its first variant as the barcode edit is left
    nova({{"JK", "JN"}});
    h->puvCarKod.clear();
    h->S010.FieldByName("CARKOD").setAsString("777");
    h->akcePole("CARKOD");
    ASSERT_EQ(radkuMrizky(), 1);
    EXPECT_EQ(bunka(0, "CARKOD") + bunka(0, "JK"), "777JN");
}

// Editing the grid in a correction: renumbering the active variant renumbers
// the item, another's does not; a row with only JK is kept, an empty one
// dropped; typing gives capitals but in the note; the active variant cannot
// be deleted, another can.
TEST_F(PneuTest, EditingVariantsInTheGrid)
{
    polozka("E1", {{"CARKOD", "111"}, {"JK", "J1"}, {"INFOK", "E1"}});
    proved("insert into S112 (CISLO, POR, JK, CARKOD, EPREL) values ('E1', 1, 'J1', '111', 'E1')");
    proved("insert into S112 (CISLO, POR, JK, CARKOD) values ('E1', 2, 'J2', '222')");
    ukaz("E1");
    oprava();
    ASSERT_EQ(radkuMrizky(), 2);
    doBunky(1, "CARKOD", "229");
    EXPECT_EQ(bunka(1, "CARKOD"), "229");
    EXPECT_EQ(pole("CARKOD"), "111");
    doBunky(0, "CARKOD", "119");
    EXPECT_EQ(bunka(0, "CARKOD"), "119");
    EXPECT_EQ(pole("CARKOD"), "119");
    EXPECT_GE(h->prebarveni, 1);
    // the active variant's JK and EPREL go into the item
    doBunky(0, "JK", "jx");
    EXPECT_EQ(bunka(0, "JK"), "JX");
    EXPECT_EQ(pole("JK"), "JX");
    doBunky(0, "POZNAMKA", "malá");
    EXPECT_EQ(bunka(0, "POZNAMKA"), "malá");
    EXPECT_EQ(pole("POZNAMKA1"), "malá");
    // Enter from the last column of the last row: a new row; only JK kept
    grid()->setFocus();
    grid()->setCurrentIndex(grid()->model()->index(1, grid()->model()->columnCount() - 1));
    QTest::keyClick(grid(), Qt::Key_Return);
    ASSERT_EQ(radkuMrizky(), 3);
    EXPECT_EQ(grid()->currentIndex().row(), 2);
    doBunky(2, "JK", "J3");
    grid()->setCurrentIndex(grid()->model()->index(0, 0));
    ASSERT_EQ(radkuMrizky(), 3);
    EXPECT_EQ(bunka(2, "JK") + "|" + bunka(2, "CARKOD") + "|" + bunka(2, "POR"), "J3||3");
    // a new row left with neither JK nor barcode is dropped
    grid()->setCurrentIndex(grid()->model()->index(2, grid()->model()->columnCount() - 1));
    QTest::keyClick(grid(), Qt::Key_Return);
    ASSERT_EQ(radkuMrizky(), 4);
    doBunky(3, "EPREL", "X");
    doBunky(3, "EPREL", "");
    grid()->setCurrentIndex(grid()->model()->index(0, 0));
    EXPECT_EQ(radkuMrizky(), 3);
    // deleting
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
    grid()->setCurrentIndex(grid()->model()->index(0, 0));
    QTest::keyClick(grid(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(zpravy(), QStringList{"Aktivní variantu nelze smazat !"});
    EXPECT_EQ(radkuMrizky(), 3);
    grid()->setCurrentIndex(grid()->model()->index(1, 0));
    QTest::keyClick(grid(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(radkuMrizky(), 2);
    EXPECT_EQ(bunka(0, "CARKOD") + "|" + bunka(1, "JK"), "119|J3");
    EXPECT_EQ(zpravy().size(), 1);
}

// The item's fields left changed follow into its active variant.
TEST_F(PneuTest, ItemFieldsFollowIntoTheActiveVariant)
{
    polozka("F1", {{"CARKOD", "111"}, {"JK", "J1"}, {"STAT1", "OL"}, {"INFO8", "CB271"}});
    proved("insert into S112 (CISLO, POR, JK, CARKOD, EUSTITEK) values ('F1', 1, 'J1', '111', 'CB271')");
    proved("insert into S112 (CISLO, POR, JK, CARKOD) values ('F1', 2, 'J2', '222')");
    ukaz("F1");
    oprava();
    napis("TRIDAUSPORYPALIVA", "a");
    EXPECT_EQ(cena("TridaUsporyPaliva"), "A");
    EXPECT_EQ(bunka(0, "EUSTITEK"), "AB271");
    napis("INFOK", "EPREL9");
    EXPECT_EQ(bunka(0, "EPREL"), "EPREL9");
    EXPECT_EQ(bunka(1, "EPREL"), "");
    // the item's barcode renumbers the variant it had
    h->S010.FieldByName("CARKOD").setAsString("119");
    h->akcePole("CARKOD");
    EXPECT_EQ(bunka(0, "CARKOD") + "|" + bunka(1, "CARKOD"), "119|222");
}

// "Nastav aktivní": the chosen variant into the item, written at once while
// browsing; a wheel keeps its code in Info8; a failed write is reported and logged.
TEST_F(PneuTest, SetActiveVariantWrittenAtOnce)
{
    QAction* aktivni = grid()->findChild<QAction*>("mnuS112Aktivni");
    ASSERT_NE(aktivni, nullptr);
    EXPECT_EQ(aktivni->text(), "Nastav aktivní");
    struct Pripad {
        const char* cislo;
        const char* stat1;
        const char* info8Pred;
        const char* info8;
    };
    for (const Pripad& p : {Pripad{"G1", "OL", "AA168", "BC172"}, Pripad{"G2", "DI", "ALC55", "ALC55"}}) {
        SCOPED_TRACE(p.cislo);
        polozka(p.cislo, {{"CARKOD", "111"}, {"JK", "J1"}, {"STAT1", p.stat1}, {"INFO8", p.info8Pred}});
        proved("insert into S112 (CISLO, POR, JK, CARKOD, EUSTITEK) values (:P1, 1, 'J1', '111', 'AA168')", {p.cislo});
        proved("insert into S112 (CISLO, POR, JK, CARKOD, EUSTITEK, EPREL, POZNAMKA) values (:P1, 2, 'J2', '222', 'BC172', 'EP2', 'druhá')",
               {p.cislo});
        ukaz(p.cislo);
        grid()->setCurrentIndex(grid()->model()->index(1, 0));
        aktivni->trigger();
        EXPECT_EQ(h->S010.state(), MemTable::State::Browse);
        EXPECT_EQ(testsupport::orezaneRadky(dm.pFIBDBData, "select CARKOD, JK, INFO8, INFOK, POZNAMKA1 from S010 where CISLO = :P1",
                                            {p.cislo}),
                  QStringList{QString("222|J2|%1|EP2|druhá").arg(p.info8)});
        EXPECT_EQ(cena("TridaUsporyPaliva") + cena("UrovenHlukuDB"), "B72");
        EXPECT_EQ(grid()->model()->index(1, sloupec("CARKOD")).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    }
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
    // the write fails: reported, logged, nothing written
    h->selhatZapis = true;
    grid()->setCurrentIndex(grid()->model()->index(0, 0));
    aktivni->trigger();
    EXPECT_EQ(zpravy(), QStringList{"Změnu aktivní varianty položky se nepodařilo zapsat !"});
    EXPECT_EQ(testsupport::orezaneRadky(dm.pFIBDBData, "select CARKOD from S010 where CISLO = 'G2'"), QStringList{"222"});
    EXPECT_EQ(testsupport::orezaneRadky(dm.pFIBDBData,
                                        "select TABULKA, KLICE, POPISZMENY, SEZNAMZMEN from H005 where ZMENA = 'TFormSF1.mnuS112AktivniClick'"),
              QStringList{"S112|222|Změnu aktivní varianty položky se nepodařilo zapsat !|lock conflict on no wait transaction"});
}
