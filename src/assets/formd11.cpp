/*
 * Runs the window for the register of small assets: a list of cards, a detail page that shows or
 * edits one line, a grid of movement documents and a closing page. The line being edited lives in
 * `radek`, the document's other lines in `radky`, and `pole` maps column names to edits so that
 * one loop can fill, read or lock them. StartPorizeni prepares one of four kinds of edit, chosen
 * by the flags bF2, bF9, bFE and bFX: acquisition, correction, evidence change or retirement.
 * While typing, OdchodPole moves text into `radek` and applies the rule of the field left. On
 * saving, KontrolaPredZap takes over and checks the edits, then PripravZapis packs the document
 * for the service `sluzba` to write. StartProhlizeni clears the flags and returns the form to
 * browsing.
 */
#include "assets/formd11.h"
#include "assets/formd11_p.h"
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QEvent>
#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>
#include "assets/formi01.h"
#include "assets/rocniuzaverka.h"
#include <QCoreApplication>
#include <QPointer>
#include <QVector>
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/seznamoken.h"
#include "shared/journal/log.h"
#include "assets/ti001.h"
#include "books/seznamknihy.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "shared/text/dates.h"
#include "platform/programtime.h"

namespace {

QString txtD(const char* t) { return QString::fromUtf8(t); }


// These three tests decide how a column is parsed in prevezmiPole, and the first two how
// zobrazRadek prints it. A column named in none of them is handled as plain text, so a new date,
// amount or number column must be added here.
bool jeDatumD(const QString& n) { return n == u"DATPOH" || n == u"DATZAR"; }
bool jeCastkaD(const QString& n) { return n == u"MNOZ" || n == u"KC" || n == u"SAZBA" || n == u"OPRAVKY"; }
bool jeCisloD(const QString& n) { return n == u"KNIHA" || n == u"DOKLAD" || n == u"INVCIS" || n == u"ODP" || n == u"ZAKAZKA"; }

QString textCastkyD(Currency c) { return c.toString(2, QLatin1Char(',')); }

using formd11_p::pravoD020;

// A date as typed: a part completed from today, commas for dots; null when none.
QDate datumZTextu(const QString& text)
{
    // The comma is replaced before DoplnDatum sees the text, so "5,3,2024" is read as "5.3.2024".
    // The single-letter format takes days and months typed without a leading zero.
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    t = DoplnDatum(t);
    return QDate::fromString(t, QStringLiteral("d.M.yyyy"));
}

// An edit turns sky blue while it has the focus and may be typed into.
class BarvaFokusuDM : public QObject {
public:
    using QObject::QObject;
    // One filter object serves every edit, so it keeps no state and works only from the object
    // passed in.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* edit = qobject_cast<QLineEdit*>(o);
        // Leaving an edit clears the colour without asking whether it is read-only, so an edit
        // locked while it had the focus does not stay blue.
        if (edit && e->type() == QEvent::FocusIn && !edit->isReadOnly())
            edit->setStyleSheet(QStringLiteral("QLineEdit { background-color: #87CEEB; }"));
        else if (edit && e->type() == QEvent::FocusOut)
            edit->setStyleSheet(QString());
        // False lets the event go on to the edit; true would swallow the focus change.
        return false;
    }
};

QString txtZmeny(const QString& z)
{
    // A letter outside these four is shown as it stands, so an unexpected kind of movement stays
    // visible in the grid.
    if (z == u"Z") return txtD("Zařazení");
    if (z == u"E") return txtD("Evidenční změna");
    if (z == u"V") return txtD("Vyřazení");
    if (z == u"O") return txtD("Odpis");
    return z;
}

} // namespace

void OtevriDrobnyMajetek(const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3)
{
    OtevriKnihu<TFormD11>(aText, aKlic1, aKlic2, aKlic3);
}

