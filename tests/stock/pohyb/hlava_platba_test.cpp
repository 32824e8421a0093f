// The head rules of the warehouses, the supplier references, the payment form,
// the invoice book and the rate, each case a field written into the head of the
// open stock window of a fresh firm and its edit left: the fields the rules
// changed and what the user was told.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <functional>
#include <vector>
#include "books/formc01.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/hlavaplatba.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace hlava_platba_test {

using testsupport::UzivatelskyProgram;

QString u(const char* t) { return QString::fromUtf8(t); }

void proved(const QString& sql)
{
    db::Transaction tr(DataModule1->pFIBDBData);
    tr.start();
    db::Query q(tr);
    q.setSql(sql);
    q.ExecQuery();
    tr.commit();
}

QString hlava(TFormS21* o, const char* pole)
{
    const MemField f = o->pamet.S091.FieldByName(QLatin1String(pole));
    return f.isNull() ? QString() : f.AsString().trimmed();
}

// The open stock window of a fresh firm, its head on the movement type `dp`.
struct Okno {
    UzivatelskyProgram p;
    TFormS21* o = nullptr;

    explicit Okno(const char* dp)
    {
        // What a user writes through the warehouse list and the received-invoice book.
        proved(u("update or insert into SC04 (SKLAD, NAZEV, UZEL, MAILADRESA) values (1, 'Hlavní', 1, 'hlavni@firma.cz') matching (SKLAD)"));
        proved(u("insert into SC04 (SKLAD, NAZEV, UZEL, MAILADRESA) values (2, 'Prodejna', 1, 'prodejna@firma.cz')"));
        proved(u("insert into SC04 (SKLAD, NAZEV, UZEL) values (3, 'Sklad 3', 2)"));
        if (!p.menu({u("Sklady"), u("Pohyb zásob")})) return;
        o = p.okno<TFormS21>();
        if (!o) return;
        // The cases leave edits by calling the exit: the head edit the window
        // starts in must not be left, and run its own rules, when a picker takes the focus.
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        MemTable& h = o->pamet.S091;
        if (h.state() == MemTable::State::Browse) h.Edit();
        h.FieldByName(QStringLiteral("DP")).setAsString(QLatin1String(dp));
        // The movement type as the user types it: its terms and defaults.
        o->value1.clear();
        o->DBEditExit(QStringLiteral("DP"), QStringLiteral("DBEdit2"));
        p.odpovedi().clear();
    }

    // The edit of `pole` entered, the fields written (or the text typed over
    // the edit's text, which then stays as typed) and the edit left.
    void opust(const char* pole, const char* edit, const std::vector<std::pair<const char*, QVariant>>& zapis,
               const QString& text = {})
    {
        MemTable& h = o->pamet.S091;
        if (h.state() == MemTable::State::Browse) h.Edit();
        o->value1 = h.FieldByName(QLatin1String(pole)).AsVariant();
        for (const auto& [n, v] : zapis) h.FieldByName(QLatin1String(n)).setValue(v);
        if (!text.isNull()) {
            QLineEdit* e = o->findChild<QLineEdit*>(QLatin1String(edit));
            ASSERT_TRUE(e) << edit;
            e->setText(text);
        }
        o->DBEditExit(QLatin1String(pole), QLatin1String(edit));
    }
};

// The rules that read what was written before: the receipts and the received invoices.
void zapsanoDrive()
{
    proved(u("insert into S021 (DOKLAD, DP, TYPDP, NAZEVDO, PUVDOKLAD, FAKTURA, DODLIST, OBJEDNAVKA)"
             " values (777, '10', 'NA', 'Dodavatel s.r.o.', 1234, 555, 'DL-1', 'OBJ/7')"));
    proved(u("insert into H021 (FAKTURA, NAZEV, VARSYM, PUVDOKLAD) values (2024001, 'Dodavatel s.r.o.', 1234, NULL)"));
    proved(u("insert into H021 (FAKTURA, NAZEV, VARSYM, PUVDOKLAD) values (2024002, 'Jiná firma', 4321, '4321')"));
    // The cost centres, their analytics and performances as the code lists hold them.
    for (const char* sql : {"insert into HC51 (STRED, NAZEV) values ('S1', 'Výroba')",
                            "insert into HC51 (STRED, NAZEV) values ('S2', 'Obchod')",
                            "insert into HC52 (STRED, ANAL, NAZEV) values ('S1', 'A1', 'Dílna')",
                            "insert into HC52 (STRED, ANAL, NAZEV) values ('S1', 'A3', 'Sklad')",
                            "insert into HC52 (STRED, ANAL, NAZEV) values ('S2', 'A2', 'Prodejna')",
                            "insert into HC53 (VYKON, NAZEV) values ('V1', 'Montáž')",
                            "insert into HC53 (VYKON, NAZEV) values ('V2', 'Servis')",
                            "insert into HC54 (STRED, VYKON) values ('S1', 'V2')",
                            "insert into HS03 (KOD, NAZEVMENY, KURZ, MNOZSTVI) values ('EUR', 'Euro', 25.1, 1)",
                            "insert into HS03 (KOD, NAZEVMENY, KURZ, MNOZSTVI) values ('USD', 'Dolar', 1, 1)"})
        proved(u(sql));
}

