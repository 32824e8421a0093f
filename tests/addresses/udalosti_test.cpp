// The events page of the address book: the filters of the events of all
// firms, writing an event there, marking and deleting events.
#include <QPushButton>
#include <QTabWidget>
#include "adresar.h"
#include <QFile>
#include <QInputDialog>
#include <QMap>
#include <QTableView>
#include <QTemporaryDir>
#include "platform/memtable/memtablemodel.h"
#include "support/modalni.h"
#include "platform/programtime.h"

namespace {

struct UdalostiTest : AdresarTest {
    int firma = 0;
    void SetUp() override
    {
        AdresarTest::SetUp();
        firma = ulozFirmu(QStringLiteral("Lambda"));
        // Open tasks due before today, today, tomorrow and later; one done.
        const char* const udalosti[] = {
            "'Po termínu', current_date - 3, null",
            "'Dnes', current_date, null",
            "'Zítra', current_date + 1, null",
            "'Později', current_date + 10, null",
            "'Hotovo', current_date - 1, current_date",
        };
        for (const char* u : udalosti)
            execData(QStringLiteral("insert into H034 (CISLO, DATUM, TEXT, TERMIN, SPLNENO) values (%1, current_date, %2)")
                         .arg(firma).arg(QString::fromUtf8(u)));
    }
    static QStringList texty(TFormH32* k)
    {
        QStringList r;
        for (k->DatH034.First(); !k->DatH034.Eof(); k->DatH034.Next()) r << k->DatH034.FieldByName("TEXT").AsString();
        r.sort();
        return r;
    }
};

TEST_F(UdalostiTest, FiltersOfTheEventsOfAllFirms)
{
    TFormH32* k = otevri();
    k->PageControl1->setCurrentIndex(2);
    struct Pripad { int polozka; QStringList texty; };
    const Pripad pripady[] = {
        {0, {"Dnes", "Později", QString::fromUtf8("Po termínu"), QString::fromUtf8("Zítra")}},
        {1, {"Dnes", QString::fromUtf8("Zítra")}},
        {2, {QString::fromUtf8("Po termínu")}},
        {3, {"Dnes", "Hotovo", "Později", QString::fromUtf8("Po termínu"), QString::fromUtf8("Zítra")}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.polozka);
        k->NastavFiltrUdalosti(p.polozka);
        QStringList ocekavane = p.texty;
        ocekavane.sort();
        EXPECT_EQ(texty(k), ocekavane);
    }
}

TEST_F(UdalostiTest, TheTasksOfTheReminderAreTheOpenOnes)
{
    TFormH32* k = otevri();
    k->NastavFiltrUdalosti(3);
    k->PageControl1->setCurrentIndex(0);
    k->UkazUkoly();
    EXPECT_EQ(k->PageControl1->currentIndex(), 2);
    EXPECT_EQ(texty(k).size(), 4);
}

TEST_F(UdalostiTest, WritingMarkingAndDeletingAnEvent)
{
    TFormH32* k = otevri();
    k->PageControl1->setCurrentIndex(2);
    k->NastavFiltrUdalosti(3);
    const QString id2Pred = hodnota("select gen_id(H034_ID2, 0) from RDB$DATABASE");

    k->btnNova->click();
    ASSERT_TRUE(k->bF2);
    EXPECT_EQ(k->PageControl1->currentIndex(), 2);
    {
        // Without a firm the event is refused.
        ui::Responder r;
        k->btnZapsat->click();
        EXPECT_EQ(r.texts(), QStringList{QString::fromUtf8("Musí být zadána firma zapsaná v adresáři !")});
        EXPECT_TRUE(k->bF2);
    }
    k->P034.Edit();
    k->P034.FieldByName("CISLO").setAsInteger(firma);
    k->P034.FieldByName("TEXT").setAsString(QString::fromUtf8("Zavolat zpět"));
    k->P034.FieldByName("TERMIN").setAsDate(programtime::today().addDays(1));
    k->P034.Post();
    {
        ui::Responder r;
        k->btnZapsat->click();
        EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(" / ").toStdString();
    }
    EXPECT_FALSE(k->bF2);
    const QStringList nova = radky(QString::fromUtf8("select ID, ID2, CISLO, CU from H034 where TEXT = 'Zavolat zpět'"));
    ASSERT_EQ(nova.size(), 1);
    const QStringList c = nova[0].split('|');
    EXPECT_EQ(c[1].toLongLong(), id2Pred.toLongLong() + 1);   // its ID2 from the generator
    EXPECT_EQ(c[2], QString::number(firma));
    EXPECT_EQ(c[3], "3");
    EXPECT_EQ(hodnota("select count(*) from H076"), "0");   // no history for an event of this page
    EXPECT_EQ(k->DatH034.FieldByName("ID").AsString(), c[0]);   // the list stands on it

    // An edit keeps its identifiers.
    k->btnOpravit->click();
    ASSERT_TRUE(k->bF9);
    k->P034.FieldByName("STAV").setAsString(QStringLiteral("volal"));
    k->btnZapsat->click();
    EXPECT_EQ(radky("select ID, ID2 from H034 where STAV = 'volal'"), QStringList{c[0] + "|" + c[1]});

    // Insert marks the event and moves on; again unmarks it.
    k->DatH034.Locate("ID", c[0].toLongLong());
    k->OznacUdalost();
    EXPECT_EQ(k->H034key, QStringList{c[1]});
    k->DatH034.Locate("ID", c[0].toLongLong());
    k->OznacUdalost();
    EXPECT_TRUE(k->H034key.isEmpty());

    // Deleting the event takes its documents along.
    execData(QStringLiteral("insert into H039 (ID2, CISLO, TEXT) values (%1, %2, 'Dopis')").arg(c[1]).arg(firma));
    k->DatH034.Locate("ID", c[0].toLongLong());
    {
        ui::Responder r;
        r.answer(ui::Yes);
        k->btnZrusit->click();
        EXPECT_EQ(r.texts(), QStringList{QString::fromUtf8("Opravdu zrušit událost: \rZavolat zpět")});
    }
    EXPECT_EQ(hodnota("select count(*) from H034 where ID = " + c[0]), "0");
    EXPECT_EQ(hodnota("select count(*) from H039"), "0");
    EXPECT_EQ(hodnota("select count(*) from H034"), "5");
}


// The term column warns of open tasks: past due red, due today or tomorrow
// yellow; a done task and a later one stay plain.
TEST_F(UdalostiTest, TheTermColoursOfOpenTasks)
{
    TFormH32* k = otevri();
    k->PageControl1->setCurrentIndex(2);
    k->NastavFiltrUdalosti(3);
    auto* m = qobject_cast<MemTableModel*>(k->GridUdalosti->model());
    ASSERT_TRUE(m);
    const int text = m->columnOf(QStringLiteral("TEXT")), termin = m->columnOf(QStringLiteral("TERMIN"));
    ASSERT_GE(text, 0);
    ASSERT_GE(termin, 0);
    QMap<QString, QColor> barvy;
    for (int r = 0; r < m->rowCount(); ++r)
        barvy.insert(m->index(r, text).data().toString(), m->index(r, termin).data(Qt::BackgroundRole).value<QColor>());
    EXPECT_EQ(barvy.value(QString::fromUtf8("Po termínu")), QColor(Qt::red));
    EXPECT_EQ(barvy.value(QStringLiteral("Dnes")), QColor(Qt::yellow));
    EXPECT_EQ(barvy.value(QString::fromUtf8("Zítra")), QColor(Qt::yellow));
    EXPECT_FALSE(barvy.value(QString::fromUtf8("Později")).isValid());
    EXPECT_FALSE(barvy.value(QStringLiteral("Hotovo")).isValid());
}

// "Přidej", "Oprav" and "Zruš" change the documents of the event being
// corrected; writing the event writes them into H039 (the file stays).
TEST_F(UdalostiTest, DocumentsOfAnEvent)
{
    execData(QStringLiteral("insert into H034 (ID2, CISLO, DATUM, TEXT) values (777, %1, current_date, 'S dokumentem')").arg(firma));
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("Smlouva 2026.pdf"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF");
    }
    TFormH32* k = otevri();
    k->PageControl1->setCurrentIndex(2);
    k->NastavFiltrUdalosti(3);
    ASSERT_TRUE(k->DatH034.Locate(QStringLiteral("ID2"), 777));
    k->NactiUdalost();
    auto popis = [](const char* puvodni, const char* novy) {
        return [=](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->textValue(), QString::fromUtf8(puvodni));
            d->setTextValue(QString::fromUtf8(novy));
            d->accept();
        };
    };
    k->btnOpravit->click();
    ASSERT_TRUE(k->bF9);
    {
        ui::Responder r;
        r.answerFile(soubor);
        testsupport::ModalniSkript s;
        s.pak(popis("Smlouva 2026", "Smlouva o dílo"));
        k->btnDokPridej->click();
        k->btnZapsat->click();
        EXPECT_EQ(r.texts(), QStringList{QString::fromUtf8("Přidat dokument k události")});
    }
    EXPECT_EQ(radky("select ID2, CISLO, TEXT, SOUBOR from H039"),
              QStringList{QStringLiteral("777|%1|").arg(firma) + QString::fromUtf8("Smlouva o dílo|") + soubor});
    k->btnOpravit->click();
    ASSERT_TRUE(k->bF9);
    {
        ui::Responder r;
        testsupport::ModalniSkript s;
        s.pak(popis("Smlouva o dílo", "Smlouva č. 2"));
        k->btnDokOprav->click();
        k->btnZapsat->click();
    }
    EXPECT_EQ(radky("select TEXT from H039"), QStringList{QString::fromUtf8("Smlouva č. 2")});
    k->btnOpravit->click();
    {
        ui::Responder r;
        r.answer(ui::Yes);
        k->btnDokZrus->click();
        EXPECT_EQ(r.texts(), QStringList{QString::fromUtf8("Opravdu zrušit odkaz na dokument ?")});
        k->btnZapsat->click();
    }
    EXPECT_EQ(hodnota("select count(*) from H039"), "0");
    EXPECT_TRUE(QFile::exists(soubor));
}

} // namespace
