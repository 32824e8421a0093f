/*
 * Builds and drives the payroll book window: a list of wages for one month, a detail page with
 * gross and net wage tabs, and a side panel that switches between the current month and an
 * archived one. The detail page grows from two static tables of field groups; every edit goes
 * through poleMzdy, which registers it in pole_ under its upper-case column name, and the later
 * steps find fields and their boxes through that map. The constructor therefore builds the pages
 * first, then the panel, and only then asks RadioGroupArchivClick for the list. That method is
 * where the period and mode become the query parts used to open the list. Periods are whole
 * numbers of the form year * 100 + month.
 */
#include "payroll/formm12.h"
#include "payroll/formmd5.h"
#include "documents/prikazuhrady.h"
#include "payroll/formm12_p.h"
#include "payroll/srazkymzdy.h"
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTimer>
#include <QTableWidget>
#include <QVBoxLayout>
#include "books/formc01.h"
#include "books/popisknihy.h"
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "payroll/cislamezd.h"
#include "payroll/evl.h"
#include "payroll/evlrozeslani.h"
#include "payroll/formm01.h"
#include "payroll/formmd2.h"
#include "payroll/formmd2srazky.h"
#include "payroll/formmd3.h"
#include "payroll/formmda.h"
#include "payroll/popisymezd.h"
#include "payroll/souborcsob.h"
#include "payroll/tisklistiny.h"
#include "payroll/tiskmezd.h"
#include "payroll/tisksocialni.h"
#include "payroll/tiskymezdokna.h"
#include "payroll/tisksrazky.h"
#include "payroll/tm001.h"
#include "payroll/vypocet/souctyporizeni.h"
#include "payroll/vypocet/zalohy.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "shared/records/parametry.h"

