// The stock-movement window: the small handlers of the head and its check
// boxes, the carriers' combo box and the buttons of the discount calculator
// and the VIES check. Their data work is in obsluhahlavy.h; the service job
// of a written sale is the writer's (servisnizakazka.h).
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include "books/formc01.h"
#include "books/vyber.h"
#include "addresses/vypisregistru.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/obsluhahlavy.h"
#include "stock/pohyb/polehlavy.h"
#include "stock/pohyb/souctypohybu.h"

using namespace stock::pohyb;

namespace forms21_obsluha_p {

// Creates the extra controls of the head and answers their clicks. The handlers share the head
// record S091: they change its fields and then call ZobrazHlavu, so that the edits show what the
// table holds. Rules and lookups come from the stock::pohyb functions, while this code decides
// when they run and where the result goes. PostavObsluhuHlavy comes first, after the check boxes
// exist, because it connects to them.
QString txt(const char* t) { return QString::fromUtf8(t); }

// The page of the lines with their sale prices.
constexpr int kStrankaCeny = 2;

// The carriers' combo box stands out while it has the focus.
class BarvaFokusu : public QObject {
public:
    using QObject::QObject;
    // Returns false, so the combo box still handles the focus event itself after its colour has
    // changed.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (auto* w = qobject_cast<QWidget*>(o)) {
            if (e->type() == QEvent::FocusIn) w->setStyleSheet(QStringLiteral("QComboBox { background-color: #87CEEB; }"));
            else if (e->type() == QEvent::FocusOut) w->setStyleSheet(QString());
        }
        return false;
    }
};

} // namespace forms21_obsluha_p


// Places the carriers' combo box, adds the two buttons if their panel has a grid layout, and
// connects the signals. The order matters for the combo box: it is filled before its change signal
// is connected.
void TFormS21::PostavObsluhuHlavy()
{
    // The carriers' combo box beside the carrier edit of the head.
    ComboBoxZpusD = new QComboBox;
    ComboBoxZpusD->setObjectName(QStringLiteral("ComboBoxZpusD"));
    // The filter is a child of the combo box and is deleted with it.
    ComboBoxZpusD->installEventFilter(new forms21_obsluha_p::BarvaFokusu(ComboBoxZpusD));
    QLineEdit* dopr = findChild<QLineEdit*>(QStringLiteral("DBEdit37"));
    auto* g = dopr && dopr->parentWidget() ? qobject_cast<QGridLayout*>(dopr->parentWidget()->layout()) : nullptr;
    if (g) {
        int r = 0, c = 0, rs = 0, cs = 0;
        g->getItemPosition(g->indexOf(dopr), &r, &c, &rs, &cs);
        // rowCount() is the index of the first row after the existing ones, so in a grid of 6 rows
        // the combo box goes to row 6, in the column and width of the carrier edit.
        g->addWidget(ComboBoxZpusD, g->rowCount(), c, 1, cs);
    } else if (Panel4 && Panel4->layout()) {
        Panel4->layout()->addWidget(ComboBoxZpusD);
    }
    NactiZpusobyDopravy();
    connect(ComboBoxZpusD, &QComboBox::currentTextChanged, this, [this] { ComboBoxZpusDChange(); });

    // The discount calculator has no service behind it in this program yet:
    // its button stays disabled.
    if (auto* panel = findChild<QWidget*>(QStringLiteral("PanelTlacitek"))) {
        if (auto* gt = qobject_cast<QGridLayout*>(panel->layout())) {
            btnVypSlev = new QPushButton(forms21_obsluha_p::txt("Výpočet slev"));
            btnVypSlev->setObjectName(QStringLiteral("btnVypSlev"));
            btnKontrolaVIES = new QPushButton(forms21_obsluha_p::txt("Kontrola VIES"));
            btnKontrolaVIES->setObjectName(QStringLiteral("btnKontrolaVIES"));
            // Read once for both buttons: adding the first one makes the grid grow, and a second
            // rowCount() would put the other button a row lower.
            const int r = gt->rowCount();
            gt->addWidget(btnVypSlev, r, 0);
            gt->addWidget(btnKontrolaVIES, r, 1);
            btnVypSlev->setEnabled(false);
            btnVypSlev->setToolTip(forms21_obsluha_p::txt("Výpočet slev přijde s kalkulací slev skladu"));
            btnKontrolaVIES->setToolTip(forms21_obsluha_p::txt("Kontrola DIČ odběratele v systému VIES (Ctrl+F7)"));
            connect(btnVypSlev, &QPushButton::clicked, this, [this] { btnVypSlevClick(); });
            connect(btnKontrolaVIES, &QPushButton::clicked, this, [this] { btnKontrolaVIESClick(); });
        }
    }

    // clicked comes from the user and not from setChecked, so code that sets these boxes does not
    // start the handlers.
    connect(CheckBoxMnozSleva, &QCheckBox::clicked, this, [this] { CheckBoxMnSlevaClick(); });
    connect(CheckBoxNeplatte, &QCheckBox::clicked, this, [this] { CheckBoxNeplatClick(); });
    connect(CheckBoxJenDod, &QCheckBox::clicked, this, [this] { CheckBoxPolDodClick(); });
    connect(CheckBoxSkrytDA, &QCheckBox::clicked, this, [this] { CheckBoxDodAdrClick(); });
    connect(CheckBoxFaktPol, &QCheckBox::clicked, this, [this] { CheckBoxFPolClick(); });
}

