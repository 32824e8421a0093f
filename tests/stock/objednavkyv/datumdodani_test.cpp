// The delivery date a supplier confirmed, typed from the action menu of
// "Sklady → Vystavené objednávky" as its user does: a date with commas, the
// late-entry flag by the time of day, the order it is linked to, the partial
// delivery of the old date, refusals, and a text that is no date.
#include <gtest/gtest.h>
#include <QAction>
#include <QInputDialog>
#include <QMenu>
#include "books/provadecukonu.h"
#include "books/seznamknihy.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "stock/objednavkyv/datumdodani.h"
#include "stock/objednavkyv/forms32.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_datumdodani_test {

using cesta::radky;
using cesta::zpracuj;
using cesta::zpravy;
// The Czech literals hold characters outside Latin-1, so they are decoded as UTF-8 here;
// QLatin1String, used below for plain dates and codes, would garble them.
inline QString t8(const char* t) { return QString::fromUtf8(t); }
namespace objv = stock::objednavkyv;

// Puts one order head into book 1. datDodani and datVyriz enter the SQL bare, so a caller passes
// null or a date with its own quotes, such as "'2026-04-01'"; druh and cisloObj get their quotes
// from the statement. An empty cisloObj links the order to no other.
void objednavka(int64_t cislo, const char* datDodani = "null", const char* druh = "", const char* cisloObj = "",
                const char* datVyriz = "null")
{
    // The number goes in first and takes %1; the call with four strings then fills %2 to %5 in a
    // single pass, so a percent sign inside one of them would not be taken for a placeholder.
    testsupport::proved(DataModule1->pFIBDBData,
                        t8("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO, DATDODANI, DRUHOBJ, CISLOOBJ, DATVYRIZ, ZADANIDOD) "
                           "values (%1, 1, '2026-03-02', 'Delta s.r.o.', %2, '%3', '%4', %5, 0)")
                            .arg(cislo)
                            .arg(QLatin1String(datDodani), QLatin1String(druh), QLatin1String(cisloObj), QLatin1String(datVyriz)));
}

TEST(DatumDodani, TheTextTheDateAndTheLateEntry)
{
    // The returned date is invalid both for an empty text and for a wrong one; only this flag
    // tells them apart. Empty is acceptable input and leaves it true.
    bool platny = false;
    EXPECT_EQ(objv::CtiDatumDodani(t8("15,3,2024"), &platny), QDate(2024, 3, 15));
    EXPECT_TRUE(platny);
    EXPECT_FALSE(objv::CtiDatumDodani(t8(""), &platny).isValid());
    EXPECT_TRUE(platny);
    // A day February does not have, no number at all, month 13, and eleven digits without a
    // separator, more than a 32-bit integer holds.
    for (const char* spatne : {"31,2,2024", "abc", "15.13.2024", "99999999999"}) {
        EXPECT_FALSE(objv::CtiDatumDodani(t8(spatne), &platny).isValid()) << spatne;
        EXPECT_FALSE(platny) << spatne;
    }
    // The current moment is passed in, so the limits can be checked to the minute whatever the
    // real clock says.
    const QDate dnes(2026, 3, 10);
    const QDate zitra = dnes.addDays(1);
    // For delivery tomorrow the entry still counts as timely at 14:30 and as late from 14:31.
    // Delivery on the same day is late even at 8:00, and so is a missing date; two days ahead is
    // timely even at 23:59.
    EXPECT_EQ(objv::ZadaniDodani(zitra, QDateTime(dnes, QTime(14, 31))), 1);
    EXPECT_EQ(objv::ZadaniDodani(zitra, QDateTime(dnes, QTime(14, 30))), 0);
    EXPECT_EQ(objv::ZadaniDodani(dnes, QDateTime(dnes, QTime(8, 0))), 1);
    EXPECT_EQ(objv::ZadaniDodani(QDate(), QDateTime(dnes, QTime(8, 0))), 1);
    EXPECT_EQ(objv::ZadaniDodani(dnes.addDays(2), QDateTime(dnes, QTime(23, 59))), 0);
}

