/*
 * Loads the chosen items' prices of one price code into DatA1, lets them be edited there and
 * writes them back. Loading replaces druhy_, kodC_ and DatA1 together and builds a new view model
 * over the table, so kodC_, not the combo, tells which code the table belongs to. The key and
 * ratio code relies on the row just above a code row being its reference row. Files are saved from
 * and read into DatA1 only; the database changes when the user confirms the write.
 */
#include "stock/ceniky/formseq.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/exporty.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/transfer/polecsv.h"
#include "stock/sluzby/chyba.h"

namespace cen = stock::ceniky;

namespace {

const QString kKlicKoduSEQ = QStringLiteral("S039KODC_1");
// Keeps the path offered by both file dialogs. Only a successful save changes it; reading a file
// does not.
const QString kKlicSouboruSEQ = QStringLiteral("S037ZAPIS1");
// Our workbooks are .xlsx; a file named .xls is read and written the same way.
const QString kFiltrSouboruSEQ = QStringLiteral("Excel tabulka (*.xlsx *.xls);;CSV soubor (*.csv)");
// Compared with the upper-cased suffix, so ceny.csv passes as CSV. With another suffix, or none,
// saving and reading end without a message.
const QStringList kPriponySEQ{QStringLiteral("XLSX"), QStringLiteral("XLS"), QStringLiteral("CSV")};
const QColor kBarvaReferenceSEQ(0xFE, 0xF1, 0xE2);

// The reference rows cannot be typed into; the code rows can, except the item's own columns.
class TModelSEQ : public MemTableModel {
public:
    using MemTableModel::MemTableModel;
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // The base flags are only narrowed: columns 0 and 1 lose editing in each row, a reference
        // row loses it in all columns.
        Qt::ItemFlags f = MemTableModel::flags(index);
        const int kod = table()->fieldIndex(QStringLiteral("KODC"));
        const bool reference = table()->shownValueAt(index.row(), kod).toString().trimmed() == QLatin1String(cen::kReferenceCen);
        if (reference || index.column() < 2) f &= ~Qt::ItemIsEditable;
        return f;
    }
};

QString pomerSEQ(Currency a, Currency b)
{
    // Multiplying by Scale before dividing by b's raw value keeps the quotient a Currency: 250
    // against 100 gives 2.5, shown with four decimals. A quotient that cannot be computed gives an
    // empty text.
    const std::optional<Currency> c = Currency::checkedMulDiv(a, Currency::Scale, b.raw(), rounding::Hellers);
    if (!c) return {};
    return format::formatCurrency(QStringLiteral("#,##0.0000"), c->rounded(Rounding{Rounding::Mode::HalfAway, 4})).rightJustified(10);
}

} // namespace

// Fills the combo before connecting its signal, so adding the codes does not start
// ComboKodCChange; showEvent makes the first call. A failed read is logged and leaves the combo
// without codes.
TFormSEQ::TFormSEQ(const QStringList& polozky, QWidget* parent) : QDialog(parent), polozky_(polozky)
{
    setObjectName(QStringLiteral("FormSEQ"));
    setWindowTitle(QStringLiteral("Ceny položek - varianty"));
    postav();
    QStringList kody;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        kody = cen::KodyCen(tr);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    ComboKodC->addItems(kody);
    connect(ComboKodC, &QComboBox::currentTextChanged, this, [this] { ComboKodCChange(); });
}

TFormSEQ::~TFormSEQ()
{
    // The members are destroyed before the child widgets, so the view has to let go of the model
    // while both still exist.
    if (DBGrid1) DBGrid1->setModel(nullptr);
}

