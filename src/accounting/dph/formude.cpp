/*
 * Computes the settlement coefficient of the VAT deduction for the year in TU001.Rok in a dialog
 * over the return window. The compute button runs the return of every month or quarter through the
 * window's own U004, sums the form lines needed into the single record of U005 and then puts U004
 * back. VypocetKoeficientu derives the results from U005 alone, so it also serves when the user
 * corrects one of the two editable amounts. Nothing reaches the return until the dialog is
 * accepted with a valid result; then btnVypVyporKoefClick copies two figures into U004 and has the
 * return recomputed.
 */
#include "accounting/dph/formude.h"
#include <QApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "accounting/dph/formu51.h"
#include "accounting/dph/radkydph.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/dialogs/tprintbutton.h"
#include "shared/printing/tisk.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"

namespace {

QString txtUDE(const char* t) { return QString::fromUtf8(t); }

// The fields are found by name from the boxes, the sums and the results, so a renamed field must
// be changed there too. Obrat has no box; it is carried in the record that is handed to the print.
const MemFieldSpec kPoleU005[] = {
    {"Rok", MemFieldType::Integer, 0},        {"ZdanObdobi", MemFieldType::String, 10},
    {"UPnarokOdp", MemFieldType::Currency, 0}, {"UPnezapNar", MemFieldType::Currency, 0},
    {"UPbezNarok", MemFieldType::Currency, 0}, {"UPnezapBez", MemFieldType::Currency, 0},
    {"UPnarOdpUp", MemFieldType::Currency, 0}, {"UPbezNarUp", MemFieldType::Currency, 0},
    {"UPcelkemUp", MemFieldType::Currency, 0}, {"KoefVyp", MemFieldType::Currency, 0},
    {"KoefZaokr", MemFieldType::Currency, 0}, {"KoefUprav", MemFieldType::Currency, 0},
    {"VyporKoef", MemFieldType::Currency, 0}, {"Soucet46", MemFieldType::Currency, 0},
    {"Soucet52", MemFieldType::Currency, 0},  {"NovyOdp", MemFieldType::Currency, 0},
    {"RozdilVyp", MemFieldType::Currency, 0}, {"Obrat", MemFieldType::Currency, 0},
};

// One row of the form. The field name must exist in kPoleU005, because zobraz looks the value up
// by it.
struct BoxUDE {
    const char* pole;
    const char* popis;
    // True just for the two amounts left out of the coefficient, b and d, which the user may
    // correct by hand; the other boxes are read-only.
    bool upravitelny;
};
const BoxUDE kBoxy[] = {
    {"ZdanObdobi", "Zdaňovací období", false},
    {"UPnarokOdp", "a) Plnění s nárokem na odpočet", false},
    {"UPnezapNar", "b) z toho nezapočítávaná do koeficientu", true},
    {"UPbezNarok", "c) Osvobozená plnění bez nároku na odpočet", false},
    {"UPnezapBez", "d) z toho nezapočítávaná do koeficientu", true},
    {"UPnarOdpUp", "a - b", false},
    {"UPbezNarUp", "c - d", false},
    {"UPcelkemUp", "(a - b) + (c - d)", false},
    {"KoefVyp", "Vypočtený koeficient", false},
    {"KoefZaokr", "Koeficient zaokrouhlený - §76 odstavec (2)", false},
    {"KoefUprav", "Upravený koeficient - §76 odstavce (4), (5)", false},
    {"VyporKoef", "Vypořádací koeficient (%)", false},
    {"Soucet46", "Odpočet daně v krácené výši (ř.46)", false},
    {"Soucet52", "Uplatněný odpočet (ř.52)", false},
    {"NovyOdp", "Nově vypočtený odpočet", false},
    {"RozdilVyp", "Změna odpočtu - vypořádání (ř.53)", false},
};

// These three are ratios and are shown with four decimals. VyporKoef is not among them: it is a
// percentage and is shown as a whole number.
bool koeficientUDE(const QString& p)
{
    return p == QLatin1String("KoefVyp") || p == QLatin1String("KoefZaokr") || p == QLatin1String("KoefUprav");
}

} // namespace

