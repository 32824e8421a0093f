/*
 * Builds the proposal dialog on the shared TFormHD0 form, gathers its entries into one request
 * record and appends the proposed lines to an order being entered. Control starts in the static
 * NaplnObjednavku, which constructs the dialog, loads the remembered entries, shows it and takes
 * zadani() after it was accepted. The dialog is destroyed before the computation runs, so what
 * goes on is a copied request plus the order's supplier. The lines table belongs to the order form
 * and is filled in place.
 */
#include "stock/objednavkyv/formsdo.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/dialogs/statusbar.h"
#include "shared/journal/log.h"
#include "stock/objednavkyv/forms32.h"

namespace objv = stock::objednavkyv;

TFormSDO::TFormSDO(QWidget* parent) : TFormHD0(parent)
{
    setObjectName(QStringLiteral("FormSDO"));
    setWindowTitle(QStringLiteral("Tvorba objednávky"));
    // The demand is open now: no dates to choose.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, DBEdit1, DBEdit2}) w->hide();
    // The three left-out groups need fields of their own in HD01. The names must match those the
    // loop below builds: for i = 0, "Stat" + "1" + "V" gives "Stat1V".
    for (const char* p : {"Stat1V", "Stat2V", "Stat3V"}) HD01->addField(QLatin1String(p), MemFieldType::String, 100);
    RadioGroup1->setTitle(QStringLiteral("Vybrat podle"));
    RadioGroup1->setItems({QStringLiteral("Požadavky odběratelů"), QStringLiteral("Podlimitní stavy"),
                           QStringLiteral("Požadavky a podlimit")});
    RadioGroup2->setItems({QStringLiteral("Čísel položek"), QStringLiteral("Názvu a popisu")});
    // One row counter serves the range edits and then the tick boxes, so the order of the calls is
    // the order on the panel.
    int radek = 3;
    EditSklad1 = PridejRozsah(radek, QStringLiteral("Sklad"), QStringLiteral("Sklad1"), &EditSklad2, QStringLiteral("Sklad2"));
    EditCislo1 = PridejRozsah(radek, QStringLiteral("Číslo položky"), QStringLiteral("Cislo1"), &EditCislo2,
                              QStringLiteral("Cislo2"));
    EditNazev = PridejRozsah(radek, QStringLiteral("Název položky"), QStringLiteral("Nazev"));
    EditPopis = PridejRozsah(radek, QStringLiteral("Popis položky"), QStringLiteral("Popis"));
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        EditStat[i] = PridejRozsah(radek, QStringLiteral("Vybrat položky se stat.skupinou ") + n, QStringLiteral("Stat") + n);
        EditStatV[i] =
            PridejRozsah(radek, QStringLiteral("Vynechat položky se stat.skupinou ") + n, QStringLiteral("Stat") + n + "V");
    }
    EditSklad3 = PridejRozsah(radek, QStringLiteral("Sklad"), QStringLiteral("Sklad3"));
    for (QLineEdit* e : {EditCislo1, EditCislo2, EditNazev}) e->setMaxLength(15);
    EditPopis->setMaxLength(40);
    for (int i = 0; i < 3; ++i) {
        EditStat[i]->setMaxLength(100);
        EditStatV[i]->setMaxLength(100);
    }
    for (QLineEdit* e : {EditSklad1, EditSklad2, EditSklad3}) e->setMaxLength(5);
    for (QLineEdit* e : {EditCislo1, EditCislo2, EditNazev, EditPopis, EditStat[0], EditStat[1], EditStat[2], EditStatV[0],
                         EditStatV[1], EditStatV[2]})
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            // typed upper-case, the cursor where it was
            const int k = e->cursorPosition();
            // setText puts the cursor at the end, so without the saved position a letter typed in
            // the middle would send the user there. It does not emit textEdited, so the handler
            // does not call itself.
            e->setText(t.toUpper());
            e->setCursorPosition(k);
        });
    auto* g = qobject_cast<QGridLayout*>(Panel1->layout());
    // Takes the member pointer by reference and so sets the member itself; the box fills one row
    // across three columns.
    const auto box = [&](QCheckBox*& b, const char* jmeno, const char* text) {
        b = new QCheckBox(QString::fromUtf8(text), Panel1);
        b->setObjectName(QLatin1String(jmeno));
        g->addWidget(b, radek++, 0, 1, 3);
    };
    box(CheckBoxSoucet, "CheckBoxSoucet", "Sčítat limity a stavy za položku");
    box(CheckBoxDodavatel, "CheckBoxDodavatel", "Vybrat položky podle dodavatele");
    box(CheckBoxMaximum, "CheckBoxMaximum", "Doplnit položky na maximální stav");
    btnTisk->setText(QStringLiteral("Výběr položek"));
    FormCreate();
}