namespace {

// The fields of one group: the column as the record names it, read-only.
struct Pole12 {
    // Mixed case is fine here, as poleMzdy turns the name to upper case before using it as a key.
    // It is read as Latin-1, so it has to stay plain ASCII.
    const char* nazev;
    // True for a field the user can never type into; poleMzdy then also leaves out the handlers
    // that react to editing.
    bool jenCteni;
};
// One group becomes one titled box. The order of the fields is the order of the rows in it, and
// the order of the groups decides their place in the page's grid.
struct Skupina12 {
    const char* titulek;
    std::vector<Pole12> pole;
};

const std::vector<Skupina12>& hrubaMzda()
{
    // Built once, on the first call, so the returned reference stays valid. Later code looks up
    // HRMZDA, DNU, ODPRACKC, OSOBNI, DOVOLKC and the PRIPL columns from this table by name;
    // renaming or dropping one of them loses the button, calendar, caption or panel attached to
    // it.
    static const std::vector<Skupina12> s = {
        {"Odpracováno", {{"OdpracDny", false}, {"Odprac_Hod", false}, {"OdpracKc", false}, {"PrescDny", false},
                         {"Presc_Hod", false}, {"PrescKc", false}, {"VolneDny", false}, {"NeplacVolno", false},
                         {"Acko", false}}},
        {"Náhrady", {{"DovolDny", false}, {"DovolDnyP", false}, {"DovolHod", false}, {"DovolHodP", false},
                     {"DovolKc", false}, {"SvatkyDny", false}, {"SvatkyKc", false}, {"PrekDny", false},
                     {"PrekHod", false}, {"PrekKc", false}, {"NahrDny", false}, {"NahrKc", false},
                     {"NahrProc", false}, {"NedanPrijmy", false}, {"NahrDnyCelkem", true}, {"NahrHodCelkem", true},
                     {"NahrNemKc", true}, {"NemPojSocDny", true}, {"OprNahr", true}}},
        {"Mzdy celkem", {{"HrMzda", true}, {"CiMzda", true}, {"Doplatek", true}}},
        {"Odměny", {{"Osobni", false}, {"OdmenyKc", false}, {"OdmenyPr", false}, {"OdmenyMim", false},
                    {"OdmenyMim1", false}, {"OdstupKc", false}, {"OstP1", false}, {"OstP2", false}}},
        {"Příplatky", {{"PriplSaz", true},   {"Pripl1Hod", false}, {"Pripl1Kc", true},  {"Pripl2Hod", false},
                       {"Pripl2Kc", true},   {"Pripl3Hod", false}, {"Pripl3Kc", true},  {"Pripl4Hod", false},
                       {"Pripl4Kc", true},   {"Pripl5Hod", false}, {"Pripl5Kc", true},  {"Pripl6Hod", false},
                       {"Pripl6Kc", true},   {"Pripl7Saz", false}, {"Pripl7Mn", false}, {"Pripl7Kc", true},
                       {"Pripl8Saz", false}, {"Pripl8Mn", false},  {"Pripl8Kc", true},  {"Pripl9Kc", false},
                       {"PriplCKc", true}}},
        {"Uživatelské složky mezd", {{"Uz1", false}, {"Uz2", false}, {"Uz3", false}, {"Uz4", false}, {"Uz5", false},
                                     {"Uz6", false}, {"Uz7", false}, {"Uz8", false}, {"Uz9", false}, {"Uz10", false},
                                     {"UzKc", true}}},
        {"Ostatní příplatky", {{"PriplVedeni", false}, {"PriplOsobni", false}, {"PriplZvlastni", false}}},
        {"Celkem", {{"DnyCelkem", true}, {"HodCelkem", true}, {"KcCelkem", true}, {"Fond", true}, {"Rozdil", true}}},
        {"Kalendář", {{"PracDnu", true}, {"Volnych", true}, {"Svatku", true}, {"Dnu", true}}},
    };
    return s;
}

const std::vector<Skupina12>& cistaMzda()
{
    // KORZP, KORSP and SLEVADAN are looked up again to hang captions under them, and KORZP is also
    // the target of the button on the gross wage page. The ten deductions are not listed here,
    // because upravCistouMzdu lays them out as a table of their own.
    static const std::vector<Skupina12> s = {
        {"Doplatek na účet", {{"DoplSpor", false}, {"DoplBaCislo", false}, {"DoplBaSmer", false},
                              {"DoplVarSym", false}, {"DoplKS", false}, {"DoplSpecS", false}}},
        {"Sociální pojištění", {{"KorSP", false}, {"ZPS", true}, {"PojSoc", true}, {"PojSocFirma", true}}},
        {"Zdravotní pojištění", {{"KorZP", false}, {"ZPZ", true}, {"PojZdrPrac", true}, {"PojZdrFirma", true}}},
        {"Daň z příjmu", {{"ZakladDane", true}, {"UprZaklDane", true}, {"DanPSV", true}, {"ZSD1", false},
                          {"ZSD2", false}, {"ZSD3", false}, {"ZaklSlDan", true}, {"SlevaDan", true},
                          {"SlevaDanUpl", true}, {"ZalohaDan", true}, {"SolDan", true}, {"SrazDan", true},
                          {"Bonus", true}, {"DanCelkem", true}, {"KorDP", false}, {"VyrDan", false},
                          {"VyrDanBo", false}, {"VyrDanPrepl", true}}},
        {"Ostatní srážky", {{"Odbory", false}, {"SrDuchSpor", true}, {"PrispZam", false}, {"ZivZam", false},
                            {"StrPausal", false}, {"StrPausalDny", false}}},
        {"Zálohy na mzdu", {{"ZalohaMim", false}, {"Zaloha", true}}},
    };
    return s;
}

// Whole crowns: the premiums, the tax and the advances.
bool naKoruny(const QString& n)
{
    // The names are compared exactly, so the argument must already be in upper case, as the keys
    // of pole_ are. ZALOHA is found and gets no decimals, while HRMZDA is not found and gets two.
    static const QStringList s = {
        "ZAKLADDANE", "UPRZAKLDANE", "DANPSV", "ZAKLSLDAN", "ZSD1",   "ZSD2",        "ZSD3",    "SOLDAN",
        "SRAZDAN",    "ZALOHADAN",   "SLEVADAN", "VYRDAN",  "KORDP",  "BONUS",       "VYRDANBO", "VYRDANPREPL",
        "DANCELKEM",  "ZPZ",         "KORZP",   "POJZDRPRAC", "POJZDRFIRMA", "ZPS", "KORSP",   "POJSOC",
        "ZALOHA",     "ZALOHAMIM",   "SLEVADANUPL"};
    return s.contains(n);
}

// The list's rows: light pink with a wage of the viewed month, light cyan without.
class BarvyMezd final : public QStyledItemDelegate {
public:
    BarvyMezd(const TFormM12* f, QObject* rodic) : QStyledItemDelegate(rodic), f_(f) {}

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        // The base class fills the option from the model first; the colours set afterwards by
        // BarvyRadku would otherwise be overwritten.
        QStyledItemDelegate::initStyleOption(o, i);
        // Red text in the model serves as a flag that is handed on to BarvyRadku. A cell without a
        // foreground brush yields a default, black one, so the flag is then false.
        f_->BarvyRadku(*o, i.row(), i.data(Qt::ForegroundRole).value<QBrush>().color() == QColor(Qt::red));
    }

private:
    // Not owned. The delegate belongs to the grid and the form has to outlive its painting.
    const TFormM12* f_;
};

}   // namespace

