// The item editor: its set-up by the host, the states the host switches, and
// the editor as the host of its tyre side and barcode variants.
#include "stock/polozky/framesf1.h"
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/ui.h"
#include "production/tv001.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/denik.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/text/texts.h"
#include "stock/forms01.h"
#include "stock/polozky/framesf1_p.h"
#include "stock/polozky/sluzbaeditoru.h"
#include "stock/sluzby/chyba.h"
#include "stock/sluzby/polozky.h"

// Builds the editor widget, fits its tables and labels to the firm's settings, and runs the writes
// it starts itself. The constructor makes the pages before the tyre side and the variants, whose
// widgets go into those pages. The host then calls the set-up methods; S010Init opens the item row
// that DetailInit and the button handlers read. Changes go into S010 first and zobrazPole shows
// them from there, so the row is the shared state, not the edits. Private passes requests of the
// tyre side back to the frame, and its immediate write goes through provedUkon.
DialogyEditoruPolozky& dialogyEditoruPolozky()
{
    // One set of slots for the whole program, made at the first call, so the subsystems that fill
    // them and the editor that calls them meet in the same object.
    static DialogyEditoruPolozky d;
    return d;
}

namespace {

// The shortest decimal form of a rate ("21", "12,5").
QString sazbaSF1(float s)
{
    // Two decimals are cut back from the right: "12.50" loses a zero and ends as "12,5", "20.00"
    // loses two zeros and the point and ends as "20". The test for the point stops the loop there,
    // or the zero of "20" would go too.
    QString t = QString::number(double(s), 'f', 2);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

// A null widget is accepted, since pole() gives null for a column without an edit. Palette and
// font are copied, changed and set back, so their other settings stay.
void nastavBarvuPismaSF1(QWidget* w, const QColor& c, bool tucne)
{
    if (!w) return;
    QPalette p = w->palette();
    // Edits draw their text in the Text role and labels in WindowText; setting both serves either
    // kind.
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
    QFont f = w->font();
    f.setBold(tucne);
    w->setFont(f);
}


}   // namespace

// Private exists before the body runs, because the helper objects are built on it. The button
// handlers look up the dialog slots at the click, while the enabled state of the buttons is
// settled here once.
TFrameSF1::TFrameSF1(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>(*this))
{
    postavStranky();
    d->pneu = std::make_unique<stock::PneuSF1>(*d);
    d->varianty = std::make_unique<stock::VariantySF1>(*d);
    // The tyre panel stands over the information fields, the variants under them.
    d->panelPneu = d->pneu->Panel();
    d->vrstvaInfo->insertWidget(0, d->panelPneu);
    d->skupinaVariant = d->varianty->Skupina();
    d->vrstvaInfo->addWidget(d->skupinaVariant);
    // Stays hidden until S010Init has asked whether the tyre layout is on.
    d->skupinaVariant->hide();

    connect(d->btnNactiFoto, &QPushButton::clicked, this, [this] {
        // The photo goes into the item row, so the row must be in the Insert or Edit state;
        // browsing ends with the message.
        if (!Upravy()) {
            ui::ShowMessage(QStringLiteral("Povoleno jen pro opravu nebo zápis nové položky !"));
            return;
        }
        if (!dialogyEditoruPolozky().nactiFoto) return;
        dialogyEditoruPolozky().nactiFoto(S010);
        // The dialog changes the row and not the edits, so they are filled again from it.
        zobrazPole();
    });
    auto galerie = [this] {
        // A new item may be entered while the table still counts as empty, so Nova() lets it
        // through. Without a row there is nothing to show.
        if (!S010.isActive() || (S010.IsEmpty() && !Nova())) return;
        auto& g = dialogyEditoruPolozky().galerie;
        if (g) g(S010.FieldByName(QStringLiteral("CISLO")).AsString(), S010.FieldByName(QStringLiteral("NAZEV")).AsString(),
                 S010.FieldByName(QStringLiteral("POPIS")).AsString());
    };
    connect(d->btnGalerie, &QPushButton::clicked, this, galerie);
    connect(d->btnGalerie2, &QPushButton::clicked, this, galerie);
    connect(d->btnAltCK, &QPushButton::clicked, this, [this] {
        if (dialogyEditoruPolozky().altCarKody) dialogyEditoruPolozky().altCarKody(S010);
    });
    connect(d->btnDokument, &QPushButton::clicked, this, [this] {
        // With the item table closed the slot gets an empty number, as no field can be read then.
        if (dialogyEditoruPolozky().pridatDokument)
            dialogyEditoruPolozky().pridatDokument(S010.isActive() ? S010.FieldByName(QStringLiteral("CISLO")).AsString()
                                                                    : QString());
    });
    // A dialog no module has given yet comes later: its button is off and says what comes.
    const DialogyEditoruPolozky& dialogy = dialogyEditoruPolozky();
    // The slots are read while the frame is being built, so a subsystem has to fill its slot
    // before the frame is created for its button to stay enabled here.
    const struct {
        QPushButton* b;
        bool je;
        const char* coPrijde;
    } pozdeji[] = {
        {d->btnNactiFoto, bool(dialogy.nactiFoto), "Načtení fotografie položky přijde s dalším vydáním"},
        {d->btnGalerie, bool(dialogy.galerie), "Galerie fotografií položky přijde s dalším vydáním"},
        {d->btnGalerie2, bool(dialogy.galerie), "Galerie fotografií položky přijde s dalším vydáním"},
        {d->btnAltCK, bool(dialogy.altCarKody), "Alternativní čárové kódy položky přijdou s dalším vydáním"},
        {d->btnDokument, bool(dialogy.pridatDokument), "Připojení dokumentu k položce přijde s dalším vydáním"},
    };
    for (const auto& p : pozdeji)
        if (!p.je) {
            p.b->setEnabled(false);
            p.b->setToolTip(QString::fromUtf8(p.coPrijde));
        }
    if (!dialogy.prohlizFoto) d->obrazek->setToolTip(QStringLiteral("Prohlížení fotografie ve větším okně přijde s dalším vydáním"));
    // A choice in a code combo writes its code and moves on to the next code.
    QComboBox* comba[] = {ComboBox5, ComboBox6, ComboBox7, ComboBox8, ComboBox9};
    // Combos and kKodoveSloupce are paired by index, so both lists must keep the same order. The
    // fifth code leads on to PCENA.
    for (int i = 0; i < 5; ++i) {
        const QString sloupec = QString::fromLatin1(stock::editor::kKodoveSloupce[i]);
        const QString dalsi = i < 4 ? QString::fromLatin1(stock::editor::kKodoveSloupce[i + 1]) : QStringLiteral("PCENA");
        // The activated signal comes from a choice of the user and not from setCurrentIndex, so
        // filling a combo in code writes nothing into the row.
        connect(comba[i], &QComboBox::activated, this, [this, sloupec, dalsi, c = comba[i]](int index) {
            if (index >= 0 && Upravy() && S010.hasField(sloupec)) {
                // The code is the first character of the entry: "8 - Třetí sazba" stores "8". The
                // entry texts must therefore begin with their code.
                S010.FieldByName(sloupec).setAsString(c->itemText(index).left(1));
                zobrazPole();
            }
            // The focus moves on even when nothing was stored, for instance while browsing.
            if (QLineEdit* e = pole(dalsi)) e->setFocus();
        });
    }
    connect(PageControlSF1, &QTabWidget::currentChanged, this, [this](int i) {
        // Index 2 is the page of alternative items, so its rows are read when it is opened. A page
        // inserted before it would shift this number and those in DetailInit.
        if (i == 2) ukazAlternativni();
    });
}

TFrameSF1::~TFrameSF1() = default;

// The maps are keyed by upper-case names and give null for an unknown one: callers may pass either
// case but must check the result.
QLineEdit* TFrameSF1::pole(const QString& sloupec) const { return d->pole.value(sloupec.toUpper()); }
QLineEdit* TFrameSF1::poleCen(const QString& sloupec) const { return d->poleCen.value(sloupec.toUpper()); }
QLabel* TFrameSF1::nazevVedle(const QString& sloupec) const { return d->nazvy.value(sloupec.toUpper()); }
MemTable& TFrameSF1::Varianty() { return d->varianty->S112(); }
bool TFrameSF1::Nova() const { return S010.state() == MemTable::State::Insert; }
bool TFrameSF1::Upravy() const
{
    return S010.state() == MemTable::State::Insert || S010.state() == MemTable::State::Edit;
}
stock::ZnakyPneu TFrameSF1::Znaky() const { return d->pneu->Znaky(); }
QColor TFrameSF1::BarvaEAN(const QString& ck1, const QString& ck2) { return stock::VariantySF1::BarvaEAN(ck1, ck2); }
void TFrameSF1::KontrolaS112() { d->varianty->KontrolaS112(); }
void TFrameSF1::NastavS112() { d->varianty->NastavS112(); }

// The information labels take the firm's text even when it is blank, while the five numbered price
// labels keep their caption in that case. The pages must be built before, as the price labels are
// used without a null test.
void TFrameSF1::TextInfoInit()
{
    const FixedText<20>* info[] = {&TS001.TextInfo1, &TS001.TextInfo2, &TS001.TextInfo3, &TS001.TextInfo4,
                                   &TS001.TextInfo5, &TS001.TextInfo6, &TS001.TextInfo7, &TS001.TextInfo8,
                                   &TS001.TextInfo9, &TS001.TextInfoA};
    // Nine texts go to INFO1 to INFO9 and the tenth to INFOA: index 8 gives INFO9, index 9 gives
    // INFOA.
    for (int i = 0; i < 10; ++i)
        if (QLabel* l = d->popisky.value(i < 9 ? QStringLiteral("INFO%1").arg(i + 1) : QStringLiteral("INFOA")))
            l->setText(info[i]->str());
    d->popisky.value(QStringLiteral("PCENA"))->setText(QStringLiteral("Prodejní cena"));
    d->popisky.value(QStringLiteral("PCENAD"))->setText(QStringLiteral("Prod.cena s DPH"));
    const FixedText<20>* texty[] = {&TS001.TextPCena1, &TS001.TextPCena2, &TS001.TextPCena3, &TS001.TextPCena4,
                                    &TS001.TextPCena5};
    const FixedText<3>* meny[] = {&TS001.MenaPCena1, &TS001.MenaPCena2, &TS001.MenaPCena3, &TS001.MenaPCena4,
                                  &TS001.MenaPCena5};
    const int16_t typy[] = {TS001.TypPCena1, TS001.TypPCena2, TS001.TypPCena3, TS001.TypPCena4, TS001.TypPCena5};
    for (int i = 0; i < 5; ++i) {
        const QString n = QStringLiteral("PCENA%1").arg(i + 1);
        if (!texty[i]->str().trimmed().isEmpty()) d->popisky.value(n)->setText(texty[i]->str());
        d->menaPCeny[i]->setText(meny[i]->str());
        // Price type 1 gets the red of PCENAD, the price with VAT; other types get the violet of
        // PCENA.
        nastavBarvuPismaSF1(pole(n), typy[i] == 1 ? QColor(Qt::red) : stock::editor::fialova(), false);
    }
    nastavBarvuPismaSF1(pole(QStringLiteral("PCENA")), stock::editor::fialova(), true);
    nastavBarvuPismaSF1(pole(QStringLiteral("PCENAD")), Qt::red, true);
    // Production firms keep consumption baskets in these columns.
    if (TV001.OdpisMat.str() == QLatin1String("3")) {
        d->popisky.value(QStringLiteral("STAT2"))->setText(QStringLiteral("Skup.spotř.koše"));
        d->popisky.value(QStringLiteral("ALTMJ"))->setText(QStringLiteral("Koef.spotř.koše"));
        d->popisky.value(QStringLiteral("KOEFMJ"))->setText(QStringLiteral("Počet MJ/kg"));
    }
}

// Opens the item table without loading an item and fits the layout to the settings. When the field
// definitions cannot be had it returns early, with the table not opened here and just the first
// page selected. The formats are set on the definitions before Open.
void TFrameSF1::S010Init()
{
    PageControlSF1->setCurrentIndex(0);
    if (!NaplnFieldDefs(S010, QStringLiteral("S010"))) return;
    // Display and edit formats: coefficients with four decimals, prices by the
    // stock parameters' decimals, other amounts with two.
    for (int i = 0; i < S010.fieldCount(); ++i) {
        MemFieldDef& f = S010.fieldDef(i);
        if (f.type != MemFieldType::Currency && f.type != MemFieldType::Float) continue;
        const QString n = f.name.toUpper();
        // The PCENA prefix also takes in PCENAD and PCENA1 to PCENA5. With PocDmPCena at 3 an
        // amount column PCENA2 gets three decimals, while KOEFMJ gets four whatever the parameter
        // says.
        int des = 2;
        if (n == QLatin1String("KURZ") || n == QLatin1String("VAHA") || n == QLatin1String("NETTO") ||
            n == QLatin1String("OBJEM") || n.startsWith(QLatin1String("KOEF")))
            des = 4;
        else if (n.startsWith(QLatin1String("PCENA")))
            des = TS001.PocDmPCena;
        else if (n == QLatin1String("CENA") || n == QLatin1String("CENACM") || n.startsWith(QLatin1String("PRUMCENA")))
            des = TS001.PocDmCena;
        f.displayFormat = VratFormatCisla(false, des);
        f.editFormat = VratFormatCisla(true, des);
    }
    S010.Open();
    cisloPol.clear();
    d->skupinaVariant->hide();
    bPneu = stock::PneuSF1::RozlozeniPneu();
    d->panelPneu->setVisible(bPneu);
    // The variants are shown under the tyre layout only.
    d->skupinaVariant->setVisible(bPneu);
    const bool url = bPneu;
    pole(QStringLiteral("URL1"))->setVisible(url);
    d->popisky.value(QStringLiteral("URL1"))->setVisible(url);
    for (const char* n : {"PCENAVO", "PCENAMO"}) d->poleCen.value(QString::fromLatin1(n))->setVisible(bPneu);
    // Zero leaves these fields as they are; another value hides them together with their labels.
    if (TH002.UkazCeny != 0)
        for (const char* n : {"CENA", "RABAT", "CISKV"}) {
            pole(QString::fromLatin1(n))->hide();
            d->popisky.value(QString::fromLatin1(n))->hide();
        }
    if (TH002.UkazCeny != 0)
        for (const char* n : {"PRIR1", "PRIR2"}) d->poleCen.value(QString::fromLatin1(n))->hide();
    // The entry mode is reset here, so a host that needs another one has to set it after this
    // call.
    zpusob = 0;
    if (!TS002.KodNaz.str().trimmed().isEmpty() || !TS002.KodCen.str().trimmed().isEmpty()) P010Init();
    zobrazPole();
}

// The empty row is appended and posted at once, so the price fields have a current row before an
// item is loaded.
void TFrameSF1::CenyInit()
{
    static const MemFieldSpec kCeny[] = {
        {"PCenaVO", MemFieldType::Currency, 0},   {"PCenaMO", MemFieldType::Currency, 0},
        {"PCenaVO2", MemFieldType::Currency, 0},  {"PCenaMO4", MemFieldType::Currency, 0},
        {"PCenaVOBD", MemFieldType::Currency, 0}, {"PCenaMOBD", MemFieldType::Currency, 0},
        {"SlevaV", MemFieldType::Currency, 0},    {"SlevaM", MemFieldType::Currency, 0},
        {"Prir1", MemFieldType::Currency, 0},     {"Prir2", MemFieldType::Currency, 0},
        {"RokD", MemFieldType::Integer, 0},       {"MesD", MemFieldType::Integer, 0},
        {"Alcar", MemFieldType::String, 40},      {"TridaUsporyPaliva", MemFieldType::String, 1},
        {"TridaPrilnavosti", MemFieldType::String, 1}, {"UrovenHluku", MemFieldType::String, 1},
        {"UrovenHlukuDB", MemFieldType::String, 2},
    };
    // Clearing the old columns lets the method run again without adding them twice.
    Ceny.clearFields();
    Ceny.addFields(kCeny);
    NastavFormatyPoli(Ceny);
    Ceny.Open();
    Ceny.Append();
    Ceny.Post();
    MemTable& s112 = d->varianty->S112();
    // The variants' table gets its columns when it has none; a later call finds them and just
    // empties the rows of an open table.
    if (s112.isActive()) s112.EmptyTable();
    if (s112.fieldCount() == 0) NaplnFieldDefs(s112, QStringLiteral("S112"));
}

void TFrameSF1::ComboBox9Init()
{
    ComboBox9->clear();
    // The digit before the dash is the stored code, not the position: the third rate stands fourth
    // and stores 8. The rates in TH002 must be loaded before this runs.
    ComboBox9->addItems({QStringLiteral("1 - Snížená  sazba  ") + sazbaSF1(TH002.DPH1) + QStringLiteral("%"),
                         QStringLiteral("2 - Základní sazba  ") + sazbaSF1(TH002.DPH2) + QStringLiteral("%"),
                         QStringLiteral("3 - Osvobozeno od DPH"),
                         QStringLiteral("8 - Třetí sazba     ") + sazbaSF1(TH002.DPH3) + QStringLiteral("%"),
                         QStringLiteral("9 - Netýká se DPH")});
    // Qt selects the first entry when an empty combo is filled. Clearing that keeps a rate from
    // showing that the row does not hold; zobrazKody then shows the row's own code.
    ComboBox9->setCurrentIndex(-1);
    zobrazKody();
}

// With both flags false the item is just browsed and the code combos are disabled. The focus goes
// to a field of the open page; on the first page that is the barcode under the tyre layout and the
// item number otherwise.
void TFrameSF1::DetailInit(bool bF2, bool bF9)
{
    d->bF2 = bF2;
    d->bF9 = bF9;
    for (QComboBox* c : {ComboBox5, ComboBox6, ComboBox7, ComboBox8, ComboBox9}) c->setEnabled(bF2 || bF9);
    nastavEditovatelnost();
    if (S010.isActive()) {
        zobrazNazvy();
        QWidget* cil = pole(QStringLiteral("CISLO"));
        if (PageControlSF1->currentIndex() == 1) cil = d->memo.value(QStringLiteral("POZNAMKA2"));
        else if (PageControlSF1->currentIndex() == 2) cil = CRDBGrid31;
        else if (bPneu) cil = pole(QStringLiteral("CARKOD"));
        // A target that is not visible yet gets no focus, as when the host calls this before
        // showing the frame.
        if (cil && cil->isVisible()) cil->setFocus();
        // the number edit had the focus already: it is entered again
        if (cil == pole(QStringLiteral("CISLO")) && cil->hasFocus()) vstupDoPole(QStringLiteral("CISLO"));
        const QString ck = S010.IsEmpty() && !Nova() ? QString() : S010.FieldByName(QStringLiteral("CARKOD")).AsString();
        ck1 = ck2 = ck;
    }
    if (bPneu) d->varianty->NastavEditaci(bF2 || bF9);
}

void TFrameSF1::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The group takes the height left under its top edge less 31, but at least 105: a frame 600
    // high with the group at 400 gives 169, one 500 high would give 69 and gets 105.
    if (d->skupinaVariant && d->skupinaVariant->isVisible())
        d->skupinaVariant->setMinimumHeight(std::max(105, height() - d->skupinaVariant->y() - 31));
}