// The partner's VAT number checked in VIES: the result into the head being
// entered; on a purchase the upper text holds it.
void TFormS21::btnKontrolaVIESClick() { KontrolaVIESHlavy(true); }

// Returns whether the number was found valid. The head is opened for changes and redrawn just
// while the document is being entered or corrected; when it is merely viewed, the check runs and
// the result is returned. odpoved is set to false at the start, so it has a defined value also
// when there is no head.
bool TFormS21::KontrolaVIESHlavy(bool ukaz, bool* odpoved)
{
    MemTable& h = pamet.S091;
    if (odpoved) *odpoved = false;
    if (!h.isActive() || h.IsEmpty()) return false;
    const bool upravy = stav.zapis || stav.oprava;
    if (upravy) stock::pohyb::Upravuj(h);
    const bool platny = KontrolaVIESZaznamu(h, ukaz, odpoved);
    if (!upravy) return platny;
    const auto pole = [&h](const char* n) { return h.hasField(QLatin1String(n)) ? h.FieldByName(QLatin1String(n)).AsString().trimmed() : QString(); };
    // An empty VIES_PLATCE means there is no result to write, and the upper text stays. It also
    // stays when TextPoKontroleVIES returns nothing for this type of document.
    if (!pole("VIES_PLATCE").isEmpty() && Memo1) {
        const std::optional<QStringList> text = stock::pohyb::TextPoKontroleVIES(
            stav.S003.Typ.str(), {pole("VIES_DIC"), pole("VIES_DATUM"), pole("VIES_IDENT"), pole("VIES_NAZEV"), pole("VIES_PLATCE")});
        if (text) Memo1->setPlainText(text->join(QLatin1Char('\n')));
    }
    ZobrazHlavu();
    return platny;
}

// The discount calculator of the stock service does not exist yet: the
// button is disabled and the command does nothing.
void TFormS21::btnVypSlevClick() {}

// The price type is switched before the totals are computed, so that the recalculation meets the
// new type already in stav.S003.
void TFormS21::PrepocetNaCenyBezDPH()
{
    stav.S003.TypCeny = TypCenyBezDPH(stav.S003.TypCeny.str());
    VypocetSouctu(1);
    dotazy.Oznameni(forms21_obsluha_p::txt("Byly přepočteny prod.ceny na ceny bez DPH !"));
}

// Signals are blocked because clearing and refilling change the current text, which would run
// ComboBoxZpusDChange and overwrite ZPUSDOPR. The empty first entry lets the user take the carrier
// away again.
void TFormS21::NactiZpusobyDopravy()
{
    if (!ComboBoxZpusD) return;
    const QSignalBlocker b(ComboBoxZpusD);
    ComboBoxZpusD->clear();
    ComboBoxZpusD->addItem(QString());
    ComboBoxZpusD->addItems(ObsluhaHlavy::ZpusobyDopravy());
    ComboBoxZpusD->setCurrentIndex(0);
    ComboBoxZpusD->setEditable(false);
}