// The caption of a field: the user wage items by the names the payroll
// parameters give them, every other field by its Czech name.
QString popisekPole12(const QString& n)
{
    // Read afresh on each call, so a renamed item shows up in the next caption asked for; labels
    // already built keep their old text.
    const QString uz[] = {TM001.TUz1, TM001.TUz2, TM001.TUz3, TM001.TUz4, TM001.TUz5,
                          TM001.TUz6, TM001.TUz7, TM001.TUz8, TM001.TUz9, TM001.TUz10};
    // Expects an upper-case name. UZ10 gives i = 10 and takes uz[9]. UZKC is short enough to pass
    // this test too, but "KC" is not a number, so ok is false and it falls through to the ordinary
    // caption.
    if (n.startsWith(QLatin1String("UZ")) && n.size() <= 4) {
        bool ok = false;
        const int i = n.mid(2).toInt(&ok);
        // An item whose name is blank in the parameters also falls through, so a field is not left
        // without a caption by an empty parameter.
        if (ok && i >= 1 && i <= 10 && !uz[i - 1].trimmed().isEmpty()) return uz[i - 1].trimmed();
    }
    return PopisPoleMzdy(n);
}

TFormM12::TFormM12(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormM12"));
    Tabulka = "M030";
    zahlaviTisku = Tm12("Výpočet mezd - tiskové sestavy");
    // every write replaces the month's row itself; the list's row is the employee's
    hlidejRadekOpravy = false;
    // The order matters: postavPanel creates the radio buttons and period fields that
    // RadioGroupArchivClick reads further down.
    postavStranku();
    postavPanel();
    // setItemDelegate does not take ownership, hence the grid as parent, which deletes the
    // delegate with itself.
    DBGrid1->setItemDelegate(new BarvyMezd(this, DBGrid1));
    // moving in the list while the detail page is browsed shows the new row's wage
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this](int) {
        // Nothing is reloaded while bF2 or bF9 is set, so moving the list cannot replace the
        // record being worked on. Without vypocet_ there is nothing to load the wage with.
        if (!bF2 && !bF9 && PageControl1->currentWidget() == TabList2 && vypocet_) nactiMzdu();
    });
    RadioGroupArchivClick();
    if (FormM01)
        connect(FormM01, &TFormM01::ParametryZmeneny, this, [this] {
            // Dropped before the period is set, and so dropped even when NastavObdobi returns
            // early; values held from before the parameter change are not used again.
            zakonne_.reset();
            NastavObdobi();
        });
    povolEditaci(false);
    // once the book is made: its update transaction and its list are there then
    QTimer::singleShot(0, this, [this] { PrepocetSlevDeti(); });
}

void TFormM12::PrepocetSlevDeti()
{
    // Does its work just for January and February 2018. For any other period it returns before a
    // transaction is started.
    const int obd = obdobiMzdy();
    if (obd != 201801 && obd != 201802) return;
    // Set through a reference from inside the work function, so it may be read only after
    // ProvedUkon has returned.
    bool prepocteno = false;
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormM12.FormCreate");
    u.zprava = Tm12("Přepočet slev se nepovedl !");
    u.prace = [obd, &prepocteno](TTransakceKnihy& t) { prepocteno = VypocetMzdySluzba::PrepocetSlevDeti2018(t.rok, obd); };
    // Failure and "nothing needed recounting" both end here, leaving the list as it is and showing
    // none of the messages below.
    if (!ProvedUkon(u) || !prepocteno) return;
    if (pFIBDataSet1 && pFIBDataSet1->Active()) {
        // The key of the current row is taken before the list is reopened and handed to NastKlice
        // afterwards, so that the user stays on the same employee.
        klic1 = klic1v();
        OpenDS1();
        NastKlice();
    }
    for (const QString& m : VypocetMzdySluzba::ZpravySlevDeti2018(obd)) ui::ShowMessage(m);
}

TFormM12::~TFormM12()
{
    // vypocet_ goes before trVypoctu_. Doing it by hand keeps that order independent of how the
    // two members are declared in the class.
    vypocet_.reset();
    trVypoctu_.reset();
}

