// The window of the item import of an order being entered.
#include "stock/objednavky/formsez.h"
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formhd0.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"

namespace obj = stock::objednavky;

// Leads the user from a file to prepared order items. Loading fills DatA1 with the raw input and
// drops the earlier items, preparing turns DatA1 and the five chosen columns into DatA2, and the
// grid shows one or the other. The buttons enforce that order: preparing needs a loaded file,
// writing needs at least one prepared item. The chosen columns are remembered separately for each
// layout of the input. Accepting the dialog writes nothing itself; the items are left in DatA2.
TFormSEZ::TFormSEZ(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSEZ"));
    setWindowTitle(QStringLiteral("Import položek objednávky"));
    setMinimumSize(860, 480);
    auto* l = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    // The pointer comes by reference, so each call sets the member of the dialog itself.
    auto tlacitko = [&](QPushButton*& b, const char* jmeno, const char* text) {
        b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QLatin1String(jmeno));
        b->setAutoDefault(false);
        horni->addWidget(b);
    };
    tlacitko(btnNacti, "btnNacti", "Načíst soubor");
    tlacitko(btnPriprav, "btnPriprav", "Připrav data");
    tlacitko(btnZapis, "btnZapis", "Zapsat  do objednávky");
    tlacitko(btnKonec, "btnKonec", "Konec");
    l->addLayout(horni);
    auto* nastaveni = new QGroupBox(QStringLiteral("Nastavení importu"), this);
    auto* f = new QFormLayout(nastaveni);
    const char* popisky[] = {"Číslo položky", "Popis položky", "Množství", "MJ", "Cena"};
    // The order is that of the captions above, of seznamy() and of the numbers 1 to 5 in the
    // parameter keys; all of them have to change together.
    QComboBox** seznam[] = {&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4, &ComboBox5};
    for (int i = 0; i < 5; ++i) {
        *seznam[i] = new QComboBox(nastaveni);
        (*seznam[i])->setObjectName(QStringLiteral("ComboBox%1").arg(i + 1));
        f->addRow(QString::fromUtf8(popisky[i]), *seznam[i]);
    }
    RadioGroup1 = new TRadioGroup(QStringLiteral("Rozložení hodnot"), nastaveni);
    RadioGroup1->setItems({QStringLiteral("Do sloupců"), QStringLiteral("Do řádků")});
    RadioGroup1->setItemIndex(0);
    RadioGroup2 = new TRadioGroup(QStringLiteral("Zobrazit"), nastaveni);
    RadioGroup2->setItems({QStringLiteral("Vstupní tabulka"), QStringLiteral("Připravené položky")});
    RadioGroup2->setItemIndex(0);
    f->addRow(RadioGroup1);
    f->addRow(RadioGroup2);
    l->addWidget(nastaveni);
    DBGrid1 = new QTableWidget(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(DBGrid1, 1);
    btnPriprav->setEnabled(false);
    btnZapis->setEnabled(false);
    connect(btnNacti, &QPushButton::clicked, this, [this] { btnNactiClick(); });
    connect(btnPriprav, &QPushButton::clicked, this, [this] { btnPripravClick(); });
    connect(btnZapis, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    // The radio buttons have to exist by now, so this comes after setItems(). A change of choice
    // toggles two buttons, one off and one on; reacting to the one switched on draws the grid
    // once.
    for (QRadioButton* r : RadioGroup2->findChildren<QRadioButton*>())
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) RadioGroup2Click();
        });
    // Before a file is loaded the lists offer general names, A1, A2 and so on, so that the
    // remembered choices can already be shown.
    QStringList obecne;
    for (int j = 1; j <= obj::SloupcuSesitu; ++j) obecne << QStringLiteral("A%1").arg(j);
    PripravSloupce(obecne);
    ukaz();
}

QList<QComboBox*> TFormSEZ::seznamy() const { return {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5}; }