void TFormSEQ::postav()
{
    auto* g = new QGridLayout;
    const auto pole = [&](QLineEdit*& e, const char* jmeno, const char* titulek, int r, int s, bool cteni) {
        e = new QLineEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        e->setReadOnly(cteni);
        g->addWidget(new QLabel(QString::fromUtf8(titulek), this), r, s);
        g->addWidget(e, r, s + 1);
    };
    ComboKodC = new QComboBox(this);
    ComboKodC->setObjectName(QStringLiteral("ComboKodC"));
    g->addWidget(new QLabel(QStringLiteral("Kód cen položek"), this), 0, 0);
    g->addWidget(ComboKodC, 0, 1);
    pole(EditDruhy, "EditDruhy", "Seznam druhů cen", 0, 2, true);
    pole(EditKurz, "EditKurz", "Kurz pro přepočet", 1, 0, false);
    EditKurz->setText(QStringLiteral("1"));
    CheckPrepocet = new QCheckBox(QStringLiteral("Přepočíst ceny kurzem"), this);
    CheckPrepocet->setObjectName(QStringLiteral("CheckPrepocet"));
    g->addWidget(CheckPrepocet, 1, 2);
    pole(EditPomer1, "EditPomer1", "Přepočtený kurz / koeficient:", 2, 0, true);
    // EditPomer2 and EditNacteno have no caption, so they are made without the helper above. The
    // first shows the inverse of EditPomer1, the second the code loaded last.
    EditPomer2 = new QLineEdit(this);
    EditPomer2->setObjectName(QStringLiteral("EditPomer2"));
    EditPomer2->setReadOnly(true);
    g->addWidget(EditPomer2, 2, 2);
    EditNacteno = new QLineEdit(this);
    EditNacteno->setObjectName(QStringLiteral("EditNacteno"));
    EditNacteno->setReadOnly(true);
    g->addWidget(EditNacteno, 2, 3);
    auto* t = new QHBoxLayout;
    const auto tlacitko = [&](QPushButton*& b, const char* jmeno, const char* titulek, auto akce) {
        b = new QPushButton(QString::fromUtf8(titulek), this);
        b->setObjectName(QLatin1String(jmeno));
        // Buttons in a QDialog are auto-default, so without this Enter pressed in a field could
        // start one of them.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, akce);
        t->addWidget(b);
    };
    tlacitko(btnNacti, "btnNacti", "Načíst položky", [this] { btnNactiClick(); });
    tlacitko(btnZapsat, "btnZapsat", "Zapsat", [this] { btnZapsatClick(); });
    tlacitko(btnUlozit, "btnUlozit", "Uložit do souboru", [this] { btnUlozitClick(); });
    tlacitko(btnZeSouboru, "btnZeSouboru", "Načíst ze souboru", [this] { btnZeSouboruClick(); });
    tlacitko(btnKonec, "btnKonec", "Konec", [this] { reject(); });
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // F4, F5 and Enter must reach eventFilter before the grid handles them.
    DBGrid1->installEventFilter(this);
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addLayout(t);
    v->addWidget(DBGrid1, 1);
    resize(1000, 600);
}

void TFormSEQ::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (ukazano_) return;
    ukazano_ = true;
    const int i = ComboKodC->findText(VratParam(TH002.CU, kKlicKoduSEQ).trimmed());
    ComboKodC->setCurrentIndex(i >= 0 ? i : 0);
    // Called directly as well, because setCurrentIndex sends no signal when the index stays the
    // same, as with the first code, which the combo selected when it was filled.
    ComboKodCChange();
    EditNacteno->clear();
}

// Changes only what is displayed; druhy_ keeps the kinds of the loaded code, which the table's
// columns follow.
void TFormSEQ::ComboKodCChange()
{
    QStringList druhy;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        for (const cen::TDruhCenyKodu& d : cen::DruhyKodu(tr, ComboKodC->currentText())) druhy << d.druh;
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    druhy.sort();
    EditDruhy->setText(druhy.join(QLatin1Char(',')));
    CheckPrepocet->setChecked(false);
}

// A row outside the table counts as no code row, so callers need not check the range first.
bool TFormSEQ::radekKodu(int radek) const
{
    if (radek < 0 || radek >= DatA1.RecordCount()) return false;
    return DatA1.valueAt(radek, DatA1.fieldIndex(QStringLiteral("KODC"))).toString().trimmed() != QLatin1String(cen::kReferenceCen);
}