TFormD11::TFormD11(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormD11"));
    Tabulka = "D020";
    auto* obal = new QVBoxLayout(TabList2);
    PageControl2 = new QTabWidget;
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    obal->addWidget(PageControl2);
    auto* detail = new QWidget;
    detail->setObjectName(QStringLiteral("TabDetail"));
    postavDetail(detail);
    PageControl2->addTab(detail, txtD("Detail"));
    GridDoklady = new QTableWidget(0, 8);
    GridDoklady->setObjectName(QStringLiteral("GridDoklady"));
    GridDoklady->setHorizontalHeaderLabels({txtD("Doklad"), txtD("Inv.číslo"), txtD("Změna"), txtD("Datum"), txtD("Název majetku"),
                                            txtD("Množství"), txtD("Cena"), txtD("Oprávky")});
    GridDoklady->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridDoklady->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridDoklady->setSortingEnabled(true);
    PageControl2->addTab(GridDoklady, txtD("Doklady"));
    auto* uzaverka = new QWidget;
    uzaverka->setObjectName(QStringLiteral("TabUzaverka"));
    postavUzaverku(uzaverka);
    PageControl2->addTab(uzaverka, txtD("Uzávěrka"));
    // The documents are read again at each visit to their page, which touches neither `radek` nor
    // `radky`. Going to another page reloads the card from the database, which must not happen
    // during an edit because it would replace the typed line.
    connect(PageControl2, &QTabWidget::currentChanged, this, [this] {
        if (PageControl2->currentWidget() == GridDoklady) nactiDoklady();
        else if (!upravy()) DetailSetFocus();
    });

    // Retirement beside the list.
    btnVyrazeni = new QPushButton(txtD("Vyřazení DM"), TabList1);
    btnVyrazeni->setObjectName(QStringLiteral("btnVyrazeni"));
    // Without focus on click the list keeps its own focus and current row, which the retirement
    // uses when no card is marked.
    btnVyrazeni->setFocusPolicy(Qt::NoFocus);
    if (auto* l = qobject_cast<QVBoxLayout*>(TabList1->layout())) {
        auto* radek = new QHBoxLayout;
        radek->addWidget(btnVyrazeni);
        radek->addStretch();
        l->addLayout(radek);
    }
    connect(btnVyrazeni, &QPushButton::clicked, this, [this] { btnVyrazeniClick(); });
    // Moving in the list reloads the card only while the Detail page is the one on view; otherwise
    // each step would cost database reads for a page nobody sees. The page switches above load it
    // when it is shown.
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this] {
        if (!upravy() && PageControl1->currentIndex() == 1 && PageControl2->currentIndex() == 0) DetailSetFocus();
    });
    mnuZauctovatDoklad = MenuF8->addAction(txtD("Zaúčtovat doklad "));
    mnuZauctovatDoklad->setObjectName(QStringLiteral("mnuZauctovatDoklad"));
    mnuZauctovatObdobi = MenuF8->addAction(txtD("Zaúčtovat období "));
    mnuZauctovatObdobi->setObjectName(QStringLiteral("mnuZauctovatObdobi"));
    connect(mnuZauctovatDoklad, &QAction::triggered, this, [this] { ZauctujDM(1); });
    connect(mnuZauctovatObdobi, &QAction::triggered, this, [this] { ZauctujDM(2); });
    // The state of both posting actions depends on the page, the inner page and the grid row, so
    // it is worked out again on a change of each of them as well as when the menu opens.
    connect(MenuF8, &QMenu::aboutToShow, this, [this] { menuF8Popup(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { menuF8Popup(); });
    connect(PageControl2, &QTabWidget::currentChanged, this, [this] { menuF8Popup(); });
    connect(GridDoklady, &QTableWidget::currentCellChanged, this, [this] { menuF8Popup(); });
    menuF8Popup();
    NastavNadpis();
}

void TFormD11::menuF8Popup()
{
    if (!mnuZauctovatDoklad) return;
    // Posting is offered only from the documents grid and outside an edit. The row must also have
    // an item in column 0, because both the number and the period are read from it.
    const bool doklady = PageControl1->currentIndex() == 1 && PageControl2->currentWidget() == GridDoklady && !upravy();
    const int r = GridDoklady->currentRow();
    const bool radek = doklady && r >= 0 && GridDoklady->item(r, 0);
    // A movement of kind "E" is an evidence change, which is not posted, so it cannot be chosen as
    // a single document. Its row still carries a period, and the period action stays enabled.
    const bool doklad = radek && GridDoklady->item(r, 2)->text() != u"E";
    mnuZauctovatDoklad->setEnabled(doklad);
    mnuZauctovatObdobi->setEnabled(radek);
    mnuZauctovatDoklad->setText(txtD("Zaúčtovat doklad ") + (doklad ? QStringLiteral(" ") + GridDoklady->item(r, 0)->text() : QString()));
    mnuZauctovatObdobi->setText(txtD("Zaúčtovat období ")
                                + (doklad ? QStringLiteral(" ") + QString::number(GridDoklady->item(r, 0)->data(Qt::UserRole + 1).toInt())
                                          : QString()));
}

void TFormD11::ZauctujDM(int zpusob)
{
    // `zpusob` 1 posts the document on the current row, 2 posts all of its period. The rights and
    // the row are checked here again, not left to the enabled state of the menu.
    if (upravy()) {
        ui::ShowMessage(txtD("Právě probíhá zápis - oprava dokladu, není možné provést zaúčtování !"));
        return;
    }
    if (!pravoD020("F9")) {
        ui::ShowMessage(txtD("Nemáte oprávnění k opravám dokladů DM"));
        return;
    }
    const int r = GridDoklady->currentRow();
    if (r < 0 || !GridDoklady->item(r, 0)) return;
    const qint64 doklad = GridDoklady->item(r, 0)->text().toLongLong();
    // The period and the date come from the data nactiDoklady stored on column 0, not from the
    // text shown, so a change of the date format in the grid does not affect posting.
    const int obdobi = GridDoklady->item(r, 0)->data(Qt::UserRole + 1).toInt();
    const QDate datum = GridDoklady->item(r, 0)->data(Qt::UserRole).toDate();
    // The period is year times 100 plus month, so 202403 / 100 gives 2024. Only documents of the
    // year in TI001 can be posted; a single document is refused with its period named, a whole
    // period with the year alone.
    if (obdobi / 100 != TI001.Rok) {
        const QString rok = txtD("Zaúčtovat je možné pouze doklady z roku %1 !").arg(TI001.Rok);
        ui::ShowMessage(zpusob == 1 ? txtD("Doklad je z období %1\r").arg(obdobi) + rok : rok);
        return;
    }
    const QString otazka = zpusob == 1 ? txtD("Bude zaúčtován doklad %1 ze dne %2").arg(doklad).arg(datum.toString(QStringLiteral("dd.MM.yyyy")))
                                       : txtD("Budou zaúčtovány doklady IM za období %1").arg(obdobi);
    if (!ui::Question(otazka + txtD("\rOpravdu chcete zapsat zaúčtování do účetního deníku ?"))) return;
    // The value is copied before the work is handed over, so the lambda holds its own copy and
    // does not read the shared TH002 when it runs.
    const int cu = TH002.CU;
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormI11.mnuF8_1Click");
    u.tabulkaChyby = QStringLiteral("D020");
    u.kliceChyby = [zpusob, doklad, obdobi] {
        return zpusob == 1 ? QStringLiteral("Dok: %1").arg(doklad) : QStringLiteral("Obd: %1").arg(obdobi);
    };
    u.zprava = txtD("Při zápisu zaúčtování dokladu IM došlo k chybě !");
    u.zmena = txtD("zaúčtování");
    u.popis = zpusob == 1 ? txtD("Zaúčtování dokladu DM %1").arg(doklad) : txtD("Zaúčtování dokladů DM za období %1").arg(obdobi);
    u.klice = zpusob == 1 ? QString::number(doklad) : QString::number(obdobi);
    u.prace = [zpusob, doklad, obdobi, cu](TTransakceKnihy& t) {
        // Document number 0 tells the service to take the whole period; the period itself is
        // passed in both cases.
        TSluzbaDrobnehoMajetku::Zauctuj(t.rok, zpusob == 1 ? doklad : 0, obdobi, cu);
    };
    // The message of success must wait for this result, since the work is done inside ProvedUkon
    // and false means it was not completed.
    if (!ProvedUkon(u)) return;
    ui::ShowMessage(zpusob == 1 ? txtD("Doklad %1 byl zaúčtován a zapsán do účetního deníku !").arg(doklad)
                                : txtD("Doklady za období %1 byly zaúčtovány a zapsány do účetního deníku !").arg(obdobi));
}

TFormD11::~TFormD11() = default;

// ============================================================================ the pages

QLineEdit* TFormD11::pridejPole(QGridLayout* l, int r, int sloupec, const char* nazevPole, const QString& popis)
{
    // The label goes to column `sloupec` and the edit to the one after it, so each field takes two
    // grid columns. An empty `popis` gives an edit without a label, as DOKLAD has beside KNIHA,
    // whose label covers both.
    auto* e = new QLineEdit;
    const QString n = QString::fromLatin1(nazevPole);
    e->setObjectName(n);
    // An edit starts locked; nastavPristup alone opens it, according to the kind of edit in
    // progress.
    e->setReadOnly(true);
    // as long as the column takes
    static const QHash<QString, int> delky = {{QStringLiteral("NAZEV"), 40},  {QStringLiteral("EVCISLO"), 20},
                                              {QStringLiteral("POZNAMKA"), 60}, {QStringLiteral("STRED"), 4},
                                              {QStringLiteral("ANAL"), 4},    {QStringLiteral("VYKON"), 4},
                                              {QStringLiteral("DRUH"), 3},    {QStringLiteral("SEZNAM"), 1},
                                              {QStringLiteral("ZNAK"), 2},    {QStringLiteral("INVCIS"), 18},
                                              {QStringLiteral("ZAKAZKA"), 18}, {QStringLiteral("ODP"), 9},
                                              {QStringLiteral("KNIHA"), 4},   {QStringLiteral("DOKLAD"), 18},
                                              {QStringLiteral("KC"), 20},     {QStringLiteral("OPRAVKY"), 20},
                                              {QStringLiteral("MNOZ"), 20},   {QStringLiteral("SAZBA"), 10},
                                              {QStringLiteral("DATPOH"), 10}, {QStringLiteral("DATZAR"), 10}};
    if (delky.contains(n)) e->setMaxLength(delky.value(n));
    if (!popis.isEmpty()) {
        auto* popisek = new QLabel(popis);
        popisek->setObjectName(QStringLiteral("Label") + n);
        popisek->setBuddy(e);
        l->addWidget(popisek, r, sloupec);
    }
    l->addWidget(e, r, sloupec + 1);
    // The column name is the key here, the object name of the edit and the key in `radek`. The
    // three must stay equal, because the focused edit is looked up by its object name.
    pole.insert(n, e);
    if (!barvaFokusu_) barvaFokusu_ = new BarvaFokusuDM(this);
    e->installEventFilter(barvaFokusu_);
    // The rule runs once the focus has really gone elsewhere; a signal given while the edit still
    // holds it, as Return can cause, is passed over. The two flags keep rules from starting inside
    // another rule or while the form is filling the edits.
    connect(e, &QLineEdit::editingFinished, this, [this, n, e] {
        if (upravy() && !vPravidle_ && !zobrazuji_ && QApplication::focusWidget() != e) OdchodPole(n);
    });
    // Return acts as Tab does. Moving the focus away is also what lets the rule of this field run.
    connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    return e;
}

void TFormD11::postavDetail(QWidget* stranka)
{
    // Builds the Detail page. Names given to pridejPole are the column names of the line, and the
    // labels SezNazev, DruNazev and OdpNazev show the texts that belong to the typed codes.
    auto* hlavni = new QVBoxLayout(stranka);
    LabelStav = new QLabel;
    LabelStav->setObjectName(QStringLiteral("LabelStav"));
    hlavni->addWidget(LabelStav);
    auto* g = new QGridLayout;
    hlavni->addLayout(g);
    pridejPole(g, 0, 0, "KNIHA", txtD("Kniha / doklad"));
    pridejPole(g, 0, 2, "DOKLAD", QString());
    pridejPole(g, 0, 4, "DATPOH", txtD("Datum dokladu"));
    pridejPole(g, 1, 0, "SEZNAM", txtD("Seznam"));
    SezNazev = new QLabel;
    SezNazev->setObjectName(QStringLiteral("SezNazev"));
    g->addWidget(SezNazev, 1, 2, 1, 2);
    pridejPole(g, 1, 4, "INVCIS", txtD("Inventární číslo"));
    pridejPole(g, 2, 0, "NAZEV", txtD("Název majetku"));
    pridejPole(g, 2, 4, "DRUH", txtD("Druh majetku"));
    DruNazev = new QLabel;
    DruNazev->setObjectName(QStringLiteral("DruNazev"));
    g->addWidget(DruNazev, 2, 6);
    pridejPole(g, 3, 0, "MNOZ", txtD("Množství - počet"));
    pridejPole(g, 3, 4, "DATZAR", txtD("Datum zařazení"));
    pridejPole(g, 4, 0, "KC", txtD("Cena pořízení (celková)"));
    pridejPole(g, 4, 2, "SAZBA", txtD("Sazba odpisu"));
    LabelSazba = new QLabel(QStringLiteral("[%]"));
    LabelSazba->setObjectName(QStringLiteral("LabelSazba"));
    g->addWidget(LabelSazba, 4, 4);
    pridejPole(g, 5, 0, "OPRAVKY", txtD("Oprávky"));
    pridejPole(g, 6, 0, "STRED", txtD("Středisko / podstř."));
    pridejPole(g, 6, 2, "ANAL", QString());
    pridejPole(g, 7, 0, "VYKON", txtD("Výkon / Zakázka"));
    pridejPole(g, 7, 2, "ZAKAZKA", QString());
    pridejPole(g, 8, 0, "ODP", txtD("Odpovědné místo"));
    OdpNazev = new QLabel;
    OdpNazev->setObjectName(QStringLiteral("OdpNazev"));
    g->addWidget(OdpNazev, 8, 2, 1, 2);
    pridejPole(g, 9, 0, "EVCISLO", txtD("Evidenční číslo"));
    pridejPole(g, 9, 4, "ZNAK", txtD("Znak"));
    pridejPole(g, 10, 0, "POZNAMKA", txtD("Poznámka"));
    auto* tlacitka = new QHBoxLayout;
    btnDalsiPolozka = new QPushButton(txtD("Další ..."));
    btnDalsiPolozka->setObjectName(QStringLiteral("btnDalsiPolozka"));
    btnNacistD041 = new QPushButton(txtD("Načíst DM ze skladu"));
    btnNacistD041->setObjectName(QStringLiteral("btnNacistD041"));
    LabelD041 = new QLabel;
    LabelD041->setObjectName(QStringLiteral("LabelD041"));
    tlacitka->addWidget(btnDalsiPolozka);
    tlacitka->addWidget(btnNacistD041);
    tlacitka->addWidget(LabelD041);
    tlacitka->addStretch();
    hlavni->addLayout(tlacitka);
    connect(btnDalsiPolozka, &QPushButton::clicked, this, [this] { btnDalsiPolozkaClick(); });
    connect(btnNacistD041, &QPushButton::clicked, this, [this] { btnNacistD041Click(); });
    GridRadky = new QTableWidget(0, 7);
    GridRadky->setObjectName(QStringLiteral("GridRadky"));
    GridRadky->setHorizontalHeaderLabels({txtD("Inv.číslo"), txtD("Název majetku"), txtD("Množství"), txtD("Cena"), txtD("Oprávky"),
                                          txtD("Datum"), txtD("Změna")});
    GridRadky->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridRadky->setSelectionBehavior(QAbstractItemView::SelectRows);
    hlavni->addWidget(GridRadky, 1);
    // These three serve a new acquisition only. StartPorizeni shows them, the last two only when
    // the stock queue holds something.
    btnDalsiPolozka->hide();
    btnNacistD041->hide();
    LabelD041->hide();
}

void TFormD11::postavUzaverku(QWidget* stranka)
{
    auto* l = new QVBoxLayout(stranka);
    auto* g = new QGridLayout;
    l->addLayout(g);
    g->addWidget(new QLabel(txtD("Aktuální období evidence DM")), 0, 0);
    // The month and year are for reading only; NastavNadpis fills them from TD001.
    EditMes = new QLineEdit;
    EditMes->setObjectName(QStringLiteral("EditMes"));
    EditMes->setReadOnly(true);
    EditRok = new QLineEdit;
    EditRok->setObjectName(QStringLiteral("EditRok"));
    EditRok->setReadOnly(true);
    g->addWidget(EditMes, 0, 1);
    g->addWidget(EditRok, 0, 2);
    btnMesUzaverka = new QPushButton(txtD("Měsíční uzávěrka"));
    btnMesUzaverka->setObjectName(QStringLiteral("btnMesUzaverka"));
    btnRocUzaverka = new QPushButton(txtD("Roční uzávěrka"));
    btnRocUzaverka->setObjectName(QStringLiteral("btnRocUzaverka"));
    // The yearly closing carries the register into the next year's database,
    // which exists once the firm works in a later year.
    btnRocUzaverka->setEnabled(FormH02 && FormH02->ArchivniRok(TD001.ROK));
    connect(btnRocUzaverka, &QPushButton::clicked, this, [this] { btnRocUzaverkaClick(); });
    g->addWidget(btnMesUzaverka, 1, 0);
    g->addWidget(btnRocUzaverka, 1, 1);
    connect(btnMesUzaverka, &QPushButton::clicked, this, [this] { btnMesUzaverkaClick(); });
    MemoA41 = new QPlainTextEdit;
    MemoA41->setObjectName(QStringLiteral("MemoA41"));
    MemoA41->setReadOnly(true);
    MemoA41->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: #C0FFC0; }"));
    l->addWidget(MemoA41, 1);
}

void TFormD11::NastavNadpis()
{
    setWindowTitle(txtD("Drobný majetek - ") + QString::number(TD001.MES) + QLatin1Char('/') + TH002.Rok.str());
    // The edits are tested because the title can be set independently of the closing page; without
    // them only the window title changes.
    if (EditMes) EditMes->setText(QString::number(TD001.MES));
    if (EditRok) EditRok->setText(QString::number(TD001.ROK));
}

void TFormD11::FormActivate(QObject* sender)
{
    // The working period is shared by the whole program, so the title and the closing page take it
    // afresh whenever the window becomes active.
    TFormH90::FormActivate(sender);
    NastavNadpis();
}

// ============================================================================ the lines

std::vector<qint64> TFormD11::vybraneKarty() const
{
    // Marked cards have precedence over the current row. Marks that are not positive numbers are
    // left out: " 12 " and "x" give just 12. When no usable mark remains, the current card of the
    // list is taken, and with no current card the result is empty.
    std::vector<qint64> out;
    for (const QString& k : f5key) {
        bool ok = false;
        const qint64 inv = k.trimmed().toLongLong(&ok);
        if (ok && inv > 0) out.push_back(inv);
    }
    if (out.empty() && pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0)
        out.push_back(pFIBDataSet1->FieldValue(QStringLiteral("INVCIS")).toLongLong());
    return out;
}

RadekDM TFormD11::novyRadek()
{
    // The defaults are laid down first and then overridden in order: the default list gives the
    // kind, the kind gives the rate, and the number series, when in use, has the last word on the
    // inventory number.
    RadekDM r;
    r.nastav("KNIHA", int(TD001.KNIHADOK));
    r.nastav("DOKLAD", bF9 ? cisDokF9 : cisDokF2);
    r.nastav("DATPOH", bF9 ? datPohF9 : datPohF2);
    r.nastav("DATZAR", bF9 ? datPohF9 : datPohF2);
    r.nastav("MNOZ", Currency::fromInt(1));
    r.nastav("KC", Currency());
    r.nastav("OPRAVKY", Currency());
    // This rate stays only when the default list or its kind is not found; otherwise the kind's
    // own default replaces it below.
    r.nastav("SAZBA", Currency::fromInt(50));
    const QString s = TD001.SEZNAM.trimmed();
    r.nastav("SEZNAM", s);
    if (const auto i = seznamy.find(s); i != seznamy.end()) {
        r.nastav("SEZNAZEV", i->second.nazev);
        r.nastav("DRUH", i->second.druh);
        // A list without a next number leaves INVCIS unset. The line then shows an empty number,
        // and ulozRadek will not keep it until one is typed.
        if (!knihaInvCis && i->second.invCis > 0) r.nastav("INVCIS", i->second.invCis);
        if (const auto d = sluzba.Druh(i->second.druh)) {
            r.nastav("DRUNAZEV", d->nazev);
            r.nastav("ZPUSODP", d->zpusOdp);
            r.nastav("SAZBA", d->vychoziSazba());
        }
    }
    if (knihaInvCis) r.nastav("INVCIS", invCisF2);
    return r;
}

void TFormD11::posunCislo(const RadekDM& r)
{
    // Moves the offered number past a line just kept, so that the next novyRadek does not offer
    // the same one. Only the form's own values change here, and StartPorizeni reads them anew for
    // the next document.
    if (knihaInvCis) {
        invCisF2 = r.velke("INVCIS") + 1;
        return;
    }
    auto i = seznamy.find(r.text("SEZNAM"));
    // The larger value wins, so a lower number typed by hand does not pull the offer back: with
    // 120 on offer, a line numbered 115 leaves 120, while 130 moves it to 131.
    if (i != seznamy.end()) i->second.invCis = std::max(i->second.invCis, r.velke("INVCIS") + 1);
}

bool TFormD11::ulozRadek()
{
    // A line without a number or a name is not kept and the grid stays as it was. The buttons go
    // on regardless of the result, which is how an empty line left in the form disappears.
    if (radek.velke("INVCIS") <= 0 || radek.text("NAZEV").isEmpty()) return false;
    radky.push_back(radek);
    if (bF2 && !bFX) posunCislo(radek);
    zobrazRadky(radky);
    return true;
}

void TFormD11::zobrazRadek()
{
    // The flag tells the editingFinished handlers that the texts come from the form and not from
    // the user.
    zobrazuji_ = true;
    for (auto i = pole.cbegin(); i != pole.cend(); ++i) {
        // A refused field keeps what was typed, so the user can mend it. Filling it from `radek`
        // would lose that text while the message is still on the screen.
        if (chybnaPole_.contains(i.key())) continue;
        const QVariant v = radek.pole.value(i.key());
        QString t;
        if (!v.isValid() || v.isNull()) t.clear();
        else if (jeDatumD(i.key())) t = v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
        else if (jeCastkaD(i.key())) t = textCastkyD(radek.castka(i.key().toLatin1().constData()));
        else t = v.toString().trimmed();
        // A number of zero means none was assigned, and the edit is left empty instead of showing
        // 0.
        if (i.key() == u"INVCIS" && radek.velke("INVCIS") <= 0) t.clear();
        i.value()->setText(t);
    }
    SezNazev->setText(radek.text("SEZNAZEV"));
    DruNazev->setText(radek.text("DRUNAZEV"));
    OdpNazev->setText(radek.text("ODPNAZEV"));
    nastavJednotku();
    zobrazuji_ = false;
}

void TFormD11::zobrazRadky(const std::vector<RadekDM>& r)
{
    // Shows either the document in preparation or the movements of a card. During an acquisition
    // or correction the line in the form is not among these rows. Each new item replaces and frees
    // the previous one of its cell.
    GridRadky->setRowCount(int(r.size()));
    for (int i = 0; i < int(r.size()); ++i) {
        const RadekDM& x = r[size_t(i)];
        const QStringList hodnoty = {QString::number(x.velke("INVCIS")), x.text("NAZEV"), textCastkyD(x.castka("MNOZ")),
                                     textCastkyD(x.castka("KC")), textCastkyD(x.castka("OPRAVKY")),
                                     x.datum("DATPOH").toString(QStringLiteral("dd.MM.yyyy")), txtZmeny(x.text("ZMENA"))};
        for (int s = 0; s < hodnoty.size(); ++s) GridRadky->setItem(i, s, new QTableWidgetItem(hodnoty[s]));
    }
}

void TFormD11::nastavJednotku()
{
    // The kind of the asset decides the unit: ZPUSODP "1" means the rate is a percentage, anything
    // else is a number of months.
    LabelSazba->setText(radek.text("ZPUSODP") == u"1" ? QStringLiteral("[%]") : txtD("[měsíců]"));
}

void TFormD11::nastavPristup()
{
    // A retirement is an edit too, but its lines are generated, so every field stays locked. The
    // access set here also decides what is saved, because prevezmiPole ignores a read-only edit.
    const bool uprava = upravy() && !bFX;
    for (auto i = pole.cbegin(); i != pole.cend(); ++i) {
        const QString& n = i.key();
        bool cteni = !uprava;
        // The document number is never typed; it comes from the service according to the book.
        if (n == u"DOKLAD") cteni = true;
        if (n == u"KNIHA") cteni = !(bF2 && !bFX);
        // The inventory number can be typed only in a new acquisition, and only when it does not
        // come from the number series. It identifies the card, so a correction or an evidence
        // change must not alter it.
        if (n == u"INVCIS") cteni = !(bF2 && !bFX && !knihaInvCis);
        // The settings can only lock further, never open a field. ZAPISSTRED below 1 closes both
        // STRED and ANAL; ANAL needs its own setting as well.
        if (n == u"STRED" || n == u"ANAL") cteni = cteni || TD001.ZAPISSTRED < 1;
        if (n == u"ANAL") cteni = cteni || TD001.ZAPISANAL < 1;
        if (n == u"VYKON") cteni = cteni || TD001.ZAPISVYKON < 1;
        if (n == u"ZAKAZKA") cteni = cteni || TD001.ZAPISZAK < 1;
        i.value()->setReadOnly(cteni);
        // Locked fields drop out of the Tab order, so Return and Tab go through those that can be
        // filled, yet a click still allows their text to be selected.
        i.value()->setFocusPolicy(cteni ? Qt::ClickFocus : Qt::StrongFocus);
    }
}

void TFormD11::chyba(const QString& zprava, const char* nazevPole)
{
    // Both marks are set before the message appears. The callers read `odmitnuto_` to stop their
    // work, and `chybnaPole_` keeps the refused text on the screen.
    odmitnuto_ = true;
    chybnaPole_.insert(QLatin1String(nazevPole));
    ui::ShowMessage(zprava);
    // The focus is returned only after the current event is finished, because the move to another
    // field may still be under way. The edit is the timer's context, so nothing runs if it is
    // destroyed first.
    if (QLineEdit* e = pole.value(QLatin1String(nazevPole))) QTimer::singleShot(0, e, [e] { e->setFocus(); });
}

bool TFormD11::prevezmiPole(const QString& n)
{
    QLineEdit* e = pole.value(n);
    // A locked field counts as accepted and its value in `radek` stays untouched, including values
    // set by rules or read from the card.
    if (!e || e->isReadOnly()) return true;
    const QString t = e->text().trimmed();
    const QByteArray jmeno = n.toLatin1();
    // The old mark is dropped before the new text is judged; a field that is now right would
    // otherwise never be refreshed again by zobrazRadek.
    chybnaPole_.remove(n);
    if (jeDatumD(n)) {
        const QDate d = datumZTextu(t);
        if (!d.isValid()) {
            chyba(txtD("\"%1\" není platné datum !").arg(t), jmeno.constData());
            return false;
        }
        radek.nastav(jmeno.constData(), d);
        zobrazuji_ = true;
        // The completed date is written back in full, so "5.3.2024" becomes "05.03.2024" and the
        // user sees how it was understood.
        e->setText(d.toString(QStringLiteral("dd.MM.yyyy")));
        zobrazuji_ = false;
    } else if (jeCastkaD(n)) {
        // An empty amount is zero, while text that is not a number gives no value and is refused.
        const std::optional<Currency> c = t.isEmpty() ? std::optional<Currency>(Currency()) : TSluzbaDrobnehoMajetku::Cislo(t);
        const Currency mez = Currency::fromInt(10000000000000LL);
        // The limit itself is refused on both sides: 9999999999999 passes, 10000000000000 and
        // -10000000000000 do not.
        if (!c || *c >= mez || *c <= -mez) {
            chyba(txtD("\"%1\" není platné číslo !").arg(t), jmeno.constData());
            return false;
        }
        radek.nastav(jmeno.constData(), *c);
    } else if (jeCisloD(n)) {
        bool ok = true;
        // An empty number is accepted and stored below as null, not as 0, so a missing order or
        // place stays distinct from a typed zero. Negative numbers are refused.
        const qint64 v = t.isEmpty() ? 0 : t.toLongLong(&ok);
        if (!ok || v < 0) {
            chyba(txtD("\"%1\" není platné číslo !").arg(t), jmeno.constData());
            return false;
        }
        radek.nastav(jmeno.constData(), t.isEmpty() ? QVariant() : QVariant(v));
    } else {
        radek.nastav(jmeno.constData(), t);
    }
    return true;
}

void TFormD11::OdchodPole(const QString& n)
{
    if (bFX) return;
    vPravidle_ = true;
    // The earlier value must be read before prevezmiPole overwrites it. The rules for DATPOH, KC
    // and SAZBA compare with it, so merely passing through those fields does not recalculate
    // values adjusted by hand.
    const QVariant predtim = radek.pole.value(n);
    if (!prevezmiPole(n)) {
        vPravidle_ = false;
        return;
    }
    const QString t = radek.pole.value(n).toString().trimmed();
    if (n == u"KNIHA" && bF2) {
        const int kniha = radek.pole.value(QStringLiteral("KNIHA")).toInt();
        // Document numbers run by book, so a changed book needs a new number. An empty or zero
        // book falls back to the default one. The lines already kept get the same number, since
        // they form one document.
        cisDokF2 = sluzba.NabidniCislo(kniha > 0 ? kniha : TD001.KNIHADOK);
        radek.nastav("DOKLAD", cisDokF2);
        for (RadekDM& r : radky) r.nastav("DOKLAD", cisDokF2);
    } else if (n == u"DATPOH" && bF2 && radek.pole.value(n) != predtim) {
        QDate d = radek.datum("DATPOH");
        obdZar = VratObdobiUc(d);
        // With the year set to 2024 and month 5, a date whose period is 202303 gives 2023, is
        // reported and replaced by 1.5.2024.
        if (obdZar / 100 != TD001.ROK) {
            ui::ShowMessage(txtD("Období %1 podle datumu pohybu\rnení v aktuálním roce %2 !\rBude nastaven povolený datum pohybu")
                                .arg(obdZar)
                                .arg(TD001.ROK));
            d = QDate(TD001.ROK, std::clamp<int>(TD001.MES, 1, 12), 1);
        }
        // The accepted date is remembered so that further lines of this document start with it.
        datPohF2 = d;
        radek.nastav("DATPOH", d);
        radek.nastav("DATZAR", d);
    } else if (n == u"SEZNAM") {
        const auto i = seznamy.find(t);
        if (i == seznamy.end()) {
            // The flag is released before each refusal, because these branches leave without
            // reaching the end of the method; left set, it would stop the rules of all fields.
            vPravidle_ = false;
            chyba(txtD("Seznam DM \"%1\" není v číselníku seznamů !").arg(t), "SEZNAM");
            return;
        }
        radek.nastav("SEZNAZEV", i->second.nazev);
        // Each list has its own next number, so another list brings another number. A list without
        // one clears the field, so the number of the previous list is not carried over.
        if (bF2 && !knihaInvCis) radek.nastav("INVCIS", i->second.invCis > 0 ? QVariant(i->second.invCis) : QVariant());
        // The list only supplies a kind where none is given; a kind already chosen keeps its name,
        // method and rate.
        if (radek.text("DRUH").isEmpty() && !i->second.druh.isEmpty()) {
            radek.nastav("DRUH", i->second.druh);
            if (const auto d = sluzba.Druh(i->second.druh)) {
                radek.nastav("DRUNAZEV", d->nazev);
                radek.nastav("ZPUSODP", d->zpusOdp);
                radek.nastav("SAZBA", d->vychoziSazba());
            }
        }
    } else if (n == u"DRUH") {
        const auto d = sluzba.Druh(t);
        if (!d) {
            vPravidle_ = false;
            chyba(txtD("Druh DM \"%1\" není v číselníku druhů !").arg(t), "DRUH");
            return;
        }
        radek.nastav("DRUNAZEV", d->nazev);
        radek.nastav("ZPUSODP", d->zpusOdp);
        radek.nastav("SAZBA", d->vychoziSazba());
        // This must follow the new rate and method, as both enter the calculation.
        radek.nastav("OPRAVKY", TSluzbaDrobnehoMajetku::OpravkyZarazeni(radek.castka("KC"), radek.castka("SAZBA"), d->zpusOdp));
    } else if ((n == u"KC" || n == u"SAZBA") && radek.pole.value(n) != predtim) {
        if (n == u"SAZBA") {
            // The meaning of the rate depends on the kind's method, so the check takes ZPUSODP
            // too. A refused rate leaves OPRAVKY at its previous value.
            if (const QString z = TSluzbaDrobnehoMajetku::ChybaSazby(radek.castka("SAZBA"), radek.text("ZPUSODP")); !z.isEmpty()) {
                vPravidle_ = false;
                chyba(z, "SAZBA");
                return;
            }
        }
        radek.nastav("OPRAVKY",
                     TSluzbaDrobnehoMajetku::OpravkyZarazeni(radek.castka("KC"), radek.castka("SAZBA"), radek.text("ZPUSODP")));
    } else if (n == u"NAZEV" && t.isEmpty()) {
        vPravidle_ = false;
        chyba(txtD("Název majetku musí být zadán !"), "NAZEV");
        return;
    } else if (n == u"ODP") {
        const qint64 odp = radek.velke("ODP");
        const QString nazev = sluzba.NazevOdp(odp);
        // An unknown place is refused only when the register of places is in use; otherwise the
        // number is kept and its name stays empty.
        if (odp > 0 && nazev.isEmpty() && sluzba.MaOdpMista()) {
            vPravidle_ = false;
            chyba(txtD("Odpovědné místo %1 není v číselníku !").arg(odp), "ODP");
            return;
        }
        radek.nastav("ODPNAZEV", nazev);
    }
    // The rule may have changed other fields, so the whole line is shown again.
    zobrazRadek();
    vPravidle_ = false;
}

// ============================================================================ the buttons

void TFormD11::btnDalsiPolozkaClick()
{
    if (!bF2 || bFX) return;
    // A field that still has the focus has not had its rule run yet, so it is run here. If it is
    // refused, the line stays in the form for mending.
    if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget()); e && pole.value(e->objectName()) == e) {
        odmitnuto_ = false;
        OdchodPole(e->objectName());
        if (odmitnuto_) return;
    }
    ulozRadek();
    // The new line must be made after the old one is kept: storing number 15 from the series moves
    // the offer to 16, which novyRadek then uses.
    radek = novyRadek();
    zobrazRadek();
    pole.value(QStringLiteral("SEZNAM"))->setFocus();
}