struct Pripad {
    const char* nazev;
    const char* dp;
    const char* pole;
    const char* edit;
    std::vector<std::pair<const char*, QVariant>> zapis;
    QString text;                                           // typed over the edit instead (null: none)
    std::vector<std::pair<const char*, QString>> ocekavane;  // head fields afterwards
    QStringList zpravy;
    QStringList nabidka = {};   // the keys a picker offers, its first row taken (empty: no picker)
};

const QString kNic;   // a null text: nothing typed over the edit

std::vector<Pripad> pripady()
{
    const QVariant nazev = u("Dodavatel s.r.o.");
    return {
        {"the supplier's document already received, its invoice taken over", "10", "PUVDOKLAD", "DBEdit6",
         {{"NAZEVDO", nazev}, {"PUVDOKLAD", 1234}}, kNic,
         {{"FAKTURA", u("2024001")}, {"VARSYM", u("1234")}, {"PUVDOKLAD", u("1234")}},
         {u("POZOR ! Na doklad číslo 1234\r již byla zapsána příjemka číslo 777 !!")}},
        {"the supplier's document of another partner: told, nothing taken", "10", "PUVDOKLAD", "DBEdit6",
         {{"NAZEVDO", u("Někdo jiný")}, {"PUVDOKLAD", 1234}, {"FAKTURA", 0}}, kNic,
         {{"FAKTURA", u("0")}},
         {u("POZOR ! Na doklad číslo 1234\r již byla zapsána příjemka číslo 777 !!")}},
        {"a new supplier's document of an apostrophe's partner", "10", "PUVDOKLAD", "DBEdit6",
         {{"NAZEVDO", u("O'Brien' or 1=1 --")}, {"PUVDOKLAD", 99}, {"FAKTURA", 0}}, kNic,
         {{"FAKTURA", u("0")}}, {}},
        {"a supplier's invoice already received", "10", "FAKTURA", "DBEdit7", {{"FAKTURA", 555}}, kNic,
         {{"FAKTURA", u("555")}}, {u("POZOR ! Na fakturu číslo 555 již byla zapsána příjemka číslo 777 !!")}},
        {"a delivery note already received", "10", "DODLIST", "DBEdit8", {{"DODLIST", u("DL-1")}}, kNic,
         {{"DODLIST", u("DL-1")}}, {u("POZOR ! Na dodací list číslo DL-1 již byla zapsána příjemka číslo 777 !!")}},
        {"an order already received from the partner", "10", "OBJEDNAVKA", "DBEdit9",
         {{"NAZEVDO", nazev}, {"OBJEDNAVKA", u("OBJ/7")}}, kNic,
         {{"CISLOOBJ", u("OBJ/7")}}, {u("POZOR ! Na objednávku číslo OBJ/7 již byla zapsána příjemka číslo 777 !!")}},
        {"a sale's invoice number is no receipt's", "51", "FAKTURA", "DBEdit7", {{"FAKTURA", 555}}, kNic,
         {{"FAKTURA", u("555")}}, {}},
        {"a transfer into its own warehouse", "81", "PSKL", "DBEdit6", {{"SKLAD", 1}, {"PSKL", 1}}, kNic,
         {{"PSKL", u("1")}}, {u("Převodka na stejný sklad nemá smysl - doklad nebude zapsán !")}},
        {"a transfer into another warehouse", "81", "PSKL", "DBEdit6", {{"SKLAD", 1}, {"PSKL", 2}}, kNic,
         {{"PSKL", u("2")}}, {}},
        {"a rate of zero refused", "51", "KURZ", "DBEdit17", {{"KURZ", QVariant::fromValue(Currency())}}, kNic,
         {{"KURZ", u("1")}}, {u("Kurz musí být větší než nula !")}},
        {"a negative rate refused", "51", "KURZ", "DBEdit17", {{"KURZ", QVariant::fromValue(Currency::fromInt(-2))}}, kNic,
         {{"KURZ", u("1")}}, {u("Kurz musí být větší než nula !")}},
        {"letters in the rate", "51", "KURZ", "DBEdit17", {}, u("1,5x"), {{"KURZ", u("1")}},
         {u("'1,5x' není platné číslo !")}},
        {"a twenty-digit rate", "51", "KURZ", "DBEdit24", {}, u("12345678901234567890"), {{"KURZ", u("1")}},
         {u("'12345678901234567890' není platné číslo !")}},
        {"a twenty-digit supplier's invoice", "10", "FAKTURA", "DBEdit7", {}, u("12345678901234567890"),
         {{"FAKTURA", u("0")}}, {u("'12345678901234567890' není platné číslo !")}},
        {"letters in the warehouse", "51", "SKLAD", "DBEdit4", {}, u("1a"), {{"SKLAD", u("1")}},
         {u("'1a' není platné číslo !")}},
        {"a centre of the list", "51", "STRED", "DBEdit11", {{"STRED", u("S2")}}, kNic, {{"STRED", u("S2")}}, {}},
        {"a centre not in the list: the forced picker", "51", "STRED", "DBEdit11", {{"STRED", u("X'1")}}, kNic,
         {{"STRED", u("S1")}}, {}, {u("S1"), u("S2")}},
        {"analytics of another centre: the centre's own offered", "51", "ANAL", "DBEdit12",
         {{"STRED", u("S1")}, {"ANAL", u("A2")}}, kNic, {{"ANAL", u("A1")}}, {}, {u("A1"), u("A3")}},
        {"analytics of the centre", "51", "ANAL", "DBEdit12", {{"STRED", u("S2")}, {"ANAL", u("A2")}}, kNic,
         {{"ANAL", u("A2")}}, {}},
        {"a performance the centre does not have: the centre's offered", "51", "VYKON", "DBEdit13",
         {{"STRED", u("S1")}, {"VYKON", u("V1")}}, kNic, {{"VYKON", u("V2")}}, {}, {u("V2")}},
        {"a currency takes its listed rate", "51", "MENA", "DBEdit16", {{"MENA", u("EUR")}}, kNic,
         {{"MENA", u("EUR")}, {"KURZ", u("25.1")}}, {}},
        {"a currency listed at exactly 1 keeps the document's rate", "51", "MENA", "DBEdit16",
         {{"MENA", u("USD")}, {"KURZ", QVariant::fromValue(Currency::fromInt(3))}}, kNic,
         {{"MENA", u("USD")}, {"KURZ", u("3")}}, {}},
        {"a performance without a centre", "51", "VYKON", "DBEdit13", {{"STRED", u("")}, {"VYKON", u("V1")}}, kNic,
         {{"VYKON", u("V1")}}, {}},
    };
}

