#include "payroll/formm12.h"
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
#include "payroll/formm61.h"
#include "payroll/formmd2.h"
#include "payroll/formmd2srazky.h"
#include "payroll/formmd3.h"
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

QString Tm12(const char* t) { return QString::fromUtf8(t); }

// The fields of one group: the column as the record names it, read-only.
struct Pole12 {
    const char* nazev;
    bool jenCteni;
};
struct Skupina12 {
    const char* titulek;
    std::vector<Pole12> pole;
};

const std::vector<Skupina12>& hrubaMzda()
{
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

// The captions of the fields; a field not named here shows its column.
QString popisek(const QString& n)
{
    static const QMap<QString, const char*> m = {
        {"ODPRACDNY", "Dny"}, {"ODPRAC_HOD", "Hodiny"}, {"ODPRACKC", "Kč"}, {"PRESCDNY", "Přesčas dny"},
        {"PRESC_HOD", "Přesčas hodiny"}, {"PRESCKC", "Přesčas Kč"}, {"VOLNEDNY", "Volné dny"},
        {"NEPLACVOLNO", "Neplacené volno"}, {"ACKO", "Absence neomluvená"}, {"DOVOLDNY", "Dovolená dny"},
        {"DOVOLDNYP", "Dovolená proplacená dny"}, {"DOVOLHOD", "Dovolená hodiny"}, {"DOVOLHODP", "Dovolená proplacená hod."},
        {"DOVOLKC", "Dovolená Kč"}, {"SVATKYDNY", "Svátky dny"}, {"SVATKYKC", "Svátky Kč"}, {"PREKDNY", "Překážky dny"},
        {"PREKHOD", "Překážky hodiny"}, {"PREKKC", "Překážky Kč"}, {"NAHRDNY", "Náhrady dny"}, {"NAHRKC", "Náhrady Kč"},
        {"NAHRPROC", "Náhrada %"}, {"NEDANPRIJMY", "Nezdaněné příjmy"}, {"NAHRNEMKC", "Náhrada nemoc Kč"},
        {"NEMPOJSOCDNY", "Nemocenská dny"}, {"HRMZDA", "Hrubá mzda"}, {"CIMZDA", "Čistá mzda"},
        {"DOPLATEK", "Doplatek"}, {"OSOBNI", "Osobní ohodnocení"}, {"ODMENYKC", "Odměny Kč"}, {"ODMENYPR", "Odměny %"},
        {"ODMENYMIM", "Mimořádné odměny"}, {"ODSTUPKC", "Odstupné"}, {"OSTP1", "Jiné příjmy"}, {"OSTP2", "Auto"},
        {"PRIPLSAZ", "Sazba příplatků"}, {"PRIPLCKC", "Příplatky celkem"}, {"UZKC", "Uživatelské složky celkem"},
        {"PRIPLVEDENI", "Příplatek za vedení"}, {"PRIPLOSOBNI", "Osobní příplatek"}, {"PRIPLZVLASTNI", "Zvláštní příplatek"},
        {"DNYCELKEM", "Dnů celkem"}, {"HODCELKEM", "Hodin celkem"}, {"KCCELKEM", "Kč celkem"}, {"FOND", "Fond dnů"},
        {"ROZDIL", "Rozdíl"}, {"PRACDNU", "Pracovní dny"}, {"VOLNYCH", "Volné dny"}, {"SVATKU", "Svátky"},
        {"DNU", "Dnů v měsíci"}, {"DOPLSPOR", "Na účet"}, {"DOPLBACISLO", "Účet"}, {"DOPLBASMER", "Banka"},
        {"DOPLVARSYM", "Var. symbol"}, {"DOPLKS", "Konst. symbol"}, {"DOPLSPECS", "Spec. symbol"},
        {"KORSP", "Korekce SP"}, {"ZPS", "Vyměřovací základ SP"}, {"POJSOC", "SP zaměstnanec"},
        {"POJSOCFIRMA", "SP firma"}, {"KORZP", "Korekce ZP"}, {"ZPZ", "Vyměřovací základ ZP"},
        {"POJZDRPRAC", "ZP zaměstnanec"}, {"POJZDRFIRMA", "ZP firma"}, {"ZAKLADDANE", "Základ daně"},
        {"UPRZAKLDANE", "Upravený základ"}, {"DANPSV", "Daň před slevami"}, {"ZSD1", "Sleva poplatník"},
        {"ZSD2", "Sleva student"}, {"ZSD3", "Sleva invalidita"}, {"ZAKLSLDAN", "Slevy celkem"},
        {"SLEVADAN", "Sleva na děti"}, {"SLEVADANUPL", "Sleva na děti uplatněná"}, {"ZALOHADAN", "Záloha na daň"},
        {"SOLDAN", "Solidární daň"}, {"SRAZDAN", "Srážková daň"}, {"BONUS", "Daňový bonus"},
        {"DANCELKEM", "Daň celkem"}, {"KORDP", "Korekce daně"}, {"VYRDAN", "Vyrovnání daně"},
        {"VYRDANBO", "Vyrovnání bonusu"}, {"VYRDANPREPL", "Přeplatek daně"}, {"ODBORY", "Odbory"},
        {"SRDUCHSPOR", "Důchodové spoření"}, {"PRISPZAM", "Příspěvek penzijní"}, {"ZIVZAM", "Životní pojištění"},
        {"STRPAUSAL", "Stravné paušál"}, {"STRPAUSALDNY", "Stravné dny"}, {"ZALOHAMIM", "Mimořádná záloha"},
        {"ZALOHA", "Stálá záloha"}};
    const auto it = m.constFind(n);
    return it == m.constEnd() ? n : QString::fromUtf8(it.value());
}

// Whole crowns: the premiums, the tax and the advances.
bool naKoruny(const QString& n)
{
    static const QStringList s = {
        "ZAKLADDANE", "UPRZAKLDANE", "DANPSV", "ZAKLSLDAN", "ZSD1",   "ZSD2",        "ZSD3",    "SOLDAN",
        "SRAZDAN",    "ZALOHADAN",   "SLEVADAN", "VYRDAN",  "KORDP",  "BONUS",       "VYRDANBO", "VYRDANPREPL",
        "DANCELKEM",  "ZPZ",         "KORZP",   "POJZDRPRAC", "POJZDRFIRMA", "ZPS", "KORSP",   "POJSOC",
        "ZALOHA",     "ZALOHAMIM",   "SLEVADANUPL"};
    return s.contains(n);
}

bool anoNe(const QString& n)
{
    return n == QLatin1String("DOPLSPOR") || n == QLatin1String("DANX")
           || (n.startsWith(QLatin1String("SR")) && n.size() <= 4 && n.mid(2).toInt() > 0);
}

// A code looked up, or picked by the user, in the list `seznam`: the found or
// chosen row's key into `kod` and its column NAZEV into `nazev`. `vynutit`:
// an empty code opens the list too. False when nothing was taken.
bool vyberKodu12(QString& kod, QString& nazev, const QString& klic, const QString& seznam, const QString& dotaz,
                 bool vynutit)
{
    const TVybranaHodnota v = VyberHodnotu(kod, klic, seznam, dotaz, vynutit);
    if (!v.prijato || v.radek.isEmpty()) return false;
    if (v.radek.contains(klic.toUpper())) kod = v.radek.value(klic.toUpper()).toString().trimmed();
    if (v.radek.contains(QStringLiteral("NAZEV"))) nazev = v.radek.value(QStringLiteral("NAZEV")).toString().trimmed();
    return true;
}

// The list's rows: light pink with a wage of the viewed month, light cyan without.
class BarvyMezd final : public QStyledItemDelegate {
public:
    BarvyMezd(const TFormM12* f, QObject* rodic) : QStyledItemDelegate(rodic), f_(f) {}

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        f_->BarvyRadku(*o, i.row(), i.data(Qt::ForegroundRole).value<QBrush>().color() == QColor(Qt::red));
    }

private:
    const TFormM12* f_;
};

}   // namespace