void TFormD11::btnNacistD041Click()
{
    if (!bF2 || bFX) return;
    // The bound is the id of the last row seen when the edit began, so the rows taken match the
    // count shown to the user. The same id goes with the document to the write.
    const std::vector<TSluzbaDrobnehoMajetku::RadekFronty> fronta = sluzba.Fronta(maxID041);
    // Every line taken over needs its inventory number: from the series, or
    // else from the default list; without either nothing is taken (the
    // queue's rows would go with lines that cannot be written).
    RadekDM vzor = novyRadek();
    if (!knihaInvCis && vzor.velke("INVCIS") <= 0) {
        ui::ShowMessage(txtD("Položky ze skladu nelze zařadit: není nastavena číselná řada inventárních čísel DM "
                            "ani další inventární číslo seznamu \"%1\" !")
                            .arg(TD001.SEZNAM.trimmed()));
        return;
    }
    // The line already typed is kept first, since the loop below reuses `radek` for each row of
    // the queue.
    ulozRadek();
    // The queue can be taken into a document once; a second click would add the same rows again.
    btnNacistD041->setEnabled(false);
    for (const auto& f : fronta) {
        // A fresh line for each row brings the next inventory number, which the ulozRadek at the
        // end of the previous pass has moved on.
        radek = novyRadek();
        radek.nastav("DATPOH", f.datum);
        // Goods from stock carry the date of their own queue row, not the date offered in the
        // form.
        radek.nastav("DATZAR", f.datum);
        // The cut matches the 40 characters the NAZEV edit allows. It is needed here because the
        // value goes into the line directly, past the edit's own limit.
        radek.nastav("NAZEV", (f.nazev + QLatin1Char(' ') + f.popis).trimmed().left(40));
        radek.nastav("MNOZ", f.mnoz);
        radek.nastav("KC", f.kc);
        // The rate and the method come from the kind of the default list, set by novyRadek; only
        // the price is the queue's.
        radek.nastav("OPRAVKY", TSluzbaDrobnehoMajetku::OpravkyZarazeni(f.kc, radek.castka("SAZBA"), radek.text("ZPUSODP")));
        radek.nastav("ODP", f.odp > 0 ? QVariant(f.odp) : QVariant());
        radek.nastav("STRED", f.stred);
        radek.nastav("ANAL", f.anal);
        radek.nastav("VYKON", f.vykon);
        radek.nastav("ZAKAZKA", f.zakazka > 0 ? QVariant(f.zakazka) : QVariant());
        radek.nastav("EVCISLO", f.evCislo);
        // Document 45 with dp "1" and item "2" gives "Výdejka 45/Dp=1 Pol.2". The last two are
        // filled in one call, so a percent sign inside the first is not taken for a placeholder.
        radek.nastav("POZNAMKA", (txtD("Výdejka %1/Dp=%2 Pol.%3").arg(f.doklad).arg(f.dp, f.cislo)).left(60));
        radek.nastav("ZNAK", QStringLiteral("SK"));
        ulozRadek();
    }
    // PripravZapis passes this on, telling the service that the document includes rows of the
    // stock queue.
    zpracD041 = true;
    radek = novyRadek();
    zobrazRadek();
    pole.value(QStringLiteral("KNIHA"))->setFocus();
}