TEST(HlavaPlatba, EachRuleChangesItsFieldsAndTellsTheUser)
{
    for (const Pripad& c : pripady()) {
        SCOPED_TRACE(c.nazev);
        Okno w(c.dp);
        ASSERT_TRUE(w.o);
        zapsanoDrive();
        // Receipts are checked against the orders written (the order choice is the other setting).
        TS001.ObjVVyber = 0;
        QStringList nabidnuto;
        {
            testsupport::ModalniSkript skript;
            if (!c.nabidka.isEmpty())
                skript.pak([&](QWidget* d) {
                    auto* c01 = static_cast<TFormC01*>(d);
                    MemTable& t = c01->pFIBDataSetC;
                    for (int r = 0; r < t.RecordCount(); ++r)
                        nabidnuto << t.valueAt(r, t.fieldIndex(c01->c01fname)).toString().trimmed();
                    t.setRecNo(1);
                    c01->accept();
                });
            w.opust(c.pole, c.edit, c.zapis, c.text);
        }
        EXPECT_EQ(nabidnuto, c.nabidka);
        for (const auto& [n, v] : c.ocekavane) EXPECT_EQ(hlava(w.o, n), v) << n;
        EXPECT_EQ(w.p.odpovedi().texts(), c.zpravy);
        // The edits show the head again, also after a refusal.
        const QString kurz = memtable::editText(w.o->pamet.S091.FieldByName(QStringLiteral("KURZ")));
        EXPECT_EQ(w.o->pole.value(QStringLiteral("KURZ"))->text(), kurz);
    }
}