// Makes the edit for one column and wires it up. The layout decides the placing: a form layout
// gets a captioned row, another layout just the widget, and with a null layout the caller must
// place it. Without a form row the caption is seen only as the tooltip.
QLineEdit* TFormM12::poleMzdy(QWidget* rodic, QLayout* l, const QString& nazev, bool jenCteni)
{
    auto* e = new QLineEdit(rodic);
    const QString n = nazev.toUpper();
    e->setObjectName(n);
    e->setReadOnly(jenCteni);
    // The widget's own read-only state can be switched later; this property keeps what the field
    // was built with.
    e->setProperty("jenCteni", jenCteni);
    e->setProperty("sloupec", n);
    e->setToolTip(popisekPole12(n));
    // Lets the form see the edit's key and focus events before the edit handles them.
    e->installEventFilter(this);
    if (auto* fl = qobject_cast<QFormLayout*>(l)) fl->addRow(popisekPole12(n), e);
    else if (l) l->addWidget(e);
    // The first edit of a column wins. A second one would be shown but not found through pole_,
    // whereas a plain insert would replace the first.
    if (!pole_.contains(n)) pole_.insert(n, e);
    if (!jenCteni) {
        // editingFinished comes both on Enter and on loss of focus. The mark in opustenoBezZmeny_
        // is good for one signal: it is cleared when met, so the next time the field is finished
        // PoleOpusteno runs again.
        connect(e, &QLineEdit::editingFinished, this, [this, n] {
            // a field left unchanged was recalculated as it lost the focus
            if (opustenoBezZmeny_ == n) {
                opustenoBezZmeny_.clear();
                return;
            }
            PoleOpusteno(n);
        });
        // setText does not emit textEdited, so the handler does not call itself. Typing "n" gives
        // "N", "xa" gives "A", and an N added after an existing A is cut off, because only the
        // first allowed letter stays. An empty field is left empty.
        if (anoNe12(n))
            connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
                // only "A" or "N"
                QString u = t.toUpper();
                u.remove(QRegularExpression(QStringLiteral("[^AN]")));
                e->setText(u.left(1));
            });
    }
    return e;
}

