/*
 * Shows confirmed deliveries as a chain of four tables: the days, the deliveries of the chosen
 * day, and the lines and transport documents of the chosen delivery. Vypocet1 fills the days,
 * nactiDodavky the deliveries and nactiRadky the last two; each of the first two ends by calling
 * the next, and a change of row enters the chain at its own level. The flag pocitam_ holds the
 * chain back while the days are being filled. The selection in vyber has to be set before the
 * window is shown, as showEvent computes from it at once.
 */
#include "stock/objednavkyv/formsgb.h"
#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "books/dotazyoknem.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/journal/log.h"

namespace objv = stock::objednavkyv;

TFormSGB::TFormSGB(QWidget* parent)
    : QDialog(parent), DatA1(std::make_unique<MemTable>()), DatA2(std::make_unique<MemTable>()),
      DatA3(std::make_unique<MemTable>()), DatA4(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FormSGB"));
    setWindowTitle(QStringLiteral("Přehled potvrzených dodávek zásob"));
    resize(1100, 700);
    using T = MemFieldType;
    // Only this table gets its fields here, because Vypocet1 fills it record by record; the other
    // three are handed to the service's reading functions.
    DatA1->addField(QStringLiteral("DATPOTVRZ"), T::Date);
    DatA1->addField(QStringLiteral("NAZEVDNE"), T::String, 10);
    DatA1->addField(QStringLiteral("POCETOBJ"), T::Integer);
    DatA1->addField(QStringLiteral("POCETPOL"), T::Integer);
    DatA1->addField(QStringLiteral("POCETDOD"), T::Integer);
    DatA1->Open();

    auto* l = new QVBoxLayout(this);
    LabelVyber = new QLabel(this);
    LabelVyber->setObjectName(QStringLiteral("LabelVyber"));
    l->addWidget(LabelVyber);
    auto* horni = new QHBoxLayout;
    l->addLayout(horni);
    DBGridA1 = mrizka(*DatA1, modelA1_, {});
    DBGridA1->setObjectName(QStringLiteral("DBGridA1"));
    horni->addWidget(DBGridA1, 1);
    auto* prave = new QVBoxLayout;
    horni->addLayout(prave, 3);
    CheckBoxKamion = new QCheckBox(QStringLiteral("Zobrazit jen kamionové dodávky materiálu"), this);
    CheckBoxKamion->setObjectName(QStringLiteral("CheckBoxKamion"));
    prave->addWidget(CheckBoxKamion);
    // The list names what the grid shows. The code also uses ZADANIDOD, TRASA and DATUMX of this
    // table, which must be among the fields read though they are not listed.
    DBGridA2 = mrizka(*DatA2, modelA2_,
                      {QStringLiteral("NAZEVDO"), QStringLiteral("ID_DODAVKY"), QStringLiteral("EVIDCIS"),
                       QStringLiteral("DATPOTVRZ"), QStringLiteral("DATDODANI"), QStringLiteral("CASDODANI"),
                       QStringLiteral("POCETPOL"), QStringLiteral("VAHACELK"), QStringLiteral("DODANO"),
                       QStringLiteral("DATVYRIZ"), QStringLiteral("POZNAMKAD")});
    DBGridA2->setObjectName(QStringLiteral("DBGridA2"));
    prave->addWidget(DBGridA2, 1);
    DBGridA3 = mrizka(*DatA3, modelA3_,
                      {QStringLiteral("CISLO"), QStringLiteral("NAZEV"), QStringLiteral("POPIS"), QStringLiteral("MJ"),
                       QStringLiteral("MNOZOBJ"), QStringLiteral("MNOZDOD"), QStringLiteral("MNOZPOZ"),
                       QStringLiteral("POZNAMKA2")});
    DBGridA3->setObjectName(QStringLiteral("DBGridA3"));
    auto* dolni = new QHBoxLayout;
    l->addLayout(dolni, 1);
    dolni->addWidget(DBGridA3, 3);
    DBGridA4 = mrizka(*DatA4, modelA4_,
                      {QStringLiteral("POPISDOK"), QStringLiteral("NAZEVDOK"), QStringLiteral("DATZAPIS"),
                       QStringLiteral("UZIVATEL")});
    DBGridA4->setObjectName(QStringLiteral("DBGridA4"));
    dolni->addWidget(DBGridA4, 1);

    auto* tl = new QHBoxLayout;
    l->addLayout(tl);
    btnDodano = ui::Tlacitko(this, tl, QStringLiteral("btnDodano"), QStringLiteral("Nastavit dodáno !"));
    btnTiskDne = ui::Tlacitko(this, tl, QStringLiteral("btnTiskDne"), QStringLiteral("Tisk denního přehledu (F6)"));
    btnEtikety = ui::Tlacitko(this, tl, QStringLiteral("btnEtikety"), QStringLiteral("Tisk etiket"));
    tl->addStretch(1);
    btnKonec = ui::Tlacitko(this, tl, QStringLiteral("btnKonec"), QStringLiteral("Konec"));
    connect(btnDodano, &QPushButton::clicked, this, [this] { btnDodanoClick(); });
    connect(btnTiskDne, &QPushButton::clicked, this, [this] { btnTiskDneClick(); });
    connect(btnEtikety, &QPushButton::clicked, this, [this] { btnEtiketyClick(); });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    // The truck filter deletes rows from the loaded table, so both ticking and clearing read the
    // day anew. Focus moves only in a visible window.
    connect(CheckBoxKamion, &QCheckBox::toggled, this, [this] {
        nactiDodavky();
        if (isVisible()) DBGridA1->setFocus();
    });
    // These two connections drive the chain: a new day loads its deliveries, a new delivery its
    // lines and documents.
    connect(modelA1_, &MemTableModel::currentRowChanged, this, [this](int) { nactiDodavky(); });
    connect(modelA2_, &MemTableModel::currentRowChanged, this, [this](int) { nactiRadky(); });
    // Needs modelA1_ and modelA2_, which the mrizka calls above have set.
    barvy();
    prikazyA2();
}

