/*
 * Shows an item's price header and a ladder of prices computed from it. The registered callback
 * creates the dialog, loads the header with VypocetR1 and then runs it; the first show event
 * computes the discount ladder. Both ladder buttons work from the same hlava_ and from the
 * settings currently in the fields, and both results go through ukazZebricek. The five settings
 * are loaded in the constructor and stored in the destructor.
 */
#include "stock/ceniky/formse1.h"
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/seznamoken.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"

namespace cen = stock::ceniky;

namespace {

// The order is shared by three places: the arguments of NastaveniRabatu in the constructor, the
// field array in the destructor, and this list. Changing it in one place alone would store values
// under the wrong keys.
const char* const kKliceRabatu[] = {"RABATYMINR", "RABATYMAXR", "RABATYKROK", "RABATYZAOK", "RABATYKURZ"};

// A missing value gives an empty text, which keeps it apart from a real zero, shown with three
// decimals.
QString cenaSE1(const std::optional<Currency>& c)
{
    return c ? format::formatCurrency(QStringLiteral("#,##0.000"), *c) : QString();
}

QString castkaSE1(const std::optional<Currency>& c)
{
    return c ? format::formatCurrency(QStringLiteral("#,##0.00"), *c) : QString();
}

} // namespace

// The stored texts pass through NastaveniRabatu first, so the fields show the interpreted settings
// rather than the raw parameters. postav must come earlier because it creates those fields.
TFormSE1::TFormSE1(const stock::VstupRabatu& v, QWidget* parent) : QDialog(parent), vstup_(v)
{
    setObjectName(QStringLiteral("FormSE1"));
    setWindowTitle(QStringLiteral("Výpočet rabatů položky"));
    postav();
    QString texty[5];
    for (int i = 0; i < 5; ++i) texty[i] = VratParam(TH002.CU, QLatin1String(kKliceRabatu[i]));
    const cen::TNastaveniRabatu n = cen::NastaveniRabatu(texty[0], texty[1], texty[2], texty[3], texty[4]);
    EditMinR->setText(castkaSE1(n.minR));
    EditMaxR->setText(castkaSE1(n.maxR));
    EditKrok->setText(castkaSE1(n.krok));
    EditZaok->setText(QString::number(n.zaok));
    EditKurz->setText(castkaSE1(n.kurz));
}

// Saving here covers every way of closing the dialog. The fields are still alive at this point,
// since Qt deletes child widgets only in the base class destructor, after this body. The text is
// stored as typed, apart from trimming.
TFormSE1::~TFormSE1()
{
    const QLineEdit* e[] = {EditMinR, EditMaxR, EditKrok, EditZaok, EditKurz};
    for (int i = 0; i < 5; ++i) ZapisParam(TH002.CU, QLatin1String(kKliceRabatu[i]), e[i]->text().trimmed());
}

