#include "documents/obchod/ramec_fixture.h"
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include "platform/memtable/memtablemodel.h"
#include "shared/codelists/ciselniky.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/forms01.h"
#include "documents/obchod/framesf5.h"
#include "support/prostredi.h"

namespace obchodtest {

namespace {

using T = MemFieldType;

// The columns every line buffer of the frame has (those of the invoice editor).
const MemFieldSpec kRadky[] = {
    {"RADEK", T::Integer, 0},    {"SKLAD", T::SmallInt, 0},   {"CISLO", T::String, 15},
    {"NAZEV", T::String, 15},    {"POPIS", T::String, 300},   {"MJ", T::String, 3},
    {"SK", T::String, 2},        {"CARKOD", T::String, 15},   {"JK", T::String, 15},
    {"STRED", T::String, 4},     {"ANAL", T::String, 4},      {"VYKON", T::String, 4},
    {"ZAKAZKA", T::LargeInt, 0}, {"POZNAMKA2", T::String, 50}, {"POZNAMKA3", T::String, 50},
    {"MNOZ", T::Currency, 0},    {"CENA", T::Currency, 0},    {"KC", T::Currency, 0},
    {"PCENA", T::Currency, 0},   {"PCENAD", T::Currency, 0},  {"DCENA", T::Currency, 0},
    {"PUVPCENA", T::Currency, 0}, {"PUVPCENAD", T::Currency, 0}, {"PROC", T::Currency, 0},
    {"SAZBADPH", T::Currency, 0}, {"MNOZREZ", T::Currency, 0}, {"VAHA", T::Currency, 0},
    {"OBJEM", T::Currency, 0},   {"DRUH", T::String, 1},      {"TYP1", T::String, 1},
    {"TYP2", T::String, 1},      {"TYPD", T::String, 1},      {"TYPDPH", T::String, 3},
    {"KATSLEV", T::String, 3},   {"STAT1", T::String, 3},     {"KCBD", T::Currency, 0},
    {"KCDPH", T::Currency, 0},   {"UCET", T::String, 6},      {"DP", T::String, 2},
    {"KODPP", T::SmallInt, 0},   {"MCENA", T::Currency, 0},   {"MPCENA", T::Currency, 0},
    {"MPCENAD", T::Currency, 0}, {"MPRUMCENA", T::Currency, 0}, {"KOEFMJ", T::Currency, 0},
    {"TISKPARAM", T::String, 10}, {"SKRYTA", T::SmallInt, 0}, {"TEXT", T::Memo, 0},
};
// Orders, quotations and inquiries: the document number and the order's own columns.
const MemFieldSpec kObjednavky[] = {
    {"EVIDCIS", T::LargeInt, 0}, {"CENACELK", T::Currency, 0}, {"MNOZOBJ", T::Currency, 0},
    {"MNOZDOD", T::Currency, 0}, {"TERMINB", T::Date, 0},
};
// The item state of supplier orders.
const MemFieldSpec kStav[] = {
    {"CISLO", T::String, 15}, {"ZUST", T::Currency, 0}, {"OBJV", T::Currency, 0}, {"OBJP", T::Currency, 0},
    {"OBJX", T::Currency, 0}, {"MIN1", T::Currency, 0}, {"MAX1", T::Currency, 0}, {"PROD", T::Currency, 0},
};
// Heads of the documents whose tables come with later books.
const MemFieldSpec kHlava[] = {
    {"EVIDCIS", T::LargeInt, 0}, {"FAKTURA", T::LargeInt, 0}, {"DOKLAD", T::LargeInt, 0},
    {"KNIHA", T::SmallInt, 0},   {"NAZEVDO", T::String, 40},  {"NAZEV", T::String, 40},
    {"NAZEV1", T::String, 40},   {"NAZEV2", T::String, 40},   {"ULICE", T::String, 30},
    {"MISTO", T::String, 30},    {"PSC", T::String, 10},      {"ICO", T::String, 10},
    {"DIC", T::String, 20},      {"DATUM", T::Date, 0},       {"DATVYST", T::Date, 0},
    {"MENA", T::String, 3},      {"KURZ", T::Currency, 0},    {"KOEFKURZU", T::Currency, 0},
    {"FAKTCELK", T::Currency, 0}, {"KCZAOK", T::Currency, 0}, {"KCCELC", T::Currency, 0},
    {"TEXT1", T::Memo, 0},       {"TEXT2", T::Memo, 0},       {"POZNAMKA", T::String, 2000},
    {"TERMIN", T::Date, 0},      {"CISLOOBJ", T::String, 30}, {"FORMAUHR", T::String, 1},
};
// The order head's own columns.
const MemFieldSpec kHlavaObjednavky[] = {
    {"DODNAZEV1", T::String, 40}, {"DODNAZEV2", T::String, 40}, {"DODULICE", T::String, 30},
    {"DODMISTO", T::String, 30},  {"DODPSC", T::String, 10},    {"DODZEME", T::String, 32},
    {"JMENO", T::String, 40},     {"TELEFON", T::String, 30},   {"EMAIL", T::String, 80},
    {"ZAKAZKA", T::LargeInt, 0},  {"KODOZ", T::Integer, 0},     {"NAZEVOZ", T::String, 30},
    {"DATREZER", T::Date, 0},     {"DATPOTVRZ", T::Date, 0},    {"NAZEVFUHR", T::String, 15},
    {"ZPUSPLATBY", T::String, 20}, {"ZPUSODBERU", T::String, 20}, {"ZPUSDOPR", T::String, 20},
};

void doplnPole(MemTable& t, std::span<const MemFieldSpec> pole)
{
    for (const MemFieldSpec& p : pole)
        if (!t.hasField(QLatin1String(p.name))) t.addField(QLatin1String(p.name), p.type, p.size);
}

} // namespace

void DefinujRadky(MemTable& t, const QString& tab)
{
    t.clearFields();
    t.tableName = tab;
    // The tables the template has already give their own columns.
    if (tab == QLatin1String("H024") || tab == QLatin1String("H026")) {
        ASSERT_TRUE(NaplnFieldDefs(t, tab));
    }
    // A received invoice's recapitulation keeps its unit price in CENA and
    // has no PCENA or PCENAD, as the book's line buffer.
    for (const MemFieldSpec& p : kRadky)
        if (tab != QLatin1String("H022") || (qstrcmp(p.name, "PCENA") != 0 && qstrcmp(p.name, "PCENAD") != 0))
            doplnPole(t, std::span(&p, 1));
    if (tab.startsWith(QLatin1String("S04"))) doplnPole(t, kObjednavky);
    if (tab == QLatin1String("S044")) doplnPole(t, std::span(kStav).subspan(1));
    if (tab == QLatin1String("H022")) t.addField(QStringLiteral("FAKTURA"), T::LargeInt);
    if (tab == QLatin1String("H026") && !t.hasField(QStringLiteral("DOKLAD"))) t.addField(QStringLiteral("DOKLAD"), T::LargeInt);
}

void DefinujHlavu(MemTable& t, const QString& tab)
{
    t.clearFields();
    if (tab == QLatin1String("H024")) {
        ASSERT_TRUE(NaplnFieldDefs(t, QStringLiteral("H023")));
    }
    doplnPole(t, kHlava);
    if (tab.startsWith(QLatin1String("S04"))) doplnPole(t, kHlavaObjednavky);
}

void DefinujStav(MemTable& t)
{
    t.clearFields();
    t.addFields(kStav);
}

OknoDokladu::OknoDokladu(const QString& tab, bool objednavka, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("OknoDokladu"));
    DefinujHlavu(hlava, tab);
    DefinujRadky(radky, tab);
    DefinujRadky(radkyF4, tab);
    DefinujStav(stav);
    hlava.Open();
    radky.Open();
    radkyF4.Open();
    stav.Open();
    stav.Append();
    radky.AfterPost = [this](MemTable&) { ++prepocty; };
    s003.DPH1 = TH002.DPH1;
    s003.DPH2 = TH002.DPH2;
    s003.DPH3 = TH002.DPH3;
    s003.Kurz = Currency::fromInt(1);
    s003.Mena = QStringLiteral("CZK");
    s003.Typ = QStringLiteral("PR");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    frame = objednavka ? new TFrameSF5(this) : new TFrameSF0(this);
    l->addWidget(frame);
    frame->tabA2 = tab;
    frame->DSA1 = &hlava;
    frame->DSA2 = &radky;
    frame->DSA2F4 = &radkyF4;
    frame->DSA3 = &stav;
    frame->HandleKnihy = this;
    frame->S003 = &s003;
    frame->typCeny = QStringLiteral("1");
    frame->druhDPH = tab == QLatin1String("H022") || tab == QLatin1String("S044") || tab == QLatin1String("S048")
                         ? QStringLiteral("P")
                         : QStringLiteral("U");
    frame->panelA1min = 40;
    frame->panelA1max = 120;
    frame->TypK = tab == QLatin1String("H024") ? QStringLiteral("FV") : QStringLiteral("OV");
    frame->NastavZdroje();
    frame->DBGridA2Init(frame->DBGridA2, tab);
    frame->DBGridA3Init();
}

