// The page "Kurzové rozdíly" of the issued-invoice book: a view over the
// revaluation service. It takes the currency and its year-end rate, has the
// service revalue the open invoices, shows them with the sums of the open
// amounts and the differences, lets the user correct the differences and
// hands the rows to the service's write. Nothing here reads or writes the
// database itself.
#include <QAbstractTableModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/preceneni.h"
#include "accounting/faktury/sluzbafv.h"
#include "books/dotazyoknem.h"
#include "books/sloupce.h"
#include "documents/pravidladph.h"
#include "books/sluzbaknihy.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"

namespace {

QString castkaKR(Currency c) { return fv::Castka(c).trimmed(); }

const char* const polePreceneni[] = {"FAKTURA", "NAZEV", "ROK", "MENA", "FAKTCELK", "CMNEZAPL", "KURZ1", "KURZ2", "KCROZDIL", "CU"};
const char* const titulyPreceneni[] = {"Faktura", "Odběratel", "Rok", "Měna", "Celkem v měně", "Neuhrazeno v měně",
                                       "Kurz původní", "Kurz nový", "Kurzový rozdíl Kč", "Uživatel"};

// The revalued invoices. The field name of a column is its header's UserRole.
class ModelPreceneni : public QAbstractTableModel {
public:
    enum Sloupec { FAKTURA, NAZEV, ROK, MENA, FAKTCELK, CMNEZAPL, KURZ1, KURZ2, KCROZDIL, CU, POCET };
    explicit ModelPreceneni(QObject* rodic) : QAbstractTableModel(rodic)
    {
        for (int i = 0; i < POCET; ++i) sloupce.push_back({Sloupec(i), QString::fromUtf8(titulyPreceneni[i])});
    }
    std::vector<fv::RadekPreceneni> radky;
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
        std::vector<Zobrazeny> v;
        for (const TSeznamKnihyModel::Sloupec& c : s)
            for (int i = 0; i < POCET; ++i)
                if (c.field.trimmed().compare(QLatin1String(polePreceneni[i]), Qt::CaseInsensitive) == 0)
                    v.push_back({Sloupec(i), c.title.isEmpty() ? QString::fromUtf8(titulyPreceneni[i]) : c.title});
        if (v.empty()) return;
        beginResetModel();
        sloupce = std::move(v);
        endResetModel();
    }
    Sloupec pole(int sloupec) const { return sloupec >= 0 && sloupec < int(sloupce.size()) ? sloupce[size_t(sloupec)].pole : POCET; }

    void obnov() { beginResetModel(); endResetModel(); }
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(radky.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(sloupce.size()); }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (!i.isValid() || i.row() >= rowCount()) return {};
        const fv::RadekPreceneni& r = radky[size_t(i.row())];
        const Sloupec p = pole(i.column());
        if (role == Qt::TextAlignmentRole && p >= FAKTCELK && p <= KCROZDIL) return int(Qt::AlignRight | Qt::AlignVCenter);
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
        if (upravy && (p == FAKTCELK || p == CMNEZAPL || p == KCROZDIL)) f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex& i, const QVariant& v, int role) override
    {
        if (role != Qt::EditRole || !upravy || i.row() >= rowCount()) return false;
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
        emit dataChanged(i, i);
        return true;
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || s < 0 || s >= int(sloupce.size())) return QAbstractTableModel::headerData(s, o, role);
        if (role == Qt::UserRole) return QString::fromLatin1(polePreceneni[sloupce[size_t(s)].pole]);
        if (role == Qt::DisplayRole) return sloupce[size_t(s)].titulek;
        return {};
    }
};

} // namespace

struct StrankaPreceneni {
    ModelPreceneni* model = nullptr;
    bool ukazana = false;
};

