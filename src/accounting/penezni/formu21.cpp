// The cash journal's window: its creation, the detail page, browsing, the
// head of a document in entry and its lines (the invoices they pay, the keys
// and the write are beside it).
#include "accounting/penezni/formu21.h"
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QUuid>
#include <QVBoxLayout>
#include "accounting/formu01_parametry.h"
#include "books/dotazyoknem.h"
#include "books/formc01.h"
#include "accounting/formu01.h"
#include "shared/context/zpravy.h"
#include "shared/context/hlavniokno.h"
#include "shared/dialogs/statusbar.h"
#include "accounting/pokladny/bufferypokladny.h"
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/parametry.h"
#include "shared/records/tu001.h"
#include "platform/programtime.h"

namespace {

QString tU21(const char* s) { return QString::fromUtf8(s); }

QString castkaU21(Currency c) { return format::formatN(c, 0, 2).trimmed(); }

QString datumU21(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

std::optional<QDate> datumZTextuU21(const QString& t)
{
    for (const char* f : {"d.M.yyyy", "d.M.yy", "dd.MM.yyyy"}) {
        const QDate d = QDate::fromString(t.trimmed(), QLatin1String(f));
        if (d.isValid()) return d.year() < 100 ? d.addYears(2000) : d;
    }
    return std::nullopt;
}

// The captions of the line grid and of the invoice list.
const QHash<QString, QString>& popisySloupcu()
{
    static const QHash<QString, QString> p = {
        {"RADEK", "Řádek"},     {"DATUM", "Datum"},         {"ZNAK", "Znak"},         {"DP", "Druh"},
        {"POZNAMKA", "Text"},   {"VARSYM", "Var. symbol"},  {"FAKTURA", "Faktura"},   {"KNIHA", "Kniha"},
        {"CASTKA", "Částka"},   {"DPH", "DPH"},             {"CM", "Částka v měně"},  {"MENA", "Měna"},
        {"KURZ", "Kurz"},       {"STRED", "Středisko"},     {"ANAL", "Analytika"},    {"VYKON", "Výkon"},
        {"ZAKAZKA", "Zakázka"}, {"ZAP", "Zápočet"},         {"NAZEV", "Firma"},       {"DATVYST", "Vystaveno"},
        {"DATSPLAT", "Splatnost"}, {"KCCELC", "Celkem Kč"}, {"KCZAPL", "Zaplaceno Kč"}, {"KCNEZAPL", "Zbývá Kč"},
        {"FAKTCELK", "Celkem v měně"},
    };
    return p;
}

void popisyPoli(MemTable& t)
{
    for (int i = 0; i < t.fieldCount(); ++i)
        if (const auto it = popisySloupcu().constFind(t.fieldDef(i).name); it != popisySloupcu().cend())
            t.fieldDef(i).displayLabel = *it;
}

// Amounts typed into the lines are checked as they go into the line: a text
// that is no amount is refused with the message and left out.
class KontrolaBunekU21 : public QStyledItemDelegate {
public:
    KontrolaBunekU21(MemTableModel* model, QObject* rodic) : QStyledItemDelegate(rodic), model_(model) {}
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* e = qobject_cast<QLineEdit*>(editor); e && model == model_) {
            const QString pole = model_->fieldName(index.column());
            const QString t = e->text().trimmed();
            if ((pole == QLatin1String("CASTKA") || pole == QLatin1String("DPH") || pole == QLatin1String("CM")
                 || pole == QLatin1String("KURZ"))
                && !t.isEmpty() && !penez::CastkaZTextu(t)) {
                ui::ShowMessage(QLatin1Char('"') + t + tU21("\" není platná částka !"));
                return;
            }
            if ((pole == QLatin1String("VARSYM") || pole == QLatin1String("FAKTURA")) && !t.isEmpty()) {
                bool ok = false;
                const qlonglong v = t.toLongLong(&ok);
                if (!ok || v < 0) {
                    ui::ShowMessage(QLatin1Char('"') + t + tU21("\" není celé číslo !"));
                    return;
                }
            }
            // Currencies and template numbers are codes in capitals.
            if (pole == QLatin1String("MENA") || pole == QLatin1String("CISLO")) e->setText(t.toUpper());
            if (pole == QLatin1String("ZNAK")) {
                const QString z = t.toUpper();
                if (!z.isEmpty() && z != QLatin1String("P") && z != QLatin1String("V")) return;
                e->setText(z);
            }
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    MemTableModel* model_;
};

} // namespace

void OtevriPenezniDenik(const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3)
{
    OtevriKnihu<TFormU21>(aText, aKlic1, aKlic2, aKlic3);
}

TFormU21::TFormU21(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormU21"));
    Tabulka = "H042";
    textZap = tU21("doklad peněžního deníku");
    try {
        penezd::DefinujU042(DataModule1->pFIBDBData, U042);
        popisyPoli(U042);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    postavDetail();
    postavVypocty();
    // The invoice a row pays, in its invoice book.
    btnUkazFa = new QPushButton(tU21("Faktura (F7)"), Panel2);
    btnUkazFa->setObjectName(QStringLiteral("btnUkazFa"));
    // A click leaves the focus where it is: on the detail the button serves
    // the grid that F7 serves.
    btnUkazFa->setFocusPolicy(Qt::NoFocus);
    if (auto* p2 = qobject_cast<QVBoxLayout*>(Panel2->layout())) p2->addWidget(btnUkazFa);
    connect(btnUkazFa, &QPushButton::clicked, this, [this] { btnUkazFaClick(); });
    // A line without an amount is no line: it goes without a word.
    U042.BeforePost = [this](MemTable& t) {
        if (!porizuje()) return;
        const MemField c = t.FieldByName(QStringLiteral("CASTKA"));
        if (c.isNull() || c.AsCurrency().isZero()) {
            t.Cancel();
            return;
        }
        const QString zap = t.TextPole(QStringLiteral("ZAP")).trimmed().toUpper();
        t.FieldByName(QStringLiteral("ZAP")).setAsString(zap == QLatin1String("A") ? zap : QStringLiteral("N"));
        if (t.TextPole(QStringLiteral("GUID")).trimmed().isEmpty())
            t.FieldByName(QStringLiteral("GUID")).setAsString(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    };
    U042.AfterPost = [this](MemTable& t) {
        if (!porizuje() || nacitam_) return;
        QMetaObject::invokeMethod(this, [this] { Soucty(); }, Qt::QueuedConnection);
        // The lines typed so far survive a crash of the entry.
        if (autoSavePol && t.RecordCount() > 0 && !t.saveToFile(autoSaveFName))
            ZapisLog(QStringLiteral("TFormU21: nelze uložit ") + autoSaveFName);
    };
    U042.AfterDelete = U042.AfterPost;
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this](int) {
        if (!porizuje() && PageControl1->currentIndex() == 1) NactiDoklad();
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int s) {
        if (s == 1 && !porizuje()) NactiDoklad();
    });
    QMetaObject::invokeMethod(this, [this] { NastavCaption(); }, Qt::QueuedConnection);
    StartProhlizeni();
}

TFormU21::~TFormU21()
{
    U042.ZrusUdalosti();
    DatF.ZrusUdalosti();
}

void TFormU21::NastavCaption()
{
    const QString titulek = tU21("Peněžní deník - ") + QString::number(TU001.Mes) + QLatin1Char('/') + QString::number(TU001.Rok);
    setWindowTitle(titulek);
    if (HlavniOkno* h = hlavniOkno(); h && isVisible()) h->NastavTitulek(titulek);
}

bool TFormU21::event(QEvent* e)
{
    if (e->type() == ZpravaOkna::typ() && static_cast<ZpravaOkna*>(e)->cislo == ZpravaUzivatele) {
        NastavCaption();
        return true;
    }
    return TFormH90::event(e);
}

void TFormU21::btnKurzClick()
{
    if (!porizuje()) return;
    if (hlava.ciziMena()) NastavKurzDokladu();
    else UkazPrubeh(tU21("Pro CZK nelze načíst kurz !"));
    DBGrid41->setFocus();
}

void TFormU21::NastavKurzDokladu()
{
    EditKurz->setStyleSheet(QString());
    if (!FormU01) return;
    QDate d = hlava.datum.isValid() ? hlava.datum : programtime::today();
    Currency kurz;
    try {
        FormU01->NactiKurz(d, hlava.mena, kurz);
    } catch (const std::exception& ex) {
        ZapisLog(QString::fromUtf8(ex.what()));
        ui::ShowMessage(QString::fromUtf8(ex.what()));
        return;
    }
    if (kurz <= Currency()) return;
    hlava.kurz = kurz;
    // The line being typed takes it too.
    if (U042.isActive() && U042.state() != MemTable::State::Browse)
        U042.FieldByName(QStringLiteral("KURZ")).setAsCurrency(kurz);
    EditKurz->setText(format::formatN(kurz, 0, 3).trimmed());
    EditKurz->setStyleSheet(QStringLiteral("QLineEdit { color: red; }"));
}

// ============================================================================ the detail page

void TFormU21::postavDetail()
{
    auto* l = new QVBoxLayout(TabList2);
    auto* g = new QGridLayout;
    l->addLayout(g);
    postavHlavuDetailu(g);

    postavRadkyDetailu();
    l->addWidget(DBGrid41, 2);

    postavFakturyDetailu();
    l->addWidget(PanelFaktury, 1);
}

// The head of the document: its type, account, numbers, dates, rate and the account's balances.
void TFormU21::postavHlavuDetailu(QGridLayout* g)
{
    const auto popis = [&](const QString& text, int r, int c) {
        auto* lb = new QLabel(text, TabList2);
        g->addWidget(lb, r, c);
        return lb;
    };
    const auto edit = [&](QLineEdit*& e, const char* jmeno, const QString& text, int r, int c, bool jenCteni = false) {
        QLabel* lb = popis(text, r, c);
        e = new QLineEdit(TabList2);
        e->setObjectName(QLatin1String(jmeno));
        e->setReadOnly(jenCteni);
        if (jenCteni) e->setFocusPolicy(Qt::NoFocus);
        else e->installEventFilter(this);
        lb->setBuddy(e);
        g->addWidget(e, r, c + 1);
        return lb;
    };
    popis(tU21("Typ dokladu"), 0, 0);
    DBComboBox401 = new QComboBox(TabList2);
    DBComboBox401->setObjectName(QStringLiteral("DBComboBox401"));
    g->addWidget(DBComboBox401, 0, 1);
    connect(DBComboBox401, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        LabelVypis->setText(t.startsWith(QLatin1Char('B')) ? tU21("Výpis číslo") : tU21("Doklad"));
        if (bF2 && !nacitam_) EditKod->setFocus();
    });
    edit(EditKod, "DBEdit402", tU21("Účet / kniha"), 0, 2);
    LabelNazevUctu = new QLabel(TabList2);
    LabelNazevUctu->setObjectName(QStringLiteral("LabelNazevUctu"));
    g->addWidget(LabelNazevUctu, 0, 4, 1, 2);
    LabelVypis = edit(EditVypis, "EditVypis", tU21("Výpis číslo"), 1, 0, true);
    edit(EditDoklad, "EditDoklad", tU21("Doklad"), 1, 2, true);
    edit(EditDatum, "EditDatum", tU21("Datum zaúčtování"), 2, 0);
    edit(EditObdobi, "EditObdobi", tU21("Období"), 2, 2);
    LabelKontrStav = edit(EditKontrStav, "EditKontrStav", tU21("Konečný stav účtu (kontrolní):"), 3, 0);
    CheckBoxCM = new QCheckBox(tU21("Cizí měna"), TabList2);
    CheckBoxCM->setObjectName(QStringLiteral("CheckBoxCM"));
    g->addWidget(CheckBoxCM, 3, 2);
    connect(CheckBoxCM, &QCheckBox::toggled, this, [this] { nastavSloupce(); });
    LabelKurz = popis(tU21("Kurz"), 3, 3);
    EditKurz = new QLineEdit(TabList2);
    EditKurz->setObjectName(QStringLiteral("EditKurz"));
    EditKurz->installEventFilter(this);
    LabelKurz->setBuddy(EditKurz);
    g->addWidget(EditKurz, 3, 4);
    btnKurz = new QPushButton(tU21("Kurz"), TabList2);
    btnKurz->setObjectName(QStringLiteral("btnKurz"));
    btnKurz->setFocusPolicy(Qt::NoFocus);
    g->addWidget(btnKurz, 3, 5);
    connect(btnKurz, &QPushButton::clicked, this, [this] { btnKurzClick(); });
    const auto stav = [&](QLabel*& lb, const char* jmeno, const QString& text, int r, int c) {
        popis(text, r, c);
        lb = new QLabel(TabList2);
        lb->setObjectName(QLatin1String(jmeno));
        lb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(lb, r, c + 1);
    };
    stav(LabelPS, "LabelPS", tU21("Počáteční stav:"), 4, 0);
    stav(LabelCR, "LabelCR", tU21("Příjem:"), 4, 2);
    stav(LabelDB, "LabelDB", tU21("Výdaj:"), 4, 4);
    stav(LabelKS, "LabelKS", tU21("Zůstatek účtu:"), 5, 0);
    LabelRozdilText = popis(tU21("Zbývá zaúčtovat:"), 5, 2);
    LabelRozdil = new QLabel(TabList2);
    LabelRozdil->setObjectName(QStringLiteral("LabelRozdil"));
    LabelRozdil->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(LabelRozdil, 5, 3);
}

