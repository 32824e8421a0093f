// A receipt whose movement type names a sale as its counter type, written in
// "Sklady → Pohyb zásob" without the installation's automatic
// counter-documents: the window goes on with the sale filled from the
// receipt (its lines, the supplier's delivery note and invoice in the note),
// and the sale is written as the user finishes it.
#include <gtest/gtest.h>
#include "shared/context/globaly.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace uzivatel_pohyb_protidoklad_okna_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// Ctrl+Enter with "Opravdu zapsat doklad ?" answered Yes (any other
// question No).
void zapis(UzivatelskyProgram& p, TFormS21* o)
{
    if (o->pamet.S092.state() != MemTable::State::Browse) ASSERT_TRUE(o->pamet.S092.Post());
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
}

TEST(UzivatelPohybProtidoklad, TheCounterSaleOfAReceiptArrivesFilledAndIsWritten)
{
    UzivatelskyProgram p;
    Volby.AutoProtidoklad = false;
    // What the user set earlier in the code lists and the items book.
    proved(u("update SC02 set DP2 = '51' where DP = '10'"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD)"
             " values ('KOLO', 'Kolo', 'Horské', 'ks', '1', '30', '1', '2', 5000, 7000, 8470)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " select 1, CISLO, NAZEV, MJ, 0, 0, CENA, PCENA, PCENAD from S010"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("10"));
    napis(o->pole.value(QStringLiteral("NAZEVDO")), u("Dodavatel a.s."));
    napis(o->pole.value(QStringLiteral("DODLIST")), u("DL-7"));
    napis(o->pole.value(QStringLiteral("FAKTURA")), u("2024001"));
    radkypohybu::vezmiPolozku(o, u("kolo"), u("3"));
    zapis(p, o);
    const QStringList prijem = radky(u("select DOKLAD, DP, NAZEVDO, DODLIST, FAKTURA from S021"));
    ASSERT_EQ(prijem.size(), 1) << zpravy(p).toStdString();
    EXPECT_EQ(prijem[0].section(u'|', 1), u("10|Dodavatel a.s.|DL-7|2024001"));

    // on screen: the sale with the receipt's line and the note
    // (the head's one row read where it stands: moving in it would save it)
    MemTable& h = o->pamet.S091;
    EXPECT_EQ(h.TextPole(QStringLiteral("DP")).trimmed(), u("51")) << zpravy(p).toStdString();
    EXPECT_EQ(o->stav.S003.Typ.str().trimmed(), u("PR"));
    EXPECT_EQ(h.TextPole(QStringLiteral("POZNAMKA")), u("Dodavatel a.s. - dod.list č.DL-7, faktura č.2024001"));
    QStringList naObrazovce;
    MemTable& r = o->pamet.S092;
    for (int i = 0; i < r.RecordCount(); ++i)
        if (!r.shownValueAt(i, r.fieldIndex(QStringLiteral("CISLO"))).toString().trimmed().isEmpty())
            naObrazovce << r.shownValueAt(i, r.fieldIndex(QStringLiteral("RADEK"))).toString().trimmed() + u("|")
                               + r.shownValueAt(i, r.fieldIndex(QStringLiteral("CISLO"))).toString().trimmed() + u("|")
                               + r.shownValueAt(i, r.fieldIndex(QStringLiteral("MNOZ"))).value<Currency>().toString(0) + u("|")
                               + r.shownValueAt(i, r.fieldIndex(QStringLiteral("PCENA"))).value<Currency>().toString(2);
    EXPECT_EQ(naObrazovce, QStringList{u("1|KOLO|3|7000.00")});
    EXPECT_EQ(zpravy(p), u("Opravdu zapsat doklad ?"));

    // the customer typed, the sale written with the receipt's line and note
    napis(o->pole.value(QStringLiteral("NAZEVDO")), u("Novák Jan"));
    EXPECT_EQ(zpravy(p), u("Opravdu zapsat doklad ?")) << "nothing told on leaving the head's fields";
    zapis(p, o);
    EXPECT_EQ(radky(u("select DP, TYPDP, NAZEVDO, POZNAMKA from S021 where DP = '51'")),
              QStringList{u("51|PR|Novák Jan|Dodavatel a.s. - dod.list č.DL-7, faktura č.2024001")})
        << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select S.RADEK, S.CISLO, S.MNOZ, S.PCENA from S022 S join S021 H on H.DOKLAD = S.DOKLAD where H.DP = '51'")),
              QStringList{u("1|KOLO|3|7000")});
    EXPECT_EQ(radky(u("select ZUST from S011 where SKLAD = 1 and CISLO = 'KOLO'")), QStringList{u("0")});
    // and the window is back to ordinary documents
    EXPECT_EQ(o->stav.DruhZap, int(stock::pohyb::RezimZapis));
}

} // namespace uzivatel_pohyb_protidoklad_okna_test