// Defined here, where MemTable is a complete type, which the unique_ptr members need for deleting
// their tables.
TFormSGB::~TFormSGB() = default;

// Makes a read-only grid over t and hands its model back through m; the model is a child of the
// grid. The connection keeps a reference to t, so pass a table that lives as long as the window.
// An empty column list leaves the model's own columns.
QTableView* TFormSGB::mrizka(MemTable& t, MemTableModel*& m, const QStringList& sloupce)
{
    auto* g = new QTableView(this);
    m = new MemTableModel(&t, g);
    m->setReadOnly(true);
    if (!sloupce.isEmpty()) m->setColumns(sloupce);
    g->setModel(m);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The table follows the row the user chose.
    connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [&t](const QModelIndex& i) {
        // Grid rows count from 0 and records from 1, so row 4 is record 5. The table is moved only
        // when it stands elsewhere, so selecting the row of the current record from code does not
        // move it again.
        if (i.isValid() && t.RecNo() != i.row() + 1) t.setRecNo(i.row() + 1);
    });
    return g;
}

// The styles read dnes_ when a cell is painted, not when they are installed, so they follow the
// date Vypocet1 sets later. A style is asked for one role at a time and answers for that role
// alone.
void TFormSGB::barvy()
{
    // The days of this week on cream, today in bold red.
    modelA1_->setCellStyle([this](int r, const QString&, int role) -> QVariant {
        const QDate d = DatA1->shownValueAt(r, DatA1->fieldIndex(QStringLiteral("DATPOTVRZ"))).toDate();
        // Today's row is answered under two roles, the bold font here and the red text below.
        if (role == Qt::FontRole && d == dnes_) {
            QFont f;
            f.setBold(true);
            return f;
        }
        if (role == Qt::ForegroundRole && d == dnes_) return QColor(Qt::red);
        if (role == Qt::BackgroundRole && d.isValid() && d.weekNumber() == dnes_.weekNumber() && d.year() == dnes_.year())
            return QColor(0xFF, 0xFB, 0xF0);
        return {};
    });
    // Settled and delivered marks on red, a late-entered delivery date on magenta.
    modelA2_->setCellStyle([this](int r, const QString& pole, int role) -> QVariant {
        // Other roles are turned away first, before values are looked up.
        if (role != Qt::BackgroundRole && role != Qt::ForegroundRole) return {};
        const auto hodnota = [&](const char* p) { return DatA2->shownValueAt(r, DatA2->fieldIndex(QLatin1String(p))); };
        bool znac = false;
        QColor barva(Qt::red);
        if ((pole == QLatin1String("DATVYRIZ") || pole == QLatin1String("DODANO")) && !hodnota(pole.toLatin1().constData()).isNull()
            && hodnota(pole.toLatin1().constData()).isValid())
            znac = true;
        // The mark on one column depends on another field of the same row: DATDODANI is coloured
        // when ZADANIDOD is 1.
        if (pole == QLatin1String("DATDODANI") && hodnota("ZADANIDOD").toInt() == 1) {
            znac = true;
            barva = QColor(0xFF, 0x17, 0xFF);
        }
        if (!znac) return {};
        // A marked cell gets white text along with its colour, so that it stays readable on red
        // and magenta.
        return role == Qt::BackgroundRole ? QVariant(barva) : QVariant(QColor(Qt::white));
    });
}

