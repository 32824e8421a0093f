/*
 * Lists one employee's wage assessments in a grid and edits one of them in a row of fields below
 * it. The dialog is either browsing, with bF2 and bF9 false, or has an entry open: bF2 for a new
 * assessment, bF9 for a correction. vymery_ holds the loaded list, its index being the grid's row,
 * and vymer_ the one assessment shown or edited. NactiVymery() refills the list and
 * StartProhlizeni() must follow it, because that sets the buttons and the fields from the new
 * list. Writing and deleting go through the Vymery functions and end with this same pair of calls.
 */
#include "payroll/formmdf.h"
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "books/provadecukonu.h"
#include "payroll/cislamezd.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"

namespace {

QString Tdf(const char* t) { return QString::fromUtf8(t); }

// The edit row: column, label, amount (else text).
const struct { const char* sloupec; const char* titulek; bool castka; } kPole[] = {
    {"OBDOBI", "Platnost od", false},     {"DATVYST", "Datum vystavení", false},  {"PROCTAR1", "Hodnota v % - základní", true},
    {"PROCTAR2", "Hodnota v % - pohyblivá", true}, {"HODTARIF1", "Hodinová sazba - základní složka", true},
    {"HODTARIF2", "Hodinová sazba - pohyblivá složka", true}, {"HODTARIF", "Hodinová sazba", true},
    {"MESTARIF1", "Měsíční mzda - základní složka", true}, {"MESTARIF2", "Měsíční mzda - pohyblivá složka", true},
    {"MESTARIF", "Měsíční mzda", true},    {"POZNAMKA2", "Poznámka", false},
};

// Gives a pointer into `v`, so writing through it changes the assessment itself, and it is valid
// only as long as `v` is. Null means the column is no amount; callers use that to turn to the
// period, the date or the note.
Currency* castkaVymeru(Vymery::Vymer& v, const QString& s)
{
    const std::pair<const char*, Currency*> m[] = {{"PROCTAR1", &v.procTar1}, {"PROCTAR2", &v.procTar2}, {"HODTARIF1", &v.hodTarif1},
                                                   {"HODTARIF2", &v.hodTarif2}, {"HODTARIF", &v.hodTarif}, {"MESTARIF1", &v.mesTarif1},
                                                   {"MESTARIF2", &v.mesTarif2}, {"MESTARIF", &v.mesTarif}};
    for (const auto& [n, c] : m)
        if (s == QLatin1String(n)) return c;
    return nullptr;
}

// Accepts the Czech way of writing amounts: plain and no-break spaces are dropped and the comma
// becomes a point, so "1 234,50" is parsed as "1234.50". An empty text is a default Currency and
// no error; nullopt is left for what Currency::parse() refuses.
std::optional<Currency> prectiCastku(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' ')).remove(QChar(0xA0)).replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) return Currency();
    return Currency::parse(t);
}

}   // namespace

