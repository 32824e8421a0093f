/*
 * Holds the revalued invoices of one book in a table model and drives them from four buttons:
 * calculate, correct, write and cancel. The page replaces the model's rows whole with what the
 * service returns, then resets the model and emits dataChanged, which recomputes the sums under
 * the grid. A cell edit goes through setData() and reaches the sums by the same signal. Edit mode
 * is held twice, as the model's flag and as the view's edit triggers, and the handlers change both
 * together. Ukaz() applies the stored column layout and loads the first rows.
 */
#include <QAbstractTableModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "accounting/faktury/strankapreceneni.h"
#include "accounting/faktury/sluzbafv.h"
#include "books/dotazyoknem.h"
#include "books/sloupce.h"
#include "books/sluzbaknihy.h"
#include "documents/pravidladph.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"

namespace {

// Trimmed because the grid aligns amounts by role and the sum label joins them into a sentence.
QString castkaKR(Currency c) { return fv::Castka(c).trimmed(); }

// Indexed by ModelPreceneni::Sloupec, so the order has to follow that enum. Stored layouts are
// matched against these names.
const char* const polePreceneni[] = {"FAKTURA", "NAZEV", "ROK", "MENA", "FAKTCELK", "CMNEZAPL", "KURZ1", "KURZ2", "KCROZDIL", "CU"};
// Same order as polePreceneni. A title from here stands in where the stored layout gives none.
const char* const titulyPreceneni[] = {"Faktura", "Firma", "Rok", "Měna", "Celkem v měně", "Neuhrazeno v měně",
                                       "Kurz původní", "Kurz nový", "Kurzový rozdíl Kč", "Uživatel"};

} // namespace

// The revalued invoices. The field name of a column is its header's UserRole.
class ModelPreceneni : public QAbstractTableModel {
public:
    // The values index both arrays above, and data() right-aligns the unbroken range FAKTCELK to
    // KCROZDIL, so a new column needs the matching place in all of them. POCET is the number of
    // fields and also what pole() answers for "no column".
    enum Sloupec { FAKTURA, NAZEV, ROK, MENA, FAKTCELK, CMNEZAPL, KURZ1, KURZ2, KCROZDIL, CU, POCET };
    explicit ModelPreceneni(QObject* rodic) : QAbstractTableModel(rodic)
    {
        // All fields in enum order; this set stays in use when no stored layout is applied.
        for (int i = 0; i < POCET; ++i) sloupce.push_back({Sloupec(i), QString::fromUtf8(titulyPreceneni[i])});
    }
    // The page writes here directly, without any signal. After replacing the rows it has to call
    // obnov(), so that the view drops its old indexes, and emit dataChanged, so that the sums are
    // renewed.
    std::vector<fv::RadekPreceneni> radky;
    // Tested by flags() and again by setData(), so clearing it stops edits whatever triggers the
    // view has.
    bool upravy = false;   // "Opravit": the amounts may be corrected cell by cell
    // The columns shown, in their order, with their titles.
    struct Zobrazeny {
        Sloupec pole;
        QString titulek;
    };
    std::vector<Zobrazeny> sloupce;
    // The columns of a stored layout; a layout without any known field leaves them.
    void rozvrhni(const TSloupce& s)
    {
        // The outer loop runs over the layout, so its order wins over the enum's. Names are
        // compared trimmed and without regard to case: the fields "mena", "XYZ", "KURZ2" give two
        // columns, MENA and KURZ2.
        std::vector<Zobrazeny> v;
        for (const TSeznamKnihyModel::Sloupec& c : s)
            for (int i = 0; i < POCET; ++i)
                if (c.field.trimmed().compare(QLatin1String(polePreceneni[i]), Qt::CaseInsensitive) == 0)
                    v.push_back({Sloupec(i), c.title.isEmpty() ? QString::fromUtf8(titulyPreceneni[i]) : c.title});
        if (v.empty()) return;
        // The number of columns may change here, which a view can only follow through a model
        // reset.
        beginResetModel();
        sloupce = std::move(v);
        endResetModel();
    }
    // Translates a position in the grid to its field, since a layout may reorder or leave out
    // columns. A position outside the shown ones gives POCET, for which data() has no value and
    // setData() refuses.
    Sloupec pole(int sloupec) const { return sloupec >= 0 && sloupec < int(sloupce.size()) ? sloupce[size_t(sloupec)].pole : POCET; }

