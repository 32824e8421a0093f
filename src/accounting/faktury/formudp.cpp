/*
 * Loads the delivery notes of a period grouped by customer, shows them in two linked grids and has
 * one invoice written per customer. odberatele_ is the shared state: loading fills it, the upper
 * grid shows one row for each element in the same order, the lower grid shows the notes of the
 * current row, and writing passes it on to the service. The opener sets the dates and calls
 * UkazZadani; loading must come before writing, which is disabled until something was found. After
 * an accepted run the opener finds the result in cisFa1 and seznFak.
 */
#include "accounting/faktury/formudp.h"
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include "accounting/faktury/sluzbafv.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/tu001.h"

namespace {

// An unset date becomes an empty text, so labels, edits and cells stay blank for it.
QString datumUDP(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

QTableView* mrizkaUDP(const char* jmeno)
{
    auto* g = new QTableView;
    g->setObjectName(QLatin1String(jmeno));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

void nastavHlavickyUDP(QStandardItemModel* m, const QStringList& pole, const QStringList& tituly)
{
    // The columns must exist first, because the model refuses header data for a section it does
    // not have. tituly needs at least as many entries as pole; the field name is kept beside the
    // caption under UserRole.
    m->setColumnCount(int(pole.size()));
    for (int i = 0; i < pole.size(); ++i) {
        m->setHeaderData(i, Qt::Horizontal, tituly[i]);
        m->setHeaderData(i, Qt::Horizontal, pole[i], Qt::UserRole);
    }
}

// The item has no owner until appendRow hands it to the model, which then deletes it.
QStandardItem* bunkaUDP(const QString& t, bool cislo = false)
{
    auto* i = new QStandardItem(t);
    if (cislo) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

} // namespace

TFormUDP::TFormUDP(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormUDP"));
    setWindowTitle(QStringLiteral("Hromadná fakturace dodacích listů"));
    auto* l = new QVBoxLayout(this);
    auto* horni = new QGridLayout;
    l->addLayout(horni);
    horni->addWidget(new QLabel(QStringLiteral("Období od:")), 0, 0);
    DBEdit1 = new QLineEdit;
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    horni->addWidget(DBEdit1, 0, 1);
    horni->addWidget(new QLabel(QStringLiteral("do:")), 0, 2);
    DBEdit2 = new QLineEdit;
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    horni->addWidget(DBEdit2, 0, 3);
    horni->addWidget(new QLabel(QStringLiteral("Datum vystavení:")), 0, 4);
    LabelDatVyst = new QLabel;
    LabelDatVyst->setObjectName(QStringLiteral("LabelDatVyst"));
    horni->addWidget(LabelDatVyst, 0, 5);
    for (QLineEdit* e : {DBEdit1, DBEdit2}) {
        // btnNactiDL is still null when this is connected; the lambda reads the member only when
        // Return is pressed, by which time the constructor has set it.
        connect(e, &QLineEdit::returnPressed, this, [this, e] { (e == DBEdit1 ? static_cast<QWidget*>(DBEdit2) : btnNactiDL)->setFocus(); });
    }
    btnNactiDL = new QPushButton(QStringLiteral("Načíst DL"));
    btnNactiDL->setObjectName(QStringLiteral("btnNactiDL"));
    // Push buttons in a dialog are auto-default, and Return in an edit would click one of them.
    // With this off on all three, Return in the dates only moves the focus.
    btnNactiDL->setAutoDefault(false);
    btnZapis = new QPushButton(QStringLiteral("Zapsat faktury"));
    btnZapis->setObjectName(QStringLiteral("btnZapis"));
    btnZapis->setAutoDefault(false);
    btnZapis->setEnabled(false);
    btnKonec = new QPushButton(QStringLiteral("Konec"));
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    btnKonec->setAutoDefault(false);
    horni->addWidget(btnNactiDL, 0, 6);
    horni->addWidget(btnZapis, 0, 7);
    horni->addWidget(btnKonec, 0, 8);
    horni->setColumnStretch(9, 1);

    modelA2_ = new QStandardItemModel(this);
    nastavHlavickyUDP(modelA2_,
                   {QStringLiteral("FAKTURA"), QStringLiteral("NAZEVDO"), QStringLiteral("DATVYST"), QStringLiteral("DATSPLAT"),
                    QStringLiteral("FORMAUHR"), QStringLiteral("KCCELC"), QStringLiteral("POCET")},
                   {QStringLiteral("Faktura"), QStringLiteral("Odběratel"), QStringLiteral("Vystaveno"), QStringLiteral("Splatnost"),
                    QStringLiteral("Forma úhrady"), QStringLiteral("Celkem Kč"), QStringLiteral("Počet DL")});
    modelA3_ = new QStandardItemModel(this);
    nastavHlavickyUDP(modelA3_,
                   {QStringLiteral("POR"), QStringLiteral("DOKLAD"), QStringLiteral("DATUM"), QStringLiteral("DODLIST"),
                    QStringLiteral("KCCELC"), QStringLiteral("DODNAZEV1"), QStringLiteral("DODMISTO")},
                   {QStringLiteral("Pořadí"), QStringLiteral("Doklad"), QStringLiteral("Datum"), QStringLiteral("Dodací list"),
                    QStringLiteral("Celkem Kč"), QStringLiteral("Místo dodání"), QStringLiteral("Obec")});
    CRDBGrid1 = mrizkaUDP("CRDBGrid1");
    CRDBGrid1->setModel(modelA2_);
    CRDBGrid2 = mrizkaUDP("CRDBGrid2");
    CRDBGrid2->setModel(modelA3_);
    l->addWidget(CRDBGrid1, 2);
    l->addWidget(CRDBGrid2, 1);
    // Must follow setModel, which gives the grid a new selection model; a connection made earlier
    // would hang on the old one and the lower grid would not follow the rows.
    connect(CRDBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ukazListy(); });
    connect(btnNactiDL, &QPushButton::clicked, this, [this] { btnNactiDLClick(); });
    connect(btnZapis, &QPushButton::clicked, this, [this] { btnZapisClick(); });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 560);
}

// Call it after setting the dates. The two period edits are read back by ctiObdobi, whereas
// DatVyst is only displayed and goes to the service as the opener set it.
void TFormUDP::UkazZadani()
{
    DBEdit1->setText(datumUDP(Datum1));
    DBEdit2->setText(datumUDP(Datum2));
    LabelDatVyst->setText(datumUDP(DatVyst));
}

void TFormUDP::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    DBEdit1->setFocus();
}