// The line grid: expense lines in red, the line worked on marked.
void TFormU21::postavRadkyDetailu()
{
    DBGrid41 = new QTableView(TabList2);
    DBGrid41->setObjectName(QStringLiteral("DBGrid41"));
    DBGrid41->verticalHeader()->hide();
    DBGrid41->installEventFilter(this);
    ModelU042 = new MemTableModel(&U042, this);
    // Expense lines in red, the line worked on in light yellow, the amount
    // of a partial payment of an invoice on lime.
    ModelU042->setCellStyle([this](int row, const QString& pole, int role) -> QVariant {
        const auto h = [&](const char* n) { return U042.shownValueAt(row, U042.fieldIndex(QLatin1String(n))); };
        const bool castecna = [&] {
            if (pole != QLatin1String("CASTKA") || h("FAKTURA").toLongLong() == 0) return false;
            const QVariant c = h("CASTKA"), n = h("KCNEZAPL");
            return (c.isValid() ? c.value<Currency>() : Currency()) != (n.isValid() ? n.value<Currency>() : Currency());
        }();
        if (role == Qt::ForegroundRole) {
            if (castecna) return QColor(Qt::black);
            return h("ZNAK").toString() == QLatin1String("V") ? QVariant(QColor(Qt::red)) : QVariant();
        }
        if (role == Qt::BackgroundRole) {
            if (castecna) return QColor(0x00, 0xFF, 0x00);
            if (DBGrid41 && DBGrid41->currentIndex().isValid() && DBGrid41->currentIndex().row() == row)
                return QColor(0xCE, 0xFF, 0xFF);
        }
        return {};
    });
    DBGrid41->setModel(ModelU042);
    DBGrid41->setItemDelegate(new KontrolaBunekU21(ModelU042, DBGrid41));
    // Leaving the line being typed for another one stores it.
    connect(DBGrid41->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& c, const QModelIndex&) {
        DBGrid41->viewport()->update();
        if (nacitam_ || !c.isValid()) return;
        if (porizuje() && U042.state() != MemTable::State::Browse && U042.shownCurrentRow() != c.row()) posliRadek();
        // The line the grid stands on is the line worked on.
        if (U042.state() == MemTable::State::Browse && U042.shownCurrentRow() != c.row() && c.row() < U042.RecordCount())
            U042.moveToShownRow(c.row());
    });
}