    // A reset also clears the view's current row and selection, which is why the page selects row
    // 0 again after it.
    void obnov() { beginResetModel(); endResetModel(); }
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(radky.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(sloupce.size()); }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (!i.isValid() || i.row() >= rowCount()) return {};
        const fv::RadekPreceneni& r = radky[size_t(i.row())];
        const Sloupec p = pole(i.column());
        if (role == Qt::TextAlignmentRole && p >= FAKTCELK && p <= KCROZDIL) return int(Qt::AlignRight | Qt::AlignVCenter);
        // EditRole gets the same text as DisplayRole, so a cell's editor opens with the amount as
        // shown.
        if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
        switch (p) {
        case FAKTURA: return QString::number(r.faktura);
        case NAZEV: return r.nazev;
        case ROK: return QString::number(r.rok);
        case MENA: return r.mena;
        case FAKTCELK: return castkaKR(r.faktCelk);
        case CMNEZAPL: return castkaKR(r.cmNezapl);
        case KURZ1: return fv::Castka(r.kurz1).trimmed();
        case KURZ2: return fv::Castka(r.kurz2).trimmed();
        case KCROZDIL: return castkaKR(r.kcRozdil);
        case CU: return QString::number(r.cu);
        default: return {};
        }
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        Qt::ItemFlags f = QAbstractTableModel::flags(i);
        const Sloupec p = pole(i.column());
        // The rates and the invoice's identification stay read-only even in edit mode. A field
        // added here also needs its case in setData().
        if (upravy && (p == FAKTCELK || p == CMNEZAPL || p == KCROZDIL)) f |= Qt::ItemIsEditable;
        return f;
    }
    // Stores one typed amount in the row: 12.345 becomes 12.35 and -12.345 becomes -12.35. Only
    // the edited field changes; correcting the open amount does not recompute the difference. A
    // refused value leaves the row as it was.
    bool setData(const QModelIndex& i, const QVariant& v, int role) override
    {
        if (role != Qt::EditRole || !upravy || i.row() >= rowCount()) return false;
        // The limits below are inclusive: exactly 10000000000 passes with either sign.
        const std::optional<Currency> c = Currency::parse(v.toString().trimmed());
        // An amount that is no number, or beyond any amount of an invoice, is not taken.
        if (!c || *c > Currency::fromInt(int64_t(10000000000LL)) || *c < -Currency::fromInt(int64_t(10000000000LL))) {
            ui::ShowMessage(QStringLiteral("Chybně zadaná částka !"));
            return false;
        }
        fv::RadekPreceneni& r = radky[size_t(i.row())];
        // A typed amount is kept to hellers, halves away from zero.
        const Currency zaokr = doklad::CastkaVKc(*c, Currency::fromInt(1), Currency::fromInt(1), 2).value_or(Currency());
        switch (pole(i.column())) {
        case FAKTCELK: r.faktCelk = zaokr; break;
        case CMNEZAPL: r.cmNezapl = zaokr; break;
        case KCROZDIL: r.kcRozdil = zaokr; break;
        default: return false;
        }
        // Besides repainting the cell, this signal makes the page add up the sums again.
        emit dataChanged(i, i);
        return true;
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        // Row headers are left to the base class, which numbers them from 1.
        if (o != Qt::Horizontal || s < 0 || s >= int(sloupce.size())) return QAbstractTableModel::headerData(s, o, role);
        if (role == Qt::UserRole) return QString::fromLatin1(polePreceneni[sloupce[size_t(s)].pole]);
        if (role == Qt::DisplayRole) return sloupce[size_t(s)].titulek;
        return {};
    }
};