// Outside entering and correcting, a change in the combo box does not touch the head.
void TFormS21::ComboBoxZpusDChange()
{
    MemTable& h = pamet.S091;
    if (!h.isActive() || h.IsEmpty() || !(stav.zapis || stav.oprava)) return;
    ZapisHlavy(h, QStringLiteral("ZPUSDOPR"), ComboBoxZpusD->currentText());
    ZobrazHlavu();
}

// When no salesman belongs to the country, code and name both stay as they were. The code goes
// into the head, the name straight into the edit beside it.
void TFormS21::NastavOZPodleZeme()
{
    MemTable& h = pamet.S091;
    const auto p = ObsluhaHlavy::ProdejcePodleZeme(TextHlavy(h, QStringLiteral("ZEME")));
    if (!p) return;
    ZapisHlavy(h, QStringLiteral("KODOZ"), p->kod);
    if (auto* n = findChild<QLineEdit*>(QStringLiteral("Edit6N"))) n->setText(p->nazev);
    ZobrazHlavu();
}

// The days are counted from the document date to the due date, so 1 March to 15 March gives 14; if
// either date is missing, 0 is used. The text is set again just when it differs, because
// setPlainText also discards the undo history and the cursor position.
void TFormS21::NastavTextDokladu()
{
    const MemTable& h = pamet.S091;
    if (!h.isActive() || h.IsEmpty() || !Memo2) return;
    const QDate datum = h.FieldByName(QStringLiteral("DATUM")).AsDate();
    const QDate splatnost = h.FieldByName(QStringLiteral("DATSPLAT")).AsDate();
    const int dny = datum.isValid() && splatnost.isValid() ? int(datum.daysTo(splatnost)) : 0;
    const bool plati = TextDokladuPlati(stav.S003.Typ.str(), stav.S003.DanDokl.str(), TS001.NaplnTextFa, dny,
                                        TextHlavy(h, QStringLiteral("MENA")), VolbaBezTextuPLN());
    const QString text = TextDokladu(plati, stav.oprava, Memo2->toPlainText(), TS002.TextFA);
    if (text != Memo2->toPlainText()) Memo2->setPlainText(text);
}

void TFormS21::NastavRecPri()
{
    // isHidden tells whether the box itself was hidden; isVisible would be false also while the
    // window is not shown yet.
    if (!CheckBoxRecPri || CheckBoxRecPri->isHidden()) return;
    const StavRecPri r = RecPriDokladu(stav.S003.Typ.str(), TS001.ZpusRecPri, stav.S003.TypDPH.str());
    CheckBoxRecPri->setEnabled(r.povoleno);
    CheckBoxRecPri->setChecked(r.zaskrtnuto);
}

// True means that a warning was shown. The amount compared is stav.faCelk, so the totals have to
// be up to date before the call.
bool TFormS21::KontrolaMinFaktury()
{
    const QString varovani = VarovaniMinFaktury(TextHlavy(pamet.S091, QStringLiteral("MENA")), stav.faCelk);
    if (varovani.isEmpty()) return false;
    dotazy.Oznameni(varovani);
    return true;
}

// Offers the contacts of the given firm as delivery address. A firm number of zero or less, or a
// firm without contacts, ends it before the head is opened for changes.
void TFormS21::VyberDodAdresu(int firma)
{
    if (firma <= 0 || ObsluhaHlavy::PocetKontaktu(firma) == 0) return;
    MemTable& h = pamet.S091;
    Upravuj(h);
    uint8_t st = 9;
    VyberZCiselniku(h, QStringLiteral("DODNAZEV1"), QStringLiteral("JMENO"), QStringLiteral("H033"),
                    ObsluhaHlavy::DotazKontaktu(), true, st, ObsluhaHlavy::ParametryKontaktu(firma));
    // st starts at 9, so it counts as a choice only if the picker has lowered it to 0 or 1.
    if (st <= 1) {
        const MemTable& v = FormC01().pFIBDataSetC;
        const auto sloupec = [&v](const char* n) {
            return v.hasField(QLatin1String(n)) ? v.FieldByName(QLatin1String(n)).AsString().trimmed() : QString();
        };
        // The second name and the country are emptied, so that nothing of the previous delivery
        // address is left beside the new street and town.
        ZapisHlavy(h, QStringLiteral("DODNAZEV2"), QString());
        ZapisHlavy(h, QStringLiteral("DODULICE"), sloupec("ULICE"));
        ZapisHlavy(h, QStringLiteral("DODMISTO"), sloupec("MISTO"));
        ZapisHlavy(h, QStringLiteral("DODPSC"), sloupec("PSC"));
        ZapisHlavy(h, QStringLiteral("DODZEME"), QString());
    }
    ZobrazHlavu();
}