// Opens U005 with its one record, which the later steps edit in place, and builds the form from
// kBoxy in the order of that table.
TFormUDE::TFormUDE(TFormU51& okno) : QDialog(&okno), okno_(okno)
{
    setObjectName(QStringLiteral("FormUDE"));
    setWindowTitle(txtUDE("DPH - výpočet vypořádacího koeficientu"));
    U005.addFields(kPoleU005);
    U005.Open();
    U005.Append();
    U005.FieldByName(QStringLiteral("Rok")).setAsInteger(TU001.Rok);
    // A payer code beginning with Q means quarterly returns; anything else counts as monthly.
    // btnVypocetClick decides the number of periods by the same test.
    const bool ctvrtletne = TH002.PlatceDPH.str().startsWith(QLatin1Char('Q'));
    U005.FieldByName(QStringLiteral("ZdanObdobi")).setAsString(ctvrtletne ? txtUDE("čtvrtletí") : txtUDE("měsíc"));
    // Starts all amounts at zero by their type, so an amount added to kPoleU005 needs no line
    // here.
    for (const MemFieldSpec& f : kPoleU005)
        if (f.type == MemFieldType::Currency) U005.FieldByName(QLatin1String(f.name)).setAsCurrency(Currency());
    U005.Post();

    auto* l = new QVBoxLayout(this);
    auto* skupina = new QGroupBox(txtUDE("Výpočet vypořádacího koeficientu za období ") + QString::number(TU001.Rok), this);
    LabelRok = new QLabel(skupina);
    auto* f = new QFormLayout(skupina);
    for (const BoxUDE& b : kBoxy) {
        auto* e = new QLineEdit(skupina);
        e->setObjectName(QStringLiteral("DBEdit") + QLatin1String(b.pole));
        e->setReadOnly(!b.upravitelny);
        e->setAlignment(qstrcmp(b.pole, "ZdanObdobi") == 0 ? Qt::AlignLeft : Qt::AlignRight);
        // The filter notices when a box loses the focus. Enter moves the focus on, so it confirms
        // a typed amount by the same path.
        e->installEventFilter(this);
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        boxy_.insert(QLatin1String(b.pole), e);
        f->addRow(txtUDE(b.popis), e);
    }
    l->addWidget(skupina);
    auto* tlacitka = new QHBoxLayout;
    l->addLayout(tlacitka);
    const auto tlacitko = [&](const char* jmeno, const char* text) {
        auto* b = new QPushButton(txtUDE(text), this);
        b->setObjectName(QLatin1String(jmeno));
        // Without this, Enter in a box would also press a button of the dialog, as Qt makes dialog
        // buttons automatic defaults.
        b->setAutoDefault(false);
        tlacitka->addWidget(b);
        return b;
    };
    btnVypocet = tlacitko("btnVypocet", "Výpočet");
    auto* tisk = new tPrintButton(this);
    tisk->setObjectName(QStringLiteral("btnTisk"));
    tisk->setAutoDefault(false);
    tisk->setCaptionType(ctCzech);
    tlacitka->addWidget(tisk);
    btnTisk = tisk;
    btnPrevzit = tlacitko("btnPrevzit", "Převzít vypořádání");
    btnKonec = tlacitko("btnKonec", "Konec");
    // the way shown (print, preview, template editing) is the output
    tisk->OnReport = [this, tisk] { btnTiskClick(tisk->State()); };
    // Stays off until VypocetKoeficientu has a result. Accepting only closes the dialog; the
    // figures are copied by btnVypVyporKoefClick.
    btnPrevzit->setEnabled(false);
    connect(btnVypocet, &QPushButton::clicked, this, [this] { btnVypocetClick(); });
    connect(btnPrevzit, &QPushButton::clicked, this, [this] { accept(); });
    connect(btnKonec, &QPushButton::clicked, this, [this] { reject(); });
    zobraz();
}

