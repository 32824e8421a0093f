// "Interní poznámka" of "Sklady → Přijaté objednávky" as a user meets it:
// the order's note shown, typed over and written; "Konec" writes nothing.
#include <gtest/gtest.h>
#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include "shared/dialogs/formsem.h"
#include "stock/objednavky/forms31.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavky_uzivatel_poznamka_test {

using namespace cesta;

TEST(UzivatelPoznamkaObjednavky, TheInternalNoteIsShownTypedAndWritten)
{
    UzivatelskyProgram p;
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, POZNAMKAI, MENA) values"
             " (901, 1, '2026-12-15', 'Delta s.r.o.', 'Delta s.r.o.', 'volat před dodáním', 'CZK')"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* k = p.okno<TFormS31>();
    ASSERT_TRUE(k && k->mnuF8A32);
    k->DBGrid1->setFocus();
    for (int r = 0; r < k->DBGrid1->model()->rowCount(); ++r) {
        k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(r, 0));
        zpracuj();
        if (k->pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed() == u("901")) break;
    }
    const auto uprav = [&](const QString& text, bool zapsat) {
        QString puvodni;
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSEM*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            puvodni = d->Memo1->toPlainText();
            d->Memo1->setFocus();
            d->Memo1->selectAll();
            UzivatelskyProgram::pis(text);
            QTest::mouseClick(zapsat ? d->btnZapsat : d->btnKonec, Qt::LeftButton);
        });
        k->mnuF8A32->trigger();
        zpracuj();
        return puvodni;
    };
    p.odpovedi().clear();
    EXPECT_EQ(uprav(u("zavolat panu Novákovi"), true), u("volat před dodáním"));
    EXPECT_EQ(radky(u("select POZNAMKAI from S041 where EVIDCIS = 901")), QStringList{u("zavolat panu Novákovi")});
    EXPECT_EQ(uprav(u("nic"), false), u("zavolat panu Novákovi"));
    EXPECT_EQ(radky(u("select POZNAMKAI from S041 where EVIDCIS = 901")), QStringList{u("zavolat panu Novákovi")});
    // a longer note keeps what the column holds
    uprav(QString(300, QLatin1Char('x')), true);
    EXPECT_EQ(radky(u("select char_length(POZNAMKAI) from S041 where EVIDCIS = 901")), QStringList{u("250")});
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

} // namespace objednavky_uzivatel_poznamka_test
