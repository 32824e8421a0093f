// The accounting parameter window "Účetnictví - nastavení parametrů" as a
// user works it on a fresh installation (opened from its menu command, keys
// and clicks into its real edits, then the rows of U001 and U002 and the
// windows the settings switch on), and its service's reading of typed values.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QFile>
#include <QTest>
#include <map>
#include <set>
#include "accounting/banky/formu15.h"
#include "accounting/faktury/formu13.h"
#include "accounting/formu01.h"
#include "accounting/formu01_parametry.h"
#include "accounting/sluzbaparametru.h"
#include "books/formc01.h"
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/context/seznamoken.h"
#include "shared/context/zpravy.h"
#include "shared/records/tu001.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;
using testsupport::zalozka;
using testsupport::prepis;
using namespace parametryu;

namespace {

const QStringList Menu = {QStringLiteral("Účetnictví"), QStringLiteral("Nastavení parametrů")};

db::Database& firma() { return DataModule1->pFIBDBData; }
QString hodnota(const QString& sql) { return testsupport::hodnota(firma(), sql).trimmed(); }

TNastaveniUcetnictvi* dialog(QWidget* w)
{
    auto* d = qobject_cast<TNastaveniUcetnictvi*>(w);
    EXPECT_NE(d, nullptr);
    return d;
}

QLineEdit* edit(TNastaveniUcetnictvi* d, char tabulka, const char* sloupec)
{
    auto* e = qobject_cast<QLineEdit*>(d->editSloupce(tabulka, QLatin1String(sloupec)));
    EXPECT_NE(e, nullptr) << sloupec;
    return e;
}

QString celyRadek(const QString& sql) { return testsupport::radky(firma(), sql).join(QLatin1Char('\n')); }

} // namespace

// Every edit of the window names a column its table has, with the kind the
// column's type asks for, and no column is edited twice.
TEST(ParametryUcetnictvi, EveryEditOfTheWindowFitsItsColumn)
{
    UzivatelskyProgram program;
    std::map<QString, int> typy;   // "U001.MES" → RDB$FIELD_TYPE (1000 for NUMERIC)
    db::Transaction tr(firma(), db::Transaction::ReadOnly);
    db::Query q(tr, QStringLiteral("select trim(r.RDB$RELATION_NAME), trim(r.RDB$FIELD_NAME), f.RDB$FIELD_TYPE,"
                                   " coalesce(f.RDB$FIELD_SCALE, 0)"
                                   " from RDB$RELATION_FIELDS r join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE"
                                   " where r.RDB$RELATION_NAME in ('U001', 'U002')"));
    tr.start();
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        int typ = int(q.field(2).AsInteger());
        if (q.field(3).AsInteger() < 0) typ = 1000;
        typy[q.field(0).AsString() + QLatin1Char('.') + q.field(1).AsString()] = typ;
    }
    q.Close();
    tr.rollbackQuietly();
    const std::map<DruhPole, std::set<int>> sedi = {
        {DruhPole::Male, {7}},          {DruhPole::Cele, {8}},  {DruhPole::Velke, {16}},
        {DruhPole::Desetinne, {1000}},  {DruhPole::Datum, {12}}, {DruhPole::Text, {14, 37}},
        {DruhPole::Zaskrtnuti, {14, 37}}, {DruhPole::Memo, {261}},
    };
    std::set<QString> videno;
    for (const PoleParametru& p : Pole()) {
        const QString klic = QStringLiteral("U00") + QLatin1Char(p.tabulka) + QLatin1Char('.') + QLatin1String(p.sloupec);
        SCOPED_TRACE(klic.toStdString());
        EXPECT_TRUE(videno.insert(klic).second) << "edited twice";
        ASSERT_TRUE(typy.count(klic)) << "no such column";
        EXPECT_TRUE(sedi.at(p.druh).count(typy[klic])) << "kind does not fit type " << typy[klic];
    }
}