// The invoices a line may pay: the search edits and the list.
void TFormU21::postavFakturyDetailu()
{
    PanelFaktury = new QWidget(TabList2);
    PanelFaktury->setObjectName(QStringLiteral("PanelFaktury"));
    auto* pl = new QVBoxLayout(PanelFaktury);
    pl->setContentsMargins(0, 0, 0, 0);
    auto* hl = new QHBoxLayout;
    pl->addLayout(hl);
    const auto hledani = [&](QLineEdit*& e, const char* jmeno, const QString& text) {
        auto* lb = new QLabel(text, PanelFaktury);
        hl->addWidget(lb);
        e = new QLineEdit(PanelFaktury);
        e->setObjectName(QLatin1String(jmeno));
        e->installEventFilter(this);
        lb->setBuddy(e);
        hl->addWidget(e);
    };
    hledani(EditFaktura, "EditFaktura", tU21("Faktura:"));
    hledani(EditVarSym, "EditVarSym", tU21("VarSym:"));
    hledani(EditFirma, "EditFirma", tU21("Firma:"));
    hledani(EditCastka, "EditCastka", tU21("Částka:"));
    CheckBox41 = new QCheckBox(tU21("Neuhrazené"), PanelFaktury);
    CheckBox41->setObjectName(QStringLiteral("CheckBox41"));
    CheckBox41->setChecked(true);
    hl->addWidget(CheckBox41);
    connect(CheckBox41, &QCheckBox::toggled, this, [this] {
        DatF.setFiltered(CheckBox41->isChecked() && CheckBox41->isEnabled());
        if (CheckBox41->isEnabled()) DBGrid42->setFocus();
    });
    DBGrid42 = new QTableView(PanelFaktury);
    DBGrid42->setObjectName(QStringLiteral("DBGrid42"));
    DBGrid42->verticalHeader()->hide();
    DBGrid42->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid42->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid42->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid42->installEventFilter(this);
    ModelDatF = new MemTableModel(&DatF, this);
    ModelDatF->setReadOnly(true);
    DBGrid42->setModel(ModelDatF);
    pl->addWidget(DBGrid42);
}