TFormM12::TFormM12(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormM12"));
    Tabulka = "M030";
    zahlaviTisku = Tm12("Výpočet mezd - tiskové sestavy");
    // every write replaces the month's row itself; the list's row is the employee's
    hlidejRadekOpravy = false;
    postavStranku();
    postavPanel();
    DBGrid1->setItemDelegate(new BarvyMezd(this, DBGrid1));
    // moving in the list while the detail page is browsed shows the new row's wage
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this](int) {
        if (!bF2 && !bF9 && PageControl1->currentWidget() == TabList2 && vypocet_) nactiMzdu();
    });
    RadioGroupArchivClick();
    if (FormM01) connect(FormM01, &TFormM01::ParametryZmeneny, this, [this] { NastavObdobi(); });
    povolEditaci(false);
    // once the book is made: its update transaction and its list are there then
    QTimer::singleShot(0, this, [this] { PrepocetSlevDeti(); });
}

void TFormM12::PrepocetSlevDeti()
{
    const int obd = obdobiMzdy();
    if (obd != 201801 && obd != 201802) return;
    bool prepocteno = false;
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormM12.FormCreate");
    u.zprava = Tm12("Přepočet slev se nepovedl !");
    u.prace = [obd, &prepocteno](TTransakceKnihy& t) { prepocteno = VypocetMzdySluzba::PrepocetSlevDeti2018(t.rok, obd); };
    if (!ProvedUkon(u) || !prepocteno) return;
    if (pFIBDataSet1 && pFIBDataSet1->Active()) {
        klic1 = klic1v();
        OpenDS1();
        NastKlice();
    }
    for (const QString& m : VypocetMzdySluzba::ZpravySlevDeti2018(obd)) ui::ShowMessage(m);
}

TFormM12::~TFormM12()
{
    vypocet_.reset();
    trVypoctu_.reset();
}