void TFormD11::btnVyrazeniClick()
{
    // Asks for everything a retirement needs before the edit starts. The answers stay in local
    // variables until the end, so a cancelled dialog leaves the form as it was.
    if (upravy()) return;
    if (!pravoD020("F2")) {
        ui::ShowMessage(txtD("Nemáte oprávnění pro zápis !"));
        return;
    }
    const std::vector<qint64> karty = vybraneKarty();
    if (karty.empty()) return;
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("DatumVyrazeni"));
    d.setWindowTitle(txtD("Vyřazení DM z evidence"));
    d.setLabelText(txtD("Zadej datum vyřazení"));
    d.setTextValue(programtime::today().toString(QStringLiteral("dd.MM.yyyy")));
    if (SpustDialog(d) != QDialog::Accepted) return;
    const QDate datum = datumZTextu(d.textValue());
    if (!datum.isValid()) {
        ui::ShowMessage(txtD("\"%1\" není platné datum !").arg(d.textValue().trimmed()));
        return;
    }
    QInputDialog duvod(this);
    duvod.setObjectName(QStringLiteral("DuvodVyrazeni"));
    duvod.setWindowTitle(txtD("Vyřazení DM z evidence"));
    duvod.setLabelText(txtD("Zadej důvod vyřazení"));
    if (SpustDialog(duvod) != QDialog::Accepted) return;
    const auto prvni = sluzba.NactiKartu(karty.front());
    if (!prvni) return;
    Currency mnoz = prvni->castka("MNOZ");
    // A partial retirement is offered only for a single card taken from the current row with more
    // than one piece. Marked cards are retired whole.
    if (f5key.isEmpty() && mnoz > Currency::fromInt(1)) {
        QInputDialog m(this);
        m.setObjectName(QStringLiteral("MnozstviVyrazeni"));
        m.setWindowTitle(txtD("Vyřazení DM z evidence"));
        m.setLabelText(txtD("Pro částečné vyřazení zadej množství"));
        m.setTextValue(textCastkyD(mnoz));
        if (SpustDialog(m) != QDialog::Accepted) return;
        const std::optional<Currency> c = TSluzbaDrobnehoMajetku::Cislo(m.textValue());
        // The amount must be above zero and at most what the card holds. Of 5 pieces, 2 makes a
        // partial retirement, while 5 is the same as retiring the whole card.
        if (!c || *c <= Currency() || *c > mnoz) {
            ui::ShowMessage(txtD("Množství k vyřazení musí být číslo od 1 do %1 !").arg(textCastkyD(mnoz)));
            return;
        }
        mnoz = *c;
    }
    datumVyr_ = datum;
    duvodVyr_ = duvod.textValue().trimmed().left(60);
    mnozVyr_ = mnoz;
    kartyVyr_ = karty;
    // The flag and the values above must be set before the edit begins, as StartPorizeni reads
    // them to choose the retirement branch.
    bFX = true;
    btnNovaClick();
}