// The running program with the book of orders open. Constructing it starts the program; a test
// then inserts its orders and only after that calls otevri(), so that the list has them when it
// opens. k and akce are null until then and belong to the program's window.
struct Kniha {
    UzivatelskyProgram p;
    TFormS32* k = nullptr;
    QAction* akce = nullptr;
    // An ASSERT leaves only this method, not the test calling it. Callers therefore wrap it in
    // ASSERT_NO_FATAL_FAILURE; otherwise they would go on with a null k.
    void otevri()
    {
        ASSERT_TRUE(p.menu({t8("Sklady"), t8("Vystavené objednávky")}));
        zpracuj();
        k = p.okno<TFormS32>();
        ASSERT_TRUE(k);
        // The action is looked up by its object name; the check of its text below shows that the
        // name still belongs to the delivery date command.
        akce = k->MenuF8->findChild<QAction*>(QStringLiteral("mnuF8A20"));
        ASSERT_TRUE(akce);
        EXPECT_EQ(akce->text(), t8("Datum dodání"));
    }
    // Moves the list to the order, since the menu command works on the record the list stands on.
    void naObjednavku(int64_t cislo)
    {
        ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QString::number(cislo)}));
        zpracuj();
    }
    // The command with `text` typed into its input box (none when no box is expected).
    void zadej(const QString& text, bool ceka = true)
    {
        // Drops the messages of earlier commands, so texts() holds those of this one. The tests
        // set fallback before calling, and rely on it surviving this clear.
        p.odpovedi().clear();
        // The reply has to be queued before the trigger: the input box is modal, and trigger()
        // does not return until it is closed.
        testsupport::ModalniSkript s;
        if (ceka)
            s.pak([text](QWidget* w) {
                auto* d = qobject_cast<QInputDialog*>(w);
                ASSERT_TRUE(d) << w->metaObject()->className();
                EXPECT_EQ(d->windowTitle(), t8("Datum dodání objednávky"));
                d->setTextValue(text);
                d->accept();
            });
        akce->trigger();
        zpracuj();
    }
};

TEST(DatumDodani, TheDateTypedWithCommasGoesIntoTheOrderAndTheOrderItIsLinkedTo)
{
    Kniha n;
    objednavka(202600011, "null", "", "202600012");
    objednavka(202600012);
    ASSERT_NO_FATAL_FAILURE(n.otevri());
    ASSERT_NO_FATAL_FAILURE(n.naObjednavku(202600011));
    // a date well ahead on a weekday: no question
    const QDate den = programtime::today().addDays(30);
    // Saturday is day 6 and moves by 8 - 6 = 2 days, Sunday is 7 and moves by 1; both land on
    // Monday.
    const QDate pracovni = den.dayOfWeek() >= 6 ? den.addDays(8 - den.dayOfWeek()) : den;
    const QString text = QStringLiteral("%1,%2,%3").arg(pracovni.day()).arg(pracovni.month()).arg(pracovni.year());
    n.zadej(text);
    EXPECT_EQ(n.p.odpovedi().texts(), QStringList{t8("Byl zapsán zadaný datum dodání ! (2x)")});
    const QString iso = pracovni.toString(QStringLiteral("yyyy-MM-dd"));
    // The flag is 0 on both orders because a date at least 30 days ahead is never a late entry.
    EXPECT_EQ(radky(t8("select EVIDCIS, cast(DATDODANI as varchar(10)), ZADANIDOD from S043 order by EVIDCIS")),
              (QStringList{t8("202600011|") + iso + t8("|0"), t8("202600012|") + iso + t8("|0")}));
    // The history keeps the text as typed, commas included, while the column above holds a real
    // date.
    EXPECT_EQ(radky(t8("select EVIDCIS, TEXT from S074 order by ID")),
              (QStringList{t8("202600011|Zapsán datum dodání objednávky - ") + text,
                           t8("202600012|Zapsán datum dodání objednávky - ") + text}));
}