void TFormM12::postavStranku()
{
    auto* hlavni = new QVBoxLayout(TabList2);
    auto* hlav = new QWidget(TabList2);
    auto* hl = new QHBoxLayout(hlav);
    hl->setContentsMargins(0, 0, 0, 0);
    auto edit = [&](QWidget* rodic, QLayout* l, const QString& nazev, bool jenCteni) {
        auto* e = new QLineEdit(rodic);
        const QString n = nazev.toUpper();
        e->setObjectName(n);
        e->setReadOnly(jenCteni);
        e->setProperty("jenCteni", jenCteni);
        e->setProperty("sloupec", n);
        e->installEventFilter(this);
        if (auto* fl = qobject_cast<QFormLayout*>(l)) fl->addRow(popisek(n), e);
        else if (l) l->addWidget(e);
        if (!pole_.contains(n)) pole_.insert(n, e);
        if (!jenCteni) {
            connect(e, &QLineEdit::editingFinished, this, [this, n] {
                // a field left unchanged was recalculated as it lost the focus
                if (opustenoBezZmeny_ == n) {
                    opustenoBezZmeny_.clear();
                    return;
                }
                PoleOpusteno(n);
            });
            if (anoNe(n))
                connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
                    // only "A" or "N"
                    QString u = t.toUpper();
                    u.remove(QRegularExpression(QStringLiteral("[^AN]")));
                    e->setText(u.left(1));
                });
        }
        return e;
    };
    for (const char* n : {"CPracov", "Prijmeni", "Jmeno", "Titul", "Obdobi", "Stred", "Anal"}) {
        auto* e = edit(hlav, hl, QLatin1String(n), true);
        e->setToolTip(QLatin1String(n));
        QFont f = e->font();
        f.setBold(true);
        e->setFont(f);
    }
    hlavni->addWidget(hlav);
    auto* info = new QHBoxLayout;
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
    auto stranka = [&](const char* titulek, const std::vector<Skupina12>& skupiny) {
        auto* sa = new QScrollArea(PageControlMzda);
        sa->setWidgetResizable(true);
        auto* w = new QWidget(sa);
        auto* g = new QGridLayout(w);
        int i = 0;
        for (const Skupina12& s : skupiny) {
            auto* box = new QGroupBox(Tm12(s.titulek), w);
            auto* fl = new QFormLayout(box);
            for (const Pole12& p : s.pole) edit(box, fl, QLatin1String(p.nazev), p.jenCteni);
            g->addWidget(box, i / 3, i % 3);
            ++i;
        }
        sa->setWidget(w);
        PageControlMzda->addTab(sa, Tm12(titulek));
        return std::make_pair(w, g);
    };
    auto [hruba, gh] = stranka("Hrubá mzda", hrubaMzda());
    GridM061A = new QTableWidget(0, 7, hruba);
    GridM061A->setObjectName(QStringLiteral("GridM061A"));
    GridM061A->setHorizontalHeaderLabels({Tm12("Druh"), Tm12("Od"), Tm12("Do"), Tm12("Kal.dnů"), Tm12("Prac.dnů"),
                                          Tm12("Hodin"), Tm12("Náhrada Kč")});
    GridM061A->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridM061A->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* boxA = new QGroupBox(Tm12("Absence"), hruba);
    (new QVBoxLayout(boxA))->addWidget(GridM061A);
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
                    PageControlMzda->setCurrentIndex(1);
                    if (QLineEdit* e = Pole(QStringLiteral("KORZP"))) e->setFocus();
                });
                fl->addRow(btnNaCistou);
            }
    // the month's calendar beside its counts
    if (QLineEdit* dnu = pole_.value(QStringLiteral("DNU")))
        if (auto* box = qobject_cast<QGroupBox*>(dnu->parentWidget()))
            if (auto* fl = qobject_cast<QFormLayout*>(box->layout())) {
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
            if (n <= 6) t += QStringLiteral(" %1 %").arg(procenta[n - 1]);
            l->setText(t);
            l->setObjectName(QStringLiteral("LabelPripl%1").arg(n));
        }
    }
    // the other supplements only for an organisation of type 2 and above
    if (QString(TH002.TypOrg) < QLatin1String("2"))
        for (QGroupBox* b : hruba->findChildren<QGroupBox*>())
            if (b->title() == Tm12("Ostatní příplatky")) b->hide();

    auto [cista, gc] = stranka("Čistá mzda", cistaMzda());
    auto* boxS = new QGroupBox(Tm12("Srážky ze mzdy"), cista);
    auto* gs = new QGridLayout(boxS);
    const char* sloupceSrazek[] = {"DruhSraz%1", "Sr%1Nazev", "Srazka%1", "SR%1", "Sr%1BaCislo", "Sr%1BaSmer",
                                   "Sr%1VarSym", "Sr%1KS",    "Sr%1SpecS"};
    for (int k = 0; k < 9; ++k)
        gs->addWidget(new QLabel(QString::fromLatin1(sloupceSrazek[k]).arg(QString()), boxS), 0, k);
    for (int n = 1; n <= 10; ++n)
        for (int k = 0; k < 9; ++k) {
            auto* e = edit(boxS, nullptr, QString::fromLatin1(sloupceSrazek[k]).arg(n), k == 1);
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
        if (dialog(this, Zaznam(), dotazy_)) PrepocitejAUkaz();
    };
    connect(btnExekuce, &QPushButton::clicked, this, [srazka] { srazka(&VypocetExekuce); });
    connect(btnStravenky, &QPushButton::clicked, this, [srazka] { srazka(&VypocetStravenek); });
    btnExekuce->setEnabled(false);
    btnStravenky->setEnabled(false);
    tl->addWidget(btnExekuce);
    tl->addWidget(btnStravenky);
    tl->addStretch();
    gs->addLayout(tl, 11, 0, 1, 9);
    gc->addWidget(boxS, gc->rowCount(), 0, 1, 3);
    for (auto it = pole_.cbegin(); it != pole_.cend(); ++it)
        desetin_.insert(it.key(), naKoruny(it.key()) ? 0 : 2);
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
    EditMesA->setValidator(new QIntValidator(1, 12, EditMesA));
    EditRokA = new QLineEdit(QString::number(TM002.RokA), g);
    EditRokA->setObjectName(QStringLiteral("EditRokA"));
    EditRokA->setValidator(new QIntValidator(1900, 2999, EditRokA));
    obd->addWidget(new QLabel(Tm12("Období archivu"), g));
    obd->addWidget(EditMesA);
    obd->addWidget(EditRokA);
    l->addLayout(obd);
    rbAktualni->setChecked(true);
    for (QRadioButton* b : {rbAktualni, rbArchiv})
        connect(b, &QRadioButton::toggled, this, [this](bool zapnuto) {
            if (zapnuto) RadioGroupArchivClick();
        });
    for (QLineEdit* e : {EditMesA, EditRokA})
        connect(e, &QLineEdit::returnPressed, this, [this] {
            if (rbArchiv->isChecked()) RadioGroupArchivClick();
        });
    btnStaleZalohy = new QPushButton(Tm12("Stálé zálohy"), g);
    btnStaleZalohy->setObjectName(QStringLiteral("btnStaleZalohy"));
    connect(btnStaleZalohy, &QPushButton::clicked, this, [this] { btnStaleZalohyClick(); });
    // the averages dialog and the payment-order book are not part of the payroll yet
    btnPrumery = new QPushButton(Tm12("Průměry"), g);
    btnPrumery->setObjectName(QStringLiteral("btnPrumery"));
    btnPrumery->setEnabled(false);
    btnPrikaz = new QPushButton(Tm12("Příkaz k úhradě"), g);
    btnPrikaz->setObjectName(QStringLiteral("btnPrikaz"));
    btnPrikaz->setEnabled(false);
    // the payroll statistics come with the payroll closing's windows
    btnStatistika = new QPushButton(Tm12("Statistika"), g);
    btnStatistika->setObjectName(QStringLiteral("btnStatistika"));
    btnStatistika->setEnabled(false);
    for (QPushButton* b : {btnStaleZalohy, btnPrumery, btnPrikaz, btnStatistika}) l->addWidget(b);
    // the pension-saving report file comes with the payroll filings
    mnuF8PDSHL1 = MenuF8->addAction(Tm12("Výstup souboru PDSHL1 - hlášení na důch. spoření"));
    mnuF8PDSHL1->setObjectName(QStringLiteral("mnuF8PDSHL1"));
    mnuF8PDSHL1->setEnabled(false);
    // the month's payment lines reviewed; the payment-order book takes them once it exists
    mnuF8Prikaz = MenuF8->addAction(Tm12("Příkaz k úhradě z mezd"));
    mnuF8Prikaz->setObjectName(QStringLiteral("mnuF8Prikaz"));
    connect(mnuF8Prikaz, &QAction::triggered, this, [this] {
        TFormMD3 d(this);
        SpustDialog(d);
    });
    if (auto* p = qobject_cast<QBoxLayout*>(Panel2->layout())) p->addWidget(g);
}