void TFormM12::postavStranku()
{
    auto* hlavni = new QVBoxLayout(TabList2);
    auto* hlav = new QWidget(TabList2);
    auto* hl = new QHBoxLayout(hlav);
    hl->setContentsMargins(0, 0, 0, 0);
    // The head goes into a plain row layout, so these fields carry no captions beside them, only
    // tooltips.
    for (const char* n : {"CPracov", "Prijmeni", "Jmeno", "Titul", "Obdobi", "Stred", "Anal"}) {
        auto* e = poleMzdy(hlav, hl, QLatin1String(n), true);
        QFont f = e->font();
        f.setBold(true);
        e->setFont(f);
    }
    hlavni->addWidget(hlav);
    auto* info = new QHBoxLayout;
    // Pointers to the members themselves, so that the loop can store the new labels in them.
    for (QLabel** l : {&LabelNastup, &LabelUkonceni, &LabelDruhPomeru, &LabelZdravotni}) {
        *l = new QLabel(TabList2);
        info->addWidget(*l);
    }
    LabelNastup->setObjectName(QStringLiteral("LabelNastup"));
    LabelUkonceni->setObjectName(QStringLiteral("LabelUkonceni"));
    LabelDruhPomeru->setObjectName(QStringLiteral("LabelDruhPomeru"));
    LabelZdravotni->setObjectName(QStringLiteral("LabelZdravotni"));
    hlavni->addLayout(info);

    PageControlMzda = new QTabWidget(TabList2);
    PageControlMzda->setObjectName(QStringLiteral("PageControlMzda"));
    hlavni->addWidget(PageControlMzda, 1);
    // Makes one scrollable tab and returns its content widget and grid, to which the callers add
    // further boxes. The tabs are numbered in the order of the calls: gross wage 0, net wage 1.
    auto stranka = [&](const char* titulek, const std::vector<Skupina12>& skupiny) {
        auto* sa = new QScrollArea(PageControlMzda);
        sa->setWidgetResizable(true);
        auto* w = new QWidget(sa);
        auto* g = new QGridLayout(w);
        int i = 0;
        for (const Skupina12& s : skupiny) {
            auto* box = new QGroupBox(Tm12(s.titulek), w);
            auto* fl = new QFormLayout(box);
            for (const Pole12& p : s.pole) poleMzdy(box, fl, QLatin1String(p.nazev), p.jenCteni);
            // Three boxes to a row: the fifth group has i = 4 and lands in row 1, column 1.
            g->addWidget(box, i / 3, i % 3);
            ++i;
        }
        sa->setWidget(w);
        PageControlMzda->addTab(sa, Tm12(titulek));
        return std::make_pair(w, g);
    };
    auto [hruba, gh] = stranka("Hrubá mzda", hrubaMzda());
    upravHrubouMzdu(hruba, gh);
    auto [cista, gc] = stranka("Čistá mzda", cistaMzda());
    // Needs both pages in place, because some of the captions it adds belong to boxes on the gross
    // wage page.
    upravCistouMzdu(cista, gc);
    // Runs last so that the deduction fields made by upravCistouMzdu are covered too. Every
    // registered field gets an entry, text fields included.
    for (auto it = pole_.cbegin(); it != pole_.cend(); ++it)
        desetin_.insert(it.key(), naKoruny(it.key()) ? 0 : 2);
}
// The gross wage's page: its absences, the way on to the net wage, the
// month's calendar and the supplements as the payroll parameters name them.
void TFormM12::upravHrubouMzdu(QWidget* hruba, QGridLayout* gh)
{
    GridM061A = new QTableWidget(0, 7, hruba);
    GridM061A->setObjectName(QStringLiteral("GridM061A"));
    GridM061A->setHorizontalHeaderLabels({Tm12("Druh"), Tm12("Od"), Tm12("Do"), Tm12("Kal.dnů"), Tm12("Prac.dnů"),
                                          Tm12("Hodin"), Tm12("Náhrada Kč")});
    GridM061A->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridM061A->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* boxA = new QGroupBox(Tm12("Absence"), hruba);
    (new QVBoxLayout(boxA))->addWidget(GridM061A);
    // rowCount is the first free row: nine groups fill rows 0 to 2, so the absences take row 3
    // across all three columns.
    gh->addWidget(boxA, gh->rowCount(), 0, 1, 3);
    // from the totals of the gross wage straight to the health-insurance correction
    if (QLineEdit* hm = pole_.value(QStringLiteral("HRMZDA")))
        if (auto* box = qobject_cast<QGroupBox*>(hm->parentWidget()))
            if (auto* fl = qobject_cast<QFormLayout*>(box->layout())) {
                btnNaCistou = new QPushButton(QStringLiteral(">"), box);
                btnNaCistou->setObjectName(QStringLiteral("btnNaCistou"));
                btnNaCistou->setToolTip(Tm12("Čistá mzda - korekce ZP"));
                btnNaCistou->setMaximumWidth(30);
                connect(btnNaCistou, &QPushButton::clicked, this, [this] {
                    // The page is switched before the focus is set, so that the field is already
                    // visible when it receives it.
                    PageControlMzda->setCurrentIndex(1);
                    if (QLineEdit* e = Pole(QStringLiteral("KORZP"))) e->setFocus();
                });
                fl->addRow(btnNaCistou);
            }
    // the month's calendar beside its counts
    if (QLineEdit* dnu = pole_.value(QStringLiteral("DNU")))
        if (auto* box = qobject_cast<QGroupBox*>(dnu->parentWidget()))
            if (auto* fl = qobject_cast<QFormLayout*>(box->layout())) {
                // For display only: without the navigation bar and with selection off, the user
                // cannot pick a day in it.
                Kalendar = new QCalendarWidget(box);
                Kalendar->setObjectName(QStringLiteral("Kalendar"));
                Kalendar->setNavigationBarVisible(false);
                Kalendar->setSelectionMode(QCalendarWidget::NoSelection);
                Kalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
                fl->addRow(Kalendar);
            }
    // the supplements are named by the payroll parameters, the first six with their percentage
    {
        const QString texty[] = {TM001.TextP1, TM001.TextP2, TM001.TextP3, TM001.TextP4, TM001.TextP5,
                                 TM001.TextP6, TM001.TextP7, TM001.TextP8, TM001.TextP9};
        const int procenta[] = {TM001.Pripl1Proc, TM001.Pripl2Proc, TM001.Pripl3Proc,
                                TM001.Pripl4Proc, TM001.Pripl5Proc, TM001.Pripl6Proc};
        for (int n = 1; n <= 9; ++n) {
            // Picks the field whose label will carry the supplement's name: PRIPL1HOD to
            // PRIPL6HOD, then PRIPL7SAZ and PRIPL8SAZ, and PRIPL9KC. The other fields of the same
            // supplement keep their usual captions.
            const QString sloupec = n <= 6 ? QStringLiteral("PRIPL%1HOD").arg(n)
                                    : n < 9 ? QStringLiteral("PRIPL%1SAZ").arg(n)
                                            : QStringLiteral("PRIPL9KC");
            QLineEdit* e = pole_.value(sloupec);
            auto* box = e ? qobject_cast<QGroupBox*>(e->parentWidget()) : nullptr;
            auto* fl = box ? qobject_cast<QFormLayout*>(box->layout()) : nullptr;
            auto* l = fl ? qobject_cast<QLabel*>(fl->labelForField(e)) : nullptr;
            if (!l) continue;
            QString t = texty[n - 1].trimmed();
            if (t.isEmpty()) t = QStringLiteral("Příplatek %1").arg(n);
            // There are just six percentages, so this test also keeps the index in range. With a
            // blank third name and 10 per cent the label reads "Příplatek 3 10 %".
            if (n <= 6) t += QStringLiteral(" %1 %").arg(procenta[n - 1]);
            l->setText(t);
            l->setObjectName(QStringLiteral("LabelPripl%1").arg(n));
        }
    }
    // the other supplements only for an organisation of type 2 and above
    if (QString(TH002.TypOrg) < QLatin1String("2"))
        for (QGroupBox* b : hruba->findChildren<QGroupBox*>())
            if (b->title() == Tm12("Ostatní příplatky")) b->hide();
}