TFormMDF::TFormMDF(int cPracov, QWidget* parent) : QDialog(parent), cPracov_(cPracov)
{
    setObjectName(QStringLiteral("FormMDF"));
    setWindowTitle(Tdf("Mzdové výměry"));
    auto* l = new QVBoxLayout(this);
    DBGrid1 = new QTableWidget(0, 6, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({Tdf("Platnost od"), Tdf("Datum vystavení"), Tdf("Hodnota v %"), Tdf("Hodinová sazba"),
                                        Tdf("Měsíční mzda"), Tdf("Poznámka")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->hide();
    l->addWidget(DBGrid1, 1);
    auto* f = new QGridLayout;
    int i = 0;
    for (const auto& p : kPole) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(p.sloupec));
        pole_.insert(QLatin1String(p.sloupec), e);
        // Two fields stand on each grid row, each taking a label column and an edit column. The
        // fourth field has i = 3, so its row is 3 / 2 = 1, its label is in column 2 and its edit
        // in column 3.
        f->addWidget(new QLabel(Tdf(p.titulek), this), i / 2, (i % 2) * 2);
        f->addWidget(e, i / 2, (i % 2) * 2 + 1);
        ++i;
        const QString s = QLatin1String(p.sloupec);
        connect(e, &QLineEdit::editingFinished, this, [this, s] { poleOpusteno(s); });
    }
    l->addLayout(f);
    auto* dole = new QHBoxLayout;
    auto tlacitko = [this, dole](const char* jmeno, const char* text) {
        auto* b = new QPushButton(Tdf(text), this);
        b->setObjectName(QLatin1String(jmeno));
        dole->addWidget(b);
        return b;
    };
    btnNovy = tlacitko("btnNovy", "Nový výměr");
    btnOprava = tlacitko("btnOprava", "Oprava");
    btnZapsat = tlacitko("btnZapsat", "Zapsat");
    btnZrusit = tlacitko("btnZrusit", "Zrušit");
    btnKonec = tlacitko("btnKonec", "Konec");
    l->addLayout(dole);
    connect(btnNovy, &QPushButton::clicked, this, [this] { btnNovyClick(); });
    connect(btnOprava, &QPushButton::clicked, this, [this] { btnOpravaClick(); });
    connect(btnZapsat, &QPushButton::clicked, this, [this] { btnZapsatClick(); });
    connect(btnZrusit, &QPushButton::clicked, this, [this] { btnZrusitClick(); });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    // While an entry is open, moving in the grid must not load another row, as ZobrazVymer() would
    // overwrite vymer_ and the typed texts.
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this] {
        if (!bF2 && !bF9) ZobrazVymer();
    });
    resize(820, 560);
    NactiVymery();
    StartProhlizeni();
}

void TFormMDF::NactiVymery()
{
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        vymery_ = Vymery::Nacti(t, cPracov_);
    } catch (const std::exception& e) {
        // After a failed load the dialog goes on with an empty list, so the grid never shows rows
        // that vymery_ does not hold.
        ui::ErrorBox(QString::fromUtf8(e.what()));
        vymery_.clear();
    }
    // Filling the grid moves its current cell; without the blocker ZobrazVymer() could run in the
    // middle of the refill. The fields are refreshed afterwards by StartProhlizeni().
    const QSignalBlocker b(DBGrid1);
    DBGrid1->setRowCount(int(vymery_.size()));
    for (int r = 0; r < int(vymery_.size()); ++r) {
        const Vymery::Vymer& v = vymery_[size_t(r)];
        const QStringList t{QString::number(v.obdobi), v.datVyst.toString(QStringLiteral("dd.MM.yyyy")),
                            TextCastkyMezd(v.procTar1, 0) + QLatin1Char('/') + TextCastkyMezd(v.procTar2, 0), TextCastkyMezd(v.hodTarif, 2),
                            TextCastkyMezd(v.mesTarif, 2), v.poznamka2};
        for (int c = 0; c < t.size(); ++c) DBGrid1->setItem(r, c, new QTableWidgetItem(t[c]));
    }
    // Each reload puts the cursor on the first row, whichever was current before.
    if (!vymery_.empty()) DBGrid1->setCurrentCell(0, 0);
}

void TFormMDF::ZobrazVymer()
{
    const int r = DBGrid1->currentRow();
    // With no current row, as in an empty grid, vymer_ becomes a default assessment. An employee
    // number of 0 marks it as empty, and the fields are blanked instead of showing zeros.
    vymer_ = r >= 0 && r < int(vymery_.size()) ? vymery_[size_t(r)] : Vymery::Vymer{};
    const bool prazdny = vymer_.cPracov == 0;
    for (const auto& p : kPole) {
        const QString s = QLatin1String(p.sloupec);
        QString text;
        if (!prazdny) {
            if (Currency* c = castkaVymeru(vymer_, s)) text = TextCastkyMezd(*c, 2);
            else if (s == QLatin1String("OBDOBI")) text = QString::number(vymer_.obdobi);
            else if (s == QLatin1String("DATVYST")) text = vymer_.datVyst.toString(QStringLiteral("dd.MM.yyyy"));
            else text = vymer_.poznamka2;
        }
        pole_.value(s)->setText(text);
    }
}