int TFormM12::obdobiMzdy() const
{
    return TM001.ObdobiMzdy > 0 ? TM001.ObdobiMzdy : TM001.Rok * 100 + TM001.Mes;
}

void TFormM12::BarvyRadku(QStyleOptionViewItem& o, int radek, bool oznacena) const
{
    if (o.state & QStyle::State_Selected) {
        // a marked row stays told apart while selected
        if (oznacena) o.palette.setColor(QPalette::HighlightedText, QColor(Qt::yellow));
        return;
    }
    if (oznacena) o.palette.setColor(QPalette::Text, QColor(Qt::red));
    o.backgroundBrush = MaMzdu(radek) ? QBrush(QColor(255, 221, 221)) : QBrush(QColor(206, 255, 255));
}

bool TFormM12::MaMzdu(int radek) const
{
    if (!pFIBDataSet1) return false;
    const int f = pFIBDataSet1->fieldIndex(QStringLiteral("MZDA"));
    return f >= 0 && radek >= 0 && pFIBDataSet1->value(radek, f).toString() == QLatin1String("A");
}

int TFormM12::radekCPracov() const
{
    return pFIBDataSet1 ? pFIBDataSet1->FieldText(QStringLiteral("CPRACOV")).toInt() : 0;
}

ZaznamMzdy& TFormM12::Zaznam()
{
    return vypocet_ ? vypocet_->zaznam : prazdny_;
}

void TFormM12::PrepocitejAUkaz()
{
    if (!vypocet_) return;
    vypocet_->PrepocetMzdy(QString());
    ukazZaznam();
}