void TFormSEQ::btnNactiClick()
{
    if (polozky_.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Není vybrána žádná položka !"));
        return;
    }
    kodC_ = ComboKodC->currentText().trimmed();
    btnNacti->setEnabled(false);
    // The view and the old model must let go of DatA1 before DefinujCenyKodu changes its columns.
    DBGrid1->setModel(nullptr);
    model_.reset();
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        druhy_ = cen::DruhyKodu(tr, kodC_);
        cen::DefinujCenyKodu(DatA1, druhy_);
        cen::NactiCenyKodu(tr, polozky_, kodC_, druhy_, CheckPrepocet->isChecked(), cen::KurzZTextu(EditKurz->text()), DatA1);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ErrorBox(QString::fromUtf8(e.what()));
    }
    model_ = std::make_unique<TModelSEQ>(&DatA1);
    // Prices start at field 4. Those of a kind with typC 1 are drawn in red, those of the other
    // kinds in purple.
    model_->setCellStyle([this](int r, const QString& f, int role) -> QVariant {
        if (role == Qt::BackgroundRole && !radekKodu(r)) return kBarvaReferenceSEQ;
        if (role == Qt::ForegroundRole && DatA1.fieldIndex(f) > 3) {
            for (const cen::TDruhCenyKodu& d : druhy_)
                if (d.druh == f.toUpper()) return d.typC == 1 ? QColor(Qt::red) : QColor(0x80, 0x00, 0x80);
        }
        return {};
    });
    DBGrid1->setModel(model_.get());
    const int sirky[] = {50, 110, 110, 240};
    for (int c = 0; c < model_->columnCount(); ++c) DBGrid1->setColumnWidth(c, c < 4 ? sirky[c] : 100);
    // setModel gives the view a new selection model, so this connection has to be made again after
    // each load.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ukazPomer(); });
    DatA1.First();
    btnNacti->setEnabled(true);
    ZapisParam(TH002.CU, kKlicKoduSEQ, kodC_);
    EditNacteno->setText(kodC_);
    DBGrid1->setFocus();
    // Row 0 is a reference row, so the cursor starts on the first code row, in its first price
    // column when there is one.
    if (model_->rowCount() > 1) DBGrid1->setCurrentIndex(model_->index(1, 4 < model_->columnCount() ? 4 : 0));
}

void TFormSEQ::btnZapsatClick()
{
    if (!ui::Question(QStringLiteral("Opravdu zapsat změny ?"))) return;
    // Taken before the write and set again after it, even when the write fails, so the user
    // returns to the same cell.
    const QModelIndex kde = DBGrid1->currentIndex();
    QStringList druhy = EditDruhy->text().toUpper().remove(QLatin1Char(' ')).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The kinds shown are those of the code loaded; another code chosen since is not written under it.
    if (ComboKodC->currentText().trimmed() != kodC_) {
        druhy.clear();
        for (const cen::TDruhCenyKodu& d : druhy_) druhy << d.druh;
    }
    btnZapsat->setEnabled(false);
    const TVysledekUkonu v =
        stock::ProvedUkonSluzby(DataModule1->pFIBDBData, cen::UkonZapisuCenKodu(DatA1, kodC_, druhy, TH002.CU), QStringLiteral("S039"));
    btnZapsat->setEnabled(true);
    if (kde.isValid()) DBGrid1->setCurrentIndex(kde);
    if (!v.hotovo()) {
        ui::ErrorBox(v.zprava.isEmpty() ? v.chyba : v.zprava);
        return;
    }
    if (ui::Question(QStringLiteral("Změny byly zapsány !\rUkončit editaci ?"))) accept();
}

void TFormSEQ::btnUlozitClick()
{
    if (!DatA1.isActive()) return;
    const QString soubor = ui::ChooseFile(QStringLiteral("Uložení cen položek do souboru"), VratParam(TH002.CU, kKlicSouboruSEQ),
                                          kFiltrSouboruSEQ, true);
    const QString pripona = QFileInfo(soubor).suffix().toUpper();
    if (soubor.isEmpty() || !kPriponySEQ.contains(pripona)) return;
    // A record still being edited is posted first, otherwise its new value could be missing from
    // the file.
    if (DatA1.state() != MemTable::State::Browse) DatA1.Post();
    QString chyba;
    const bool ok = pripona == u"CSV" ? ZapisCSV(DatA1, DatA1.fieldNames(), soubor, &chyba)
                                      : cen::UlozCenyKoduXLS(soubor, DatA1, &chyba);
    if (!ok) ui::ErrorBox(chyba);
    DatA1.First();
    if (ok) ZapisParam(TH002.CU, kKlicSouboruSEQ, soubor);
}