TEST(HlavaPlatba, TheTargetWarehousesMailGoesWithTheDocumentNotTheUsersSettings)
{
    Okno w("81");
    ASSERT_TRUE(w.o);
    TS002.MailAdr = u("uzivatel@firma.cz");
    w.opust("PSKL", "DBEdit6", {{"SKLAD", 1}, {"PSKL", 2}});
    EXPECT_EQ(w.o->stav.mailAdr, u("prodejna@firma.cz"));
    EXPECT_EQ(TS002.MailAdr, u("uzivatel@firma.cz"));
}

TEST(HlavaPlatba, AWarehouseChangedOnADocumentWithLinesAsksOnce)
{
    Okno w("51");
    ASSERT_TRUE(w.o);
    MemTable& r = w.o->pamet.S092;
    r.Append();
    r.FieldByName(QStringLiteral("CISLO")).setAsString(u("A1"));
    r.FieldByName(QStringLiteral("SKLAD")).setAsInteger(1);
    r.Post();
    const QString otazka = u("Opravit sklad podle hlavičky na řádcích dokladu ?");

    w.p.odpovedi().answer(ui::No);
    w.opust("SKLAD", "DBEdit4", {{"SKLAD", 2}});
    EXPECT_EQ(w.p.odpovedi().texts(), QStringList{otazka});
    EXPECT_EQ(r.FieldByName(QStringLiteral("SKLAD")).AsInteger(), 1);
    // The same warehouse again: no second question.
    w.p.odpovedi().clear();
    w.o->value1.clear();
    w.o->DBEditExit(QStringLiteral("SKLAD"), QStringLiteral("DBEdit4"));
    EXPECT_TRUE(w.p.odpovedi().texts().isEmpty());

    // Another warehouse, answered Yes: the lines follow the head.
    w.p.odpovedi().answer(ui::Yes);
    w.opust("SKLAD", "DBEdit4", {{"SKLAD", 3}});
    EXPECT_EQ(w.p.odpovedi().texts(), QStringList{otazka});
    EXPECT_EQ(r.FieldByName(QStringLiteral("SKLAD")).AsInteger(), 3);
}

TEST(HlavaPlatba, TheWarehousePickerOffersTheUsersListOnly)
{
    Okno w("51");
    ASSERT_TRUE(w.o);
    TS001.VzdalSklad = 1;
    TS001.S011_Mistni = 2;
    struct {
        const char* seznam;
        QStringList nabidka;   // null: the picker does not open
    } pripady[] = {
        {"1,3", {u("1"), u("3")}},
        {"2-3", {u("2"), u("3")}},
        {"", QStringList()},
        {"1;x", QStringList()},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.seznam);
        TS002.SeznamSkladu2 = QLatin1String(c.seznam);
        w.p.odpovedi().clear();
        QStringList nabidnuto;
        bool otevreno = false;
        {
            testsupport::ModalniSkript s;
            if (!c.nabidka.isEmpty())
                s.pak([&](QWidget* d) {
                    otevreno = true;
                    MemTable& t = static_cast<TFormC01*>(d)->pFIBDataSetC;
                    for (int r = 0; r < t.RecordCount(); ++r)
                        nabidnuto << t.valueAt(r, t.fieldIndex(QStringLiteral("SKLAD"))).toString();
                    static_cast<QDialog*>(d)->reject();
                });
            // A warehouse the list does not hold: the forced picker.
            w.opust("SKLAD", "DBEdit4", {{"SKLAD", 7}});
        }
        EXPECT_EQ(otevreno, !c.nabidka.isEmpty());
        EXPECT_EQ(nabidnuto, c.nabidka);
        // Closed without a choice, or nothing to offer: the warehouse of the enter.
        EXPECT_EQ(hlava(w.o, "SKLAD"), u("1"));
        if (c.nabidka.isEmpty()) {
            EXPECT_EQ(w.p.odpovedi().texts().size(), 1) << w.p.odpovedi().texts().join(u(" / ")).toStdString();
        }
    }
}