VypocetMzdy& TFormM12::novyVypocet()
{
    vypocet_.reset();
    trVypoctu_ = std::make_unique<db::Transaction>(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    vypocet_ = std::make_unique<VypocetMzdy>(*trVypoctu_, TM001, dotazy_);
    vypocet_->kontext.TypOrg = QString(TH002.TypOrg);
    return *vypocet_;
}

TKalendarMzdy TFormM12::kalendar()
{
    if (FormM01 && TM001.Mes > 0) FormM01->NaplnDnyM001(TM001.Mes, 1);
    TKalendarMzdy k;
    k.dnuCelkem = TM001.DnuMes;
    k.pracDnu = TM001.PracDnuMes;
    k.volnych = TM001.VolnychMes;
    k.svatku = TM001.SvatkuMes;
    k.pracDnuTP = TM001.PracDnuTPMes;
    return k;
}

void TFormM12::ukazZaznam()
{
    ukazuje_ = true;
    ZaznamMzdy& z = Zaznam();
    // the calendar shows the payroll month
    if (Kalendar && TM001.Rok > 0 && TM001.Mes >= 1 && TM001.Mes <= 12) Kalendar->setCurrentPage(TM001.Rok, TM001.Mes);
    for (auto it = pole_.cbegin(); it != pole_.cend(); ++it) {
        const TPoleMzdy p = VypocetMzdySluzba::PoleMzdy(z, it.key());
        QString t;
        if (p.c) t = TextCastkyMezd(*p.c, desetin_.value(it.key(), 2));
        else if (p.i) t = *p.i != 0 || it.key() == QLatin1String("CPRACOV") ? QString::number(*p.i) : QString();
        else if (p.t) t = *p.t;
        if (it.value()->text() != t) it.value()->setText(t);
    }
    ukazuje_ = false;
}

void TFormM12::ukazAbsence()
{
    std::vector<TAbsenceMzdy> a;
    const ZaznamMzdy& z = Zaznam();
    if (z.CPracov > 0 && trVypoctu_) {
        try {
            a = VypocetMzdySluzba::AbsenceObdobi(*trVypoctu_, z.CPracov, z.Obdobi);
        } catch (const std::exception& e) {
            ui::ErrorBox(QString::fromUtf8(e.what()));
        }
    }
    GridM061A->setRowCount(int(a.size()));
    const auto d = [](const QDate& x) { return x.isValid() ? x.toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
    for (int r = 0; r < int(a.size()); ++r) {
        const QStringList t = {a[r].druh, d(a[r].od), d(a[r].doDne), TextCastkyMezd(a[r].dnuKal, 0),
                               TextCastkyMezd(a[r].dnuNemoc, 0), TextCastkyMezd(a[r].hod, 2), TextCastkyMezd(a[r].kc, 2)};
        for (int c = 0; c < t.size(); ++c) GridM061A->setItem(r, c, new QTableWidgetItem(t[c]));
    }
}

void TFormM12::povolEditaci(bool ano)
{
    for (QLineEdit* e : pole_) e->setReadOnly(!ano || e->property("jenCteni").toBool());
    btnStaleZalohy->setEnabled(!ano);
    // the deductions are computed only into a wage being entered or corrected
    btnExekuce->setEnabled(ano);
    btnStravenky->setEnabled(ano);
}

void TFormM12::nactiMzdu()
{
    const int c = radekCPracov();
    cPracov_ = c;
    try {
        VypocetMzdy& v = novyVypocet();
        const bool archiv = rbArchiv->isChecked();
        TInfoMzdy info;
        if (c > 0 && !archiv) VypocetMzdySluzba::NactiPracovnika(*trVypoctu_, c, obdobiZobrazene_, kalendar(), v, info);
        VypocetMzdySluzba::NactiMzdu(*trVypoctu_, v, c, obdobiZobrazene_, archiv, TM001);
        ukazInfo(info);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
    }
    ukazZaznam();
    ukazAbsence();
}

void TFormM12::ukazInfo(const TInfoMzdy& info)
{
    LabelNastup->setText(info.nastup);
    LabelUkonceni->setText(info.ukonceni);
    LabelDruhPomeru->setText(info.druhPomeru);
    LabelZdravotni->setText(info.zdravotni);
}

void TFormM12::DetailSetFocus()
{
    if (!bF2 && !bF9) nactiMzdu();
    // a new wage lime, a correction red, a stored wage shown in the hot-light blue
    const QString barva = bF2   ? QStringLiteral("background: lime;")
                          : bF9 ? QStringLiteral("background: red; color: white;")
                                : QStringLiteral("background: rgb(0, 102, 204); color: white;");
    for (const char* n : {"CPRACOV", "PRIJMENI", "JMENO", "TITUL"})
        if (QLineEdit* e = Pole(QLatin1String(n))) e->setStyleSheet(barva);
}

void TFormM12::StartProhlizeni()
{
    povolEditaci(false);
    btnZrusit->setText(Tm12("Zrušit mzdu"));
}

void TFormM12::StartPorizeni()
{
    povolEditaci(true);
    PageControlMzda->setCurrentIndex(0);
    cPracov_ = radekCPracov();
    try {
        VypocetMzdy& v = novyVypocet();
        if (const QString m = VypocetMzdySluzba::KontrolaDane(*trVypoctu_, obdobiMzdy(), TM001); !m.isEmpty()) {
            ui::ShowMessage(m);
            ukazZaznam();
            return;
        }
        const TKalendarMzdy kal = kalendar();
        TInfoMzdy info;
        if (bF2) {
            if (!VypocetMzdySluzba::ZalozMzdu(*trVypoctu_, v, cPracov_, obdobiMzdy(), kal, TM001, dotazy_, info))
                ui::ShowMessage(Tm12("Pracovník nebyl nalezen !"));
        } else {
            VypocetMzdySluzba::NactiPracovnika(*trVypoctu_, cPracov_, obdobiMzdy(), kal, v, info);
            VypocetMzdySluzba::NactiMzdu(*trVypoctu_, v, cPracov_, obdobiMzdy(), false, TM001);
            if (TM001.VypVyk == QLatin1String("A")) {
                VypocetMzdyM140(*trVypoctu_, cPracov_, obdobiMzdy(), TM001.Zaok, kal.volnych, v.zaznam);
                v.upravuje = true;
                v.PrepocetMzdy(QString());
            }
            v.kontext.pocetOdpracDnu = v.zaznam.OdpracDny;
            v.kontext.pocetOdpracHod = v.zaznam.Odprac_Hod;
        }
        v.upravuje = true;
        ZaznamMzdy& z = v.zaznam;
        z.PracDnu = kal.pracDnu;
        z.Volnych = kal.volnych;
        z.Svatku = kal.svatku;
        z.Dnu = kal.dnuCelkem;
        ukazInfo(info);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
    }
    ukazZaznam();
    ukazAbsence();
    DetailSetFocus();
    if (QLineEdit* e = Pole(QStringLiteral("ODPRACDNY"))) e->setFocus();
}

void TFormM12::btnNovaClick(QObject* sender)
{
    if (bF2 || bF9) return;
    const int c = radekCPracov();
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        if (const QString m = VypocetMzdySluzba::KontrolaDane(tr, obdobiMzdy(), TM001); !m.isEmpty()) {
            ui::ShowMessage(m);
            return;
        }
        if (const QString w = VypocetMzdySluzba::VarovaniPrumeru(TM001); !w.isEmpty()) {
            ui::ShowMessage(w);
            const ui::Answer a =
                ui::QuestionCancel(Tm12("Pokračovat ve výpočtu mezd ?\r\"Storno\" zruší upozornění."), Tm12("Upozornění"));
            if (a == ui::No) return;
            if (a == ui::Cancel && FormM01) {
                // the warning is not given again this quarter
                ParamRow r = FormM01->DatM001;
                r.set(QStringLiteral("PRUMB"), 1);
                FormM01->ZapisM001(FormM01->DatM001.value(QStringLiteral("MES")), r);
            }
        }
        if (c <= 0) return;
        if (const QString m = VypocetMzdySluzba::KontrolaNove(tr, c, obdobiMzdy()); !m.isEmpty()) {
            ui::ShowMessage(m);
            return;
        }
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    TFormH90::btnNovaClick(sender);
}

void TFormM12::btnOpravitClick(QObject* sender)
{
    if (bF2 || bF9) return;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        if (const QString m = VypocetMzdySluzba::KontrolaOpravy(tr, radekCPracov(), obdobiMzdy()); !m.isEmpty()) {
            ui::ShowMessage(m);
            return;
        }
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    TFormH90::btnOpravitClick(sender);
}

void TFormM12::PoleOpusteno(const QString& sloupec)
{
    if (ukazuje_ || (!bF2 && !bF9) || !vypocet_) return;
    QLineEdit* e = Pole(sloupec);
    if (!e || e->isReadOnly()) return;
    ZaznamMzdy& z = vypocet_->zaznam;
    const ZaznamMzdy puvodni = z;
    const TPoleMzdy p = VypocetMzdySluzba::PoleMzdy(z, sloupec);
    const QString t = e->text().trimmed();
    if (p.c) {
        Currency c;
        if (!CtiCastkuMezd(t, c)) {
            ui::ShowMessage(Tm12("Chybně zadaná hodnota !"));
            ukazZaznam();
            return;
        }
        *p.c = c;
    } else if (p.i) {
        bool ok = t.isEmpty();
        const int n = ok ? 0 : t.toInt(&ok);
        if (!ok) {
            ui::ShowMessage(Tm12("Chybně zadaná hodnota !"));
            ukazZaznam();
            return;
        }
        *p.i = n;
    } else if (p.t) {
        *p.t = anoNe(sloupec) ? t.toUpper() : t;
        if (sloupec.startsWith(QLatin1String("DRUHSRAZ"))) {
            // the kind is looked up in the deduction list, or picked there;
            // the kind and its name are taken from the row found or chosen
            const int n = sloupec.mid(8).toInt();
            QString kod = t, nazev;
            if (!t.isEmpty()) {
                if (vyberKodu12(kod, nazev, QStringLiteral("TYP"), QStringLiteral("MC07"),
                                VypocetMzdySluzba::DotazDruhuSrazek(), false)) {
                    *p.t = kod;
                } else {
                    z = puvodni;
                    ukazZaznam();
                    return;
                }
            }
            if (n >= 1 && n <= 10) z.SrNazev[n - 1] = nazev;
        }
    }
    // a pass that refuses the input has said why; the record stays as it was
    if (!vypocet_->PrepocetMzdy(sloupec)) z = puvodni;
    // the top-up's bank: looked up, or picked, among the bank codes
    if (sloupec == QLatin1String("DOPLBASMER") && z.DoplSpor == QLatin1String("A")) {
        QString kod = z.DoplBaSmer, nazev;
        if (vyberKodu12(kod, nazev, QStringLiteral("KOD"), QStringLiteral("HS01"), VypocetMzdySluzba::DotazBank(), true))
            z.DoplBaSmer = kod;
    }
    ukazZaznam();
}

bool TFormM12::eventFilter(QObject* o, QEvent* e)
{
    // A field that can be typed into is sky blue while it has the focus; a
    // field left recalculates the wage even when its value did not change.
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        auto* edit = qobject_cast<QLineEdit*>(o);
        const QString s = edit ? edit->property("sloupec").toString() : QString();
        if (edit && pole_.value(s) == edit && !edit->isReadOnly()) {
            if (e->type() == QEvent::FocusIn) {
                opustenoBezZmeny_.clear();
                hodnotaPriVstupu_ = edit->text();
                edit->setStyleSheet(QStringLiteral("background: rgb(166, 202, 240);"));
            } else {
                edit->setStyleSheet(QString());
                // a message or a list over the window is no leaving of the field
                const Qt::FocusReason duvod = static_cast<QFocusEvent*>(e)->reason();
                const bool odchod = duvod != Qt::ActiveWindowFocusReason && duvod != Qt::PopupFocusReason;
                if (odchod && edit->text() == hodnotaPriVstupu_ && (bF2 || bF9)) {
                    opustenoBezZmeny_ = s;
                    PoleOpusteno(s);
                }
            }
        }
    }
    // Enter in a field of the wage goes to the next one; after a deduction
    // not paid to an account its bank fields are skipped
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        auto* edit = qobject_cast<QLineEdit*>(o);
        if (edit && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier
            && pole_.value(edit->property("sloupec").toString()) == edit) {
            const QString s = edit->property("sloupec").toString();
            QLineEdit* dalsi = nullptr;
            if (anoNe(s) && s.startsWith(QLatin1String("SR")) && edit->text() == QLatin1String("N")) {
                const int n = s.mid(2).toInt();
                dalsi = Pole(n < 10 ? QStringLiteral("DRUHSRAZ%1").arg(n + 1) : QStringLiteral("ODBORY"));
            }
            if (dalsi) dalsi->setFocus();
            else focusNextPrevChild(true);
            return true;
        }
    }
    return TFormH90::eventFilter(o, e);
}