// The net wage's page: the pass's panels and captions, the deductions.
void TFormM12::upravCistouMzdu(QWidget* cista, QGridLayout* gc)
{
    // the pass's panels and captions, each at the end of the box of its field
    const auto radekBoxu = [this](const char* sloupec, const char* jmeno) -> QLabel* {
        // Returns null when the column has no edit or the edit does not sit in a form box. Labels
        // asked for with the same column stack up below each other in the order of the calls.
        QLineEdit* e = pole_.value(QLatin1String(sloupec));
        auto* box = e ? qobject_cast<QGroupBox*>(e->parentWidget()) : nullptr;
        auto* fl = box ? qobject_cast<QFormLayout*>(box->layout()) : nullptr;
        if (!fl) return nullptr;
        auto* l = new QLabel(box);
        l->setObjectName(QLatin1String(jmeno));
        l->setWordWrap(true);
        fl->addRow(l);
        return l;
    };
    // Panel4 and Panel5 are used below without a test for null, so ODPRACKC and OSOBNI must stay
    // in the gross wage table.
    Panel4 = radekBoxu("ODPRACKC", "Panel4");
    LabelHodiny = radekBoxu("ODPRACKC", "LabelHodiny");
    Panel5 = radekBoxu("OSOBNI", "Panel5");
    LabelDovolena = radekBoxu("DOVOLKC", "LabelDovolena");
    LabelPrumer = radekBoxu("DOVOLKC", "LabelPrumer");
    LabelZdravotni1 = radekBoxu("KORZP", "LabelZdravotni1");
    LabelZdravotni2 = radekBoxu("KORZP", "LabelZdravotni2");
    LabelVarovaniZP = radekBoxu("KORZP", "LabelVarovaniZP");
    LabelVarovaniSP = radekBoxu("KORSP", "LabelVarovaniSP");
    LabelDeti = radekBoxu("SLEVADAN", "LabelDeti");
    Panel4->setText(Tm12("Odpracováno"));
    Panel5->setText(Tm12("Odměny"));
    for (QLabel* p : {Panel4, Panel5}) {
        p->setFrameShape(QFrame::Panel);
        // A label normally lets its parent show through; filling the background makes a colour set
        // in its palette visible.
        p->setAutoFillBackground(true);
        p->setToolTip(Tm12("Červeně: částky přepočteny podle odpracované doby"));
    }
    auto* boxS = new QGroupBox(Tm12("Srážky ze mzdy"), cista);
    auto* gs = new QGridLayout(boxS);
    // Column names of one deduction, with its number put in for %1: for n = 3 they begin
    // DruhSraz3, Sr3Nazev, Srazka3, SR3. The order must match the headings in the next array.
    const char* sloupceSrazek[] = {"DruhSraz%1", "Sr%1Nazev", "Srazka%1", "SR%1", "Sr%1BaCislo", "Sr%1BaSmer",
                                   "Sr%1VarSym", "Sr%1KS",    "Sr%1SpecS"};
    const char* zahlaviSrazek[] = {"Druh", "Název", "Částka", "Na účet", "Účet", "Banka", "VS", "KS", "SS"};
    for (int k = 0; k < 9; ++k) gs->addWidget(new QLabel(Tm12(zahlaviSrazek[k]), boxS), 0, k);
    for (int n = 1; n <= 10; ++n)
        for (int k = 0; k < 9; ++k) {
            // The null layout leaves the placing to the next line. Only the name, k = 1, is
            // read-only. Headings occupy row 0 and the deductions rows 1 to 10, which leaves row
            // 11 for the buttons.
            auto* e = poleMzdy(boxS, nullptr, QString::fromLatin1(sloupceSrazek[k]).arg(n), k == 1);
            gs->addWidget(e, n, k);
        }
    auto* tl = new QHBoxLayout;
    btnExekuce = new QPushButton(Tm12("Exekuce"), boxS);
    btnExekuce->setObjectName(QStringLiteral("btnExekuce"));
    btnStravenky = new QPushButton(Tm12("Stravenky"), boxS);
    btnStravenky->setObjectName(QStringLiteral("btnStravenky"));
    // the deduction dialogs take their value into the record being entered,
    // which is then calculated whole again
    const auto srazka = [this](bool (*dialog)(QWidget*, ZaznamMzdy&, TDotazyUkonu&)) {
        // A dialog that returns false causes no recalculation.
        if (dialog(this, Zaznam(), dotazy_)) PrepocitejAUkaz();
    };
    // The helper is captured by copy because the local one is gone by the time a button is
    // clicked.
    connect(btnExekuce, &QPushButton::clicked, this, [srazka] { srazka(&VypocetExekuce); });
    connect(btnStravenky, &QPushButton::clicked, this, [srazka] { srazka(&VypocetStravenek); });
    // Both dialogs work on Zaznam(), so the buttons start disabled, as no record is being entered
    // while the page is built.
    btnExekuce->setEnabled(false);
    btnStravenky->setEnabled(false);
    tl->addWidget(btnExekuce);
    tl->addWidget(btnStravenky);
    tl->addStretch();
    gs->addLayout(tl, 11, 0, 1, 9);
    gc->addWidget(boxS, gc->rowCount(), 0, 1, 3);
}