// ---- the editor as the host of its tyre side

void TFrameSF1::Private::zacniUpravy()
{
    // A row already in Insert or Edit keeps its pending changes and state; an empty table has
    // nothing to correct.
    if (f.S010.state() == MemTable::State::Browse && !f.S010.IsEmpty()) f.S010.Edit();
}

// Writes the pending row at once and reads it back. When the write fails it returns before Cancel,
// so the row keeps the change.
void TFrameSF1::Private::zapisIhned()
{
    TUkonKnihy u;
    // Taken before the work runs, as it tells the write whether the item is a new one.
    const bool nova = f.Nova();
    u.prace = [this, nova](TTransakceKnihy& t) { stock::ZapisPolozku(t.rok, f.S010, nova); };
    // Only the active variant is written this way: a failure is reported as its change.
    u.rutina = QStringLiteral("TFormSF1.mnuS112AktivniClick");
    u.tabulkaChyby = QStringLiteral("S112");
    const QString klic = f.S010.FieldByName(QStringLiteral("CARKOD")).AsString();
    u.kliceChyby = [klic] { return klic; };
    u.zprava = QStringLiteral("Změnu aktivní varianty položky se nepodařilo zapsat !");
    if (!f.provedUkon(u)) return;
    // The number must be read before Cancel gives up the pending row, because Otevri needs it to
    // find the item again.
    const QString cislo = f.S010.FieldByName(QStringLiteral("CISLO")).AsString();
    f.S010.Cancel();
    db::Transaction tc(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tc.start();
    f.Otevri(tc, cislo);
}

void TFrameSF1::Private::obnovPole() { f.zobrazPole(); }

void TFrameSF1::Private::fokusNa(const QString& sloupec)
{
    if (QLineEdit* e = f.pole(sloupec)) e->setFocus();
}

void TFrameSF1::Private::prebarviCarKod()
{
    QLineEdit* e = f.pole(QStringLiteral("CARKOD"));
    if (!e || !f.S010.isActive()) return;
    // The colour follows the row's barcode and its own check digit, whoever changed it
    // (the editor, a variant made active, a renumbered active variant).
    f.ck1 = f.S010.IsEmpty() ? QString() : f.S010.FieldByName(QStringLiteral("CARKOD")).AsString();
    f.ck2 = f.ck1;
    stock::KontrolaEAN13(f.ck2);
    const QColor c = TFrameSF1::BarvaEAN(f.ck1, f.ck2);
    QPalette p = e->palette();
    // An invalid colour means no marking, so the background returns to white and an earlier colour
    // does not linger.
    p.setColor(QPalette::Base, c.isValid() ? c : QColor(Qt::white));
    e->setPalette(p);
}

bool TFrameSF1::provedUkon(const TUkonKnihy& u)
{
    // A runner given by the host decides alone: its result is passed on, and errText and msgText
    // are not set here.
    if (ProvedUkon) return ProvedUkon(u);
    // A host without a book's write routine (the item entry dialog) runs the
    // editor's writes as a stock service's piece of work.
    const TVysledekUkonu v = stock::ProvedUkonSluzby(DataModule1->pFIBDBData, u, u.tabulkaChyby);
    if (v) return true;
    errText = v.chyba;
    msgText = v.zprava;
    // The runner has recorded the failure; the user reads its message.
    ui::ShowMessage(msgText);
    return false;
}