// Without an open inventory for the warehouse of the head nothing is changed. A SKLAD that is not
// a number is looked up as 0.
void TFormS21::NaplnInventuru()
{
    MemTable& h = pamet.S091;
    if (!h.isActive() || h.IsEmpty()) return;
    const int sklad = TextHlavy(h, QStringLiteral("SKLAD")).toInt();
    const auto inv = ObsluhaHlavy::OtevrenaInventura(sklad);
    if (!inv) return;
    ZapisHlavy(h, QStringLiteral("FAKTURA"), inv->faktura);
    ZapisHlavy(h, QStringLiteral("NAZEVDO"), inv->nazevDO);
    ZapisHlavy(h, QStringLiteral("DODLIST"), QStringLiteral("Inventura"));
    ZobrazHlavu();
}

// An empty partner name ends it before any lookup is made.
void TFormS21::KontrolaVydejnihoListu()
{
    const QString odberatel = TextHlavy(pamet.S091, QStringLiteral("NAZEVDO"));
    if (odberatel.isEmpty()) return;
    const QString varovani = ObsluhaHlavy::VarovaniVydejnihoListu(odberatel, TS001.Datum0101);
    if (!varovani.isEmpty()) dotazy.Oznameni(varovani);
}

// Switches the total in the status line, not the data: celkovaCena3 is shown if the box is ticked
// and SLEVA3 of the head is above zero, otherwise celkovaCena.
void TFormS21::CheckBoxMnSlevaClick()
{
    const MemTable& h = pamet.S091;
    const bool sleva = CheckBoxMnozSleva->isChecked() && h.isActive() && !h.IsEmpty()
                       && h.CastkaPole(QStringLiteral("SLEVA3")) > Currency();
    if (LabelStatus[4]) LabelStatus[4]->setText(TextCelkem(sleva ? stav.celkovaCena3 : stav.celkovaCena));
}

void TFormS21::CheckBoxNeplatClick()
{
    MemTable& h = pamet.S091;
    if (!h.isActive() || h.IsEmpty()) return;
    // Clearing the box empties ZNAK whatever it held, not just "NEP".
    ZapisHlavy(h, QStringLiteral("ZNAK"), CheckBoxNeplatte->isChecked() ? QStringLiteral("NEP") : QString());
    ZobrazHlavu();
}

void TFormS21::CheckBoxPolDodClick()
{
    if (pamet.S092.isActive()) OpenPol();
}

// Works in one direction: ticking removes the addresses from the head, and unticking returns
// before any change, so it does not bring them back.
void TFormS21::CheckBoxDodAdrClick()
{
    if (!CheckBoxSkrytDA->isChecked()) return;
    MemTable& h = pamet.S091;
    if (!h.isActive() || h.IsEmpty()) return;
    VymazAdresuFirmy(false);
    VymazPostAdresu();
    ZapisHlavy(h, QStringLiteral("TRASA"), 990);
    ZobrazHlavu();
}

void TFormS21::CheckBoxFPolClick()
{
    MemTable& r = pamet.S092;
    if (!r.isActive()) return;
    // An open line is posted before the filter changes, since the new filter may hide it.
    if (r.state() != MemTable::State::Browse) r.Post();
    if (PageControl1 && PageControl1->currentIndex() == forms21_obsluha_p::kStrankaCeny && !CheckBoxFaktPol->isChecked()) {
        // The comparison is of texts: DRUH "1", "2", "3" and an empty one stay visible, "4" and
        // higher digits are hidden. On other pages, or with the box ticked, all lines are shown.
        r.setFilter([](const MemTable& t) { return t.TextPole(QStringLiteral("DRUH")).trimmed() < QLatin1String("4"); });
        r.setFiltered(true);
    } else {
        r.setFiltered(false);
    }
}