TEST(DatumDodani, APartialDeliveryOfTheOldDateMovesAndTheHeadStays)
{
    Kniha n;
    objednavka(202600021, "'2026-04-01'");
    testsupport::proved(DataModule1->pFIBDBData,
                        t8("insert into S049 (EVIDCIS, RADEK, CISLO, DATDODANI) values (202600021, 1, 'SROUB', '2026-04-01')"));
    ASSERT_NO_FATAL_FAILURE(n.otevri());
    ASSERT_NO_FATAL_FAILURE(n.naObjednavku(202600021));
    // Yes to whatever is asked, so the stored date may be replaced. The check below looks for its
    // one question with saw() and does not depend on whether others come too.
    n.p.odpovedi().fallback = ui::Yes;
    n.zadej(t8("6,4,2026"));
    EXPECT_TRUE(n.p.odpovedi().saw(t8("Objednávka již má zadán datum dodání: 01.04.2026\rChcete opravit zadaný datum ?")))
        << zpravy(n.p).toStdString();
    // The line's row in S049 carries the same date as the head, which makes it the delivery being
    // moved; the head keeps 1 April.
    EXPECT_EQ(radky(t8("select cast(DATDODANI as varchar(10)) from S043")), QStringList{t8("2026-04-01")});
    EXPECT_EQ(radky(t8("select cast(DATDODANI as varchar(10)) from S049")), QStringList{t8("2026-04-06")});
    EXPECT_EQ(radky(t8("select TEXT from S074")),
              QStringList{t8("Opraven datum dodání objednávky - 6,4,2026 (část.dodávka 01.04.2026)")});
}

TEST(DatumDodani, RefusalsAndATextThatIsNoDateWriteNothing)
{
    Kniha n;
    objednavka(202600031, "null", "R");
    objednavka(202600032, "null", "", "", "'2026-03-05'");
    objednavka(202600033);
    ASSERT_NO_FATAL_FAILURE(n.otevri());
    ASSERT_NO_FATAL_FAILURE(n.naObjednavku(202600031));
    // No reply is queued: a framework order is refused before an input box opens.
    n.zadej(QString(), false);
    EXPECT_EQ(n.p.odpovedi().texts(), QStringList{t8("Není povoleno pro rámcovou objednávku !")});
    // the settled order the list does not show, a cancelled one, a user without the right
    testsupport::proved(DataModule1->pFIBDBData, t8("insert into S043 (EVIDCIS, KNIHA, NAZEVDO) values (202600034, 1, 'X')"));
    // These go straight to the service, with the user's right as a parameter. The callback offers
    // a valid future date, so each refusal comes from the order or the right and not from the
    // text.
    for (const auto& [cislo, pravo, text] : {std::tuple{202600032, true, "Objednávka je již vyřízena !"},
                                             std::tuple{202600034, true, "Objednávka byla stornována !"},
                                             std::tuple{202600033, false, "Nemáte oprávnění pro zápis !"}}) {
        TDotazyBezObsluhy d;
        EXPECT_FALSE(objv::NastavDatDodani(cislo, pravo, [](const QString&) { return t8("1,6,2030"); }, d));
        EXPECT_EQ(d.texty, QStringList{t8(text)});
    }
    ASSERT_NO_FATAL_FAILURE(n.naObjednavku(202600033));
    n.zadej(t8("31,2,2024"));
    EXPECT_EQ(n.p.odpovedi().texts(), QStringList{t8("Zadaný datum dodání \"31,2,2024\" není platné datum !")});
    // a past date asked about, No writes nothing
    n.p.odpovedi().fallback = ui::No;
    n.zadej(t8("2,1,2020"));
    EXPECT_TRUE(n.p.odpovedi().saw(t8("POZOR ! Zadáno prošlé datum dodání 2,1,2020\rProvést zápis data dodání ?")))
        << zpravy(n.p).toStdString();
    // Every order here started without a delivery date, so zero in both tables covers all the
    // attempts above at once.
    EXPECT_EQ(radky(t8("select count(*) from S043 where DATDODANI is not null")), QStringList{t8("0")});
    EXPECT_EQ(radky(t8("select count(*) from S074")), QStringList{t8("0")});
}