// Writes the record into the boxes, going by the boxes and not by the fields, so Obrat is passed
// over. Text that was typed but not stored is replaced.
void TFormUDE::zobraz()
{
    for (auto it = boxy_.cbegin(); it != boxy_.cend(); ++it) {
        const MemField f = U005.FieldByName(it.key());
        QString t;
        if (f.type() != MemFieldType::Currency) t = f.AsString();
        else if (koeficientUDE(it.key())) t = format::formatCurrency(QStringLiteral("0.0000"), f.AsCurrency());
        else if (it.key() == QLatin1String("VyporKoef")) t = format::formatCurrency(QStringLiteral("0"), f.AsCurrency());
        else t = format::formatCurrency(QStringLiteral("#,##0.00"), f.AsCurrency());
        it.value()->setText(t);
    }
}

// Uses the open return as a workplace: each period's computation overwrites U004, and the saved
// copy brings the user's return back at the end.
void TFormUDE::btnVypocetClick()
{
    // the open period's return is given back as it was after the year's computations
    // (the record is kept open for editing: posted to be saved, then opened again)
    if (okno_.U004.state() != MemTable::State::Browse) okno_.U004.Post();
    const QByteArray ulozeno = okno_.U004.saveData();
    okno_.U004.Edit();
    const bool ctvrtletne = TH002.PlatceDPH.str().startsWith(QLatin1Char('Q'));
    const int n = ctvrtletne ? 4 : 12;
    dph::SouctyKoeficientu s;
    Currency obrat;
    const auto c = [this](const char* p) { return okno_.U004.FieldByName(QLatin1String(p)).AsCurrency(); };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int i = 1; i <= n; ++i) {
        // Both ends are the same, so one period is computed at a time: for 2009 a quarterly payer
        // gets 200901 to 200904, a monthly one 200901 to 200912.
        okno_.VypocetPriznani2009(TU001.Rok * 100 + i, TU001.Rok * 100 + i);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The values must be added up inside the loop, since the next period replaces them in
        // U004.
        for (const char* p : {"R210Z", "R215Z", "R410Z", "R415Z", "R420Z", "R425Z", "R430Z", "R435Z", "R440Z"}) s.narokOdp += c(p);
        s.nezapNar += c("R520Z");
        s.bezNaroku += c("R530Z");
        s.nezapBez += c("R540Z");
        s.soucet46 += c("R47DK");
        s.soucet52 += c("R52D");
        // The turnover takes only some of the lines with a claim, plus the exempt supplies of
        // R530Z. It is kept for the record and does not enter the coefficient.
        for (const char* p : {"R210Z", "R215Z", "R420Z", "R440Z", "R530Z"}) obrat += c(p);
    }
    okno_.U004.loadData(ulozeno);
    // the return record stays open for the boxes of the window
    okno_.U004.Edit();
    okno_.zobrazU004();
    QApplication::restoreOverrideCursor();
    const std::pair<const char*, Currency> soucty[] = {{"UPnarokOdp", s.narokOdp}, {"UPnezapNar", s.nezapNar},
                                                       {"UPbezNarok", s.bezNaroku}, {"UPnezapBez", s.nezapBez},
                                                       {"Soucet46", s.soucet46},    {"Soucet52", s.soucet52},
                                                       {"Obrat", obrat}};
    U005.Edit();
    // A new computation replaces b and d as well, so corrections typed earlier are lost and have
    // to be entered again.
    for (const auto& [p, v] : soucty) U005.FieldByName(QLatin1String(p)).setAsCurrency(v);
    U005.Post();
    VypocetKoeficientu();
}

