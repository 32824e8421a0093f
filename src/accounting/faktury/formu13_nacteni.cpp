// The issued invoice into the buffers and the frame: the list's invoice while
// browsing, a plain new invoice at F2, and the read-only send-log tab.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "accounting/faktury/sluzbafv.h"
#include "books/seznamknihy.h"
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/denik.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"
#include "platform/programtime.h"

// ============================================================================ loading

int64_t TFormU13::PosledniCisloFaktury()
{
    return fv::PosledniCisloFaktury(DataModule1->pFIBDBData, TU001.FVKniha);
}

// Loads the list's current invoice into U223 and U224, then brings the shared rates and the frame
// into line with it. A failed load is reported but does not end the method, because the steps at
// the end must still run. A key that is not a number leaves both buffers as they were.
void TFormU13::NaplnU223()
{
    // Stands before the guards, so the detail is prepared even when the list has no current row.
    PripravDetail();
    if (nacitam_ || !pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    const QString klic = pFIBDataSet1->FieldText(QStringLiteral("FAKTURA"));
    bool ok = false;
    const int64_t faktura = klic.toLongLong(&ok);
    if (!ok) return;
    // Keeps a nested call from starting a second load. Any return added below must first clear
    // this flag and enable U224's controls again, or every later call would stop at the guard.
    nacitam_ = true;
    U224.DisableControls();
    // The order decides when both flags are set: f2dandokkPP wins over f2opravnyDD.
    const fv::Nacteni jak = f2dandokkPP ? fv::Nacteni::DanDokladPP
                            : f2opravnyDD ? fv::Nacteni::OpravnyDD
                                          : fv::Nacteni::Faktura;
    fv::VysledekNacteni v;
    try {
        v = fv::NactiFakturu(DataModule1->pFIBDBData, faktura, jak, U223, U224);
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        msgText = QStringLiteral("Nepodařilo se načíst fakturu ") + klic + QStringLiteral("!");
        HlasChybu(QStringLiteral("H023"), klic, QStringLiteral("TFormU13.NaplnU223"), msgText, errText);
    }
    if (jak == fv::Nacteni::DanDokladPP) {
        sazbaDDPP = v.sazbaPP.sazba.toDouble();
        if (!U223.IsEmpty()) {
            U223.Edit();
            // The form of payment comes from the book's settings here and replaces whatever the
            // load put in the head.
            U223.FieldByName(QStringLiteral("FORMAUHR")).setAsString(TU001.FVFUhr.str());
            U223.Post();
        }
    }
    // The rates in S003 follow the loaded invoice's own head; an empty head leaves them unchanged.
    if (!U223.IsEmpty()) {
        SectiHlavicku();
        const auto sazba = [this](const char* p) { return float(U223.FieldByName(QLatin1String(p)).AsDouble()); };
        S003.DPH2 = sazba("DPH2");
        S003.DPH1 = sazba("DPH1");
        S003.DPH3 = sazba("DPH3");
    }
    if (FrameUF3) {
        const auto text = [this](const char* p) { return U223.IsEmpty() ? QString() : U223.FieldByName(QLatin1String(p)).AsString(); };
        if (FrameUF3->CheckBoxDDPP) {
            // Setting the box from code would otherwise signal a change as if the user had clicked
            // it.
            const QSignalBlocker b(FrameUF3->CheckBoxDDPP);
            FrameUF3->CheckBoxDDPP->setChecked(text("PP") == QLatin1String("A") || f2dandokkPP);
        }
        if (FrameUF3->CheckBoxOpravnyDD) {
            const QSignalBlocker b(FrameUF3->CheckBoxOpravnyDD);
            FrameUF3->CheckBoxOpravnyDD->setChecked(text("OPRAVNYDD") == QLatin1String("A"));
        }
        FrameUF3->ukazPDP = v.prenesenaDan;
        FrameUF3->ObnovAUkazHlavicku();
        FrameUF3->UkazStavUhrad();
        FrameUF3->NastavPopiskySazeb();
        rozvrhniRadky(QStringLiteral("A"));
    }
    U224.First();
    U224.EnableControls();
    nacitam_ = false;
    // Called by hand after every load, a failed one included, and only once nacitam_ is down
    // again.
    U224AfterPost();
}

// ============================================================================ a plain new invoice

// ============================================================================ the send log

void TFormU13::postavOdesilani()
{
    auto* l = new QVBoxLayout(TabSheet5);
    auto* vyber = new QGroupBox(QStringLiteral("Výběr dat"), TabSheet5);
    vyber->setObjectName(QStringLiteral("GroupBoxA51"));
    auto* vl = new QHBoxLayout(vyber);
    vl->addWidget(new QLabel(QStringLiteral("Za období"), vyber));
    // The ids run from 0 to 3 in the order of the texts and go straight to OdDneOdesilani, so a
    // reordered or inserted choice must be matched there.
    RadioGroupA51 = new QButtonGroup(vyber);
    int id = 0;
    for (const char* t : {"Dnes", "Týden", "Měsíc", "Rok"}) {
        auto* rb = new QRadioButton(QString::fromUtf8(t), vyber);
        rb->setObjectName(QStringLiteral("RadioGroupA51_%1").arg(id));
        vl->addWidget(rb);
        RadioGroupA51->addButton(rb, id++);
    }
    // Checking a button from code does not emit idClicked, so this preset loads nothing.
    RadioGroupA51->button(1)->setChecked(true);
    vl->addStretch();
    connect(RadioGroupA51, &QButtonGroup::idClicked, this, [this](int i) {
        // Until the log has been opened, a click only moves the choice.
        if (!odesilaniOtevreno_) return;
        const QDate dnes = programtime::today();
        // The start date is turned into days back, which OtevriOdesilani subtracts from today
        // again: a start seven days ago gives 7, and today gives 0.
        OtevriOdesilani(int(fv::OdDneOdesilani(i, dnes).daysTo(dnes)));
        DatH083.First();
    });
    l->addWidget(vyber);
    CRDBGridA51 = new QTableView(TabSheet5);
    CRDBGridA51->setObjectName(QStringLiteral("CRDBGridA51"));
    CRDBGridA51->setSelectionBehavior(QAbstractItemView::SelectRows);
    CRDBGridA51->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(CRDBGridA51, 1);
    PanelDetailH083 = new QGroupBox(QStringLiteral("Detail požadavku"), TabSheet5);
    PanelDetailH083->setObjectName(QStringLiteral("PanelDetailH083"));
    auto* dl = new QVBoxLayout(PanelDetailH083);
    auto* radek = new QHBoxLayout;
    // Each name is both a field of DatH083 and the tail of the edit's object name; the scroll
    // handler below relies on that to fill the edits without a list of its own.
    for (const char* p : {"FAKTURA", "NAZEVDO", "DATZAPIS", "DATZPRAC", "STAVTEXT", "FORMATFAKT", "EMAIL", "UZIVATEL"}) {
        auto* e = new QLineEdit(PanelDetailH083);
        e->setObjectName(QStringLiteral("DBEditA51_") + QLatin1String(p));
        e->setReadOnly(true);
        radek->addWidget(e);
    }
    dl->addLayout(radek);
    dl->addWidget(new QLabel(QStringLiteral("Přílohy"), PanelDetailH083));
    auto* prilohy = new QPlainTextEdit(PanelDetailH083);
    prilohy->setObjectName(QStringLiteral("DBMemoA51"));
    prilohy->setReadOnly(true);
    prilohy->setMaximumHeight(60);
    dl->addWidget(prilohy);
    l->addWidget(PanelDetailH083);
    // Fills the detail from the current row each time the table moves. It looks the widgets up by
    // name inside PanelDetailH083, so renaming one cuts it off from its field.
    DatH083.AfterScroll = [this](MemTable& t) {
        for (QLineEdit* e : PanelDetailH083->findChildren<QLineEdit*>()) {
            // Cutting the prefix gives the field name: DBEditA51_EMAIL becomes EMAIL.
            const QString p = e->objectName().mid(int(qstrlen("DBEditA51_")));
            if (!t.hasField(p) || t.IsEmpty()) { e->clear(); continue; }
            const MemField f = t.FieldByName(p);
            // In this format mm is the month and nn the minutes. A null date goes the plain way,
            // as text.
            e->setText(f.type() == MemFieldType::DateTime && !f.isNull()
                           ? format::formatDateTime(QStringLiteral("dd.mm.yyyy hh:nn"), f.AsDateTime())
                           : f.AsString());
        }
        auto* m = PanelDetailH083->findChild<QPlainTextEdit*>(QStringLiteral("DBMemoA51"));
        m->setPlainText(t.hasField(QStringLiteral("PRILOHY")) && !t.IsEmpty() ? t.FieldByName(QStringLiteral("PRILOHY")).AsString() : QString());
    };
}

void TFormU13::OtevriOdesilani(int dnuZpet)
{
    DatH083.DisableControls();
    try {
        fv::NactiOdesilani(DataModule1->pFIBDBData, programtime::today().addDays(-dnuZpet), DatH083);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    // After a failed load the table may still be closed; it is opened so that the layout and the
    // grid below have a table to work with.
    if (!DatH083.isActive()) DatH083.Open();
    NastavFormatyPoli(DatH083);
    // Runs after NastavFormatyPoli, so this format with the time is the one that holds for
    // date-time fields.
    for (int i = 0; i < DatH083.fieldCount(); ++i)
        if (DatH083.fieldDef(i).type == MemFieldType::DateTime) DatH083.fieldDef(i).displayFormat = QStringLiteral("dd.mm.yyyy hh:nn");
    DatH083.First();
    DatH083.EnableControls();
    // The grid's columns as the send log's layout has them.
    const bool novy = !ModelH083;
    // The model is made on the first opening only and stays bound to DatH083; later openings
    // refill the same table.
    if (novy) {
        ModelH083 = new MemTableModel(&DatH083, this);
        ModelH083->setReadOnly(true);
        CRDBGridA51->setModel(ModelH083);
    }
    RozvrhniMrizku(CRDBGridA51, ModelH083, DatH083, QStringLiteral("H023"), QStringLiteral("H083"), QStringLiteral("A"),
                   0);
    // Connected once, and only after setModel, because the view gets a new selection model there.
    // Grid rows count from 0 and records from 1, so row 0 selects record 1.
    if (novy) {
        connect(CRDBGridA51->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& i) { if (i.isValid()) DatH083.setRecNo(i.row() + 1); });
    }
    // Called directly so that the detail shows the first row, or is cleared for an empty log,
    // without waiting for the user to move.
    if (DatH083.AfterScroll) DatH083.AfterScroll(DatH083);
    CRDBGridA51->setFocus();
}