// Warehouse numbers that are empty or not numeric come out as 0, because toInt gives 0 then. Texts
// are upper-cased again here, as those put into the edits by the program do not pass the
// textEdited handler: " ab1 " becomes "AB1". The supplier is not set here; the caller adds it.
objv::ZadaniPozadavku TFormSDO::zadani() const
{
    objv::ZadaniPozadavku z;
    const auto cislo = [](const QLineEdit* e) { return e->text().trimmed().toInt(); };
    const auto text = [](const QLineEdit* e) { return e->text().trimmed().toUpper(); };
    z.sklad1 = cislo(EditSklad1);
    z.sklad2 = cislo(EditSklad2);
    z.sklad3 = cislo(EditSklad3);
    z.cislo1 = text(EditCislo1);
    z.cislo2 = text(EditCislo2);
    z.nazev = text(EditNazev);
    z.popis = text(EditPopis);
    for (int i = 0; i < 3; ++i) {
        z.stat[i] = text(EditStat[i]);
        z.statV[i] = text(EditStatV[i]);
    }
    z.sumaZaPolozku = CheckBoxSoucet->isChecked();
    z.podleDodavatele = CheckBoxDodavatel->isChecked();
    z.doMaxima = CheckBoxMaximum->isChecked();
    // A negative index, as when no button is chosen, becomes 0, the first choice of the group.
    z.vyber = qMax(0, RadioGroup1->itemIndex());
    z.trideni = qMax(0, RadioGroup2->itemIndex());
    return z;
}

void TFormSDO::showEvent(QShowEvent* e)
{
    TFormHD0::showEvent(e);
    EditSklad1->setFocus();
}

// Works on the order form's own tables: the supplier is read from S243 and the lines go to S244.
// Returns without a word unless bF2 or bF9 is set and the lines frame exists.
void TFormSDO::NaplnObjednavku(TFormS32& o)
{
    if (!(o.bF2 || o.bF9) || !o.FrameSF5) return;
    // An open cell editor is closed first, so that the lines table is not filled under a cell
    // still being edited.
    o.UkonciUpravuBunky();
    MemTable& r = o.pamet.S244;
    const QString dodavatel = o.pamet.S243.TextPole(QStringLiteral("NAZEVDO")).trimmed();
    objv::ZadaniPozadavku z;
    {
        TFormSDO d(&o);
        // The entries of the last use come back.
        d.NactiHD01();
        // An order that already has its supplier looks at that supplier's items first.
        d.CheckBoxDodavatel->setChecked(!dodavatel.isEmpty());
        // Leaving the dialog any other way returns before the order's lines are touched.
        if (SpustDialog(d) != QDialog::Accepted) return;
        z = d.zadani();
    }
    // The supplier goes along whether or not its box is ticked; the tick travels separately in
    // podleDodavatele.
    z.dodavatel = dodavatel;
    // A new line without an item is no line yet: it gives way to the proposal.
    if (r.state() == MemTable::State::Insert && r.TextPole(QStringLiteral("CISLO")).trimmed().isEmpty()) r.Cancel();
    // An exception is logged and shown but does not leave the method: the steps below run on
    // whatever lines the table then holds.
    try {
        objv::NaplnZPozadavku(z, r, [](const QString& text, int) { UkazPrubeh(text); });
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormSDO: ") + QString::fromUtf8(e.what()));
        UkazPrubeh(QString());
        ui::ShowMessage(QStringLiteral("Chyba během výběru položek: ") + QString::fromUtf8(e.what()));
    }
    UkazPrubeh(QString());
    r.First();
    // Runs the hook of a posted line once by hand on the first line, so that what the order form
    // hangs on it sees the filled table. It may be unset, and it needs a current line.
    if (r.AfterPost && !r.IsEmpty()) r.AfterPost(r);
    o.FrameSF5->DBGridA2->setFocus();
    // The count is of the whole table, so lines the order had before are in it.
    ui::ShowMessage(objv::ZpravaPozadavku(r.RecordCount()));
}