void TFormMDF::StartProhlizeni()
{
    bF2 = bF9 = false;
    btnNovy->setEnabled(true);
    btnOprava->setEnabled(!vymery_.empty());
    // When browsing, this button deletes the current assessment, so it needs a list that is not
    // empty; during an entry it abandons the entry and is enabled by StartPorizeni().
    btnZrusit->setEnabled(!vymery_.empty());
    btnZapsat->setEnabled(false);
    for (QLineEdit* e : pole_) e->setReadOnly(true);
    // Reloads vymer_ from the list, which also throws away whatever an abandoned entry has changed
    // in it.
    ZobrazVymer();
}

// Opens the fields for typing. vymer_ must already hold the assessment to be edited, because its
// mesicni() decides which rate fields Tab stops at.
void TFormMDF::StartPorizeni()
{
    btnNovy->setEnabled(false);
    btnOprava->setEnabled(false);
    btnZapsat->setEnabled(true);
    btnZrusit->setEnabled(true);
    for (QLineEdit* e : pole_) e->setReadOnly(false);
    // the monthly wage's fields or the hourly rate's, by the classification
    const bool mesicni = vymer_.mesicni();
    // ClickFocus takes a field out of the Tab order but still lets the mouse reach it. For a
    // monthly wage Tab thus passes over the three hourly fields, and otherwise over the three
    // monthly ones.
    for (const char* s : {"HODTARIF1", "HODTARIF2", "HODTARIF"}) pole_.value(QLatin1String(s))->setFocusPolicy(mesicni ? Qt::ClickFocus : Qt::StrongFocus);
    for (const char* s : {"MESTARIF1", "MESTARIF2", "MESTARIF"}) pole_.value(QLatin1String(s))->setFocusPolicy(mesicni ? Qt::StrongFocus : Qt::ClickFocus);
    pole_.value(QStringLiteral("OBDOBI"))->setFocus();
}

void TFormMDF::btnNovyClick()
{
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        // If the proposal cannot be made, the method returns before bF2 is set and the dialog
        // stays in browsing.
        vymer_ = Vymery::NovyVymer(t, cPracov_, TM001.ObdobiMzdy, programtime::today());
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    bF2 = true;
    StartPorizeni();
    {
        // A new assessment has no row in the grid yet, so the cursor is taken off it, without the
        // signal that shows a row.
        const QSignalBlocker b(DBGrid1);
        DBGrid1->setCurrentCell(-1, -1);
    }
    for (const auto& p : kPole) {
        const QString s = QLatin1String(p.sloupec);
        if (Currency* c = castkaVymeru(vymer_, s)) pole_.value(s)->setText(TextCastkyMezd(*c, 2));
        else if (s == QLatin1String("OBDOBI")) pole_.value(s)->setText(QString::number(vymer_.obdobi));
        else if (s == QLatin1String("DATVYST")) pole_.value(s)->setText(vymer_.datVyst.toString(QStringLiteral("dd.MM.yyyy")));
        else pole_.value(s)->clear();
    }
}

void TFormMDF::btnOpravaClick()
{
    if (vymery_.empty()) return;
    bF9 = true;
    StartPorizeni();
}

// Copies the edits into vymer_ in the order of kPole and stops at the first amount that cannot be
// read. The fields before it are then already stored; that does no lasting harm, as the edits keep
// their texts and the next call reads them all again.
bool TFormMDF::prectiPole(QString& chyba)
{
    for (const auto& p : kPole) {
        const QString s = QLatin1String(p.sloupec);
        const QString text = pole_.value(s)->text().trimmed();
        if (Currency* c = castkaVymeru(vymer_, s)) {
            const std::optional<Currency> h = prectiCastku(text);
            if (!h) {
                chyba = Tdf("Chybně zadaná hodnota \"") + text + Tdf("\" - ") + Tdf(p.titulek) + QStringLiteral(" !");
                return false;
            }
            *c = *h;
        } else if (s == QLatin1String("OBDOBI")) {
            bool ok = false;
            // An unreadable period or date does not stop the reading: it goes on as 0 or as a null
            // QDate, and before a write the whole assessment passes through Vymery::Kontrola().
            vymer_.obdobi = text.toInt(&ok);
            if (!ok) vymer_.obdobi = 0;
        } else if (s == QLatin1String("DATVYST")) {
            vymer_.datVyst = format::strToDate(text).value_or(QDate());
        } else {
            vymer_.poznamka2 = text;
        }
    }
    return true;
}