// One of the other delivery-data commands with `text` typed into its box;
// the box's title is recorded for the check.
struct Udaj {
    // Held by reference: the Kniha must outlive this object and have been opened, because zadej()
    // goes through its k.
    Kniha& n;
    QString titulek, navrh;
    void zadej(const char* akce, const QString& text, bool ceka = true)
    {
        QAction* a = n.k->MenuF8->findChild<QAction*>(QLatin1String(akce));
        ASSERT_TRUE(a) << akce;
        n.p.odpovedi().clear();
        // Emptied first, so a command that opens no box cannot leave the values of the previous
        // one to be checked.
        titulek.clear();
        navrh.clear();
        testsupport::ModalniSkript s;
        if (ceka)
            s.pak([this, text](QWidget* w) {
                auto* d = qobject_cast<QInputDialog*>(w);
                ASSERT_TRUE(d) << w->metaObject()->className();
                titulek = d->windowTitle() + QLatin1Char('/') + d->labelText();
                // The proposed text has to be read before setTextValue() replaces it.
                navrh = d->textValue();
                d->setTextValue(text);
                d->accept();
            });
        a->trigger();
        zpracuj();
    }
};

TEST(DatumDodani, TheTimeAndTheTransportFollowThePartialDeliveryAndTheLinkedOrder)
{
    Kniha n;
    objednavka(202600041, "'2026-04-01'", "", "202600042");
    objednavka(202600042, "null", "R");
    testsupport::proved(DataModule1->pFIBDBData,
                        t8("insert into S049 (EVIDCIS, RADEK, CISLO, DATDODANI) values (202600041, 1, 'SROUB', '2026-04-01')"));
    ASSERT_NO_FATAL_FAILURE(n.otevri());
    ASSERT_NO_FATAL_FAILURE(n.naObjednavku(202600041));
    Udaj u{n};
    u.zadej("mnuF8A14C", t8(" 10:30 "));
    EXPECT_EQ(u.titulek, t8("Čas dodání objednávky/Zadej čas dodání"));
    // Two writes, one for each order of the linked pair; the blanks around the typed time are gone
    // in the stored values below.
    EXPECT_EQ(n.p.odpovedi().texts(), QStringList{t8("Byl zapsán zadaný čas dodání ! (2x)")});
    // the partial delivery of the order's date takes it, the head does not; the framework
    // order it is linked to takes it in its head
    EXPECT_EQ(radky(t8("select EVIDCIS, coalesce(CASDODANI, '-') from S043 order by EVIDCIS")),
              (QStringList{t8("202600041|-"), t8("202600042|10:30")}));
    EXPECT_EQ(radky(t8("select CASDODANI from S049")), QStringList{t8("10:30")});
    // a second time: the stored time asked about, No writes nothing
    n.p.odpovedi().fallback = ui::No;
    // The framework order took the time through the link a moment ago, yet the same command given
    // on it directly is refused.
    ASSERT_NO_FATAL_FAILURE(n.naObjednavku(202600042));
    u.zadej("mnuF8A14C", QString(), false);
    EXPECT_EQ(n.p.odpovedi().texts(), QStringList{t8("Není povoleno pro rámcovou objednávku !")});
    ASSERT_NO_FATAL_FAILURE(n.naObjednavku(202600041));
    n.p.odpovedi().fallback = ui::Yes;
    u.zadej("mnuF8A14A", t8("1AB 2345"));
    EXPECT_EQ(u.titulek, t8("Způsob dopravy (SPZ)/Zadej způsob dopravy (SPZ)"));
    EXPECT_EQ(radky(t8("select ZPUSDOPR from S049")), QStringList{t8("1AB 2345")});
    // a text longer than the column is refused, not cut
    u.zadej("mnuF8A14A", t8("Kamion s návěsem číslo 42"));
    // The text has 25 characters; the refusal leaves the stored 1AB 2345 without a new history
    // row, as the list at the end shows.
    EXPECT_EQ(n.p.odpovedi().texts(), QStringList{t8("Zadaný text je delší než 20 znaků !")});
    // a clock time that is none is refused; a time in words is taken as it is
    EXPECT_TRUE(objv::PlatnyCasDodani(t8("dopoledne")));
    // Hour 25, minute 60 and hour 24; the last shows that a dot also makes the text a clock time,
    // not words to be taken as they are.
    for (const char* cas : {"25:00", "14:60", "24.00"}) {
        SCOPED_TRACE(cas);
        u.zadej("mnuF8A14C", t8(cas));
        EXPECT_TRUE(n.p.odpovedi().saw(t8("Zadaný čas \"") + t8(cas) + t8("\" není platný čas !"))) << zpravy(n.p).toStdString();
        EXPECT_EQ(radky(t8("select CASDODANI from S049")), QStringList{t8("10:30")});
    }
    // Two successful commands on two orders give four rows. Only the order with a partial delivery
    // names its date, and the refused texts add nothing.
    EXPECT_EQ(radky(t8("select TEXT from S074 order by ID")),
              (QStringList{t8("Zapsán čas dodání objednávky - 10:30 (část.dodávka 01.04.2026)"),
                           t8("Zapsán čas dodání objednávky - 10:30"),
                           t8("Zapsán způsob dopravy (SPZ) - 1AB 2345 (část.dodávka 01.04.2026)"),
                           t8("Zapsán způsob dopravy (SPZ) - 1AB 2345")}));
}