void TFormM12::KontrolaPredZap()
{
    TFormH90::KontrolaPredZap();
    if (!vypocet_ || vypocet_->zaznam.CPracov <= 0) {
        // the start was refused (no tax table, no employee): nothing to write
        ui::ShowMessage(Tm12("Mzda pracovníka není vypočtena - nelze zapsat !"));
        chybaZap = true;
        return;
    }
    const ZaznamMzdy& z = vypocet_->zaznam;
    const bool dpp = vypocet_->kontext.DPP;
    if (!z.Rozdil.isZero() && !dpp
        && !ui::QuestionDefaultNo(Tm12("Nesouhlasí počet dnů (%1) s fondem (%2) !\rPokračovat v zápisu vypočtené mzdy ?")
                                      .arg(TextCastkyMezd(z.DnyCelkem, 2), TextCastkyMezd(z.Fond, 2)))) {
        chybaZap = true;
        return;
    }
    if (!z.ChybiZP.isZero() && !dpp
        && !ui::QuestionDefaultNo(Tm12("Pozor, minimální mzda pro ZP! Chybí %1 Kč !\rPokračovat v zápisu vypočtené mzdy ?")
                                      .arg(TextCastkyMezd(z.ChybiZP, 2))))
        chybaZap = true;
}

void TFormM12::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = true;
    const bool novy = bF2;
    u.zmena = novy ? Tm12("Zápis výpočtu mzdy") : Tm12("Oprava výpočtu mzdy");
    u.klice = QString::number(cPracov_);
    u.rutina = QStringLiteral("TFormM12.ZapisData");
    u.zprava = Tm12("Zápis mzdy se nepovedl !");
    ZaznamMzdy z = Zaznam();
    z.CPracov = cPracov_;
    z.Obdobi = obdobiMzdy();
    const int cu = TH002.CU;
    u.prace = [z, novy, cu](TTransakceKnihy& t) { VypocetMzdySluzba::Zapis(t, z, novy, cu); };
    klic1 = QString::number(cPracov_);
}