void TFormSE1::postav()
{
    auto* g = new QGridLayout;
    int r = 0;
    // Adds one grid row with a label and a read-only field per name. The name becomes the key in
    // pole, and VypocetR1 uses the same names without a null check, so a name it fills must be
    // listed here.
    const auto radek = [&](const char* titulek, std::initializer_list<const char*> jmena) {
        g->addWidget(new QLabel(QString::fromUtf8(titulek), this), r, 0);
        int s = 1;
        for (const char* j : jmena) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QStringLiteral("DBEdit") + QLatin1String(j));
            e->setReadOnly(true);
            pole.insert(QLatin1String(j), e);
            g->addWidget(e, r, s++);
        }
        ++r;
    };
    radek("Sklad - položka", {"SKLAD", "CISLO", "NAZEV", "POPIS", "MJ"});
    radek("Dodavatel", {"NAZEVDO"});
    radek("Poslední nákup", {"DATUMNAK"});
    radek("Cena pořízení", {"CENA"});
    radek("Pořiz.náklady/MJ", {"CENAPN"});
    radek("Cena včetně PN", {"PORIZCENA"});
    radek("Prům. pořiz. cena", {"PRUMCENA", "PRUMCENAD"});
    radek("Sazba DPH", {"SAZBADPH"});
    radek("Prodejní ceny", {"PCENA", "PCENAD"});
    radek("Rabat", {"RABAT"});
    radek("Zákazník", {"ZAKPCENA", "ZAKPCENAD"});
    radek("Sleva", {"ZAKSLEVA"});
    const auto nastav = [&](QLineEdit*& e, const char* jmeno, const char* titulek) {
        e = new QLineEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        e->installEventFilter(this);
        // The label takes row r and advances it, so the field goes to r - 1, the same row. The
        // header uses rows 0 to 11, so "Rabat od" has its label in row 12, r becomes 13, and the
        // field lands in 12.
        g->addWidget(new QLabel(QString::fromUtf8(titulek), this), r++, 0);
        g->addWidget(e, r - 1, 1);
    };
    nastav(EditMinR, "EditMinR", "Rabat od");
    nastav(EditMaxR, "EditMaxR", "Rabat do");
    nastav(EditKrok, "EditKrok", "Přírůstek");
    nastav(EditZaok, "EditZaok", "Počet DM");
    nastav(EditKurz, "EditKurz", "Kurz CM");
    DBGrid1 = new QTableWidget(0, 7, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Rabat"), QStringLiteral("Cena bez DPH"), QStringLiteral("Cena s DPH"),
                                        QStringLiteral("Marže"), QStringLiteral("Sleva"), QStringLiteral("Cena bez DPH CM"),
                                        QStringLiteral("Cena s DPH CM")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    btnSlevy = new QPushButton(QStringLiteral("Výpočet slev"), this);
    btnSlevy->setObjectName(QStringLiteral("btnSlevy"));
    btnRabaty = new QPushButton(QStringLiteral("Výpočet rabatů"), this);
    btnRabaty->setObjectName(QStringLiteral("btnRabaty"));
    btnKonec = new QPushButton(QStringLiteral("Konec"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    // Without this, Enter in a settings field could trigger a calculation or close the dialog
    // instead of moving on.
    for (QPushButton* b : {btnSlevy, btnRabaty, btnKonec}) b->setAutoDefault(false);
    auto* t = new QHBoxLayout;
    t->addWidget(btnSlevy);
    t->addWidget(btnRabaty);
    t->addWidget(btnKonec);
    auto* h = new QHBoxLayout;
    h->addLayout(g);
    h->addWidget(DBGrid1, 1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(h);
    v->addLayout(t);
    connect(btnSlevy, &QPushButton::clicked, this, [this] { VypocetR3(); });
    connect(btnRabaty, &QPushButton::clicked, this, [this] { VypocetR2(); });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
}

// Has to run before the dialog is shown, because the ladders are computed from hlava_. It combines
// the caller's customer prices with the current tax rates, reads the header in a read-only
// transaction and fills the fields.
void TFormSE1::VypocetR1()
{
    cen::TVstupHlavyRabatu v;
    v.sklad = vstup_.Sklad;
    v.cislo = vstup_.Cislo;
    v.zakPCena = vstup_.ZakPCena;
    v.zakPCenaD = vstup_.ZakPCenaD;
    v.zakSleva = vstup_.ZakSleva;
    v.dph1 = Currency::fromDouble(TH002.DPH1);
    v.dph2 = Currency::fromDouble(TH002.DPH2);
    v.dph3 = Currency::fromDouble(TH002.DPH3);
    v.zapisCenNA = TS001.ZapisCenNA;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // If the read throws, this assignment does not happen: hlava_ keeps its previous content,
        // the error is logged and shown, and the fields below are filled from that content.
        hlava_ = cen::PrectiHlavuRabatu(tr, v);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    const cen::THlavaRabatu& h = hlava_;
    const auto dej = [this](const char* j, const QString& t) { pole.value(QLatin1String(j))->setText(t); };
    dej("SKLAD", QString::number(h.sklad));
    dej("CISLO", h.cislo);
    dej("NAZEV", h.nazev);
    dej("POPIS", h.popis);
    dej("MJ", h.mj);
    dej("NAZEVDO", h.nazevDO);
    // An invalid date, meaning no purchase date is known, is shown as an empty field.
    dej("DATUMNAK", h.datumNak.isValid() ? h.datumNak.date().toString(QStringLiteral("dd.MM.yyyy")) : QString());
    dej("CENA", cenaSE1(h.cena));
    dej("CENAPN", cenaSE1(h.cenaPN));
    dej("PORIZCENA", cenaSE1(h.porizCena));
    dej("PRUMCENA", cenaSE1(h.prumCena));
    dej("PRUMCENAD", cenaSE1(h.prumCenaD));
    dej("SAZBADPH", format::formatCurrency(QStringLiteral("#0."), h.sazbaDPH));
    dej("PCENA", cenaSE1(h.pcena));
    dej("PCENAD", cenaSE1(h.pcenad));
    dej("RABAT", castkaSE1(h.rabat));
    dej("ZAKPCENA", cenaSE1(h.zakPCena));
    dej("ZAKPCENAD", cenaSE1(h.zakPCenaD));
    dej("ZAKSLEVA", castkaSE1(h.zakSleva));
}

// Read afresh from the fields on each call, so an edited setting takes effect at the next press of
// a ladder button.
cen::TNastaveniRabatu TFormSE1::nastaveni() const
{
    return cen::NastaveniRabatu(EditMinR->text(), EditMaxR->text(), EditKrok->text(), EditZaok->text(), EditKurz->text());
}

// Reads no database: it recomputes from the loaded header, so it can be repeated with different
// settings.
void TFormSE1::VypocetR2() { ukazZebricek(cen::ZebricekRabatu(hlava_, nastaveni())); }

void TFormSE1::VypocetR3() { ukazZebricek(cen::ZebricekSlev(hlava_, nastaveni())); }

void TFormSE1::ukazZebricek(const std::vector<cen::TRadekRabatu>& radky)
{
    const int d = nastaveni().zaok;
    // The mask gets as many zeros as the decimals setting: 2 gives "#,##0.00". Zero is treated
    // apart so that no bare decimal point is left at the end. It applies to the four price
    // columns; percentages keep two decimals.
    const QString maska = d == 0 ? QStringLiteral("#,##0") : QStringLiteral("#,##0.") + QString(d, QLatin1Char('0'));
    // Dropping to zero rows first deletes the cells of the previous ladder, so none survive into
    // the new one.
    DBGrid1->setRowCount(0);
    DBGrid1->setRowCount(int(radky.size()));
    // Limit for the row colour. With a limit of 10, a mark-up of -2 is red, 5 is black, and 10 or
    // more is blue; a row without a mark-up is blue too.
    const Currency minProc = vstup_.minProcPri;
    for (int i = 0; i < int(radky.size()); ++i) {
        const cen::TRadekRabatu& r = radky[size_t(i)];
        const QString texty[] = {castkaSE1(r.rabat), format::formatCurrency(maska, r.pcenaB), format::formatCurrency(maska, r.pcenaD),
                                 castkaSE1(r.marze), castkaSE1(r.sleva), format::formatCurrency(maska, r.pcenaBCM),
                                 format::formatCurrency(maska, r.pcenaDCM)};
        // Below cost red, below the lowest mark-up black, else blue; the prices in their own colours.
        const QColor radek = r.rabat && *r.rabat < Currency() ? QColor(Qt::red)
                             : r.rabat && *r.rabat < minProc  ? QColor(Qt::black)
                                                              : QColor(Qt::blue);
        for (int s = 0; s < 7; ++s) {
            auto* it = new QTableWidgetItem(texty[s]);
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Columns 1 and 5 are the prices without tax, 2 and 6 those with tax, each pair in
            // home and foreign currency. Columns 0, 3 and 4 take the row's colour.
            it->setForeground(s == 1 || s == 5 ? QColor(Qt::magenta) : s == 2 || s == 6 ? QColor(Qt::red) : radek);
            // The table takes ownership of the item, so it must not be deleted here.
            DBGrid1->setItem(i, s, it);
        }
    }
    // An empty ladder has no cell to select, so only the focus moves to the table.
    if (!radky.empty()) DBGrid1->setCurrentCell(0, 0);
    DBGrid1->setFocus();
}

void TFormSE1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A window can receive further show events, for instance when it is restored. Only the first
    // one computes, so a mark-up ladder chosen by the user is not replaced.
    if (ukazano_) return;
    ukazano_ = true;
    VypocetR3();
    // Checked after the ladder is filled, so the user sees the table together with the warning. It
    // informs only; the dialog stays usable.
    if (hlava_.prumCena.isZero())
        ui::ShowMessage(QStringLiteral("Průměrná pořizovací cena položky je nulová !\nRabat z ní nelze spočítat."));
}

// Installed on the five settings fields only. When the helper reports the event as handled, it is
// stopped here, so the field does not process it as well.
bool TFormSE1::eventFilter(QObject* o, QEvent* e)
{
    if (ui::EnterNaDalsiPole(this, o, e)) return true;
    return QDialog::eventFilter(o, e);
}

namespace stock::ceniky {

// Has to be called before other code asks for the calculator through dialogyCen, since it is this
// assignment that puts the callback in place.
void RegistrujDialogyCen()
{
    stock::dialogyCen().vypocetRabatu = [](const stock::VstupRabatu& v) {
        TFormSE1 d(v, PlochaOken());
        // The header is loaded before the dialog is run, because its first show event already
        // computes from it. The dialog is a local object, so leaving the callback destroys it and
        // thereby saves the settings.
        d.VypocetR1();
        SpustDialog(d);
    };
}

} // namespace stock::ceniky