bool TFormUDP::ctiObdobi()
{
    const std::optional<QDate> od = format::strToDate(DBEdit1->text().trimmed());
    const std::optional<QDate> do_ = format::strToDate(DBEdit2->text().trimmed());
    // Text that cannot be read as a date is passed on as an invalid QDate. The dereferences below
    // rely on a non-empty message coming back whenever either date is missing.
    const QString chyba = fv::ChybaObdobiDL(od.value_or(QDate()), do_.value_or(QDate()));
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        (od && od->isValid() ? DBEdit2 : DBEdit1)->setFocus();
        return false;
    }
    // Changed only after both dates passed, so a refused period leaves the earlier load and its
    // dates matching.
    Datum1 = *od;
    Datum2 = *do_;
    return true;
}

namespace {

// Gathered afresh for loading and again for writing, so each step works with the settings in force
// at that moment.
fv::ParametryFakturaceDL parametryUDP()
{
    fv::ParametryFakturaceDL p;
    p.kniha = TU001.FVKniha;
    p.formaUhr = TU001.FVFUhr.str();
    p.zaokr = TU001.FVZaokr;
    p.ucet = TU001.FVUcet.str();
    p.text2 = TU001.FVText;
    p.cu = TH002.CU;
    return p;
}

} // namespace

void TFormUDP::btnNactiDLClick()
{
    if (!ctiObdobi()) return;
    // Emptied before the read, so a failed load shows empty grids and leaves btnZapis disabled
    // instead of offering the previous customers.
    odberatele_.clear();
    try {
        odberatele_ = fv::NactiDodaciListy(DataModule1->pFIBDBData, Datum1, Datum2, DatVyst, parametryUDP());
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    ukazOdberatele();
    btnZapis->setEnabled(!odberatele_.empty());
    CRDBGrid1->setFocus();
}

void TFormUDP::ukazOdberatele()
{
    // Removing the rows keeps the columns and captions, which clear() would drop as well.
    modelA2_->removeRows(0, modelA2_->rowCount());
    for (const fv::OdberatelFakturace& o : odberatele_)
        modelA2_->appendRow({bunkaUDP(QString::number(o.faktura), true), bunkaUDP(o.nazevDO), bunkaUDP(datumUDP(o.datVyst)),
                             bunkaUDP(datumUDP(o.datSplat)), bunkaUDP(o.formaUhr), bunkaUDP(fv::Castka(o.kcCelc).trimmed(), true),
                             bunkaUDP(QString::number(o.pocet), true)});
    if (modelA2_->rowCount() > 0) CRDBGrid1->setCurrentIndex(modelA2_->index(0, 0));
    // Called directly too, since an empty result selects no row and the lower grid must still lose
    // its old notes.
    ukazListy();
}

void TFormUDP::ukazListy()
{
    modelA3_->removeRows(0, modelA3_->rowCount());
    const int r = CRDBGrid1->currentIndex().row();
    // The row number is an index into odberatele_. With no current row it is -1, which can also
    // happen while the upper grid is being emptied; the lower grid then stays blank.
    if (r < 0 || r >= int(odberatele_.size())) return;
    for (const fv::DodaciListFakturace& l : odberatele_[size_t(r)].listy)
        modelA3_->appendRow({bunkaUDP(QString::number(l.por), true), bunkaUDP(QString::number(l.doklad), true), bunkaUDP(datumUDP(l.datum)),
                             bunkaUDP(l.dodList), bunkaUDP(fv::Castka(l.kcCelc).trimmed(), true), bunkaUDP(l.dodNazev1),
                             bunkaUDP(l.dodMisto)});
}

void TFormUDP::btnZapisClick()
{
    if (odberatele_.empty()) return;
    // Reset first, so a failed attempt does not leave the numbers of an earlier one for the
    // opener.
    cisFa1 = 0;
    seznFak.clear();
    // Takes the dates stored by the last successful ctiObdobi, not the texts in the edits, so
    // typing a new period without loading does not affect what is written.
    const fv::VysledekFakturaceDL v = fv::ZapisFakturyDL(DataModule1->pFIBDBData, odberatele_, Datum1, Datum2, parametryUDP());
    if (!v.ukon.hotovo()) {
        // Nothing of the run was written: the dialog stays with what it loaded.
        errText = v.ukon.chyba;
        msgText = v.ukon.zprava;
        if (!msgText.isEmpty()) ui::ShowMessage(msgText);
        return;
    }
    cisFa1 = v.cisFa1;
    // Set before accept(), because the opener reads the results once the dialog has closed.
    // Skipped notes are only reported; the run still counts as done.
    seznFak = v.seznFak();
    if (!v.vynechane.isEmpty())
        ui::ShowMessage(QStringLiteral("Dodací listy vyfakturované mezitím jinde nebyly fakturovány znovu: ")
                        + v.vynechane.join(QStringLiteral(", ")));
    accept();
}