void TFormU13::postavKurzoveRozdily()
{
    preceneni_ = std::make_shared<StrankaPreceneni>();
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    PageControl1->addTab(TabSheet4, QStringLiteral("Kurzové rozdíly"));
    auto* l = new QVBoxLayout(TabSheet4);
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

    preceneni_->model = new ModelPreceneni(TabSheet4);
    CRDBGridA41 = new QTableView;
    CRDBGridA41->setObjectName(QStringLiteral("CRDBGridA41"));
    CRDBGridA41->setModel(preceneni_->model);
    CRDBGridA41->setSelectionBehavior(QAbstractItemView::SelectRows);
    CRDBGridA41->setSelectionMode(QAbstractItemView::SingleSelection);
    CRDBGridA41->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(CRDBGridA41, 1);
    // The row position in the status bar as the current row moves, while the page is usable.
    connect(CRDBGridA41->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (btnVypocetKR->isEnabled() || btnOpravKR->isEnabled() || btnZapisKR->isEnabled()) ukazPoziciKR();
    });
    connect(preceneni_->model, &QAbstractItemModel::modelReset, this, [this] {
        if (PageControl1->currentWidget() == TabSheet4) ukazPoziciKR();
    });
    LabelSoucetA41 = new QLabel;
    LabelSoucetA41->setObjectName(QStringLiteral("LabelSoucetA41"));
    l->addWidget(LabelSoucetA41);
    connect(preceneni_->model, &QAbstractItemModel::dataChanged, this, [this] {
        Currency cm, kc;
        for (const fv::RadekPreceneni& r : preceneni_->model->radky) {
            cm += r.cmNezapl;
            kc += r.kcRozdil;
        }
        LabelSoucetA41->setText(QStringLiteral("Neuhrazeno v měně: ") + castkaKR(cm) + QStringLiteral("   Kurzový rozdíl Kč: ")
                                + castkaKR(kc));
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int s) {
        if (s == PageControl1->indexOf(TabSheet4)) TabSheet4Show();
    });
}

void TFormU13::NactiKurzoveRozdily()
{
    ModelPreceneni& m = *preceneni_->model;
    try {
        m.radky = fv::NactiPreceneni(DataModule1->pFIBDBData, TU001.Rok, EditMenaKR->text());
    } catch (const std::exception& e) {
        m.radky.clear();
        ZapisLog(QString::fromUtf8(e.what()));
    }
    m.obnov();
    emit m.dataChanged(QModelIndex(), QModelIndex());
    if (!m.radky.empty()) CRDBGridA41->selectRow(0);
}

void TFormU13::TabSheet4Show()
{
    StrankaPreceneni& s = *preceneni_;
    if (!s.ukazana) {
        s.ukazana = true;
        LabelRokKR->setText(QString::number(TU001.Rok));
        // The columns of the stored layout of the book's revaluation grid.
        TSloupce sl;
        ColumnsInit(sl, QStringLiteral("H023"), QStringLiteral("H078"), QStringLiteral("B"), 2, QStringLiteral("FAKTURA"));
        s.model->rozvrhni(sl);
        for (int c = 0; c < int(sl.size()) && c < s.model->columnCount(); ++c)
            for (int k = 0; k < s.model->columnCount(); ++k)
                if (sl[size_t(c)].width > 0
                    && s.model->headerData(k, Qt::Horizontal, Qt::UserRole).toString().compare(sl[size_t(c)].field.trimmed(), Qt::CaseInsensitive) == 0)
                    CRDBGridA41->setColumnWidth(k, sl[size_t(c)].width);
        NactiKurzoveRozdily();
        if (s.model->radky.empty()) EditMenaKR->setText(QStringLiteral("EUR"));
        else EditMenaKR->setText(s.model->radky.front().mena);
        btnZapisKR->setEnabled(false);
        btnZrusitZapisKR->setEnabled(false);
    }
    btnOpravKR->setEnabled(!s.model->radky.empty());
    ukazPoziciKR();
    if (!s.model->radky.empty()) CRDBGridA41->setFocus();
    else EditKurzKR->setFocus();
}

void TFormU13::ukazPoziciKR()
{
    const int pocet = preceneni_->model->rowCount();
    if (pocet == 0) {
        UkazPanel(1, QStringLiteral("0/0"));
        return;
    }
    const QModelIndex i = CRDBGridA41->currentIndex();
    UkazPoziciDetailu(i.isValid() ? i.row() + 1 : 1, pocet);
}