void TFormM12::TestZrusit(bool& zrusit)
{
    // the wage is cancelled here; the base deletes nothing more
    zrusit = false;
    const int c = radekCPracov();
    if (c <= 0) return;
    const int obd = obdobiMzdy();
    // the wage of the payroll month, also while an archive month is listed
    bool maMzdu = false;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        maMzdu = VypocetMzdySluzba::MaMzdu(tr, c, obd);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    if (!maMzdu) {
        ui::ShowMessage(Tm12("Pracovník nemá vypočtenou mzdu !"));
        return;
    }
    if (!ui::QuestionDefaultNo(Tm12("Opravdu zrušit mzdu za období %1/%2\rpracovníkovi č. %3 - %4 %5 ?")
                                   .arg(obd % 100)
                                   .arg(obd / 100)
                                   .arg(c)
                                   .arg(pFIBDataSet1->FieldText(QStringLiteral("PRIJMENI")),
                                        pFIBDataSet1->FieldText(QStringLiteral("JMENO")))))
        return;
    TUkonKnihy u;
    u.zmena = Tm12("Zrušení mzdy");
    u.klice = QString::number(c);
    u.rutina = QStringLiteral("TFormM12.TestZrusit");
    u.zprava = Tm12("Zrušení mzdy se nepovedlo !");
    const int cu = TH002.CU;
    u.prace = [c, obd, cu](TTransakceKnihy& t) { VypocetMzdySluzba::Zrus(t, c, obd, cu); };
    if (ProvedUkon(u)) {
        klic1 = QString::number(c);
        OpenDS1();
        NastKlice();
        StartProhlizeni();
        ui::ShowMessage(Tm12("Mzda pracovníkovi byla zrušena !"));
    }
}

void TFormM12::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    konecTisk = false;
    if (rname.startsWith(QLatin1String("TMZVYUC1"))) {
        // the posting of the month shown (an archive month in the archive view), previewed whatever the mode
        konecTisk = true;
        if (!zauctovaniRekap_) zauctovaniRekap_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
        if (!zauctovaniDoklad_) zauctovaniDoklad_ = std::make_unique<MemTable>(QStringLiteral("DatTisk1"));
        NahledZauctovaniMezd(obdobiZobrazene_ > 0 ? obdobiZobrazene_ : obdobiMzdy(), rname.trimmed(), *zauctovaniRekap_, *zauctovaniDoklad_,
                             [](const QString& t) { ui::ShowMessage(t); });
        return;
    }
    const TiskMezd::Rutina rutina = TiskMezd::RutinaSestavy(rname);
    konecTisk = rutina != TiskMezd::Rutina::Zadna;   // else the book's own list report
    if (!konecTisk || TiskyMezdOkna::SpustSpolecnyTisk(rutina, knihaTisku(), zpus)) return;
    switch (rutina) {
    case TiskMezd::Rutina::Socialni:
        // the parameter check stands before the summary
        if (const QString m = TiskMezd::KontrolaParametruSocialnihoPojisteni(TM001.TYP); !m.isEmpty()) {
            ui::ShowMessage(m);
            return;
        }
        if (!datTisk_) datTisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
        TiskSocialni::Spust(this, pFIBDataSet1->RecordCount() > 0 ? pFIBDataSet1->FieldText(QStringLiteral("CPRACOV")).toInt() : 0,
                            zpus, *datTisk_, AktualniTiskarna());
        return;
    case TiskMezd::Rutina::Srazky:
        TiskSrazky(zpus);
        return;
    case TiskMezd::Rutina::DuchSpor:
        TiskDuchSpor(zpus);
        return;
    case TiskMezd::Rutina::Zdravotni:
        TiskZdravotni(zpus);
        return;
    default:
        // the other payroll reports are not offered yet (left out of the print list)
        return;
    }
}

void TFormM12::btnF6Click(QObject* sender)
{
    // A payroll report of the list whose routine is still to come is not offered.
    TiskMezd::NechejHotoveSestavy(TiskMezd::PrefixyKnihyMezd(), f6param, f6pocet);
    TFormH90::btnF6Click(sender);
}

TiskyMezdOkna::KnihaTisku TFormM12::knihaTisku()
{
    if (!datTisk_) datTisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    const int cPracov = pFIBDataSet1->RecordCount() > 0 ? pFIBDataSet1->FieldText(QStringLiteral("CPRACOV")).toInt() : 0;
    return {this, obdobiMzdy(), cPracov, f5key, TM002.Trideni != 0, *datTisk_, polozkyTisku_, [](const QString& t) { ui::ShowMessage(t); },
            [](const QString& t) { ui::ErrorBox(t); }};
}