OknoDokladu::~OknoDokladu()
{
    // The frame's models go before the buffers they watch.
    delete frame;
    frame = nullptr;
}

void OknoDokladu::zacni(bool novy)
{
    frame->bF2a = novy;
    frame->bF9a = !novy;
    if (hlava.IsEmpty()) {
        hlava.Append();
        hlava.FieldByName(QStringLiteral("KNIHA")).setAsInteger(1);
        hlava.FieldByName(QStringLiteral("KURZ")).setAsCurrency(Currency::fromInt(1));
        hlava.FieldByName(QStringLiteral("KOEFKURZU")).setAsCurrency(Currency::fromInt(1));
        hlava.FieldByName(QStringLiteral("MENA")).setAsString(QStringLiteral("CZK"));
        hlava.Post();
    }
    frame->ObnovEditHlavicky();
}

void OknoDokladu::pridejRadek(const std::vector<std::pair<QString, QVariant>>& hodnoty)
{
    radky.Append();
    radky.FieldByName(QStringLiteral("RADEK")).setAsInteger(radky.RecordCount() + 1);
    for (const auto& [pole, hodnota] : hodnoty) radky.FieldByName(pole).setValue(hodnota);
    radky.Post();
}

struct RamecTest::Ulozene {
    TS001Rec ts001 = TS001;
    TS002Rec ts002 = TS002;
    TH002Rec th002 = TH002;
};