// A typed text that does not fit its column is refused with a message naming
// the value and the field, and neither row changes.
TEST(ParametryUcetnictvi, AValueThatDoesNotFitIsRefusedWithItsMessage)
{
    UzivatelskyProgram program;
    struct Pripad {
        char tabulka;
        const char* sloupec;
        const char* text;
        const char* zprava;
    };
    const Pripad pripady[] = {
        {'1', "DPH_KOEF", "150", "Hodnota 150 v poli „Koeficient DPH (%)“ musí být v rozmezí 0 až 100 % !"},
        {'1', "DPH_KOEF", "abc", "„abc“ v poli „Koeficient DPH (%)“ není číslo !"},
        {'1', "MES", "13", "Účetní období - měsíc musí být 1 až 12 !"},
        {'1', "MES", "0", "Účetní období - měsíc musí být 1 až 12 !"},
        {'1', "MES", "", "Účetní období - měsíc musí být 1 až 12 !"},
        {'1', "SAZBADP", "-1", "Hodnota -1 v poli „Sazba daně z příjmů (%)“ musí být v rozmezí 0 až 100 % !"},
        {'1', "FPPOCDNU", "70000", "Číslo 70000 v poli „Zobrazit v knize dnů zpět (0 vše)“ je mimo povolený rozsah !"},
        {'1', "UPOMSPLAT", "12a", "„12a“ v poli „Splatnost upomínky (dnů)“ není celé číslo !"},
        {'1', "ZAST_DATNAR", "31.02.2025", "„31.02.2025“ v poli „Datum narození zástupce“ není platné datum !"},
        {'1', "PRNAZEVZN", "1234567890123456789012345678901234567890X", "Text v poli „Předpona názvu souboru značek“ je delší než 40 znaků !"},
        {'2', "EET_IDPROV", "12345678901", "Text v poli „Označení provozovny“ je delší než 10 znaků !"},
        // the fields of the tax filings: the portal's lengths and kinds
        {'1', "KODFU", "45a", "„45a“ v poli „Kód finančního úřadu“ není číslo - kód se zadává jen číslicemi !"},
        {'1', "KODUZPRAC", "x", "„x“ v poli „Kód územního pracoviště“ není číslo - kód se zadává jen číslicemi !"},
        {'1', "OKEC", "62.01", "„62.01“ v poli „Kód ekonomické činnosti“ není číslo - kód se zadává jen číslicemi !"},
        {'1', "CPOP", "12/3", "„12/3“ v poli „Číslo popisné“ není číslo - kód se zadává jen číslicemi !"},
        {'1', "ZAST_IC", "1234567A", "„1234567A“ v poli „IČ zástupce“ není číslo - kód se zadává jen číslicemi !"},
        {'1', "CORI", "12345", "Text v poli „Číslo orientační“ smí mít nejvýše 4 znaky !"},
        {'1', "KODFU", "4510", "Text v poli „Kód finančního úřadu“ smí mít nejvýše 3 znaky !"},
        {'1', "SEST_TEL", "+420 377 123 456", "Text v poli „Telefon osoby, která přiznání sestavila“ smí mít nejvýše 14 znaků !"},
        {'1', "ZAST_PRIJM", "Příjmení-zástupce-delší-než-třicet-šest", "Text v poli „Příjmení zástupce“ smí mít nejvýše 36 znaků !"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.sloupec) + " " + p.text);
        ParamRow u001 = FormU01->DatU001(), u002 = FormU01->DatU002();
        const QVariant pred1 = u001.value(QStringLiteral("BAZAPISUHRAD"));
        // a good change before the bad one is not taken either
        const QList<Zmena> zmeny = {{NajdiPole('1', QStringLiteral("BAZAPISUHRAD")), QStringLiteral("1")},
                                    {NajdiPole(p.tabulka, QLatin1String(p.sloupec)), QString::fromUtf8(p.text)}};
        ASSERT_TRUE(zmeny.at(1).pole);
        const ChybaHodnoty ch = PrevezmiZmeny(zmeny, u001, u002);
        EXPECT_EQ(ch.zprava, QString::fromUtf8(p.zprava));
        EXPECT_EQ(ch.pole, zmeny.at(1).pole);
        EXPECT_EQ(u001.value(QStringLiteral("BAZAPISUHRAD")), pred1);
    }
}