void TFormU21::nastavSloupce()
{
    QStringList c;
    // The posting templates where the firm offers them.
    if (TU001.BaPredkontace > 0) c << QStringLiteral("CISLO");
    c << QStringList{QStringLiteral("DATUM"), QStringLiteral("ZNAK"), QStringLiteral("DP"), QStringLiteral("POZNAMKA"),
                  QStringLiteral("VARSYM"), QStringLiteral("FAKTURA"), QStringLiteral("CASTKA")};
    if (TH002.PlatceDPH.str() != QLatin1String("N")) c << QStringLiteral("DPH");
    if (CheckBoxCM->isChecked()) c << QStringLiteral("CM") << QStringLiteral("MENA") << QStringLiteral("KURZ");
    // The analytic keys where the firm keeps their lists.
    for (const auto& [sloupec, seznam] : {std::pair{"STRED", "HC51"}, std::pair{"ANAL", "HC52"}, std::pair{"VYKON", "HC53"},
                                         std::pair{"ZAKAZKA", "V021"}})
        if (VratPocetCis(QLatin1String(seznam)) > 0) c << QLatin1String(sloupec);
    c << QStringLiteral("ZAP");
    ModelU042->setColumns(c);
    DBGrid41->horizontalHeader()->resizeSection(ModelU042->columnOf(QStringLiteral("POZNAMKA")), 200);
}

// ============================================================================ browsing

void TFormU21::DetailSetFocus()
{
    if (porizuje()) return;
    if (PageControl1->currentIndex() == 1) NactiDoklad();
}

void TFormU21::odlozAutoSave()
{
    // Written: the account or book starts the user's next document, and the
    // auto-saved lines are kept aside as ".bak".
    if (!zapsanoDoklad_) return;
    zapsanoDoklad_ = false;
    try {
        ZapisParam(TH002.CU, QStringLiteral("H042F2KOD"), QString::number(hlava.kod));
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    if (!QFile::exists(autoSaveFName)) return;
    const QFileInfo f(autoSaveFName);
    const QString bak = f.path() + QLatin1Char('/') + f.completeBaseName() + QStringLiteral(".bak");
    QFile::remove(bak);
    QFile::rename(autoSaveFName, bak);
}

void TFormU21::StartProhlizeni()
{
    odlozAutoSave();
    // After a written document the next one starts at once (the base's
    // creation, which follows the constructor, turns it off).
    opakujF2 = true;
    textZap = tU21("doklad peněžního deníku");
    btnZrusit->setText(tU21("Storno dokladu"));
    btnNova->setEnabled(true);
    btnOpravit->setEnabled(true);
    btnZapsat->setEnabled(false);
    {
        const QSignalBlocker b(DBComboBox401);
        DBComboBox401->clear();
        DBComboBox401->addItems({QStringLiteral("B"), QStringLiteral("P"), QStringLiteral("V"), QStringLiteral("O")});
    }
    DBComboBox401->setEnabled(false);
    for (QLineEdit* e : {EditKod, EditDatum, EditObdobi, EditKontrStav, EditKurz}) e->setReadOnly(true);
    EditKurz->setStyleSheet(QString());
    btnKurz->setEnabled(false);
    CheckBoxCM->setEnabled(false);
    PanelFaktury->setVisible(false);
    EditKontrStav->setVisible(false);
    LabelKontrStav->setVisible(false);
    LabelRozdil->setVisible(false);
    LabelRozdilText->setVisible(false);
    ModelU042->setReadOnly(true);
    DBGrid41->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DatF.Close();
    nastavSloupce();
}

void TFormU21::zobrazHlavu()
{
    const bool puv = nacitam_;
    nacitam_ = true;
    {
        const QSignalBlocker b(DBComboBox401);
        DBComboBox401->setCurrentText(QString(hlava.typ));
    }
    LabelVypis->setText(hlava.typ == penez::TypBanka ? tU21("Výpis číslo") : tU21("Doklad"));
    EditKod->setText(hlava.kod > 0 ? QString::number(hlava.kod) : QString());
    LabelNazevUctu->setText(hlava.nazevUctu);
    EditVypis->setText(QString::number(hlava.vypis));
    EditDoklad->setText(QString::number(hlava.klicVypisu()));
    EditDatum->setText(datumU21(hlava.datum));
    EditObdobi->setText(hlava.obdobi ? QString::number(hlava.obdobi) : QString());
    const bool cizi = hlava.ciziMena();
    {
        const QSignalBlocker b(CheckBoxCM);
        CheckBoxCM->setChecked(cizi);
    }
    LabelKontrStav->setText(cizi ? tU21("Konečný stav účtu ") + hlava.mena + tU21(" (kontrolní):")
                                 : tU21("Konečný stav účtu (kontrolní):"));
    EditKontrStav->setText(castkaU21(cizi ? hlava.kontrStavCM : hlava.kontrStav));
    EditKurz->setText(format::formatN(hlava.kurz, 0, 3).trimmed());
    EditKurz->setVisible(cizi);
    LabelKurz->setVisible(cizi);
    nastavSloupce();
    nacitam_ = puv;
    Soucty();
}

void TFormU21::NactiDoklad()
{
    nacitam_ = true;
    chybaNacteni = false;
    penez::Doklad d;
    if (pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0) {
        const QString t = pFIBDataSet1->FieldText(QStringLiteral("TYP")).trimmed();
        typDok = t.isEmpty() ? penez::TypBanka : t.at(0);
        kodDok = pFIBDataSet1->FieldText(QStringLiteral("KOD")).toInt();
        cisDok = pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).toLongLong();
        try {
            d = penezd::NactiDoklad(DataModule1->pFIBDBData, typDok, kodDok, cisDok);
        } catch (const std::exception& e) {
            // What could not be read is not shown as the document: a correction
            // would write the part that was read over the whole.
            chybaNacteni = true;
            ZapisLog(QString::fromUtf8(e.what()));
            ui::ShowMessage(tU21("Doklad se nepodařilo načíst !\r") + QString::fromUtf8(e.what()));
            d = penez::Doklad();
        }
    }
    hlava = d.hlava;
    penezd::RadkyDoBufferu(d.radky, U042);
    zobrazHlavu();
    nacitam_ = false;
}


