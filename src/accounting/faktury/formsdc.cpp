/*
 * Lets the user pick delivery notes and copies their lines into the buffers DatP and DatH given by
 * the caller. The upper grid works in two stages told apart by vyberDL: first it lists customers,
 * then the notes of the chosen one; a customer name set beforehand skips the first stage. In both
 * stages a grid row number is also the index into odberatele_ or listy_, so rows may be hidden but
 * not sorted or removed. Seznam holds the keys of the marked notes, and Prevzit ends the dialog
 * with a result that tells which button was used.
 */
#include "accounting/faktury/formsdc.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include "accounting/faktury/sluzbafv.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "platform/programtime.h"

namespace {

QString datumSDC(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

QStandardItem* bunkaSDC(const QString& t) { return new QStandardItem(t); }

QString textSDC(const QVariantMap& m, const char* p) { return m.value(QLatin1String(p)).toString().trimmed(); }

// A column the buffer lacks counts as empty. That is harmless together with nastavSDC, which then
// writes nothing.
bool prazdneSDC(const MemTable& t, const char* p)
{
    return !t.hasField(QLatin1String(p)) || t.TextPole(QLatin1String(p)).trimmed().isEmpty();
}

// Skips columns the buffer does not have, so the same lists of names can be used for buffers of
// different structure.
void nastavSDC(MemTable& t, const QString& p, const QVariant& v)
{
    if (t.hasField(p)) t.FieldByName(p).setValue(v);
}

} // namespace

TFormSDC::TFormSDC(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSDC"));
    setWindowTitle(QStringLiteral("Fakturace dodacích listů"));
    auto* l = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    l->addLayout(horni);
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    horni->addWidget(new QLabel(QStringLiteral("Objednávka:")));
    horni->addWidget(ComboBox1, 1);
    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit1->setFocusPolicy(Qt::NoFocus);
    horni->addWidget(Edit1);
    btnDL1 = new QPushButton(QStringLiteral("Převzít DL č."));
    btnDL1->setObjectName(QStringLiteral("btnDL1"));
    btnDL2 = new QPushButton(QStringLiteral("Převzít označené DL"));
    btnDL2->setObjectName(QStringLiteral("btnDL2"));
    btnKonec = new QPushButton(QStringLiteral("Konec"));
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    for (QPushButton* b : {btnDL1, btnDL2, btnKonec}) {
        // In a dialog Qt lets Enter press an auto-default button. Switching this off leaves Enter
        // to the grid, where eventFilter handles it.
        b->setAutoDefault(false);
        horni->addWidget(b);
    }
    // Taking over makes sense only with notes in the grid, so both buttons wait for UkazDL.
    btnDL1->setEnabled(false);
    btnDL2->setEnabled(false);
    model1_ = new QStandardItemModel(this);
    model2_ = new QStandardItemModel(this);
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid2 = new QTableView;
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    for (QTableView* g : {DBGrid1, DBGrid2}) {
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    DBGrid1->setModel(model1_);
    DBGrid2->setModel(model2_);
    DBGrid1->installEventFilter(this);
    l->addWidget(DBGrid1, 2);
    l->addWidget(DBGrid2, 1);
    // Has to follow setModel, which gives the view a new selection model. Later refills only clear
    // model1_ and keep the object, so the connection lasts.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ukazRadky(); });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { vyber(); });
    connect(btnDL1, &QPushButton::clicked, this, [this] { Prevzit(1); });
    connect(btnDL2, &QPushButton::clicked, this, [this] { Prevzit(2); });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] {
        if (!vyberDL) return;
        const std::vector<int> v = viditelne();
        // Filtered rows are hidden and stay in the model, which keeps row r equal to listy_[r].
        for (int r = 0; r < model1_->rowCount(); ++r)
            DBGrid1->setRowHidden(r, std::find(v.begin(), v.end(), r) == v.end());
        // Moves the current row to one that is visible, so a single takeover cannot hit a hidden
        // note. The explicit ukazRadky covers the case where the current row does not change and
        // no signal comes.
        if (!v.empty()) DBGrid1->setCurrentIndex(model1_->index(v.front(), 0));
        ukazRadky();
    });
    resize(900, 560);
}