void TFormM12::TiskSrazky(int zpus)
{
    const int cPracov = pFIBDataSet1->RecordCount() > 0 ? pFIBDataSet1->FieldText(QStringLiteral("CPRACOV")).toInt() : 0;
    TFormMD2Srazky d(obdobiMzdy(), cPracov, int(f5key.size()), TM002.Trideni != 0, this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    TiskSrazek::Zadani z;
    z.polozka = d.polozka();
    z.obd1 = d.obdobi();
    z.obd2 = TiskSrazek::RozsahMesicu(z.polozka) ? d.obdobi2() : z.obd1;
    if (z.obd1 % 100 < 1 || z.obd2 < z.obd1 || z.obd2 % 100 > 13) {
        ui::ShowMessage(Tm12("Chybně zadané období !"));
        return;
    }
    if (z.polozka == TiskSrazek::ExportCSOB) {
        exportCSOB(z.obd1, d.PrispPoj->text().trimmed());
        return;
    }
    z.druh1 = d.Stred1->text().trimmed();
    z.druh2 = d.Stred2->text().trimmed();
    z.podleJmena = d.rbJmena->isChecked();
    if (!datTisk_) datTisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    try {
        z.vyber = d.vyberPracovniku(f5key);
        // marking the employees here overrides "all"
        if (d.CheckBoxOzn->isChecked()) z.vyber.vsichni = false;
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        if (TiskSrazek::RozsahMesicu(z.polozka))
            TiskSrazek::NactiSrazky(tr, z, *datTisk_);
        else
            TiskSrazek::NactiPrehled(tr, z, *datTisk_);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = TiskSrazek::Sestava(z.polozka, d.CheckBoxPDF->isChecked());
    uloha.parametry = TiskSrazek::Parametry(
        uloha.nazev,
        {TH002.Nazev.str().trimmed(), TH002.Ulice.str().trimmed(), TH002.PSC.str().trimmed(), TH002.Misto.str().trimmed(),
         TH002.ICO.str().trimmed()},
        z, {TM001.KodStrav.trimmed(), TextCastkyMezd(TM001.SazStrav, 2), TextCastkyMezd(TM001.SazStravPausal, 2)});
    uloha.radky = datTisk_.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

void TFormM12::exportCSOB(int obdobi, QString pojistovna)
{
    souborcsob::Obsah obsah;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        if (pojistovna.isEmpty()) {
            // the one company the month's employees pay to needs no naming
            const QStringList s = TiskSrazek::PenzijniSpolecnosti(tr, obdobi);
            if (s.size() != 1) {
                ui::ShowMessage(s.isEmpty() ? Tm12("V zadaném měsíci nemá žádný pracovník penzijní připojištění !")
                                            : Tm12("Zadejte penzijní společnost !"));
                return;
            }
            pojistovna = s.constFirst();
        }
        obsah = souborcsob::Sestav(tr, obdobi, pojistovna, {TH002.ICO.str().trimmed(), TH002.Nazev.str().trimmed()},
                                   souborcsob::KodZamestnavatele());
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    QString cesta = ui::ChooseFile(Tm12("Výstup dat pro ČSOB"), souborcsob::NavrhovanaCesta(obdobi),
                                   Tm12("Soubory TXT (*.txt)"), true);
    if (cesta.trimmed().isEmpty()) return;
    if (QFileInfo(cesta).suffix().isEmpty()) cesta += QStringLiteral(".TXT");
    ZapisParam(VlastnikInstalace, QLatin1String(souborcsob::ParametrCesty), cesta);
    if (const QString chyba = souborcsob::Zapis(cesta, obsah); !chyba.isEmpty()) {
        ui::ErrorBox(chyba);
        return;
    }
    ui::ShowMessage(Tm12("Byl zapsán soubor ") + cesta + Tm12("\rPokračujte ve zpracování souboru na portále ČSOB"));
}

void TFormM12::TiskDuchSpor(int zpus)
{
    // the archive month when the book shows one
    const int obdobi = obdobiZobrazene_ > 0 ? obdobiZobrazene_ : obdobiMzdy();
    if (!datTisk_) datTisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        TiskSrazek::NactiDuchSpor(tr, obdobi, TM002.Trideni == 1, *datTisk_);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TMZDUCH1");
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str().trimmed(), QString::number(obdobi)};
    uloha.radky = datTisk_.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

void TFormM12::NastavObdobi()
{
    if (bF2 || bF9 || rbArchiv->isChecked()) return;
    const int p = VypocetMzdySluzba::MesicPred(obdobiMzdy());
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
        const int a = EditRokA->text().toInt() * 100 + EditMesA->text().toInt();
        if (const QString m = VypocetMzdySluzba::KontrolaArchivu(a, obdobiMzdy()); !m.isEmpty()) {
            ui::ShowMessage(m);
            rbAktualni->setChecked(true);   // lists the current period again
            return;
        }
        TM002.MesA = int16_t(a % 100);
        TM002.RokA = int16_t(a / 100);
        obd = a;
    }
    obdobiZobrazene_ = obd;
    TM001.ObdobiArchivu = obd;
    const TSeznamMezd s = VypocetMzdySluzba::Seznam(obd, archiv, TM001.ZpusVyr, TM002.Trideni);
    Q1dotaz = s.dotaz;
    Q1where = s.podminka;
    f5editW2 = s.stala;
    Q1order = s.trideni;
    if (pFIBDataSet1 && pFIBDataSet1->Active()) {
        klic1 = klic1v();
        OpenDS1();
        NastKlice();
        if (DBGrid1->isVisible()) DBGrid1->setFocus();
    }
}

void TFormM12::btnStaleZalohyClick()
{
    if (bF2 || bF9) return;
    VypZaloh(*pFIBTransactionU1, obdobiMzdy(), dotazy_);
}

void RegistrujVypocetMezd()
{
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