RamecTest::RamecTest() = default;
RamecTest::~RamecTest() = default;

void RamecTest::SetUp()
{
    program = std::make_unique<testsupport::UzivatelskyProgram>();
    ulozene_ = std::make_unique<Ulozene>();
    vlozZakladniData(data());
    program->odpovedi().clear();
}

void RamecTest::TearDown()
{
    okno.reset();
    frame = nullptr;
    TS001 = ulozene_->ts001;
    TS002 = ulozene_->ts002;
    TH002 = ulozene_->th002;
    program.reset();
}

OknoDokladu& RamecTest::otevri(const QString& tab, int vyska, bool objednavka)
{
    okno.reset();
    okno = std::make_unique<OknoDokladu>(tab, objednavka);
    frame = okno->frame;
    okno->zacni(true);
    okno->resize(1400, vyska);
    okno->show();
    QApplication::setActiveWindow(okno.get());
    zpracuj();
    return *okno;
}

db::Database& RamecTest::data()
{
    return DataModule1->pFIBDBData;
}

void vlozZakladniData(db::Database& d)
{
    using testsupport::proved;
    const QStringList prikazy = {
        "insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYP1, TYPD, TYPDPH, CENA, PCENA, PCENAD, CARKOD) values "
        "('A1', 'Šroub', 'M8x40', 'ks', '30', '1', '1', '2', '210', 50, 80, 96.8, '8594001234567')",
        "insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYP1, TYPD, TYPDPH, CENA, PCENA, PCENAD) values "
        "('B2', 'Matice', 'M8', 'ks', '30', '1', '1', '2', '210', 2, 3, 3.63)",
        "insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYP1, TYPD, TYPDPH, CENA, PCENA, PCENAD) values "
        "('C3', 'Zařízení', 'Zařízení skladové', 'ks', '30', '1', '1', '2', '210', 700, 1000, 1210)",
        "insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYP1, TYPD, TYPDPH, CENA, PCENA, PCENAD) values "
        "('D4', 'O''NEIL', 'Bunda O''Neil', 'ks', '30', '1', '1', '2', '210', 900, 1500, 1815)",
        "insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYP1, TYPD, TYPDPH, CENA, PCENA, PCENAD) values "
        "('P5', 'Práce', 'Montáž', 'hod', '40', '3', '3', '1', '215', 0, 400, 460)",
        "insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, CENA, PCENA, PCENAD, MIN_1, MAX_1) values "
        "(1, 'A1', 'Šroub', 'M8x40', 'ks', 100, 50, 80, 96.8, 10, 200)",
        "insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, CENA, PCENA, PCENAD) values "
        "(1, 'B2', 'Matice', 'M8', 'ks', 500, 2, 3, 3.63)",
        "insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, CENA, PCENA, PCENAD) values "
        "(1, 'C3', 'Zařízení', 'Zařízení skladové', 'ks', 4, 700, 1000, 1210)",
        "insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, CENA, PCENA, PCENAD) values "
        "(1, 'D4', 'O''NEIL', 'Bunda O''Neil', 'ks', 7, 900, 1500, 1815)",
        "insert into H031 (CISLO, NAZEV, NAZEVASCII, TYP, ICO, DIC, DAN, NAZEV1, ULICE, MISTO, PSC, KODZEME, SPLATNOST) values "
        "(1, 'ALFA', 'ALFA', '1', '25596641', 'CZ25596641', 'A', 'ALFA stavby s.r.o.', 'Polní 3', 'Brno', '60200', 'CZ', 14)",
        "insert into H031 (CISLO, NAZEV, NAZEVASCII, TYP, ICO, DAN, NAZEV1, ULICE, MISTO, PSC, KODZEME, SPLATNOST) values "
        "(2, 'BETA', 'BETA', '1', '12345679', 'N', 'BETA obchod', 'Lesní 8', 'Jihlava', '58601', 'CZ', 30)",
    };
    for (const QString& p : prikazy) proved(d, p);
    // Book 1 of issued invoices and of orders, so that a head left in its book field stays quiet.
    for (const char* typ : {"FV", "OV"})
        proved(d, QStringLiteral("update or insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO) "
                                 "values ('%1', 1, 'Kniha 1', 1, 999999, 1) matching (TYPKNIHY, KOD)")
                      .arg(QLatin1String(typ)));
    const QStringList dph = {
        "('000', 'Plnění s DPH', '0')", "('009', 'Mimo DPH', '0')", "('210', 'Základní sazba', '2')",
        "('215', 'Snížená sazba', '1')", "('218', 'Druhá snížená sazba', '3')", "('410', 'Dodání do EU', '0')",
        "('415', 'Služby do EU', '0')", "('420', 'Přenesení daňové povinnosti', '2')",
        "('425', 'Přenesení daňové povinnosti - snížená', '1')", "('430', 'Vývoz', '0')",
        "('440', 'Ostatní osvobozená plnění', '0')",
    };
    for (const QString& r : dph)
        proved(d, "update or insert into HC06 (TYPDPH, POPIS, S_1) values " + r + " matching (TYPDPH)");
}