TEST(HlavaPlatba, APaymentFormOfItsOwnPriceTypeWarnsOnceOnASaleWithLines)
{
    Okno w("51");
    ASSERT_TRUE(w.o);
    // The payment form as a user sets it in its code list: prices with VAT (2), 30 days.
    proved(u("update HC07 set TYP = '2', SPLATNOST = 30, SLEVA = 5 where FORMAUHR = 'P'"));
    EXPECT_EQ(w.o->stav.S003.TypCeny.str(), u("1"));
    MemTable& r = w.o->pamet.S092;
    r.Append();
    r.FieldByName(QStringLiteral("CISLO")).setAsString(u("A1"));
    r.Post();
    MemTable& h = w.o->pamet.S091;
    const QDate datum = h.FieldByName(QStringLiteral("DATUM")).AsDate();
    const QString varovani = u("POZOR ! Změna typu ceny (bez DPH - vč.DPH) !\rProvedu přepočet prodejních cen všech položek dokladu !");

    w.opust("FORMAUHR", "DBEdit10", {{"FORMAUHR", u("P")}});
    EXPECT_EQ(w.p.odpovedi().texts(), QStringList{varovani});
    EXPECT_EQ(w.o->stav.S003.TypCeny.str(), u("2"));
    EXPECT_EQ(w.o->stav.S003.FUhrSplat, 30);
    EXPECT_EQ(h.FieldByName(QStringLiteral("DATSPLAT")).AsDate(), datum.addDays(30));
    EXPECT_EQ(w.o->Memo2->toPlainText().count(u("poskytnuta sleva za odběr")), 1);

    // Left again unchanged, and run again as other rules run it: no second warning, no second text.
    w.p.odpovedi().clear();
    w.opust("FORMAUHR", "DBEdit10", {});
    w.o->value1.clear();
    w.o->DBEditExit(QStringLiteral("FORMAUHR"), QStringLiteral("DBEdit10"));
    EXPECT_TRUE(w.p.odpovedi().texts().isEmpty()) << w.p.odpovedi().texts().join(u(" / ")).toStdString();
    EXPECT_EQ(w.o->Memo2->toPlainText().count(u("poskytnuta sleva za odběr")), 1);

    // A payment form without a price type of its own: the movement type's again.
    w.opust("FORMAUHR", "DBEdit10", {{"FORMAUHR", u("H")}});
    EXPECT_EQ(w.o->stav.S003.TypCeny.str(), u("1"));
    EXPECT_EQ(h.FieldByName(QStringLiteral("DATSPLAT")).AsDate(), datum);
}

TEST(HlavaPlatba, TheInvoiceBookGivesTheNextNumberWithoutTakingIt)
{
    QStringList knihy;
    {
    Okno w("51");
    ASSERT_TRUE(w.o);
    knihy = testsupport::orezaneRadky(DataModule1->pFIBDBData, u("select KOD from H015 where TYPKNIHY = 'FV' order by KOD"));
    ASSERT_FALSE(knihy.isEmpty());
    const QStringList h016 = testsupport::orezaneRadky(DataModule1->pFIBDBData, u("select TYP, KOD, CISDOK from H016 order by 1, 2, 3"));
    // Run as the movement type's rules run it, the book unchanged.
    w.o->pamet.S091.FieldByName(QStringLiteral("KNIHAFA")).setAsInteger(knihy.first().toInt());
    w.o->pamet.S091.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(0);
    w.o->value1.clear();
    w.o->DBEditExit(QStringLiteral("KNIHAFA"), QStringLiteral("DBEdit21"));
    EXPECT_GT(hlava(w.o, "FAKTURA").toLongLong(), 0);
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBData, u("select TYP, KOD, CISDOK from H016 order by 1, 2, 3")), h016);
    }

    // A delivery note has no invoice book.
    Okno dl("52");
    ASSERT_TRUE(dl.o);
    dl.o->pamet.S091.FieldByName(QStringLiteral("KNIHAFA")).setAsInteger(knihy.first().toInt());
    dl.o->pamet.S091.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(0);
    dl.o->value1.clear();
    dl.o->DBEditExit(QStringLiteral("KNIHAFA"), QStringLiteral("DBEdit21"));
    EXPECT_EQ(hlava(dl.o, "FAKTURA"), u("0"));
}

TEST(HlavaPlatba, ARateChangedOnASaleWithLinesAsksAndNoKeepsThePricesRate)
{
    Okno w("51");
    ASSERT_TRUE(w.o);
    MemTable& r = w.o->pamet.S092;
    r.Append();
    r.FieldByName(QStringLiteral("CISLO")).setAsString(u("A1"));
    r.Post();
    w.p.odpovedi().fallback = ui::No;
    w.opust("KURZ", "DBEdit17", {{"KURZ", QVariant::fromValue(Currency::fromInt(25))}});
    EXPECT_EQ(w.p.odpovedi().texts(), QStringList{u("Došlo ke změně měny - kurzu !\rChcete provést přepočet prodejních cen ?")});
    EXPECT_EQ(w.o->stav.kurzCen, Currency::fromInt(1));
    EXPECT_EQ(hlava(w.o, "KURZ"), u("25"));
}

} // namespace hlava_platba_test