void TFormSDC::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A show event also comes when the window is shown again; without this flag the lists would be
    // reloaded and the user's marks lost.
    if (ukazano_) return;
    ukazano_ = true;
    // The issue date of the invoice head limits the choice of notes and is the base of the due
    // date in NaplnFir. Today's date stands in when the head, the column or a valid value is
    // missing.
    datVyst_ = DatH && DatH->hasField(QStringLiteral("DATVYST")) ? DatH->FieldByName(QStringLiteral("DATVYST")).AsDate() : QDate();
    if (!datVyst_.isValid()) datVyst_ = programtime::today();
    if (NazevDO.trimmed().isEmpty()) ukazOdberatele();
    else UkazDL();
    DBGrid1->setFocus();
}

// Fills the grid in the order of odberatele_, because vyber finds the customer by row number.
// After a failed read the message is shown and the grid is built from whatever the vector holds,
// at first nothing.
void TFormSDC::ukazOdberatele()
{
    try {
        odberatele_ = fv::OdberateleDL(DataModule1->pFIBDBData, datVyst_, uzel);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    model1_->clear();
    model1_->setHorizontalHeaderLabels({QStringLiteral("Odběratel"), QStringLiteral("Celkem"), QStringLiteral("Počet DL"),
                                        QStringLiteral("Od"), QStringLiteral("Do")});
    for (const fv::OdberatelDL& o : odberatele_)
        model1_->appendRow({bunkaSDC(o.nazevDO), bunkaSDC(fv::Castka(o.celkem).trimmed()), bunkaSDC(QString::number(o.pocet)),
                            bunkaSDC(datumSDC(o.datMin)), bunkaSDC(datumSDC(o.datMax))});
    if (model1_->rowCount() > 0) DBGrid1->setCurrentIndex(model1_->index(0, 0));
}

// Copies the chosen customer into the invoice head. The name is written before the directory is
// read, so it stays even if the customer is not found or the read fails; the address and due date
// are then left untouched.
void TFormSDC::NaplnFir()
{
    if (!DatH) return;
    // Values can be set only in an editing state, and a buffer already being edited or inserted
    // must not be switched again.
    if (DatH->state() == MemTable::State::Browse) DatH->Edit();
    nastavSDC(*DatH, DatH->hasField(QStringLiteral("NAZEVDO")) ? QStringLiteral("NAZEVDO") : QStringLiteral("NAZEV"), NazevDO);
    QVariantMap f;
    try {
        f = fv::FirmaAdresare(DataModule1->pFIBDBData, NazevDO);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    if (f.isEmpty()) return;
    for (const char* p : {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME", "ICO", "DIC"})
        nastavSDC(*DatH, QLatin1String(p), f.value(QLatin1String(p)));
    if (DatH->hasField(QStringLiteral("ADRNAZEV1"))) {
        // The postal address is taken as a whole, judged by ADRNAZEV1 alone. If that is empty, all
        // six columns come from the main address, so the two are never mixed. The arrays z and c
        // pair by index and must keep the same order.
        const bool postovni = !textSDC(f, "ADRNAZEV1").isEmpty();
        const char* const z[] = {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME"};
        const char* const c[] = {"ADRNAZEV1", "ADRNAZEV2", "ADRULICE", "ADRMISTO", "ADRPSC", "ADRZEME"};
        for (int i = 0; i < 6; ++i) nastavSDC(*DatH, QLatin1String(c[i]), f.value(QLatin1String(postovni ? c[i] : z[i])));
    }
    // Only a positive number of days changes DATSPLAT: 14 days from 10.03.2024 give 24.03.2024,
    // while 0 keeps the date already in the head.
    const int splatnost = f.value(QStringLiteral("SPLATNOST")).toInt();
    if (splatnost > 0 && DatH->hasField(QStringLiteral("DATSPLAT")))
        DatH->FieldByName(QStringLiteral("DATSPLAT")).setValue(datVyst_.addDays(splatnost));
}

// Loads the notes of NazevDO and switches the dialog to the second stage. A failed read leaves an
// empty list but still switches, so the grid never shows customers while vyberDL is true.
void TFormSDC::UkazDL()
{
    try {
        listy_ = fv::DodaciListyOdberatele(DataModule1->pFIBDBData, NazevDO, datVyst_, uzel, SeznamDok);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        listy_.clear();
    }
    // Clearing and refilling the box would fire currentIndexChanged, and its handler would filter
    // a grid that does not match listy_ yet.
    ComboBox1->blockSignals(true);
    ComboBox1->clear();
    ComboBox1->addItem(QStringLiteral("Všechny DL"));
    QStringList objednavky;
    Seznam.clear();
    for (const fv::HlavaDL& h : listy_) {
        if (!h.objednavka.isEmpty() && !objednavky.contains(h.objednavka)) objednavky << h.objednavka;
        // Every note starts out marked, so btnDL2 pressed at once takes all that the filter shows.
        Seznam.insert(h.doklad);
    }
    ComboBox1->addItems(objednavky);
    ComboBox1->setCurrentIndex(0);
    ComboBox1->blockSignals(false);
    cel = int(listy_.size());
    model1_->clear();
    model1_->setHorizontalHeaderLabels({QStringLiteral("Dodací list"), QStringLiteral("Datum"), QStringLiteral("Doklad"),
                                        QStringLiteral("Celkem"), QStringLiteral("Objednávka"), QStringLiteral("Místo dodání")});
    for (const fv::HlavaDL& h : listy_)
        model1_->appendRow({bunkaSDC(h.dodList), bunkaSDC(datumSDC(h.pole.value(QStringLiteral("DATUM")).toDate())),
                            bunkaSDC(QString::number(h.doklad)), bunkaSDC(textSDC(h.pole, "FAKTCELK")), bunkaSDC(h.objednavka),
                            bunkaSDC(textSDC(h.pole, "DODNAZEV1"))});
    // Set only after the rows are in place, because from here on ukazRadky, OznacDL and vyber read
    // a row number as an index into listy_.
    vyberDL = true;
    btnDL1->setEnabled(true);
    btnDL2->setEnabled(true);
    setWindowTitle((QStringLiteral("Fakturace dodacích listů - ") + NazevDO.left(67)));
    if (model1_->rowCount() > 0) DBGrid1->setCurrentIndex(model1_->index(0, 0));
    UkazPocetDL();
    // With no notes there is no current row and no signal; this call then clears the lower grid.
    ukazRadky();
}

// Runs on each change of the current row and reads the lines from the database every time. The
// lower grid is cleared first, so lines of the previous note do not remain when the row is not
// valid or the read fails.
void TFormSDC::ukazRadky()
{
    model2_->clear();
    const int r = DBGrid1->currentIndex().row();
    if (!vyberDL || r < 0 || r >= int(listy_.size())) return;
    const fv::HlavaDL& h = listy_[size_t(r)];
    btnDL1->setText(QStringLiteral("Převzít DL č. ") + h.dodList);
    model2_->setHorizontalHeaderLabels({QStringLiteral("Číslo"), QStringLiteral("Popis"), QStringLiteral("Množství"),
                                        QStringLiteral("MJ"), QStringLiteral("Cena"), QStringLiteral("Sazba DPH")});
    try {
        for (const fv::RadekDL& l : fv::RadkyDL(DataModule1->pFIBDBData, h.doklad))
            model2_->appendRow({bunkaSDC(textSDC(l.pole, "CISLO")), bunkaSDC(textSDC(l.pole, "POPIS")), bunkaSDC(textSDC(l.pole, "MNOZ")),
                                bunkaSDC(textSDC(l.pole, "MJ")), bunkaSDC(textSDC(l.pole, "PCENA")), bunkaSDC(textSDC(l.pole, "SAZBADPH"))});
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
}

// Indexes of the notes that pass the order filter, in ascending order. Position 0 of the box means
// all notes. Prevzit goes through the same list, so a marked note hidden by the filter is not
// taken.
std::vector<int> TFormSDC::viditelne() const
{
    std::vector<int> out;
    const QString filtr = ComboBox1->currentIndex() > 0 ? ComboBox1->currentText() : QString();
    for (int i = 0; i < int(listy_.size()); ++i)
        if (filtr.isEmpty() || listy_[size_t(i)].objednavka == filtr) out.push_back(i);
    return out;
}

void TFormSDC::OznacDL()
{
    const int r = DBGrid1->currentIndex().row();
    if (!vyberDL || r < 0 || r >= int(listy_.size())) return;
    const int64_t d = listy_[size_t(r)].doklad;
    // Turns the mark of the current note over and moves on to the next visible row, so repeated
    // presses walk down the list. With rows 0, 2 and 5 visible, marking row 2 leads to row 5; on
    // the last one the cursor stays.
    if (Seznam.contains(d)) Seznam.remove(d);
    else Seznam.insert(d);
    model1_->item(r, 0)->setForeground(Seznam.contains(d) ? QBrush(Qt::red) : QBrush());
    const std::vector<int> v = viditelne();
    auto it = std::find(v.begin(), v.end(), r);
    if (it != v.end() && it + 1 != v.end()) DBGrid1->setCurrentIndex(model1_->index(*(it + 1), 0));
    UkazPocetDL();
}

void TFormSDC::UkazPocetDL()
{
    // Five loaded notes with three marked show as "5 / 3". Both numbers cover the whole list and
    // ignore the filter.
    Edit1->setText(QString::number(cel) + QStringLiteral(" / ") + QString::number(Seznam.size()));
    for (int r = 0; vyberDL && r < model1_->rowCount() && r < int(listy_.size()); ++r)
        model1_->item(r, 0)->setForeground(Seznam.contains(listy_[size_t(r)].doklad) ? QBrush(Qt::red) : QBrush());
}

// Enter and double click mean different things by stage: with notes shown they take the current
// note, with customers shown they open the customer's notes. NazevDO must be set first, because
// NaplnFir and UkazDL both read it.
void TFormSDC::vyber()
{
    if (vyberDL) {
        Prevzit(1);
        return;
    }
    const int r = DBGrid1->currentIndex().row();
    if (r < 0 || r >= int(odberatele_.size())) return;
    NazevDO = odberatele_[size_t(r)].nazevDO;
    NaplnFir();
    UkazDL();
}

bool TFormSDC::eventFilter(QObject* o, QEvent* e)
{
    if (o == DBGrid1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Returning true keeps the key from the table and the dialog. Space and Insert are caught
        // only in the second stage, and Insert only without modifiers, so other combinations keep
        // their usual meaning.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            vyber();
            return true;
        }
        if (vyberDL && (k->key() == Qt::Key_Space || (k->key() == Qt::Key_Insert && k->modifiers() == Qt::NoModifier))) {
            OznacDL();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Fills only what the head does not have yet, so with several notes the first one that has a
// delivery place decides. The seven delivery columns go in together, judged by DODNAZEV1, which
// avoids an address put together from two notes. Contact and order number are decided separately.
void TFormSDC::zapisMistoDod(const fv::HlavaDL& h)
{
    if (!DatH) return;
    if (DatH->state() == MemTable::State::Browse) DatH->Edit();
    if (prazdneSDC(*DatH, "DODNAZEV1") && !textSDC(h.pole, "DODNAZEV1").isEmpty())
        for (const char* p : {"DODNAZEV1", "DODNAZEV2", "DODULICE", "DODMISTO", "DODPSC", "DODZEME", "ZPUSDOPR"})
            nastavSDC(*DatH, QLatin1String(p), h.pole.value(QLatin1String(p)));
    if (prazdneSDC(*DatH, "JMENO1"))
        for (const char* p : {"JMENO1", "TEL1"}) nastavSDC(*DatH, QLatin1String(p), h.pole.value(QLatin1String(p)));
    if (prazdneSDC(*DatH, "CISLOOBJ")) nastavSDC(*DatH, QStringLiteral("CISLOOBJ"), h.pole.value(QStringLiteral("CISLOOBJ")));
}

// Value 1 takes the current note whatever its mark, 2 takes the marked notes. Lines are appended
// to DatP note by note in grid order.
void TFormSDC::Prevzit(int zpus)
{
    if (!vyberDL || !DatP) return;
    QSet<int64_t> brat = Seznam;
    if (zpus == 1) {
        const int r = DBGrid1->currentIndex().row();
        if (r < 0 || r >= int(listy_.size())) return;
        brat = {listy_[size_t(r)].doklad};
    }
    doklad::Sazby hlavy = sazby;
    // The head's own rates replace the default ones when it has DPH1; DPH2 and DPH3 are then
    // expected to be there too. Both sets go to RadkyFakturyZDL, so sazby must stay unchanged.
    if (DatH && DatH->hasField(QStringLiteral("DPH1"))) {
        hlavy.dph1 = DatH->CastkaPole(QStringLiteral("DPH1"));
        hlavy.dph2 = DatH->CastkaPole(QStringLiteral("DPH2"));
        hlavy.dph3 = DatH->CastkaPole(QStringLiteral("DPH3"));
    }
    for (int i : viditelne()) {
        const fv::HlavaDL& h = listy_[size_t(i)];
        if (!brat.contains(h.doklad)) continue;
        std::vector<fv::RadekDL> radky;
        try {
            radky = fv::RadkyDL(DataModule1->pFIBDBData, h.doklad);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
            ui::ShowMessage(QString::fromUtf8(e.what()));
            // Leaves without done(), so the dialog stays open after the message.
            return;
        }
        QMap<QString, QString> oznaceni;
        const bool sOznacenim = zpusobF == 1 && objPOdbCis == 3;
        // The markings are looked up under the postal name if the head has one, otherwise under
        // NAZEV. A failed lookup is only logged, and RadkyFakturyZDL then gets an empty map,
        // whereas null means that no markings were asked for.
        if (sOznacenim && DatH) {
            QString nazev = DatH->TextPole(QStringLiteral("NAZEV")).trimmed();
            if (!prazdneSDC(*DatH, "ADRNAZEV1")) nazev = DatH->TextPole(QStringLiteral("ADRNAZEV1")).trimmed();
            try {
                oznaceni = fv::OznaceniOdberatele(DataModule1->pFIBDBData, nazev, radky);
            } catch (const std::exception& e) {
                ZapisLog(QString::fromUtf8(e.what()));
            }
        }
        for (const QVariantMap& r : fv::RadkyFakturyZDL(h, radky, zpusobF, sazby, hlavy, sOznacenim ? &oznaceni : nullptr)) {
            // A line the buffer refuses is left out, the others go in.
            try {
                DatP->Append();
                for (auto it = r.cbegin(); it != r.cend(); ++it) nastavSDC(*DatP, it.key(), it.value());
                DatP->Post();
            } catch (const std::exception& e) {
                ZapisLog(QString::fromUtf8(e.what()));
                // A failed Append or Post can leave the buffer in an unfinished record. Cancel
                // brings it back so that the next line can be appended.
                if (DatP->state() != MemTable::State::Browse) DatP->Cancel();
            }
        }
        zapisMistoDod(h);
    }
    // Ends with 21 for a single note and 22 for the marked ones, which the caller can tell from
    // the 0 that reject gives.
    done(20 + zpus);
}