// ============================================================================ the book's operations

void TFormD11::DetailSetFocus()
{
    // Everything below replaces `radek` and `radky`, which during an edit hold the unsaved
    // document.
    if (upravy()) return;
    if (PageControl2->currentWidget() == GridDoklady) {
        nactiDoklady();
        GridDoklady->setFocus();
        return;
    }
    // Both are emptied first, so with no current card the page is blank instead of showing the
    // previous one.
    radky.clear();
    radek = {};
    if (pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0) {
        const qint64 inv = pFIBDataSet1->FieldValue(QStringLiteral("INVCIS")).toLongLong();
        if (auto k = sluzba.NactiKartu(inv)) radek = *k;
        radky = sluzba.NactiPohybyKarty(inv);
    }
    zobrazRadek();
    zobrazRadky(radky);
}

void TFormD11::nactiDoklady()
{
    const std::vector<RadekDM> p = sluzba.NactiVsechnyPohyby();
    // With sorting on, setting a cell could move its row, and the remaining values would land in
    // another document.
    GridDoklady->setSortingEnabled(false);
    GridDoklady->setRowCount(int(p.size()));
    for (int i = 0; i < int(p.size()); ++i) {
        const RadekDM& x = p[size_t(i)];
        // The kind of movement stays a bare letter in column 2, unlike in GridRadky, because
        // menuF8Popup and btnOpravitClick compare that text with "E" and "Z".
        const QStringList hodnoty = {QString::number(x.velke("DOKLAD")), QString::number(x.velke("INVCIS")), x.text("ZMENA"),
                                     x.datum("DATPOH").toString(QStringLiteral("dd.MM.yyyy")), x.text("NAZEV"),
                                     textCastkyD(x.castka("MNOZ")), textCastkyD(x.castka("KC")), textCastkyD(x.castka("OPRAVKY"))};
        for (int s = 0; s < hodnoty.size(); ++s) {
            auto* it = new QTableWidgetItem(hodnoty[s]);
            if (s == 0) {
                // The first column carries the date and the period as values for posting and
                // correction, so both methods must read them from column 0.
                it->setData(Qt::UserRole, x.datum("DATPOH"));
                it->setData(Qt::UserRole + 1, x.pole.value(QStringLiteral("OBDOBI")).toInt());
            }
            GridDoklady->setItem(i, s, it);
        }
    }
}