void TFormU13::btnVypocetKRClick()
{
    StrankaPreceneni& s = *preceneni_;
    Currency kurz;
    const QString chyba = fv::ChybaZadaniPreceneni(EditMenaKR->text(), EditKurzKR->text(), kurz);
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        (EditMenaKR->text().trimmed().isEmpty() ? EditMenaKR : EditKurzKR)->setFocus();
        return;
    }
    if (!s.model->radky.empty()
        && !ui::Question(QStringLiteral("Přecenění kurzových rozdílů bude přepsáno !\rOpravdu chcete provést výpočet ?")))
        return;
    EditMenaKR->setText(EditMenaKR->text().trimmed().toUpper());
    s.model->upravy = false;
    CRDBGridA41->setEditTriggers(QAbstractItemView::NoEditTriggers);
    try {
        s.model->radky = fv::SpocitejPreceneni(DataModule1->pFIBDBData, TU001.Rok, EditMenaKR->text(), kurz);
    } catch (const std::exception& e) {
        s.model->radky.clear();
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    s.model->obnov();
    emit s.model->dataChanged(QModelIndex(), QModelIndex());
    const bool jsou = !s.model->radky.empty();
    btnOpravKR->setEnabled(jsou);
    btnZapisKR->setEnabled(jsou);
    btnZrusitZapisKR->setEnabled(jsou);
    if (jsou) {
        CRDBGridA41->selectRow(0);
        CRDBGridA41->setFocus();
    }
}

void TFormU13::btnOpravKRClick()
{
    StrankaPreceneni& s = *preceneni_;
    if (EditMenaKR->text().trimmed().isEmpty() && !s.model->radky.empty()) EditMenaKR->setText(s.model->radky.front().mena);
    if (EditMenaKR->text().trimmed().isEmpty()) {
        ui::ShowMessage(QStringLiteral("Není zadána měna - nelze provést opravu !"));
        return;
    }
    NactiKurzoveRozdily();
    s.model->upravy = true;
    btnOpravKR->setEnabled(false);
    btnZapisKR->setEnabled(true);
    btnZrusitZapisKR->setEnabled(true);
    CRDBGridA41->setSelectionBehavior(QAbstractItemView::SelectItems);
    CRDBGridA41->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                 | QAbstractItemView::AnyKeyPressed);
}

void TFormU13::btnZrusitZapisKRClick()
{
    if (!ui::Question(QStringLiteral("Opravdu zrušit zápis kurzových rozdílů ?"))) return;
    StrankaPreceneni& s = *preceneni_;
    s.model->upravy = false;
    CRDBGridA41->setSelectionBehavior(QAbstractItemView::SelectRows);
    CRDBGridA41->setEditTriggers(QAbstractItemView::NoEditTriggers);
    btnVypocetKR->setEnabled(true);
    btnZapisKR->setEnabled(false);
    btnZrusitZapisKR->setEnabled(false);
    NactiKurzoveRozdily();
    TabSheet4Show();
}

void TFormU13::btnZapisKRClick()
{
    StrankaPreceneni& s = *preceneni_;
    if (s.model->radky.empty()) return;
    fv::ZadaniZapisuPreceneni z;
    z.rok = TU001.Rok;
    z.mena = EditMenaKR->text().trimmed().toUpper();
    if (z.mena.isEmpty()) z.mena = s.model->radky.front().mena;
    z.datum3112 = TS001.Datum3112;
    z.stred = TU001.FVStredZaok.str();
    z.cu = TH002.CU;
    z.dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    z.radky = s.model->radky;
    for (const QPushButton* b : {btnOpravKR, btnZapisKR, btnZrusitZapisKR}) const_cast<QPushButton*>(b)->setEnabled(false);
    TDotazyOknem dotazy;
    const TVysledekUkonu v = fv::ZapisPreceneni(DataModule1->pFIBDBData, z, dotazy);
    s.model->upravy = false;
    CRDBGridA41->setSelectionBehavior(QAbstractItemView::SelectRows);
    CRDBGridA41->setEditTriggers(QAbstractItemView::NoEditTriggers);
    btnOpravKR->setEnabled(true);
    if (v.hotovo()) {
        NactiKurzoveRozdily();
        ui::ShowMessage(QStringLiteral("Přecenění pohledávek kurzovými rozdíly bylo zapsáno a zaúčtováno !"));
    } else {
        // A "No" or a refusal leaves the rows to be written as they are.
        btnZapisKR->setEnabled(true);
        btnZrusitZapisKR->setEnabled(true);
        if (!v.zprava.isEmpty()) ui::ShowMessage(v.zprava);
    }
    if (!s.model->radky.empty()) CRDBGridA41->selectRow(0);
}