void TFormSEQ::btnZeSouboruClick()
{
    // A file is read into the columns of the loaded code, so there has to be a table before it.
    if (!DatA1.isActive()) {
        ui::ShowMessage(QStringLiteral("Nejdříve načtěte položky kódu cen !"));
        return;
    }
    const QString soubor = ui::ChooseFile(QStringLiteral("Načtení cen položek ze souboru"), VratParam(TH002.CU, kKlicSouboruSEQ),
                                          kFiltrSouboruSEQ);
    const QString pripona = QFileInfo(soubor).suffix().toUpper();
    if (soubor.isEmpty() || !kPriponySEQ.contains(pripona)) return;
    QString chyba;
    if (pripona == u"CSV") {
        QFile f(soubor);
        if (!f.open(QIODevice::ReadOnly)) {
            ui::ErrorBox(QStringLiteral("Soubor ") + soubor + QStringLiteral(" nelze otevřít !"));
            return;
        }
        chyba = cen::NactiCenyKoduZCSV(TextSouboruCSV(f.readAll()), DatA1);
    } else {
        chyba = cen::NactiCenyKoduZXLS(soubor, DatA1);
    }
    if (!chyba.isEmpty()) ui::ShowMessage(chyba);
    DatA1.First();
}

void TFormSEQ::ukazPomer()
{
    // Cleared first, so each early return below leaves both fields empty.
    EditPomer1->clear();
    EditPomer2->clear();
    const QModelIndex i = DBGrid1->currentIndex();
    if (!i.isValid() || !radekKodu(i.row()) || i.row() == 0) return;
    const int f = DatA1.fieldIndex(model_->fieldName(i.column()));
    if (f < 4) return;
    // p is the code's price, r the reference price above it. With r = 100 and p = 80, EditPomer1
    // shows 1.25 and EditPomer2 0.8; 1.25 is also the rate at which F5 turns 100 into 80. A zero
    // on either side shows nothing, as it cannot serve as a divisor.
    const Currency p = DatA1.valueAt(i.row(), f).value<Currency>();
    const Currency r = DatA1.valueAt(i.row() - 1, f).value<Currency>();
    if (p == Currency() || r == Currency()) return;
    EditPomer1->setText(pomerSEQ(r, p));
    EditPomer2->setText(pomerSEQ(p, r));
}

// Copies the reference price above into the current cell, divided by the rate when kurzem is set.
// The result tells whether the key is used up: false only when the cell can take no price, true
// also when the reference is empty or the user refuses to overwrite.
bool TFormSEQ::prevezmi(bool kurzem)
{
    const QModelIndex i = DBGrid1->currentIndex();
    if (!i.isValid() || !radekKodu(i.row()) || i.row() == 0) return false;
    const QString pole = model_->fieldName(i.column());
    const int f = DatA1.fieldIndex(pole);
    if (f < 4) return false;
    const QVariant ref = DatA1.valueAt(i.row() - 1, f);
    if (!ref.isValid() || ref.isNull()) return true;
    Currency c = ref.value<Currency>();
    // A reference price of 250 at the rate 25 gives 10. A division that cannot be computed gives
    // zero.
    if (kurzem) {
        const Currency kurz = cen::KurzZTextu(EditKurz->text());
        c = Currency::checkedMulDiv(c, Currency::Scale, kurz.raw(), rounding::Hellers).value_or(Currency());
    }
    const QVariant ted = DatA1.valueAt(i.row(), f);
    if (ted.isValid() && !ted.isNull() && ted.value<Currency>() != Currency()
        && !ui::Question(QStringLiteral("Přepsat zadanou cenu ?")))
        return true;
    // Record numbers count from 1, the view's rows from 0.
    DatA1.setRecNo(i.row() + 1);
    DatA1.Edit();
    DatA1.FieldByName(pole).setAsCurrency(c);
    DatA1.Post();
    DBGrid1->setCurrentIndex(i);
    // The current cell has not changed, so currentChanged cannot be relied on to refresh the
    // ratios for the new price.
    ukazPomer();
    return true;
}

bool TFormSEQ::eventFilter(QObject* o, QEvent* e)
{
    if (o == DBGrid1 && e->type() == QEvent::KeyPress && model_) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Only the bare keys count, so Alt+F4 is not taken for F4. When prevezmi returns false,
        // the key goes on to the grid.
        if (k->modifiers() == Qt::NoModifier && (k->key() == Qt::Key_F4 || k->key() == Qt::Key_F5))
            return prevezmi(k->key() == Qt::Key_F5);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) ukazPomer();
    }
    return QDialog::eventFilter(o, e);
}