void TFormSEZ::PripravSloupce(const QStringList& sloupce)
{
    // The key is made of the layout and the place of the list: the quantity, third in the row, is
    // kept under POBJIMPO03 for values in columns and POBJIMPO13 for values in rows.
    const QString klic = QStringLiteral("POBJIMPO") + QString::number(qMax(0, RadioGroup1->itemIndex()));
    for (int n = 0; n < 5; ++n) {
        QComboBox* c = seznamy().at(n);
        c->clear();
        c->addItems(sloupce);
        bool ok = false;
        int i = 0;
        try {
            // The stored value is a position counted from 0, although the key counts the lists
            // from 1. A failed read leaves `ok` false and affects this list alone.
            i = VratParam(TH002.CU, klic + QString::number(n + 1)).toInt(&ok);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
        // A remembered column may not exist in this file: position 7 in a file of five columns
        // falls back to the first one.
        c->setCurrentIndex(ok && i >= 0 && i < sloupce.size() ? i : 0);
    }
}

void TFormSEZ::btnNactiClick()
{
    QString posledni;
    try {
        posledni = VratParam(TH002.CU, QStringLiteral("POBJIMPOL1"));
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    const QString soubor = ui::ChooseFile(QStringLiteral("Načtení položek objednávky"),
                                          posledni.isEmpty() ? QDir::homePath() : posledni,
                                          QStringLiteral("Tabulky Microsoft Excel (*.xlsx *.xls);;Soubory CSV oddělené středníkem (*.csv)"));
    // Cancelling the choice of a file leaves the loaded data, the items and the buttons as they
    // were.
    if (soubor.trimmed().isEmpty()) return;
    // Saved before the file is read, so a file that fails to load is still the one offered next
    // time.
    ZapisParam(TH002.CU, QStringLiteral("POBJIMPOL1"), soubor);
    QString chyba;
    obj::VstupPolozek v;
    // The input is read into a local variable, so a failed load keeps the previous DatA1 and the
    // items prepared from it. The layout is taken at this moment; switching it later does not
    // rearrange the loaded data.
    if (!obj::NactiVstupPolozek(soubor, RadioGroup1->itemIndex() == 1, v, chyba)) {
        ui::ShowMessage(chyba);
        return;
    }
    DatA1 = v;
    // The old items belong to the previous file. Closing the table also makes ukaz() fall back to
    // the input.
    DatA2.Close();
    // Has to follow the assignment of DatA1, as the remembered positions are checked against the
    // new columns.
    PripravSloupce(DatA1.sloupce);
    btnPriprav->setEnabled(true);
    btnZapis->setEnabled(false);
    RadioGroup2->setItemIndex(0);
    ukaz();
}

void TFormSEZ::btnPripravClick()
{
    const QString klic = QStringLiteral("POBJIMPO") + QString::number(qMax(0, RadioGroup1->itemIndex()));
    // The choices are saved before the preparation, so they are remembered even when it fails.
    for (int n = 0; n < 5; ++n) ZapisParam(TH002.CU, klic + QString::number(n + 1), QString::number(seznamy().at(n)->currentIndex()));
    obj::VolbaSloupcu volba{ComboBox1->currentIndex(), ComboBox2->currentIndex(), ComboBox3->currentIndex(),
                            ComboBox4->currentIndex(), ComboBox5->currentIndex()};
    QString chyba;
    bool hotovo = false;
    try {
        // A refusal returns false with its reason in `chyba`; an exception leaves `hotovo` false
        // and puts its text there. Both end in the one branch below.
        hotovo = VCteniFirmy([&](db::Transaction& tr) {
            return obj::PripravPolozkyImportu(tr, DatA1, volba, TS001.ObjPPCena == 0, Currency::fromDouble(TH002.DPH1),
                                              Currency::fromDouble(TH002.DPH2), Currency::fromDouble(TH002.DPH3), DatA2, chyba);
        });
    } catch (const std::exception& e) {
        chyba = QString::fromUtf8(e.what());
    }
    if (!hotovo) {
        ui::ShowMessage(chyba);
        // Items from an earlier successful run must not be accepted after a failed one.
        btnZapis->setEnabled(false);
        return;
    }
    // A preparation that succeeds with no items shows an empty table and keeps the writing
    // disabled.
    btnZapis->setEnabled(DatA2.RecordCount() > 0);
    RadioGroup2->setItemIndex(1);
    ukaz();
}

void TFormSEZ::RadioGroup2Click() { ukaz(); }

void TFormSEZ::ukaz()
{
    // clear() removes the cells and headers but keeps the numbers of rows and columns, which is
    // why both branches set them again.
    DBGrid1->clear();
    // Choosing the prepared items before there are any shows the input instead.
    if (RadioGroup2->itemIndex() == 1 && DatA2.isActive()) {
        QStringList hlavy;
        for (int i = 0; i < DatA2.fieldCount(); ++i) hlavy << DatA2.fieldDef(i).name.toUpper();
        DBGrid1->setColumnCount(int(hlavy.size()));
        DBGrid1->setHorizontalHeaderLabels(hlavy);
        DBGrid1->setRowCount(DatA2.RecordCount());
        int r = 0;
        for (DatA2.First(); !DatA2.Eof(); DatA2.Next(), ++r)
            for (int i = 0; i < DatA2.fieldCount(); ++i) DBGrid1->setItem(r, i, new QTableWidgetItem(DatA2.field(i).AsString()));
        // The loop moves the table's own cursor to the end; it is put back on the first item for
        // whoever reads DatA2 next.
        DatA2.First();
    } else {
        DBGrid1->setColumnCount(int(DatA1.sloupce.size()));
        DBGrid1->setHorizontalHeaderLabels(DatA1.sloupce);
        DBGrid1->setRowCount(int(DatA1.radky.size()));
        // Rows may differ in length from the header: three values under five columns leave two
        // cells empty, and values beyond the last column are not shown.
        for (int r = 0; r < DatA1.radky.size(); ++r)
            for (int i = 0; i < DatA1.radky.at(r).size() && i < DatA1.sloupce.size(); ++i)
                DBGrid1->setItem(r, i, new QTableWidgetItem(DatA1.radky.at(r).at(i)));
    }
    for (int i = 0; i < DBGrid1->columnCount(); ++i) {
        const QString h = DBGrid1->horizontalHeaderItem(i) ? DBGrid1->horizontalHeaderItem(i)->text().toUpper() : QString();
        // Headers are compared in capitals, so an input column called "popis" gets the same 200 as
        // the prepared field. An unknown or missing header gets 120.
        DBGrid1->setColumnWidth(i, h == QLatin1String("CISLO") || h == QLatin1String("NAZEV") ? 100
                                   : h == QLatin1String("POPIS")                             ? 200
                                   : h == QLatin1String("MJ")                                ? 30
                                                                                             : 120);
    }
}