OknoDokladu& RadkyRamceTest::otevriRadky(const QString& tab)
{
    OknoDokladu& o = otevri(tab);
    o.s003.DPH1 = 12;
    o.s003.DPH2 = 21;
    o.s003.DPH3 = 10;
    ObnovCis(QStringLiteral("HC06"));
    return o;
}

void RadkyRamceTest::naSloupec(const QString& pole)
{
    frame->DBGridA2->setFocus();
    zpracuj();
    if (okno->radky.IsEmpty() && okno->radky.state() == MemTable::State::Browse) okno->radky.Append();
    const int c = frame->DataSourceA2->columnOf(pole);
    ASSERT_GE(c, 0) << pole.toStdString();
    frame->DBGridA2->setColumnHidden(c, false);
    frame->DBGridA2->setCurrentIndex(frame->DataSourceA2->index(std::max(0, okno->radky.shownCurrentRow()), c));
    zpracuj();
}

void RadkyRamceTest::napis(const QString& text)
{
    for (const QChar ch : text) {
        QWidget* w = QApplication::focusWidget() ? QApplication::focusWidget() : frame->DBGridA2;
        QTest::keyClick(w, ch.toLatin1() ? ch.toLatin1() : 'x');
    }
    zpracuj();
}

void RadkyRamceTest::enter(Qt::KeyboardModifiers m)
{
    QWidget* cil = QApplication::focusWidget() ? QApplication::focusWidget() : frame->DBGridA2;
    QTest::keyClick(cil, Qt::Key_Return, m);
    zpracuj();
}

QString RadkyRamceTest::sloupec() const
{
    return frame->DataSourceA2->fieldName(frame->DBGridA2->currentIndex().column()).toUpper();
}

} // namespace obchodtest