void TFormM12::postavPanel()
{
    auto* g = new QGroupBox(Tm12("Prohlížení"), Panel2);
    g->setObjectName(QStringLiteral("RadioGroupArchiv"));
    auto* l = new QVBoxLayout(g);
    rbAktualni = new QRadioButton(Tm12("Aktuální"), g);
    rbAktualni->setObjectName(QStringLiteral("rbAktualni"));
    rbArchiv = new QRadioButton(Tm12("Archiv"), g);
    rbArchiv->setObjectName(QStringLiteral("rbArchiv"));
    l->addWidget(rbAktualni);
    l->addWidget(rbArchiv);
    auto* obd = new QHBoxLayout;
    EditMesA = new QLineEdit(QString::number(TM002.MesA), g);
    EditMesA->setObjectName(QStringLiteral("EditMesA"));
    // The validator limits typing only; text set from code is not checked.
    EditMesA->setValidator(new QIntValidator(1, 12, EditMesA));
    EditRokA = new QLineEdit(QString::number(TM002.RokA), g);
    EditRokA->setObjectName(QStringLiteral("EditRokA"));
    // Four-digit years keep a period at six digits and fit the 16-bit field it is stored in.
    EditRokA->setValidator(new QIntValidator(1900, 2999, EditRokA));
    obd->addWidget(new QLabel(Tm12("Období archivu"), g));
    obd->addWidget(EditMesA);
    obd->addWidget(EditRokA);
    l->addLayout(obd);
    // Checked before the signals are connected, so this does not list anything yet; the
    // constructor makes that call itself once the panel is complete.
    rbAktualni->setChecked(true);
    // A change of choice toggles both buttons, one off and one on. Acting just on the one switched
    // on lists the month once.
    for (QRadioButton* b : {rbAktualni, rbArchiv})
        connect(b, &QRadioButton::toggled, this, [this](bool zapnuto) {
            if (zapnuto) RadioGroupArchivClick();
        });
    // Return is not signalled while the validator finds the text unacceptable. With the current
    // month shown, a typed period has no effect until the archive is chosen.
    for (QLineEdit* e : {EditMesA, EditRokA})
        connect(e, &QLineEdit::returnPressed, this, [this] {
            if (rbArchiv->isChecked()) RadioGroupArchivClick();
        });
    btnStaleZalohy = new QPushButton(Tm12("Stálé zálohy"), g);
    btnStaleZalohy->setObjectName(QStringLiteral("btnStaleZalohy"));
    connect(btnStaleZalohy, &QPushButton::clicked, this, [this] { btnStaleZalohyClick(); });
    btnPrumery = new QPushButton(Tm12("Průměry"), g);
    btnPrumery->setObjectName(QStringLiteral("btnPrumery"));
    connect(btnPrumery, &QPushButton::clicked, this, [this] {
        TFormMD5 d(this);
        SpustDialog(d);
    });
    btnPrikaz = new QPushButton(Tm12("Příkaz k úhradě"), g);
    btnPrikaz->setObjectName(QStringLiteral("btnPrikaz"));
    // The payment-order book starts an order on the payroll's account and
    // takes the month's payment lines.
    connect(btnPrikaz, &QPushButton::clicked, this, [] {
        if (!prikaz::PrikazZMezd(TM001.UcetTisk)) ui::ShowMessage(QString::fromUtf8("Nepodařilo se otevřít knihu příkazů !"));
    });
    // the quarterly data of the state earnings survey (the files MI and MP)
    btnStatistika = new QPushButton(Tm12("Statistika"), g);
    btnStatistika->setObjectName(QStringLiteral("btnStatistika"));
    connect(btnStatistika, &QPushButton::clicked, this, [this] {
        TFormMDA d(this);
        SpustDialog(d);
    });
    for (QPushButton* b : {btnStaleZalohy, btnPrumery, btnPrikaz, btnStatistika}) l->addWidget(b);
    // the pension-saving report file of the scheme's months (until December 2015)
    mnuF8PDSHL1 = MenuF8->addAction(Tm12("Výstup souboru PDSHL1 - hlášení na důch. spoření"));
    mnuF8PDSHL1->setObjectName(QStringLiteral("mnuF8PDSHL1"));
    connect(mnuF8PDSHL1, &QAction::triggered, this, [this] { VystupPDSHL1(); });
    // the month's payment lines reviewed; the payment-order book takes them once it exists
    mnuF8Prikaz = MenuF8->addAction(Tm12("Příkaz k úhradě z mezd"));
    mnuF8Prikaz->setObjectName(QStringLiteral("mnuF8Prikaz"));
    connect(mnuF8Prikaz, &QAction::triggered, this, [this] {
        TFormMD3 d(this);
        SpustDialog(d);
    });
    // The group is already a child of Panel2; this gives it a place in the panel's layout.
    if (auto* p = qobject_cast<QBoxLayout*>(Panel2->layout())) p->addWidget(g);
}