void TFormD11::StartProhlizeni()
{
    chybnaPole_.clear();
    // The flags of the finished edit must go, or the next new document would start as a retirement
    // or a correction as an evidence change. They are cleared before nastavPristup, which depends
    // on bFX.
    bFE = false;
    bFX = false;
    castVyr = false;
    btnNacistD041->hide();
    LabelD041->hide();
    btnDalsiPolozka->hide();
    btnVyrazeni->setEnabled(true);
    LabelStav->clear();
    PageControl1->setTabText(1, txtD("Detail"));
    nastavPristup();
    NastavNadpis();
    // The form still holds the values of the edit just ended, so the card is read again.
    if (PageControl1->currentIndex() == 1) DetailSetFocus();
}

void TFormD11::StartPorizeni()
{
    // Traces of the previous document are removed before the branches: a leftover `zpracD041`
    // would make this one claim the stock queue, and old marks would keep fields from being shown.
    chybnaPole_.clear();
    zpracD041 = false;
    castVyr = false;
    maxID041 = 0;
    radky.clear();
    seznamy = sluzba.Seznamy();
    invCisF2 = sluzba.NabidniInvCislo(TD001.KNIHAINV);
    // The series is used only when the inventory numbers have a book other than the documents and
    // that book offers a number. With both books set to 10 this is false, and the numbers come
    // from the lists.
    knihaInvCis = TD001.KNIHADOK != TD001.KNIHAINV && invCisF2 > 0;
    btnVyrazeni->setEnabled(false);
    PageControl2->setCurrentIndex(0);
    LabelStav->clear();
    if (bF2 && bFX) {
        // a retirement: the cards chosen with their values, read-only
        PageControl1->setTabText(1, txtD("Vyřazení"));
        cisDokF2 = sluzba.NabidniCislo(TD001.KNIHADOK);
        const std::vector<RadekDM> karty = sluzba.NactiKarty(kartyVyr_, true);
        // A single card counts as partly retired when its quantity, read again now, differs from
        // the one confirmed: 5 held and 2 entered gives true.
        castVyr = f5key.isEmpty() && !karty.empty() && karty.front().castka("MNOZ") != mnozVyr_;
        radky = TSluzbaDrobnehoMajetku::RadkyVyrazeni(karty, int(TD001.KNIHADOK), cisDokF2, datumVyr_, duvodVyr_,
                                                      castVyr ? std::optional<Currency>(mnozVyr_) : std::nullopt);
        btnDalsiPolozka->hide();
        btnNacistD041->hide();
        LabelD041->hide();
        if (radky.empty()) {
            ui::ShowMessage(txtD("Vybrané položky není možno vyřadit "));
            // The edit is still being started, so the cancel waits until this method has returned.
            // The flags are tested again because the retirement may have ended in the meantime.
            QTimer::singleShot(0, this, [this] {
                if (bF2 && bFX) btnZrusitClick();
            });
            return;
        }
        LabelStav->setText(txtD("<b>Vyřazení majetku z evidence !</b>"));
        // The form shows a copy of the first line, which also stays in `radky`; PripravZapis
        // allows for that.
        radek = radky.front();
        zobrazRadky(radky);
        zobrazRadek();
        nastavPristup();
        // All fields are locked in a retirement, so the focus goes to the lines.
        GridRadky->setFocus();
        return;
    }
    if (bF2) {
        btnDalsiPolozka->show();
        const std::vector<TSluzbaDrobnehoMajetku::RadekFronty> fronta = sluzba.Fronta();
        if (fronta.empty()) {
            LabelD041->hide();
            btnNacistD041->hide();
        } else {
            LabelD041->setText(txtD("Připraveny položky k zařazení (%1)").arg(fronta.size()));
            LabelD041->show();
            btnNacistD041->show();
            btnNacistD041->setEnabled(true);
            // The id of the last row becomes the bound for taking the queue over and for the
            // write.
            maxID041 = fronta.back().id;
        }
        datPohF2 = programtime::today();
        obdZar = VratObdobiUc(datPohF2);
        // With today 10.1.2025 and the program working in 12/2024, the document is offered
        // 1.12.2024. The clamp keeps the month valid, as QDate would otherwise be null.
        if (obdZar / 100 != TD001.ROK) datPohF2 = QDate(TD001.ROK, std::clamp<int>(TD001.MES, 1, 12), 1);
        cisDokF2 = sluzba.NabidniCislo(TD001.KNIHADOK);
        radek = novyRadek();
        zobrazRadky(radky);
        zobrazRadek();
        nastavPristup();
        pole.value(QStringLiteral("KNIHA"))->setFocus();
        return;
    }
    btnDalsiPolozka->hide();
    btnNacistD041->hide();
    LabelD041->hide();
    if (bFE) {
        const qint64 inv = pFIBDataSet1->FieldValue(QStringLiteral("INVCIS")).toLongLong();
        // A card that can no longer be read gives an empty line instead of an error here.
        radek = sluzba.NactiKartu(inv).value_or(RadekDM{});
        radek.nastav("KNIHA", int(TD001.KNIHADOK));
        radek.nastav("DOKLAD", sluzba.NabidniCislo(TD001.KNIHADOK));
        // The change must not be dated after the working year: on 10.1.2025 in the year 2024 it
        // gets the last day of 2024.
        radek.nastav("DATPOH", std::min(programtime::today(), TSluzbaDrobnehoMajetku::PosledniDenRoku()));
        LabelStav->setText(txtD("<b>Evidenční změna - neúčtuje se !</b>"));
        zobrazRadky(radky);
        zobrazRadek();
        nastavPristup();
        pole.value(QStringLiteral("NAZEV"))->setFocus();
        return;
    }
    // a correction of an acquisition document: its lines, the selected card's in the form
    radky = sluzba.NactiDoklad(cisDokF9);
    // The first line is the fallback for when the card selected in the list does not belong to
    // this document.
    radek = radky.empty() ? RadekDM{} : radky.front();
    for (size_t i = 0; i < radky.size(); ++i)
        if (radky[i].velke("INVCIS") == pFIBDataSet1->FieldValue(QStringLiteral("INVCIS")).toLongLong()) radek = radky[i];
    // the form edits the line; it goes back in place when written
    radky.erase(std::remove_if(radky.begin(), radky.end(), [this](const RadekDM& r) { return r.velke("INVCIS") == radek.velke("INVCIS"); }),
                radky.end());
    zobrazRadky(radky);
    zobrazRadek();
    nastavPristup();
    pole.value(QStringLiteral("DATPOH"))->setFocus();
}