TStrankaPreceneni::TStrankaPreceneni(const fv::KnihaPreceneni& kniha, const QString& partner, const QString& stred,
                                     const QString& hotovo, QWidget* parent)
    : QWidget(parent), kniha_(kniha), stred_(stred), hotovo_(hotovo)
{
    auto* l = new QVBoxLayout(this);
    auto* horni = new QGridLayout;
    l->addLayout(horni);
    horni->addWidget(new QLabel(QStringLiteral("Rok:")), 0, 0);
    LabelRokKR = new QLabel;
    LabelRokKR->setObjectName(QStringLiteral("LabelRokKR"));
    horni->addWidget(LabelRokKR, 1, 0);
    horni->addWidget(new QLabel(QStringLiteral("Měna:")), 0, 1);
    EditMenaKR = new QLineEdit;
    EditMenaKR->setObjectName(QStringLiteral("DBEditA40Mena"));
    EditMenaKR->setMaxLength(3);
    // setText() moves the cursor to the end, so its position is put back; otherwise typing in the
    // middle of the code would jump. textEdited is not emitted by setText(), so the handler does
    // not call itself.
    connect(EditMenaKR, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int k = EditMenaKR->cursorPosition();
        EditMenaKR->setText(t.toUpper());
        EditMenaKR->setCursorPosition(k);
    });
    horni->addWidget(EditMenaKR, 1, 1);
    horni->addWidget(new QLabel(QStringLiteral("Kurz:")), 0, 2);
    EditKurzKR = new QLineEdit;
    EditKurzKR->setObjectName(QStringLiteral("DBEditA40Kurz"));
    horni->addWidget(EditKurzKR, 1, 2);
    // b refers to the member pointer, so each call both creates the button and stores it in the
    // page.
    auto tlacitko = [&](QPushButton*& b, const char* jmeno, const char* text, int radek, int sloupec) {
        b = new QPushButton(QString::fromUtf8(text));
        b->setObjectName(QLatin1String(jmeno));
        horni->addWidget(b, radek, sloupec);
    };
    tlacitko(btnVypocetKR, "btnVypocetKR", "Výpočet", 0, 3);
    tlacitko(btnOpravKR, "btnOpravKR", "Opravit", 1, 3);
    tlacitko(btnZapisKR, "btnZapisKR", "Zapsat", 0, 4);
    tlacitko(btnZrusitZapisKR, "btnZrusitZapisKR", "Zrušit zápis", 1, 4);
    horni->setColumnStretch(5, 1);
    connect(btnVypocetKR, &QPushButton::clicked, this, [this] { btnVypocetKRClick(); });
    connect(btnOpravKR, &QPushButton::clicked, this, [this] { btnOpravKRClick(); });
    connect(btnZapisKR, &QPushButton::clicked, this, [this] { btnZapisKRClick(); });
    connect(btnZrusitZapisKR, &QPushButton::clicked, this, [this] { btnZrusitZapisKRClick(); });
    // Enter in the currency or the rate moves on, as in the other pages' fields.
    connect(EditMenaKR, &QLineEdit::returnPressed, this, [this] { EditKurzKR->setFocus(); });
    connect(EditKurzKR, &QLineEdit::returnPressed, this, [this] { btnVypocetKR->setFocus(); });

    model_ = new ModelPreceneni(this);
    // The enum value works as an index only here, while the columns are still in enum order; after
    // rozvrhni() it may point to another column.
    model_->sloupce[size_t(ModelPreceneni::NAZEV)].titulek = partner;
    CRDBGridA41 = new QTableView;
    CRDBGridA41->setObjectName(QStringLiteral("CRDBGridA41"));
    // Has to come before the connection to selectionModel() below, because setModel() installs the
    // selection model that sends the signal.
    CRDBGridA41->setModel(model_);
    CRDBGridA41->setSelectionBehavior(QAbstractItemView::SelectRows);
    CRDBGridA41->setSelectionMode(QAbstractItemView::SingleSelection);
    CRDBGridA41->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(CRDBGridA41, 1);
    // The row position in the status bar as the current row moves, while the page is usable.
    connect(CRDBGridA41->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (btnVypocetKR->isEnabled() || btnOpravKR->isEnabled() || btnZapisKR->isEnabled()) UkazPozici();
    });
    // A reset drops the current row without a currentChanged signal, so the position is renewed
    // from here. A hidden page leaves the status bar alone.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        if (isVisible()) UkazPozici();
    });
    LabelSoucetA41 = new QLabel;
    LabelSoucetA41->setObjectName(QStringLiteral("LabelSoucetA41"));
    l->addWidget(LabelSoucetA41);
    // Adds up all rows and ignores the signal's indexes, so an emit with invalid indexes is enough
    // to renew the label.
    connect(model_, &QAbstractItemModel::dataChanged, this, [this] {
        Currency cm, kc;
        for (const fv::RadekPreceneni& r : model_->radky) {
            cm += r.cmNezapl;
            kc += r.kcRozdil;
        }
        LabelSoucetA41->setText(QStringLiteral("Neuhrazeno v měně: ") + castkaKR(cm) + QStringLiteral("   Kurzový rozdíl Kč: ")
                                + castkaKR(kc));
    });
}

