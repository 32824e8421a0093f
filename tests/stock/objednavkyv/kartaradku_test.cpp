// "Skladová karta (F8)" of the order entry as a user runs it: two supplier
// offers chosen in the card of line A of an order with lines A and B give A
// the first supplier's data and a copy of A with the second's between A and
// B; a card left without a choice leaves the lines as they were.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "shared/context/globaly.h"
#include "stock/karty/forms04.h"
#include "stock/karty/framesf2.h"
#include "stock/objednavkyv/forms32.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;

namespace objednavkyv_kartaradku_test {

using namespace cesta;

// Two offers of the item in the card (the supplier feed of the tyre trade).
void nabidkyKR()
{
    sluzbyKartySF2().naplnDodCeny = [](const QString& cislo, MemTable& t) {
        for (const auto& [nazev, cena] : {std::pair{"Delta s.r.o.", 1200}, std::pair{"Omega a.s.", 1150}}) {
            t.Append();
            t.FieldByName("NAZEV").setAsString(QString::fromUtf8(nazev));
            t.FieldByName("NAZEVZ").setAsString(QString::fromUtf8(nazev));
            t.FieldByName("CENA").setAsCurrency(Currency::fromInt(cena / 25));
            t.FieldByName("CENAKC").setAsCurrency(Currency::fromInt(cena));
            t.FieldByName("EAN").setAsString(QStringLiteral("859000") + QString::number(cena));
            t.FieldByName("STAV").setAsInteger(4);
            t.FieldByName("JK").setAsString(cislo);
            t.Post();
        }
    };
}

QStringList radkyKR(MemTable& l)
{
    QStringList r;
    for (int i = 0; i < l.RecordCount(); ++i) {
        l.setRecNo(i + 1);
        r << l.TextPole(QStringLiteral("CISLO")).trimmed() + u("|") + l.TextPole(QStringLiteral("POZNAMKA3")).trimmed() + u("|")
                 + l.FieldByName(QStringLiteral("MNOZ")).AsCurrency().toString() + u("|")
                 + l.FieldByName(QStringLiteral("CENA")).AsCurrency().toString();
    }
    return r;
}

TEST(KartaRadkuV, TheOffersChosenInTheLinesCardGoIntoTheLineAndItsCopies)
{
    UzivatelskyProgram p;
    Volby.ObchodPneu = true;
    nabidkyKR();
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD) values ('KOLO', 'Kolo', 'horské', 'ks', '2')"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ) values (1, 'KOLO', 'Kolo', 'ks')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD) values ('RAM', 'Rám', 'ocel', 'ks', '2')"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Vystavené objednávky")}));
    zpracuj();
    auto* k = p.okno<TFormS32>();
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    MemTable& l = k->pamet.S244;
    for (const char* cislo : {"KOLO", "RAM"}) {
        l.Append();
        l.FieldByName(QStringLiteral("SKLAD")).setAsInteger(1);
        l.FieldByName(QStringLiteral("CISLO")).setAsString(QLatin1String(cislo));
        l.FieldByName(QStringLiteral("NAZEV")).setAsString(QLatin1String(cislo));
        l.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(1));
        l.Post();
    }
    const QStringList pred = radkyKR(l);
    // a card left with Esc: nothing chosen, nothing changed
    l.First();
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            ASSERT_TRUE(qobject_cast<TFormS04*>(w));
            UzivatelskyProgram::klavesa(Qt::Key_Escape);
        });
        k->FrameSF5->DBGridA2->setFocus();
        klikni(k->FrameSF5->btnB8);
        zpracuj();
    }
    EXPECT_EQ(radkyKR(l), pred);
    l.First();
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormS04*>(w);
            ASSERT_TRUE(d);
            TFrameSF2* f = d->FrameSF2;
            ASSERT_TRUE(f->poleMnoz(1) && f->poleMnoz(2));
            f->poleMnoz(1)->setText(QStringLiteral("4"));
            f->poleMnoz(2)->setText(QStringLiteral("6"));
            UzivatelskyProgram::klikni(f->poleMnoz(2));
            UzivatelskyProgram::klavesa(Qt::Key_Return);
        });
        k->FrameSF5->DBGridA2->setFocus();
        klikni(k->FrameSF5->btnB8);
        zpracuj();
    }
    sluzbyKartySF2().naplnDodCeny = {};
    Volby.ObchodPneu = false;
    EXPECT_EQ(radkyKR(l), (QStringList{u("KOLO|Delta s.r.o.|4.0000|1200.0000"), u("KOLO|Omega a.s.|6.0000|1150.0000"), u("RAM||1.0000|0.0000")}))
        << zpravy(p).toStdString();
}

} // namespace objednavkyv_kartaradku_test