void TFormD11::btnOpravitClick(QObject* sender)
{
    if (upravy()) return;
    // The page on view decides the meaning of the button: in the documents grid it corrects an
    // acquisition document, elsewhere it makes an evidence change of the current card.
    const bool doklady = PageControl1->currentIndex() == 1 && PageControl2->currentWidget() == GridDoklady;
    if (doklady) {
        const int r = GridDoklady->currentRow();
        if (r < 0 || !GridDoklady->item(r, 0)) return;
        const QDate datum = GridDoklady->item(r, 0)->data(Qt::UserRole).toDate();
        // Only the start of the year is tested; a document dated exactly on the first day can be
        // corrected.
        if (datum < TSluzbaDrobnehoMajetku::PrvniDenRoku()) {
            ui::ShowMessage(txtD("Není možné opravit změnový doklad z minulých let !"));
            GridDoklady->setFocus();
            return;
        }
        if (GridDoklady->item(r, 2)->text() != u"Z") {
            ui::ShowMessage(txtD("Opravit lze pouze doklad o zařazení !"));
            GridDoklady->setFocus();
            return;
        }
        // The number and the date must be stored before the base class starts the edit, because
        // StartPorizeni loads the document by this number.
        cisDokF9 = GridDoklady->item(r, 0)->text().toLongLong();
        datPohF9 = datum;
        bFE = false;
    } else {
        if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
        const QVariant vyr = pFIBDataSet1->FieldValue(QStringLiteral("DATVYR"));
        // A card with a valid retirement date can still be changed, but only after a question
        // whose default answer is No.
        if (vyr.isValid() && !vyr.isNull() && vyr.toDate().isValid()
            && !ui::QuestionDefaultNo(txtD("POZOR ! Majetek inv.č. %1 již byl vyřazen !\rOpravdu chcete provést evidenční změnu ?")
                                          .arg(pFIBDataSet1->FieldValue(QStringLiteral("INVCIS")).toString())))
            return;
        bFE = true;
    }
    TFormH90::btnOpravitClick(sender);
    PageControl2->setCurrentIndex(0);
}