// Replaces the rows with those the service reads for the year and the currency in the field.
// Corrections not yet written are lost. An error goes to the log without a message and leaves an
// empty list.
void TStrankaPreceneni::nacti()
{
    ModelPreceneni& m = *model_;
    try {
        m.radky = fv::NactiPreceneni(DataModule1->pFIBDBData, kniha_, TU001.Rok, EditMenaKR->text());
    } catch (const std::exception& e) {
        m.radky.clear();
        ZapisLog(QString::fromUtf8(e.what()));
    }
    m.obnov();
    // The reset alone does not reach the sums; they listen to dataChanged.
    emit m.dataChanged(QModelIndex(), QModelIndex());
    if (!m.radky.empty()) CRDBGridA41->selectRow(0);
}

void TStrankaPreceneni::Ukaz()
{
    ModelPreceneni* m = model_;
    if (!ukazana_) {
        ukazana_ = true;
        LabelRokKR->setText(QString::number(TU001.Rok));
        // The columns of the stored layout of the book's revaluation grid.
        TSloupce sl;
        ColumnsInit(sl, QLatin1String(kniha_.hlavy), QLatin1String(kniha_.preceneni), QStringLiteral("B"), 2, QStringLiteral("FAKTURA"));
        m->rozvrhni(sl);
        // Widths are matched by field name, because rozvrhni() skips unknown fields and a column
        // may then stand elsewhere than in the layout. A width of zero is not applied.
        for (int c = 0; c < int(sl.size()) && c < m->columnCount(); ++c)
            for (int k = 0; k < m->columnCount(); ++k)
                if (sl[size_t(c)].width > 0
                    && m->headerData(k, Qt::Horizontal, Qt::UserRole).toString().compare(sl[size_t(c)].field.trimmed(), Qt::CaseInsensitive) == 0)
                    CRDBGridA41->setColumnWidth(k, sl[size_t(c)].width);
        // The constructor leaves the currency field empty, so this first read runs without a
        // currency; the field is then filled from the first row, or with EUR when there are no
        // rows.
        nacti();
        if (m->radky.empty()) EditMenaKR->setText(QStringLiteral("EUR"));
        else EditMenaKR->setText(m->radky.front().mena);
        btnZapisKR->setEnabled(false);
        btnZrusitZapisKR->setEnabled(false);
    }
    // From here on the code runs at every call, also after a cancelled write, so it depends on
    // nothing but the current rows.
    btnOpravKR->setEnabled(!m->radky.empty());
    UkazPozici();
    if (!m->radky.empty()) CRDBGridA41->setFocus();
    else EditKurzKR->setFocus();
}

void TStrankaPreceneni::UkazPozici()
{
    const int pocet = model_->rowCount();
    if (pocet == 0) {
        UkazPanel(1, QStringLiteral("0/0"));
        return;
    }
    const QModelIndex i = CRDBGridA41->currentIndex();
    // Positions count from 1, and without a current row the first is reported: 25 rows with none
    // current give 1 of 25.
    UkazPoziciDetailu(i.isValid() ? i.row() + 1 : 1, pocet);
}

void TStrankaPreceneni::btnVypocetKRClick()
{
    ModelPreceneni* m = model_;
    Currency kurz;
    // An empty text means the input passed; kurz then holds the rate for the calculation.
    const QString chyba = fv::ChybaZadaniPreceneni(EditMenaKR->text(), EditKurzKR->text(), kurz);
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        (EditMenaKR->text().trimmed().isEmpty() ? EditMenaKR : EditKurzKR)->setFocus();
        return;
    }
    // Asked before anything is changed, so a "No" leaves rows, edit mode and buttons untouched.
    if (!m->radky.empty()
        && !ui::Question(QStringLiteral("Přecenění kurzových rozdílů bude přepsáno !\rOpravdu chcete provést výpočet ?")))
        return;
    EditMenaKR->setText(EditMenaKR->text().trimmed().toUpper());
    m->upravy = false;
    CRDBGridA41->setEditTriggers(QAbstractItemView::NoEditTriggers);
    try {
        m->radky = fv::SpocitejPreceneni(DataModule1->pFIBDBData, kniha_, TU001.Rok, EditMenaKR->text(), kurz);
    } catch (const std::exception& e) {
        // With the list emptied, the buttons for correcting, writing and cancelling go off below,
        // so a failed calculation cannot be written.
        m->radky.clear();
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    m->obnov();
    emit m->dataChanged(QModelIndex(), QModelIndex());
    const bool jsou = !m->radky.empty();
    btnOpravKR->setEnabled(jsou);
    btnZapisKR->setEnabled(jsou);
    btnZrusitZapisKR->setEnabled(jsou);
    if (jsou) {
        CRDBGridA41->selectRow(0);
        CRDBGridA41->setFocus();
    }
}