void TFormMDF::poleOpusteno(const QString& sloupec)
{
    // Edits can lose focus while browsing too, and then nothing may be recomputed.
    if (!bF2 && !bF9) return;
    // Only these four fields start a split. Leaving HODTARIF2, MESTARIF2 or a percentage changes
    // nothing at once; their texts are read with the next split or on writing.
    static const QMap<QString, Vymery::Pole> deleni = {{QStringLiteral("HODTARIF1"), Vymery::Pole::HodTarif1},
                                                      {QStringLiteral("HODTARIF"), Vymery::Pole::HodTarif},
                                                      {QStringLiteral("MESTARIF1"), Vymery::Pole::MesTarif1},
                                                      {QStringLiteral("MESTARIF"), Vymery::Pole::MesTarif}};
    if (!deleni.contains(sloupec)) return;
    QString chyba;
    // All the edits are read first, since Rozdel() works on vymer_ and needs the current
    // percentages and rates, not just the field that was left.
    if (prectiPole(chyba)) chyba = Vymery::Rozdel(vymer_, deleni.value(sloupec));
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return;
    }
    // The six rates are shown again from vymer_ after the split. setText() does not emit
    // editingFinished, so this does not start another split.
    for (const char* s : {"HODTARIF1", "HODTARIF2", "HODTARIF", "MESTARIF1", "MESTARIF2", "MESTARIF"})
        pole_.value(QLatin1String(s))->setText(TextCastkyMezd(*castkaVymeru(vymer_, QLatin1String(s)), 2));
}

void TFormMDF::btnZapsatClick()
{
    if (!bF2 && !bF9) return;
    QString chyba;
    // The check runs only when the reading succeeded, so chyba holds either the unreadable amount
    // or the message of Kontrola(), whose empty text means the assessment can be written.
    if (!prectiPole(chyba) || !(chyba = Vymery::Kontrola(vymer_)).isEmpty()) {
        // the entry stays open to be mended
        ui::ShowMessage(chyba);
        return;
    }
    // bF9 tells Zapis() whether this is a correction or a new assessment, so it must be passed
    // before StartProhlizeni() clears it. The list is reloaded after a failure as well, which
    // closes the entry.
    const TVysledekUkonu v = Vymery::Zapis(DataModule1->pFIBDBData, vymer_, bF9, TM001.ObdobiMzdy, TH002.CU);
    if (!v) ui::ErrorBox(v.zprava);
    NactiVymery();
    StartProhlizeni();
}

// The one button has two meanings: with an entry open it asks whether to abandon it and leaves the
// database alone, otherwise it deletes the current assessment.
void TFormMDF::btnZrusitClick()
{
    if (bF2 || bF9) {
        if (ui::Question(Tdf("Opravdu zrušit ") + (bF2 ? Tdf("zadání nového") : Tdf("opravu")) + Tdf(" výměru ?"))) StartProhlizeni();
        return;
    }
    const int r = DBGrid1->currentRow();
    // The row is tested before the question, so nothing is asked when no row is current, and the
    // index is valid for the period read below.
    if (r < 0 || r >= int(vymery_.size()) || !ui::Question(Tdf("Opravdu zrušit výměr ?"))) return;
    const TVysledekUkonu v = Vymery::Smaz(DataModule1->pFIBDBData, cPracov_, vymery_[size_t(r)].obdobi, TM001.ObdobiMzdy, TH002.CU);
    if (!v) ui::ErrorBox(v.zprava);
    NactiVymery();
    StartProhlizeni();
}