void TFormU21::TestZrusit(bool& zrusit) { zrusit = false; }

// ============================================================================ entry: the head

void TFormU21::btnOpravitClick(QObject* sender)
{
    if (!porizuje() && pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0) {
        NactiDoklad();
        if (chybaNacteni) return;
    }
    TFormH90::btnOpravitClick(sender);
}

void TFormU21::StartPorizeni()
{
    opakujF2 = true;
    odlozAutoSave();
    autoSavePol = true;
    nacitam_ = true;
    PanelFaktury->setVisible(true);
    EditKontrStav->setVisible(true);
    LabelKontrStav->setVisible(true);
    LabelRozdil->setVisible(true);
    LabelRozdilText->setVisible(true);
    for (QLineEdit* e : {EditDatum, EditObdobi, EditKontrStav, EditKurz, EditFaktura, EditVarSym, EditFirma, EditCastka})
        e->setReadOnly(false);
    EditKurz->setStyleSheet(QString());
    btnKurz->setEnabled(true);
    for (QLineEdit* e : {EditFaktura, EditVarSym, EditFirma, EditCastka}) e->clear();
    CheckBoxCM->setEnabled(true);
    ModelU042->setReadOnly(false);
    DBGrid41->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                              | QAbstractItemView::EditKeyPressed);
    DatF.Close();
    fa1_.clear();
    vs1_.clear();
    if (bF2) {
        {
            const QSignalBlocker b(DBComboBox401);
            DBComboBox401->clear();
            DBComboBox401->addItems({QStringLiteral("B"), QStringLiteral("O")});
        }
        DBComboBox401->setEnabled(true);
        hlava = penez::Hlava();
        bool ok = false;
        try {
            hlava.kod = VratParam(TH002.CU, QStringLiteral("H042F2KOD")).toInt(&ok);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
        if (!ok || hlava.kod <= 0) hlava.kod = 1;
        hlava.obdobi = TU001.Obdobi;
        hlava.datum = TH002.DatumZapis.isValid() ? TH002.DatumZapis : programtime::today();
        VyprazdniTabulku(U042);
        zobrazHlavu();
        EditKod->setReadOnly(false);
        hodnotaPole_ = QStringLiteral("\x01");   // the account's data fill at the first exit
        // The lines of an entry that ended without a write are offered.
        if (QFile::exists(autoSaveFName)
            && ui::QuestionDefaultNo(tU21("Byl nalezen nedokončený doklad !\rNačíst položky dokladu ?"))) {
            if (!U042.loadFromFile(autoSaveFName)) ZapisLog(QStringLiteral("TFormU21: nelze načíst ") + autoSaveFName);
            popisyPoli(U042);
            nastavSloupce();
        }
        nacitam_ = false;
        Soucty();
        EditKod->setFocus();
        EditKod->selectAll();
        return;
    }
    DBComboBox401->setEnabled(false);
    EditKod->setReadOnly(true);
    nacitam_ = false;
    NactiDoklad();
    DBGrid41->setFocus();
}