void TStrankaPreceneni::btnOpravKRClick()
{
    ModelPreceneni* m = model_;
    // nacti() reads by this field, so a blank one is first filled from the rows at hand.
    if (EditMenaKR->text().trimmed().isEmpty() && !m->radky.empty()) EditMenaKR->setText(m->radky.front().mena);
    if (EditMenaKR->text().trimmed().isEmpty()) {
        ui::ShowMessage(QStringLiteral("Není zadána měna - nelze provést opravu !"));
        return;
    }
    nacti();
    m->upravy = true;
    btnOpravKR->setEnabled(false);
    btnZapisKR->setEnabled(true);
    btnZrusitZapisKR->setEnabled(true);
    // Single cells become selectable, so that a key press opens the amount the user stands on.
    CRDBGridA41->setSelectionBehavior(QAbstractItemView::SelectItems);
    CRDBGridA41->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                 | QAbstractItemView::AnyKeyPressed);
}

void TStrankaPreceneni::btnZrusitZapisKRClick()
{
    ModelPreceneni* m = model_;
    if (!ui::Question(QStringLiteral("Opravdu zrušit zápis kurzových rozdílů ?"))) return;
    m->upravy = false;
    CRDBGridA41->setSelectionBehavior(QAbstractItemView::SelectRows);
    CRDBGridA41->setEditTriggers(QAbstractItemView::NoEditTriggers);
    btnVypocetKR->setEnabled(true);
    btnZapisKR->setEnabled(false);
    btnZrusitZapisKR->setEnabled(false);
    nacti();
    // ukazana_ is already set, so this only renews the correct button, the position and the focus.
    Ukaz();
}

void TStrankaPreceneni::btnZapisKRClick()
{
    ModelPreceneni* m = model_;
    if (m->radky.empty()) return;
    fv::ZadaniZapisuPreceneni z;
    z.kniha = kniha_;
    z.rok = TU001.Rok;
    z.mena = EditMenaKR->text().trimmed().toUpper();
    // The rows are known not to be empty here, so front() is valid.
    if (z.mena.isEmpty()) z.mena = m->radky.front().mena;
    z.datum3112 = TS001.Datum3112;
    z.stred = stred_;
    z.cu = TH002.CU;
    z.dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    // A copy: the model keeps its own rows, which stay on screen if the write is refused.
    z.radky = m->radky;
    // Off while the write and its questions run; the outcome below decides which come back.
    for (const QPushButton* b : {btnOpravKR, btnZapisKR, btnZrusitZapisKR}) const_cast<QPushButton*>(b)->setEnabled(false);
    TDotazyOknem dotazy;
    const TVysledekUkonu v = fv::ZapisPreceneni(DataModule1->pFIBDBData, z, dotazy);
    m->upravy = false;
    CRDBGridA41->setSelectionBehavior(QAbstractItemView::SelectRows);
    CRDBGridA41->setEditTriggers(QAbstractItemView::NoEditTriggers);
    btnOpravKR->setEnabled(true);
    if (v.hotovo()) {
        // Shows the rows as read back after the write. Writing and cancelling stay off until the
        // next calculation or correction.
        nacti();
        ui::ShowMessage(hotovo_);
    } else {
        // A "No" or a refusal leaves the rows to be written as they are.
        btnZapisKR->setEnabled(true);
        btnZrusitZapisKR->setEnabled(true);
        if (!v.zprava.isEmpty()) ui::ShowMessage(v.zprava);
    }
    if (!m->radky.empty()) CRDBGridA41->selectRow(0);
}