// Reads its input from U005, which must therefore be posted first, and writes the results back.
// With a = 1000, b = 200, c = 300 and d = 100 it stores a - b = 800 and c - d = 200; the rest
// comes from dph::VypocetKoeficientu.
void TFormUDE::VypocetKoeficientu()
{
    const auto c = [this](const char* p) { return U005.FieldByName(QLatin1String(p)).AsCurrency(); };
    // The values are assigned by position, so their order must follow the members of
    // SouctyKoeficientu.
    const dph::SouctyKoeficientu s{c("UPnarokOdp"), c("UPnezapNar"), c("UPbezNarok"), c("UPnezapBez"), c("Soucet46"),
                                   c("Soucet52")};
    const std::optional<dph::VyporadaciKoeficient> k = dph::VypocetKoeficientu(s);
    vypocteno_ = k.has_value();
    btnPrevzit->setEnabled(vypocteno_);
    U005.Edit();
    // Without a result an empty one is written, so figures of an earlier computation do not stay
    // beside the new sums. The two differences are stored either way.
    const dph::VyporadaciKoeficient v = k.value_or(dph::VyporadaciKoeficient{});
    const std::pair<const char*, Currency> vysledky[] = {
        {"UPnarOdpUp", s.narokOdp - s.nezapNar}, {"UPbezNarUp", s.bezNaroku - s.nezapBez},
        {"UPcelkemUp", v.celkemUp},   {"KoefVyp", v.koefVyp},   {"KoefZaokr", v.koefZaokr}, {"KoefUprav", v.koefUprav},
        {"VyporKoef", v.vyporKoef},   {"NovyOdp", v.novyOdp},   {"RozdilVyp", v.rozdilVyp}};
    for (const auto& [p, h] : vysledky) U005.FieldByName(QLatin1String(p)).setAsCurrency(h);
    U005.Post();
    zobraz();
    if (!k) ui::ShowMessage(dph::TextBezPlneni());
}

// The job only points to U005, so the table has to outlast the run. Preview and template editing
// have their own states; any other state goes to the printer.
void TFormUDE::btnTiskClick(int stav)
{
    TiskovaUloha u;
    u.nazev = QStringLiteral("TDPHVVK1");
    u.parametry = {u.nazev, TH002.Nazev.str(), QString::number(TU001.Rok)};
    u.radky = &U005;
    u.tiskarna = AktualniTiskarna();
    U005.First();
    SpustSestavu(u, stav == bsPreview ? TiskNahled : stav == bsEdit ? TiskPredloha : TiskTiskarna);
}

// Takes over an amount when its box is left. Read-only boxes and those not in boxy_ are ignored,
// and text that is no amount leaves U005 unchanged. A valid one recomputes the results at once.
void TFormUDE::odchod(QLineEdit* e)
{
    const QString pole = boxy_.key(e);
    if (e->isReadOnly() || pole.isEmpty()) return;
    QString t = e->text().trimmed();
    // Undoes the formatting of the amount: "1 234,50" becomes "1234.50", whether the gap is a
    // plain or a non-breaking space. An emptied box counts as zero.
    t.remove(QLatin1Char(' ')).remove(QChar(0xa0)).replace(QLatin1Char(','), QLatin1Char('.'));
    const std::optional<Currency> c = t.isEmpty() ? Currency() : Currency::parse(t);
    if (!c) {
        zobraz();
        ui::ShowMessage(txtUDE("„%1“ není částka !").arg(e->text()));
        return;
    }
    U005.Edit();
    U005.FieldByName(pole).setAsCurrency(*c);
    U005.Post();
    VypocetKoeficientu();
}

// Only watches: the event goes on to the base class, so the box still finishes losing its focus in
// the usual way.
bool TFormUDE::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusOut)
        if (auto* le = qobject_cast<QLineEdit*>(o)) odchod(le);
    return QDialog::eventFilter(o, e);
}

// Takes the settlement into the return. A cancelled dialog changes no line here, since each
// finished computation has already put U004 back.
void TFormU51::btnVypVyporKoefClick()
{
    TFormUDE d(*this);
    if (SpustDialog(d) == QDialog::Accepted && d.vypocteno()) {
        // The percentage goes to R560K and the change of the deduction to R560D. Both must be in
        // place before PrepocetPriznani, so that the recomputed return counts with them.
        U004.FieldByName(QStringLiteral("R560K")).setAsCurrency(d.U005.FieldByName(QStringLiteral("VyporKoef")).AsCurrency());
        U004.FieldByName(QStringLiteral("R560D")).setAsCurrency(d.U005.FieldByName(QStringLiteral("RozdilVyp")).AsCurrency());
        PrepocetPriznani();
        zobrazU004();
        ui::ShowMessage(txtUDE("Do přiznání DPH byly převzato vypořádání (ř.53) !"));
    }
    // Runs after cancelling too. The box is tested because box() may give none for that name.
    if (QLineEdit* e = box(QStringLiteral("R570D"))) e->setFocus();
}