bool TFormU21::NastavUcetDokladu()
{
    bool ok = false;
    const int kod = EditKod->text().trimmed().toInt(&ok);
    const QString typ = DBComboBox401->currentText();
    hlava.typ = typ.isEmpty() ? penez::TypBanka : typ.at(0);
    if (hlava.typ == penez::TypBanka) {
        std::optional<penezd::UcetBanky> u;
        try {
            if (ok) u = penezd::NactiUcet(DataModule1->pFIBDBData, kod);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
        if (!u) {
            ui::ShowMessage(tU21("Účet \"") + EditKod->text().trimmed() + tU21("\" není v číselníku bankovních účtů !"));
            return false;
        }
        hlava.kod = kod;
        hlava.nazevUctu = u->nazev;
        hlava.vypis = u->vypis;
        hlava.ps = u->ps;
        hlava.psCM = u->psCM;
        hlava.mena = u->mena;
        zobrazHlavu();
        if (U042.IsEmpty()) PrevezmiVypis();
        return true;
    }
    std::optional<QString> nazev;
    try {
        if (ok) nazev = penezd::NazevKnihyU1(DataModule1->pFIBDBData, kod);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    if (!nazev) {
        ui::ShowMessage(tU21("Není nastavena číselná řada obecných účetních dokladů (1) !"));
        TFormH90::btnZrusitClick(nullptr);
        return false;
    }
    hlava.kod = kod;
    hlava.nazevUctu = *nazev;
    hlava.ps = hlava.psCM = Currency();
    hlava.mena = QStringLiteral("CZK");
    try {
        // Only a preview: the write reserves the number.
        hlava.vypis = penezd::NahledCislaU1(DataModule1->pFIBDBData, kod);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    zobrazHlavu();
    return true;
}

void TFormU21::PrevezmiVypis()
{
    penezd::ParametryPrevzeti p;
    p.textOstatni = TU001.BaTextOstatni == 1;
    p.poznUhrF = TU001.JUPoznUhrF;
    p.dpFVU = TU001.JUDPuhrFVU.str().trimmed();
    p.dpFVS = TU001.JUDPuhrFVS.str().trimmed();
    if (TU001.JURozuctDP == 1) p.rozuctovani = parametryDp();
    penezd::Prevzeti v;
    try {
        v = penezd::PrevezmiVypis(DataModule1->pFIBDBData, hlava, p, [this](const QString& titulek) -> std::optional<QString> {
            QInputDialog d(this);
            d.setObjectName(QStringLiteral("KurzVypisu"));
            d.setWindowTitle(titulek);
            d.setLabelText(tU21("Zadej kurz:"));
            if (SpustDialog(d) != QDialog::Accepted) return std::nullopt;
            return d.textValue();
        });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (!v.nalezeno) return;
    if (v.datum.isValid()) hlava.datum = v.datum;
    if (v.obdobi) hlava.obdobi = v.obdobi;
    if (hlava.ciziMena()) hlava.kontrStavCM = v.kontrStav;
    else hlava.kontrStav = v.kontrStav;
    for (penez::Radek& r : v.radky) {
        if (!r.datum.isValid()) r.datum = hlava.datum;
    }
    nacitam_ = true;
    penezd::RadkyDoBufferu(v.radky, U042);
    nacitam_ = false;
    zobrazHlavu();
    if (!U042.IsEmpty()) {
        DBGrid41->setFocus();
        DBGrid41->setCurrentIndex(ModelU042->index(0, std::max(0, ModelU042->columnOf(QStringLiteral("DP")))));
    }
}

bool TFormU21::hlavaOpustena(QLineEdit* e)
{
    if (!porizuje() || e->isReadOnly()) return true;
    if (e == EditKod) {
        if (!bF2 || hodnotaPole_ == e->text()) return true;
        if (!NastavUcetDokladu()) {
            hodnotaPole_ = QStringLiteral("\x01");
            return false;
        }
        hodnotaPole_ = e->text();
        return true;
    }
    if (e == EditDatum) {
        const std::optional<QDate> d = datumZTextuU21(e->text());
        if (!d) {
            ui::ShowMessage(QLatin1Char('"') + e->text().trimmed() + tU21("\" není platné datum !"));
            return false;
        }
        hlava.datum = *d;
        e->setText(datumU21(*d));
        if (d->year() != TU001.Rok) ui::ShowMessage(tU21("Chybný datum - špatný rok !\rDoklad nebude možné zapsat !"));
        if (TU001.JUObdUct == 1) {
            hlava.obdobi = d->year() * 100 + d->month();
            EditObdobi->setText(QString::number(hlava.obdobi));
        }
        return true;
    }
    if (e == EditObdobi) {
        bool ok = false;
        const int o = e->text().trimmed().toInt(&ok);
        if (!ok) {
            ui::ShowMessage(QLatin1Char('"') + e->text().trimmed() + tU21("\" není platné období !"));
            return false;
        }
        hlava.obdobi = o;
        if (o / 100 != TU001.Rok) ui::ShowMessage(tU21("Chybné období - špatný rok !\rDoklad nebude možné zapsat !"));
        return true;
    }
    if (e == EditKurz) {
        const QString t = e->text().trimmed();
        const std::optional<Currency> c = penez::CastkaZTextu(t);
        if (!c || *c <= Currency()) {
            ui::ShowMessage(QLatin1Char('"') + t + tU21("\" není platný kurz !"));
            return false;
        }
        hlava.kurz = *c;
        return true;
    }
    if (e == EditKontrStav) {
        const QString t = e->text().trimmed();
        const std::optional<Currency> c = t.isEmpty() ? std::optional<Currency>(Currency()) : penez::CastkaZTextu(t);
        if (!c) {
            ui::ShowMessage(QLatin1Char('"') + t + tU21("\" není platná částka !"));
            return false;
        }
        if (hlava.ciziMena()) hlava.kontrStavCM = *c;
        else hlava.kontrStav = *c;
        Soucty();
        return true;
    }
    return true;
}

std::vector<penez::Radek> TFormU21::zobrazeneRadky()
{
    std::vector<penez::Radek> r;
    if (!U042.isActive()) return r;
    if (U042.state() == MemTable::State::Browse) return penezd::RadkyZBufferu(U042);
    // The line being typed counts with what it holds now.
    const int edit = U042.shownCurrentRow();
    const int pos = U042.RecNo();
    for (int i = 0; i < ModelU042->rowCount(); ++i) {
        if (i == edit) {
            r.push_back(penezd::RadekZBufferu(U042));
            continue;
        }
        penez::Radek x;
        const auto h = [&](const char* n) { return U042.shownValueAt(i, U042.fieldIndex(QLatin1String(n))); };
        x.znak = h("ZNAK").toString() == QLatin1String("V") ? penez::ZnakVydej : penez::ZnakPrijem;
        if (h("CASTKA").isValid()) x.castka = h("CASTKA").value<Currency>();
        if (h("CM").isValid()) x.cm = h("CM").value<Currency>();
        r.push_back(x);
    }
    (void)pos;
    return r;
}

void TFormU21::Soucty()
{
    const penez::Soucty s = penez::SpoctiSoucty(hlava, zobrazeneRadky());
    const bool cizi = hlava.ciziMena();
    LabelPS->setText(castkaU21(cizi ? hlava.psCM : hlava.ps));
    LabelCR->setText(castkaU21(cizi ? s.crCM : s.cr));
    LabelDB->setText(castkaU21(cizi ? s.dbCM : s.db));
    LabelKS->setText(castkaU21(cizi ? s.ksCM : s.ks));
    LabelRozdil->setText(castkaU21(cizi ? s.rozdilCM : s.rozdil));
}

// ============================================================================ lines

void TFormU21::posliRadek()
{
    if (!U042.isActive() || U042.state() == MemTable::State::Browse) return;
    if (QWidget* ed = DBGrid41->indexWidget(DBGrid41->currentIndex())) ui::UkonciEditorBunky(ed);
    if (U042.state() == MemTable::State::Browse) return;
    try {
        if (!U042.Post()) U042.Cancel();
    } catch (const MemTableError&) {
        U042.Cancel();
    }
    Soucty();
}

void TFormU21::novyRadek()
{
    posliRadek();
    U042.Append();
    penez::Radek r;
    r.datum = hlava.datum;
    r.mena = hlava.mena;
    r.kurz = hlava.kurz > Currency() ? hlava.kurz : Currency::fromInt(1);
    U042.FieldByName(QStringLiteral("RADEK")).setAsInteger(U042.RecordCount());
    penezd::RadekDoBufferu(r, U042);
    // The grid goes to the new line; moving there stores nothing.
    const bool puv = nacitam_;
    nacitam_ = true;
    DBGrid41->setCurrentIndex(ModelU042->index(U042.shownCurrentRow(), 0));
    nacitam_ = puv;
}

void TFormU21::SloupecOpusten(const QString& pole, bool shift)
{
    if (!porizuje() || U042.state() == MemTable::State::Browse) return;
    CheckBox41->setEnabled(false);
    {
        const QSignalBlocker b(CheckBox41);
        CheckBox41->setChecked(true);
    }
    penez::Radek r = penezd::RadekZBufferu(U042);
    const bool banka = hlava.typ == penez::TypBanka;
    uint8_t stav = 0;
    const auto maRadky = [](const char* kod) { return VratPocetCis(QLatin1String(kod)) > 0; };
    if (pole == QLatin1String("CISLO")) {
        if (TU001.BaPredkontace > 0) predkontace();
    } else if (pole == QLatin1String("ZNAK")) {
        if (U042.TextPole(QStringLiteral("ZNAK")).trimmed().isEmpty()) U042.FieldByName(QStringLiteral("ZNAK")).setAsString(QStringLiteral("P"));
    } else if (pole == QLatin1String("DP")) {
        // Only the posting kinds of the line's sign are offered.
        VyberZCiselniku(U042, pole, QStringLiteral("DP"), QStringLiteral("UC11"), QStringLiteral("#") + QString(r.znak), false, stav);
    } else if (pole == QLatin1String("STRED")) {
        if (maRadky("HC51")) VyberZCiselniku(U042, pole, QStringLiteral("STRED"), QStringLiteral("HC51"), QString(), false, stav);
    } else if (pole == QLatin1String("ANAL")) {
        if (maRadky("HC51") && maRadky("HC52"))
            VyberZCiselniku(U042, pole, QStringLiteral("ANAL"), QStringLiteral("HC52"), pokl::DotazAnalytikStrediska(),
                            false, stav, QVariantMap{{QStringLiteral("STRED"), r.stred}});
    } else if (pole == QLatin1String("VYKON")) {
        if (maRadky("HC53")) {
            VyberZCiselniku(U042, pole, QStringLiteral("VYKON"), QStringLiteral("HC53"), QString(), false, stav);
            if (maRadky("HC54") && !r.stred.isEmpty())
                VyberZCiselniku(U042, pole, QStringLiteral("VYKON"), QStringLiteral("HC54"), pokl::DotazVykonuStrediska(),
                                false, stav, QVariantMap{{QStringLiteral("STRED"), r.stred}});
        }
    } else if (pole == QLatin1String("ZAKAZKA")) {
        if (maRadky("V021")) VyberZCiselniku(U042, pole, QStringLiteral("ZAKAZKA"), QStringLiteral("V021"), QString(), false, stav);
    } else if (pole == QLatin1String("FAKTURA") && banka) {
        const QString f = U042.TextPole(QStringLiteral("FAKTURA")).trimmed();
        if (f != fa1_ && !f.isEmpty())
            NactiSeznamFaktur(1, QStringLiteral("(KCCELC<>KCZAPL) or (FAKTURA=") + QString::number(r.faktura.value_or(0)) + QLatin1Char(')'));
    } else if (pole == QLatin1String("VARSYM") && banka) {
        const QString v = U042.TextPole(QStringLiteral("VARSYM")).trimmed();
        if (v != vs1_ && !v.isEmpty()) NactiSeznamFaktur(2, QStringLiteral("(KCCELC<>KCZAPL)"));
    } else if (pole == QLatin1String("DATUM")) {
        if (r.datum.isValid() && r.datum.year() != TU001.Rok)
            ui::ShowMessage(tU21("Chybný datum - špatný rok !\rDoklad nebude možné zapsat !"));
    } else if (pole == QLatin1String("CM") || pole == QLatin1String("KURZ")) {
        if (penez::KodMeny(r.mena) != QLatin1String("CZK")) {
            penez::PrepoctiZMeny(r, shift);
            U042.FieldByName(QStringLiteral("KROZDIL")).setAsCurrency(r.kRozdil);
            U042.FieldByName(QStringLiteral("CASTKA")).setAsCurrency(r.castka);
            U042.FieldByName(QStringLiteral("PREPOCET")).setAsInteger(r.prepocet ? 1 : 0);
        }
    }
}

// The line filled from the posting template typed or picked: its posting
// kind with its sign, text and analytic keys; the entry goes on at the symbol
// when the template has a unit, else at the amount.
void TFormU21::predkontace()
{
    uint8_t stav = 9;
    VyberZCiselniku(U042, QStringLiteral("CISLO"), QStringLiteral("CISLO"), QStringLiteral("S010B"), penezd::DotazPredkontaci(),
                    false, stav);
    const MemTable& v = FormC01().pFIBDataSetC;
    if ((stav != 0 && stav != 1) || !v.isActive() || v.IsEmpty()) return;
    const auto text = [&](const char* n) { return v.hasField(QLatin1String(n)) ? v.FieldByName(QLatin1String(n)).AsString().trimmed() : QString(); };
    U042.FieldByName(QStringLiteral("DP")).setAsString(text("DP"));
    if (!text("ZNAK").isEmpty()) U042.FieldByName(QStringLiteral("ZNAK")).setAsString(text("ZNAK"));
    U042.FieldByName(QStringLiteral("POZNAMKA")).setAsString(text("POPIS").left(50));
    for (const char* n : {"STRED", "ANAL", "VYKON"}) U042.FieldByName(QLatin1String(n)).setAsString(text(n));
    skokNa_ = text("MJ").isEmpty() ? QStringLiteral("CASTKA") : QStringLiteral("VARSYM");
}

void TFormU21::NactiSeznamFaktur(int rezim, const QString& podminka)
{
    const bool vydej = U042.TextPole(QStringLiteral("ZNAK")).trimmed() == QLatin1String("V");
    QString sloupec;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        sloupec = penezd::NactiSeznamFaktur(DataModule1->pFIBDBData, vydej, rezim, podminka, property("hledane").toString(), DatF);
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    QApplication::restoreOverrideCursor();
    popisyPoli(DatF);
    DatF.setFilter([](const MemTable& t) { return !t.CastkaPole(QStringLiteral("KCNEZAPL")).isZero(); });
    DatF.setFiltered(CheckBox41->isChecked() && CheckBox41->isEnabled());
    ModelDatF->setColumns({QStringLiteral("FAKTURA"), QStringLiteral("VARSYM"), QStringLiteral("NAZEV"), QStringLiteral("DATSPLAT"),
                           QStringLiteral("KCCELC"), QStringLiteral("KCNEZAPL"), QStringLiteral("MENA")});
    if (rezim == 1 || rezim == 2) {
        bool ok = false;
        int64_t hledane = U042.TextPole(rezim == 1 ? QStringLiteral("FAKTURA") : QStringLiteral("VARSYM")).trimmed().toLongLong(&ok);
        if (!ok) hledane = 1;
        int blizky = -1;
        int64_t nejmensi = -1;
        for (int r = 0; r < DatF.RecordCount(); ++r) {
            const int64_t v = DatF.shownValueAt(r, DatF.fieldIndex(sloupec)).toLongLong();
            const int64_t d = v > hledane ? v - hledane : hledane - v;
            if (nejmensi < 0 || d < nejmensi) {
                nejmensi = d;
                blizky = r;
            }
        }
        if (blizky >= 0) {
            DatF.setRecNo(blizky + 1);
            DBGrid42->setCurrentIndex(ModelDatF->index(blizky, 0));
        }
    } else if (!DatF.IsEmpty()) {
        DatF.First();
        DBGrid42->setCurrentIndex(ModelDatF->index(0, 0));
    }
    DBGrid42->setFocus();
}

void TFormU21::EditFakturaExit(QLineEdit* e)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty() || !porizuje()) return;
    if (U042.state() == MemTable::State::Browse) {
        if (U042.IsEmpty()) novyRadek();
        else U042.Edit();
    }
    // The text typed is a bound value, never part of the statement.
    const int rezim = e == EditFaktura ? 1 : e == EditVarSym ? 2 : e == EditFirma ? 3 : 4;
    const std::optional<penezd::HledaniFaktur> h = penezd::HledaniZTextu(rezim, t);
    if (!h) {
        ui::ShowMessage(QLatin1Char('"') + t + (rezim == 4 ? tU21("\" není platná částka !") : tU21("\" není celé číslo !")));
        return;
    }
    setProperty("hledane", h->hledane);
    NactiSeznamFaktur(rezim, h->podminka);
    setProperty("hledane", QVariant());
}