// Heading and data are made anew at each showing, so a changed vyber takes effect when the window
// is shown again. The item is added to the heading only when its number is not blank.
void TFormSGB::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    QString hlava = QStringLiteral("Dodávky od ") + vyber.datum1.toString(QStringLiteral("d.M.yyyy")) + QStringLiteral(" do ")
                    + vyber.datum2.toString(QStringLiteral("d.M.yyyy"));
    if (!vyber.cislo.trimmed().isEmpty()) hlava += QStringLiteral("   položka ") + vyber.cislo.trimmed() + QLatin1Char(' ') + nazev + QLatin1Char(' ') + popis;
    LabelVyber->setText(hlava);
    Vypocet1();
    DBGridA1->setFocus();
}

// Reads the days, puts the cursor on today or, when today is not among them, on the first day, and
// then loads the deliveries of that day.
void TFormSGB::Vypocet1()
{
    dnes_ = programtime::today();
    // Emptying, appending and moving the record change the current row of DatA1, and that signal
    // leads to nactiDodavky. The flag makes those calls return, so the deliveries are not read for
    // day after day.
    pocitam_ = true;
    try {
        const QList<objv::DenDodavek> dny = VCteniFirmy([this](db::Transaction& tr) { return objv::SouhrnDodavek(tr, vyber); });
        // Emptied only after the read has succeeded; when it throws, the earlier days stay in the
        // table.
        DatA1->EmptyTable();
        int radekDnes = 0;
        for (const objv::DenDodavek& d : dny) {
            DatA1->Append();
            DatA1->FieldByName(QStringLiteral("DATPOTVRZ")).setValue(d.den);
            DatA1->FieldByName(QStringLiteral("NAZEVDNE")).setValue(d.nazevDne);
            DatA1->FieldByName(QStringLiteral("POCETOBJ")).setValue(d.pocetObj);
            DatA1->FieldByName(QStringLiteral("POCETPOL")).setValue(d.pocetPol);
            DatA1->FieldByName(QStringLiteral("POCETDOD")).setValue(d.pocetDod);
            DatA1->Post();
            // Right after Post the count equals the position of the new record: if today is the
            // third day, radekDnes is 3. It stays 0 when today is missing.
            if (d.den == dnes_) radekDnes = DatA1->RecordCount();
        }
        if (radekDnes > 0) DatA1->setRecNo(radekDnes);
        else DatA1->First();
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormSGB.Vypocet1: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    // Reached after a failure too, and it has to precede nactiDodavky, which would otherwise
    // return at once.
    pocitam_ = false;
    if (DatA1->RecNo() > 0) DBGridA1->selectRow(DatA1->RecNo() - 1);
    // Called outright, because selecting a row that is already current brings no change signal.
    nactiDodavky();
}

void TFormSGB::nactiDodavky()
{
    if (pocitam_) return;
    // With no days the date is invalid; the read still runs with it.
    const QDate den = DatA1->IsEmpty() ? QDate() : DatA1->FieldByName(QStringLiteral("DATPOTVRZ")).AsDate();
    try {
        VCteniFirmy([&](db::Transaction& tr) { objv::NactiDodavkyDne(tr, vyber, den, dnes_, *DatA2); });
        // Truck deliveries of material: suppliers on route 1.
        if (CheckBoxKamion->isChecked())
            for (DatA2->First(); !DatA2->Eof();) {
                // The loop has no step of its own: Next is called only for a row that stays, since
                // after Delete the following row is the current one. Routes 1, 2, 1 go keep,
                // delete, keep.
                if (DatA2->FieldByName(QStringLiteral("TRASA")).AsInteger() == 1) DatA2->Next();
                else DatA2->Delete();
            }
        DatA2->First();
    } catch (const std::exception& e) {
        // Only logged, without a message box, as this runs at every change of the day.
        ZapisLog(QStringLiteral("TFormSGB.dodavky: ") + QString::fromUtf8(e.what()));
    }
    if (DatA2->RecNo() > 0) DBGridA2->selectRow(0);
    // Runs for a day without deliveries as well, and then asks with order number 0 and an invalid
    // date.
    nactiRadky();
}

void TFormSGB::nactiRadky()
{
    if (pocitam_) return;
    // Both tests are needed: the table must have rows and also stand on one before its fields are
    // read.
    const bool je = !DatA2->IsEmpty() && DatA2->RecNo() > 0;
    const int64_t cislo = je ? DatA2->FieldByName(QStringLiteral("EVIDCIS")).AsInt64() : 0;
    const QDate den = je ? DatA2->FieldByName(QStringLiteral("DATUMX")).AsDate() : QDate();
    try {
        VCteniFirmy([&](db::Transaction& tr) { objv::NactiRadkyDodavky(tr, vyber, cislo, den, dnes_, *DatA3); });
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormSGB.radky: ") + QString::fromUtf8(e.what()));
    }
    // A separate try, so that a failure with the lines does not keep the transport documents from
    // being read.
    try {
        VCteniFirmy([&](db::Transaction& tr) { objv::NactiTransportniListy(tr, cislo, *DatA4); });
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormSGB.transportni listy: ") + QString::fromUtf8(e.what()));
    }
}

void TFormSGB::btnDodanoClick()
{
    // The button's state is tested here as well, so the method keeps to it when called other than
    // by a click.
    if (!btnDodano->isEnabled() || DatA2->IsEmpty() || DatA2->RecNo() <= 0) return;
    // The number, supplier and delivered state are copied out first, because the reading at the
    // end replaces the rows of DatA2.
    const int64_t cislo = DatA2->FieldByName(QStringLiteral("EVIDCIS")).AsInt64();
    const QString dodavatel = DatA2->FieldByName(QStringLiteral("NAZEVDO")).AsString().trimmed();
    // True when the order already carries a delivered mark; NastavDodano is told the present
    // state, not the wanted one.
    const bool uz = !DatA2->FieldByName(QStringLiteral("DODANO")).isNull();
    TDotazyOknem dotazy;
    objv::NastavDodano(cislo, dodavatel, uz, dotazy);
    // Also after a failure: read again, on the same order.
    znovuNaObjednavce(cislo);
}

// Rebuilds the whole chain, then looks for the order among the deliveries just loaded. The loop
// stops on the match, and reaching the end means it is not there, so the first row is taken.
void TFormSGB::znovuNaObjednavce(int64_t cislo)
{
    Vypocet1();
    for (DatA2->First(); !DatA2->Eof(); DatA2->Next())
        if (DatA2->FieldByName(QStringLiteral("EVIDCIS")).AsInt64() == cislo) break;
    if (DatA2->Eof()) DatA2->First();
    // Brings the grid to the record found; with no deliveries there is nothing to select, but the
    // grid still gets the focus.
    if (DatA2->RecNo() > 0) DBGridA2->selectRow(DatA2->RecNo() - 1);
    DBGridA2->setFocus();
}