// Account numbers are completed to six characters when left.
TEST(ParametryUcetnictvi, AnAccountIsCompletedToSixCharacters)
{
    const std::pair<const char*, const char*> pripady[] = {
        {"5", "500000"}, {"321", "321000"}, {"X1", "000000"}, {"", "000000"}, {"-5", "000000"},
        {"604100", "604100"}, {"6041001", "6041001"},
    };
    for (const auto& [text, ucet] : pripady) EXPECT_EQ(UcetPoOpusteni(QLatin1String(text)), QLatin1String(ucet)) << text;
}

// From a fresh first start: the bank payments and the cash book's posting
// switched on, an account typed short, this workstation's own invoice book;
// saved, the rows hold them, "Zápis úhrad" is offered in the bank book, and
// the window opened again shows them.
TEST(ParametryUcetnictvi, TheUserSwitchesOnPaymentsAndPostingAndTheyStand)
{
    UzivatelskyProgram program;
    const int cu = TH002.LanCisloPC;
    ASSERT_EQ(hodnota(QStringLiteral("select coalesce(BAZAPISUHRAD, 0) from U001")), QStringLiteral("0"));
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TNastaveniUcetnictvi* d = dialog(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Účetnictví - nastavení parametrů"));
        EXPECT_FALSE(d->btnUlozit->isEnabled());
        EXPECT_FALSE(d->btnZrusit->isEnabled());
        // the month of the period is typed; the year is the database's
        EXPECT_FALSE(edit(d, '1', "MES")->isReadOnly());
        EXPECT_TRUE(edit(d, '1', "ROK")->isReadOnly());
        // the EET client's commands are not offered
        EXPECT_FALSE(d->btnBezneNastaveniEET->isEnabled());
        EXPECT_FALSE(d->btnTestEET->isEnabled());

        zalozka(d->PageControl1, QStringLiteral("Banky"));
        // What is typed stays as typed (the save would refuse it); typed again right.
        prepis(edit(d, '1', "BAZAPISUHRAD"), QStringLiteral("1x"));
        EXPECT_EQ(edit(d, '1', "BAZAPISUHRAD")->text(), QStringLiteral("1x"));
        prepis(edit(d, '1', "BAZAPISUHRAD"), QStringLiteral("1"));
        EXPECT_TRUE(d->btnUlozit->isEnabled());

        zalozka(d->PageControl1, QStringLiteral("Pokladny"));
        prepis(edit(d, '1', "PKZAPISPOL"), QStringLiteral("0"));
        prepis(edit(d, '1', "PKUCTPOZAP"), QStringLiteral("1"));

        zalozka(d->PageControl1, QStringLiteral("Závazky"));
        prepis(edit(d, '1', "FPUCET"), QStringLiteral("321"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        EXPECT_EQ(edit(d, '1', "FPUCET")->text(), QStringLiteral("321000"));
        prepis(edit(d, '2', "FPKNIHA"), QStringLiteral("4"));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        EXPECT_FALSE(d->btnUlozit->isEnabled());
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(hodnota(QStringLiteral("select BAZAPISUHRAD || '|' || PKZAPISPOL || '|' || PKUCTPOZAP || '|' || FPUCET from U001")),
              QStringLiteral("1|0|1|321000"));
    EXPECT_EQ(hodnota(QStringLiteral("select FPKNIHA from U002 where CU = %1").arg(cu)), QStringLiteral("4"));
    EXPECT_EQ(TU001.BaZapisUhrad, 1);
    EXPECT_EQ(TU001.PKUctPoZap, 1);

    ASSERT_TRUE(program.menu({QStringLiteral("Účetnictví"), QStringLiteral("Banky")}));
    auto* banky = program.okno<TFormU15>();
    ASSERT_TRUE(banky);
    EXPECT_TRUE(banky->btnZapisUhrad->isEnabled());

    skript.pak([&](QWidget* w) {
        TNastaveniUcetnictvi* d = dialog(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(edit(d, '1', "BAZAPISUHRAD")->text(), QStringLiteral("1"));
        EXPECT_EQ(edit(d, '1', "PKUCTPOZAP")->text(), QStringLiteral("1"));
        EXPECT_EQ(edit(d, '1', "FPUCET")->text(), QStringLiteral("321000"));
        EXPECT_EQ(edit(d, '2', "FPKNIHA")->text(), QStringLiteral("4"));
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
}

// Every edit of the window is named in Czech beside it, not by its column
// (UCTPRIMES, KODFU, NAZEVPO1 …), and a wrong value of this workstation's own
// book is named after the firm's edit it stands under.
TEST(ParametryUcetnictvi, EveryEditIsNamedInCzech)
{
    UzivatelskyProgram program;
    program.odpovedi().answer(ui::No);   // "Uložit změny v nastavení ?"
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TNastaveniUcetnictvi* d = dialog(w);
        ASSERT_TRUE(d);
        static const QRegularExpression sloupec(QStringLiteral("^[A-Z][A-Z0-9_]{2,}$"));
        int popsanych = 0;
        QStringList jakoSloupce;
        for (QLabel* l : d->findChildren<QLabel*>()) {
            if (!l->buddy()) continue;
            ++popsanych;
            if (sloupec.match(l->text()).hasMatch()) jakoSloupce << l->text();
        }
        EXPECT_GT(popsanych, 190);
        EXPECT_EQ(jakoSloupce, QStringList());
        const auto popis = [&](char tabulka, const char* s) {
            for (QLabel* l : d->findChildren<QLabel*>())
                if (l->buddy() == d->editSloupce(tabulka, QLatin1String(s))) return l->text();
            return QString();
        };
        EXPECT_EQ(popis('1', "KODFU"), QStringLiteral("Kód finančního úřadu"));
        EXPECT_EQ(popis('1', "NAZEVPO1"), QStringLiteral("Název právnické osoby - 1. řádek"));
        EXPECT_EQ(popis('1', "UCTPRIMES"),
                  QStringLiteral("Účtování do dalších období (0 ne, 1 s upozorněním, 2 bez upozornění)"));

        zalozka(d->PageControl1, QStringLiteral("Závazky"));
        prepis(edit(d, '2', "FPKNIHA"), QStringLiteral("x"));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        EXPECT_TRUE(program.odpovedi().saw(
            QStringLiteral("„x“ v poli „Kniha přijatých faktur (tohoto pracoviště)“ není celé číslo !")))
            << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
}

// A VAT coefficient of 150 stops the save with its message; nothing is
// written, and closing with No to the question keeps the rows as they were.
TEST(ParametryUcetnictvi, AVatCoefficientOf150IsRefusedAndNothingIsWritten)
{
    UzivatelskyProgram program;
    const QString u001 = celyRadek(QStringLiteral("select * from U001"));
    const QString u002 = celyRadek(QStringLiteral("select * from U002 order by CU"));
    program.odpovedi().answer(ui::No);   // "Uložit změny v nastavení ?"
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TNastaveniUcetnictvi* d = dialog(w);
        ASSERT_TRUE(d);
        zalozka(d->PageControl1, QStringLiteral("Banky"));
        prepis(edit(d, '1', "BAZAPISUHRAD"), QStringLiteral("1"));
        zalozka(d->PageControl1, QStringLiteral("DPH"));
        prepis(edit(d, '1', "DPH_KOEF"), QStringLiteral("150"));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        EXPECT_TRUE(program.odpovedi().saw(
            QStringLiteral("Hodnota 150 v poli „Koeficient DPH (%)“ musí být v rozmezí 0 až 100 % !")));
        EXPECT_EQ(UzivatelskyProgram::fokus(), edit(d, '1', "DPH_KOEF"));
        EXPECT_TRUE(d->btnUlozit->isEnabled());
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
    });
    ASSERT_TRUE(program.menu(Menu));
    EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Uložit změny v nastavení ?")));
    EXPECT_EQ(celyRadek(QStringLiteral("select * from U001")), u001);
    EXPECT_EQ(celyRadek(QStringLiteral("select * from U002 order by CU")), u002);
}

// "Zrušit změny" takes the firm's edits back and keeps this workstation's
// change pending; the next save writes it. A second workstation keeps its
// own row.
TEST(ParametryUcetnictvi, ASecondWorkstationKeepsItsOwnRow)
{
    UzivatelskyProgram program;
    const int prvni = TH002.LanCisloPC;
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TNastaveniUcetnictvi* d = dialog(w);
        ASSERT_TRUE(d);
        zalozka(d->PageControl1, QStringLiteral("Pohledávky"));
        const QString fvUcet = edit(d, '1', "FVUCET")->text();
        prepis(edit(d, '1', "FVUCET"), QStringLiteral("6"));
        prepis(edit(d, '2', "FVKNIHA"), QStringLiteral("3"));
        QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
        EXPECT_EQ(edit(d, '1', "FVUCET")->text(), fvUcet);
        EXPECT_EQ(edit(d, '2', "FVKNIHA")->text(), QStringLiteral("3"));
        EXPECT_FALSE(d->btnUlozit->isEnabled());
        prepis(edit(d, '1', "FVPOCDNU"), QStringLiteral("21"));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
    EXPECT_EQ(hodnota(QStringLiteral("select FVKNIHA from U002 where CU = %1").arg(prvni)), QStringLiteral("3"));
    EXPECT_EQ(hodnota(QStringLiteral("select FVPOCDNU from U001")), QStringLiteral("21"));

    // the same program as workstation 2
    TH002.LanCisloPC = int16_t(prvni + 1);
    ASSERT_TRUE(FormU01->NactiU002(true));
    skript.pak([&](QWidget* w) {
        TNastaveniUcetnictvi* d = dialog(w);
        ASSERT_TRUE(d);
        zalozka(d->PageControl1, QStringLiteral("Pohledávky"));
        EXPECT_NE(edit(d, '2', "FVKNIHA")->text(), QStringLiteral("3"));
        EXPECT_EQ(edit(d, '1', "FVPOCDNU")->text(), QStringLiteral("21"));   // the firm's row is shared
        prepis(edit(d, '2', "FVKNIHA"), QStringLiteral("8"));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
    EXPECT_EQ(hodnota(QStringLiteral("select FVKNIHA from U002 where CU = %1").arg(prvni + 1)), QStringLiteral("8"));
    EXPECT_EQ(hodnota(QStringLiteral("select FVKNIHA from U002 where CU = %1").arg(prvni)), QStringLiteral("3"));
    TH002.LanCisloPC = int16_t(prvni);
    ASSERT_TRUE(FormU01->NactiU002(true));
}

// "Načíst z PC1" takes the EET settings of workstation 1 into this
// workstation's row; without a row of workstation 1 they become empty.
TEST(ParametryUcetnictvi, TheEetSettingsComeFromTheMainWorkstation)
{
    UzivatelskyProgram program;
    testsupport::proved(firma(), QStringLiteral("update or insert into U002 (CU, EET_IDPROV, EET_IDPOKL, EET_REZIM, EET_ARCHIV) "
                                                "values (1, '11', 'POKL1', 1, '/archiv') matching (CU)"));
    testsupport::proved(firma(), QStringLiteral("update or insert into U002 (CU, EET_IDPROV, EET_MAXODEZVA) values (7, '99', 5) "
                                                "matching (CU)"));
    {
        db::Transaction rok(firma());
        TProvadecUkonu provadec(rok);
        ASSERT_TRUE(NactiEETzPC1(provadec, 7).hotovo());
    }
    EXPECT_EQ(hodnota(QStringLiteral("select EET_IDPROV || '|' || EET_IDPOKL || '|' || EET_REZIM || '|' || EET_ARCHIV || '|' "
                                     "|| EET_MAXODEZVA from U002 where CU = 7")),
              QStringLiteral("11|POKL1|1|/archiv|5"));
    testsupport::proved(firma(), QStringLiteral("delete from U002 where CU = 1"));
    {
        db::Transaction rok(firma());
        TProvadecUkonu provadec(rok);
        ASSERT_TRUE(NactiEETzPC1(provadec, 7).hotovo());
    }
    EXPECT_EQ(hodnota(QStringLiteral("select count(*) from U002 where CU = 7 and EET_IDPROV is null and EET_IDPOKL is null")),
              QStringLiteral("1"));
}

// The default correspondence texts fill the empty ones of a set from the files
// there are (UTF-8 or the code page of Windows); a text already there and a
// missing file leave their columns; the row is written when a file was taken.
TEST(ParametryUcetnictvi, EmptyCorrespondenceTextsTakeTheDefaultFiles)
{
    UzivatelskyProgram program;
    QTemporaryDir slozka;
    auto zapis = [&](const char* jmeno, const QByteArray& obsah) {
        QFile f(slozka.filePath(QLatin1String(jmeno)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    };
    zapis("upominka1.txt", QStringLiteral("Vážení, upomínáme").toUtf8());
    zapis("uznani1.txt", QByteArray("Dlu\x9en\xedk uzn\xe1v\xe1"));   // windows-1250
    zapis("komise1.txt", QByteArray("Komise"));
    testsupport::proved(firma(), QStringLiteral("update U001 set UPOMINKA1 = null, UPOMINKA2 = 'druha', UPOMINKA3 = null, UZNANITEXT1 = '', "
                                                "KOMISETEXT1 = 'vlastni'"));
    ASSERT_TRUE(FormU01->NactiU001(true));
    int nacteno = 0;
    {
        db::Transaction rok(firma());
        TProvadecUkonu provadec(rok);
        const TVysledekUkonu v = DoplnTextyKorespondence(provadec, FormU01->DatU001().value(QStringLiteral("MES")),
                                                         FormU01->DatU001(), slozka.path(), nacteno);
        ASSERT_TRUE(v.hotovo()) << v.zprava.toStdString() << v.chyba.toStdString();
    }
    EXPECT_EQ(nacteno, 2);
    EXPECT_EQ(hodnota(QStringLiteral("select UPOMINKA1 || '|' || UPOMINKA2 || '|' || coalesce(UPOMINKA3, '-') || '|' || "
                                     "UZNANITEXT1 || '|' || KOMISETEXT1 from U001")),
              QStringLiteral("Vážení, upomínáme|druha|-|Dlužník uznává|vlastni"));
}

namespace {

// Counts the settings-changed messages a window is sent.
struct ZpravyParametru : QObject {
    int pocet = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == ZpravaOkna::typ() && static_cast<ZpravaOkna*>(e)->cislo == ZpravaZmenaParametru) ++pocet;
        return false;
    }
};

} // namespace

// Closing the window tells the open stock-movement window to apply the
// settings again.
TEST(ParametryUcetnictvi, TheOpenStockMovementWindowIsToldToReload)
{
    UzivatelskyProgram program;
    ASSERT_TRUE(program.menu({QStringLiteral("Sklady"), QStringLiteral("Pohyb zásob")}));
    UzivatelskyProgram::zpracujUdalosti();
    QWidget* pohyb = nullptr;
    for (int i = 1; i <= PocetOken; ++i)
        if (SeznamOken[i].Nazev == QLatin1String("FormS21")) pohyb = SeznamOken[i].Okno;
    ASSERT_TRUE(pohyb);
    ZpravyParametru zpravy;
    pohyb->installEventFilter(&zpravy);
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TNastaveniUcetnictvi* d = dialog(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(zpravy.pocet, 0);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(zpravy.pocet, 1);
    pohyb->removeEventFilter(&zpravy);
}

// Another window shows an issued invoice through the accounting service: the
// invoice book opens from its menu command on that invoice; while a document
// is being typed there it says so and stays on the entry.
TEST(ParametryUcetnictvi, AnInvoiceIsShownInItsBookUnlessAnEntryIsInProgress)
{
    UzivatelskyProgram program;
    for (int cislo : {2024001, 2024002, 2024003})
        testsupport::vloz(firma(), "H023", {{"FAKTURA", cislo}, {"KNIHA", 1}, {"NAZEV", "Alfa s.r.o."}, {"KCCELC", 100}});
    UkazFakturu(QStringLiteral("FV"), 2024002);
    UzivatelskyProgram::zpracujUdalosti();
    auto* kniha = program.okno<TFormU13>();
    ASSERT_TRUE(kniha);
    EXPECT_EQ(kniha->klic1v(), QStringLiteral("2024002"));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty());

    kniha->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(kniha->bF2);
    UkazFakturu(QStringLiteral("FV"), 2024003);
    EXPECT_EQ(program.odpovedi().texts(), QStringList({QStringLiteral("V knize vystavených faktur probíhá zápis !")}));
    EXPECT_TRUE(kniha->bF2);
    program.odpovedi().fallback = ui::Yes;   // the entry is thrown away at the end
}

// The month of the period is typed: a month past twelve is refused with its
// message, one within the year is saved; the VAT coefficient
// takes digits and the decimal separator only; the EET password is masked
// until "Ukázat heslo" and goes to the secrets store, never into the row; a
// certificate's file dialog cancelled changes nothing; "Načíst z PC1" asks first and
// takes the main workstation's EET settings.
TEST(ParametryUcetnictvi, TheMonthTheCoefficientAndTheEetPage)
{
    UzivatelskyProgram program;
    const int cu = TH002.LanCisloPC;
    testsupport::proved(firma(), QStringLiteral("update or insert into U002 (CU, EET_IDPROV) values (1, '4455') matching (CU)"));
    program.odpovedi().answer(ui::Yes);   // "Opravdu načíst nastavení z hlavního PC ?"
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TNastaveniUcetnictvi* d = dialog(w);
        ASSERT_TRUE(d);
        QLineEdit* mes = edit(d, '1', "MES");
        UzivatelskyProgram::klikni(mes);
        EXPECT_FALSE(mes->isReadOnly());
        prepis(mes, QStringLiteral("13"));
        EXPECT_EQ(mes->text(), QStringLiteral("13"));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Účetní období - měsíc musí být 1 až 12 !")));
        EXPECT_EQ(hodnota(QStringLiteral("select MES from U001")), QStringLiteral("1"));
        prepis(mes, QStringLiteral("5"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);

        zalozka(d->PageControl1, QStringLiteral("DPH"));
        // A letter is kept as typed, not dropped from the number; typed again right.
        prepis(edit(d, '1', "DPH_KOEF"), QStringLiteral("8a5.5"));
        EXPECT_EQ(edit(d, '1', "DPH_KOEF")->text().remove(QLatin1Char(',')).remove(QLatin1Char('.')), QStringLiteral("8a55"));
        prepis(edit(d, '1', "DPH_KOEF"), QStringLiteral("85.5"));

        zalozka(d->PageControl1, QStringLiteral("EET"));
        QLineEdit* heslo = edit(d, '2', "EET_HESLO");
        prepis(heslo, QStringLiteral("tajne"));
        EXPECT_EQ(heslo->echoMode(), QLineEdit::Password);
        QTest::mouseClick(d->CheckBoxHeslo, Qt::LeftButton, {}, QPoint(6, d->CheckBoxHeslo->height() / 2));
        ASSERT_TRUE(d->CheckBoxHeslo->isChecked());
        EXPECT_EQ(heslo->echoMode(), QLineEdit::Normal);
        ModalniSkript soubor;
        soubor.pak([&](QWidget* fd) {
            auto* dialogSouboru = qobject_cast<QFileDialog*>(fd);
            ASSERT_TRUE(dialogSouboru);
            EXPECT_EQ(dialogSouboru->windowTitle(), QStringLiteral("Nastavení certifikátu"));
            EXPECT_TRUE(dialogSouboru->selectedNameFilter().startsWith(QStringLiteral("Kořenové certifikáty")));
            dialogSouboru->reject();
        });
        // a cancelled choice changes nothing
        const QString koren = edit(d, '2', "EET_CERTROOT")->text();
        QTest::mouseClick(d->btnCertifikat[0], Qt::LeftButton);
        EXPECT_EQ(edit(d, '2', "EET_CERTROOT")->text(), koren);
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        QTest::mouseClick(d->btnNactiCU1, Qt::LeftButton);
        EXPECT_EQ(edit(d, '2', "EET_IDPROV")->text(), QStringLiteral("4455"));
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
    EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Opravdu načíst nastavení z hlavního PC ?")));
    EXPECT_EQ(hodnota(QStringLiteral("select MES from U001")), QStringLiteral("5"));
    EXPECT_EQ(hodnota(QStringLiteral("select DPH_KOEF from U001")).toDouble(), 85.5);
    EXPECT_EQ(hodnota(QStringLiteral("select coalesce(EET_HESLO, '-') || '|' || EET_IDPROV from U002 where CU = %1").arg(cu)),
              QStringLiteral("-|4455"));
    EXPECT_EQ(VratHesloEET(cu), QStringLiteral("tajne"));
}

// From a fresh first start the tax office of the VAT return is picked from its
// list: a code the list lacks opens it at the nearest office, the office the
// user moves to and takes is written with its region, and the window opened
// again shows it.
TEST(ParametryUcetnictvi, TheTaxOfficeIsPickedFromItsListAndStands)
{
    UzivatelskyProgram program;
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TNastaveniUcetnictvi* d = dialog(w);
        ASSERT_TRUE(d);
        zalozka(d->PageControl1, QStringLiteral("DPH"));
        EXPECT_TRUE(edit(d, '1', "KRAJFU")->text().isEmpty());
        prepis(edit(d, '1', "KODFU"), QStringLiteral("46"));
        ModalniSkript vyber;
        vyber.pak([&](QWidget* c) {
            auto* c01 = qobject_cast<TFormC01*>(c);
            ASSERT_TRUE(c01) << c->metaObject()->className();
            const QAbstractItemModel* m = c01->DBGridC->model();
            ASSERT_EQ(m->rowCount(), 14) << "the regional tax offices";
            const auto kod = [&] { return m->index(c01->DBGridC->currentIndex().row(), 0).data().toString().trimmed(); };
            EXPECT_EQ(kod(), QStringLiteral("460"));
            QTest::keyClick(c01->DBGridC, Qt::Key_Down);
            EXPECT_EQ(kod(), QStringLiteral("461"));
            QTest::keyClick(c01->DBGridC, Qt::Key_Return);
        });
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        EXPECT_EQ(edit(d, '1', "KODFU")->text(), QStringLiteral("461"));
        EXPECT_EQ(edit(d, '1', "KRAJFU")->text(), QStringLiteral("Jihomoravský kraj"));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(hodnota(QStringLiteral("select trim(KODFU) || '|' || KRAJFU from U001")), QStringLiteral("461|Jihomoravský kraj"));

    // A code the list has is taken as typed, without the list.
    skript.pak([&](QWidget* w) {
        TNastaveniUcetnictvi* d = dialog(w);
        ASSERT_TRUE(d);
        zalozka(d->PageControl1, QStringLiteral("DPH"));
        EXPECT_EQ(edit(d, '1', "KODFU")->text(), QStringLiteral("461"));
        EXPECT_EQ(edit(d, '1', "KRAJFU")->text(), QStringLiteral("Jihomoravský kraj"));
        prepis(edit(d, '1', "KODFU"), QStringLiteral("451"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        EXPECT_EQ(edit(d, '1', "KRAJFU")->text(), QStringLiteral("Hlavní město Praha"));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
    EXPECT_EQ(hodnota(QStringLiteral("select trim(KODFU) || '|' || KRAJFU from U001")), QStringLiteral("451|Hlavní město Praha"));
}