void TFormD11::KontrolaPredZap()
{
    odmitnuto_ = false;
    // Saving from the keyboard leaves the focus in the edit, so its rule has not run yet. The test
    // of `vPravidle_` prevents a second run from within a rule.
    if (auto* e = qobject_cast<QLineEdit*>(focusWidget()); e && pole.value(e->objectName()) == e && !vPravidle_)
        OdchodPole(e->objectName());
    // every edit counts as typed (a value given by a rule included)
    if (!bFX)
        for (auto i = pole.cbegin(); i != pole.cend() && !odmitnuto_; ++i) prevezmiPole(i.key());
    // A refused field stops the saving before the base class and the service do their checks; its
    // message has already been shown.
    if (odmitnuto_) {
        chybaZap = true;
        return;
    }
    TFormH90::KontrolaPredZap();
    // A retirement ends here, since its lines were generated from the cards and not typed.
    if (chybaZap || bFX) return;
    DokladDM d;
    // bFE is tested before bF9 because an evidence change also starts from the correct button. The
    // order has to agree with the one in PripravZapis.
    d.druh = bFE ? DruhDokladuDM::Zmena : bF9 ? DruhDokladuDM::Oprava : DruhDokladuDM::Zarazeni;
    // Only a correction has an existing document; 0 stands for one still to be numbered.
    d.doklad = bF9 && !bFE ? cisDokF9 : 0;
    d.radky = radky;
    // the line in the form goes with the document when it is named (a line
    // left empty after "Další ..." is dropped); named without its number it is told
    if (!radek.text("NAZEV").isEmpty() || bF9) d.radky.push_back(radek);
    const QString z = sluzba.Kontrola(d);
    if (!z.isEmpty()) {
        ui::ShowMessage(z);
        chybaZap = true;
    }
}

void TFormD11::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    // The lambdas below run after this method has returned, so they share ownership of the
    // document; a reference to a local would be dangling by then.
    auto d = std::make_shared<DokladDM>();
    d->druh = bFX ? DruhDokladuDM::Vyrazeni : bFE ? DruhDokladuDM::Zmena : bF9 ? DruhDokladuDM::Oprava : DruhDokladuDM::Zarazeni;
    d->kniha = TD001.KNIHADOK;
    d->doklad = bF9 && !bFE ? cisDokF9 : 0;
    d->castecne = castVyr;
    d->knihaInvCis = knihaInvCis;
    d->zFronty = zpracD041;
    d->maxIdFronty = maxID041;
    d->radky = radky;
    // In a retirement the form shows a line that is already in `radky`, and adding it again would
    // retire the card twice. The condition on the name is the same as in KontrolaPredZap, so what
    // was checked is what is written.
    if (!bFX && (!radek.text("NAZEV").isEmpty() || bF9)) d->radky.push_back(radek);
    u.rutina = QStringLiteral("TFormD11.ZapisData");
    u.zprava = txtD("Při zápisu změn v evidenci drobného majetku došlo k chybě !");
    u.zmena = bF2 ? txtD("zápis") : QStringLiteral("oprava");
    u.popis = bFX ? txtD("Vyřazení DM") : bFE ? txtD("Evidenční změna DM") : bF9 ? txtD("Oprava dokladu DM") : txtD("Zařazení DM");
    // The key is asked for only after the work, because a new document may get its number during
    // the write; the copy back into `d` below brings it here.
    u.klicePoPraci = [d] { return QString::number(d->doklad); };
    u.kliceChyby = [d] { return d->radky.empty() ? QString() : QString::number(d->radky.front().velke("INVCIS")); };
    const int cu = TH002.CU;
    // Posting goes along with the write only when TD001 asks for it and TH002.JU is not set.
    const bool uctovat = TD001.UCTOVAT && !TH002.JU;
    u.prace = [this, d, cu, uctovat, &dokoncit](TTransakceKnihy& t) {
        // The service works on a copy. If it throws, the shared document, `klic1` and `dokoncit`
        // keep their earlier values.
        DokladDM kopie = *d;
        sluzba.Zapis(t, kopie, cu, uctovat);
        *d = kopie;
        if (!d->radky.empty()) klic1 = QString::number(d->radky.front().velke("INVCIS"));
        // Set as the last step, so it tells the caller that the write ran to its end. It refers to
        // the caller's variable, which must outlive the run of this lambda.
        dokoncit = true;
    };
}

void TFormD11::TestZrusit(bool& zrusit)
{
    // The register deletes no document nor card.
    zrusit = false;
}