TEST(DatumDodani, TheAdviceDateIsProposedForTodayAndAllowedForAFrameworkOrder)
{
    Kniha n;
    objednavka(202600051, "null", "R");
    ASSERT_NO_FATAL_FAILURE(n.otevri());
    ASSERT_NO_FATAL_FAILURE(n.naObjednavku(202600051));
    Udaj u{n};
    u.zadej("mnuF8A14D", t8("abc"));
    // The box comes prefilled with today's date, read before "abc" is typed over it.
    EXPECT_EQ(u.navrh, programtime::today().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(n.p.odpovedi().texts(), QStringList{t8("Zadaný datum \"abc\" není platné datum !")});
    u.zadej("mnuF8A14D", t8("3,3,2026"));
    EXPECT_EQ(n.p.odpovedi().texts(), QStringList{t8("Byl zapsán zadaný datum avíza !")});
    EXPECT_EQ(radky(t8("select cast(DATAVIZA as varchar(10)) from S043")), QStringList{t8("2026-03-03")});
    // cleared after both questions
    n.p.odpovedi().fallback = ui::Yes;
    u.zadej("mnuF8A14D", QString());
    EXPECT_TRUE(n.p.odpovedi().saw(t8("Objednávka již má zadán datum odeslání avíza: 03.03.2026\rChcete opravit zadaný datum ?")));
    EXPECT_TRUE(n.p.odpovedi().saw(t8("Bylo zadáno prázdné datum !\rChcete datum odeslání avíza vymazat ?")));
    EXPECT_EQ(radky(t8("select coalesce(cast(DATAVIZA as varchar(10)), '-') from S043")), QStringList{t8("-")});
    // Clearing counts as a correction, with nothing after the dash.
    EXPECT_EQ(radky(t8("select TEXT from S074 order by ID")),
              (QStringList{t8("Zapsán datum odeslání avíza - 3,3,2026"), t8("Opraven datum odeslání avíza -")}));
    // the delivery note of a framework order, through the service
    TDotazyBezObsluhy d;
    // The right is given as true and the callback stands in for the input box; the note is stored
    // without its outer blanks.
    EXPECT_TRUE(objv::NastavUdajDodani(objv::UdajDodani::Poznamka, 202600051, true,
                                       [](const QString&, const QString&, const QString&) { return t8("  vrata 3  "); }, d));
    EXPECT_EQ(d.texty, QStringList{t8("Byla zapsána zadaná poznámka !")});
    EXPECT_EQ(radky(t8("select POZNAMKAD from S043")), QStringList{t8("vrata 3")});
}

} // namespace objednavkyv_datumdodani_test