void TFormM12::NastavObdobi()
{
    // Leaves the period alone while bF2 or bF9 is set or the archive is viewed, so the month on
    // screen does not change under the user.
    if (bF2 || bF9 || rbArchiv->isChecked()) return;
    const int p = VypocetMzdySluzba::MesicPred(obdobiMzdy());
    // A period of 202312 splits into month 12 and year 2023. This only presets the archive fields;
    // the listing below still shows the current month, as the archive is not chosen here.
    TM002.MesA = int16_t(p % 100);
    TM002.RokA = int16_t(p / 100);
    EditMesA->setText(QString::number(p % 100));
    EditRokA->setText(QString::number(p / 100));
    RadioGroupArchivClick();
}

void TFormM12::RadioGroupArchivClick()
{
    int obd = obdobiMzdy();
    const bool archiv = rbArchiv->isChecked();
    if (archiv) {
        // Year 2023 and month 5 give 202305. An empty field counts as 0, so a missing month gives
        // 202300, which is passed to KontrolaArchivu like any other value.
        const int a = EditRokA->text().toInt() * 100 + EditMesA->text().toInt();
        // An empty text means the period is accepted; otherwise the text is the reason for
        // refusing it.
        if (const QString m = VypocetMzdySluzba::KontrolaArchivu(a, obdobiMzdy()); !m.isEmpty()) {
            ui::ShowMessage(m);
            // The toggle calls this method again with the archive off, and that inner call does
            // the listing. The return after it keeps the refused period from being stored.
            rbAktualni->setChecked(true);   // lists the current period again
            return;
        }
        // Stored only after the check, so TM002 keeps the last accepted archive period.
        TM002.MesA = int16_t(a % 100);
        TM002.RokA = int16_t(a / 100);
        obd = a;
    }
    // Holds the period on view in either mode, whereas obdobiMzdy() is asked for the current
    // payroll month even while the archive is shown.
    obdobiZobrazene_ = obd;
    TM001.ObdobiArchivu = obd;
    const TSeznamMezd s = VypocetMzdySluzba::Seznam(obd, archiv, TM001.ZpusVyr, TM002.Trideni);
    // The four parts must be in place before OpenDS1. If the list is not open yet, they are only
    // prepared here for its first opening.
    Q1dotaz = s.dotaz;
    Q1where = s.podminka;
    f5editW2 = s.stala;
    Q1order = s.trideni;
    if (pFIBDataSet1 && pFIBDataSet1->Active()) {
        klic1 = klic1v();
        OpenDS1();
        NastKlice();
        // A hidden grid is skipped, so the focus does not move to a page the user is not looking
        // at.
        if (DBGrid1->isVisible()) DBGrid1->setFocus();
    }
}

void TFormM12::btnStaleZalohyClick()
{
    if (bF2 || bF9) return;
    // Works on the current payroll month even when an archived one is listed. The update
    // transaction is dereferenced without a test, so the book must be fully made by then.
    VypZaloh(*pFIBTransactionU1, obdobiMzdy(), dotazy_);
}

void RegistrujVypocetMezd()
{
    // Ties the menu command to this window. The table must be the same as the one the constructor
    // puts in Tabulka, and the window itself is created only when the opening function is called.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormM12"),
        .tabulka = QStringLiteral("M030"),
        .prikaz = QStringLiteral("mnuVypocetMezd"),
        .titulek = Tm12("Výpočet mezd"),
        .otevri =
            [](const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3) {
                OtevriKnihu<TFormM12>(aText, aKlic1, aKlic2, aKlic3);
            },
    });
}
