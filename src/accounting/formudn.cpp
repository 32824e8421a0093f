// The administrator's SQL editor: loading and saving the text, a query's rows
// into the grid, a script through the runner.
#include "accounting/formudn.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTextCursor>
#include <QVBoxLayout>
#include "accounting/uzivatelskript.h"
#include "platform/db/database.h"
#include "platform/safefile.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "shared/records/paramrow.h"

namespace {

QString txtUdn(const char* s) { return QString::fromUtf8(s); }

} // namespace

TFormUDN::TFormUDN(QWidget* parent, std::function<bool(const TUkonKnihy&)> provedUkon)
    : QDialog(parent), provedUkon_(std::move(provedUkon))
{
    setObjectName(QStringLiteral("FormUDN"));
    setWindowTitle(txtUdn("Provádění uživatelských skriptů"));
    auto* l = new QVBoxLayout(this);
    auto* t = new QHBoxLayout;
    btnNacti = ui::Tlacitko(this, t, QStringLiteral("btnNacti"), txtUdn("Načíst"));
    btnUloz = ui::Tlacitko(this, t, QStringLiteral("btnUloz"), txtUdn("Uložit"));
    btnProved = ui::Tlacitko(this, t, QStringLiteral("btnProved"), txtUdn("Provést skript"));
    btnVymaz = ui::Tlacitko(this, t, QStringLiteral("btnVymaz"), txtUdn("Vymazat text"));
    t->addStretch();
    btnKonec = ui::Tlacitko(this, t, QStringLiteral("btnKonec"), txtUdn("Konec (Esc)"));
    l->addLayout(t);
    // The memo and the grid take their places from the order in which they are created as the
    // splitter's children: text above, rows below.
    auto* s = new QSplitter(Qt::Vertical, this);
    Memo1 = new QPlainTextEdit(s);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    CRDBGrid1 = new QTableWidget(s);
    CRDBGrid1->setObjectName(QStringLiteral("CRDBGrid1"));
    // The grid only shows a result; typing into it would not reach the database.
    CRDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(s, 1);
    auto* panel = new QHBoxLayout;
    const int sirky[] = {100, 400, 50};
    for (int i = 0; i < 3; ++i) {
        StatusBar1[i] = new QLabel(this);
        StatusBar1[i]->setObjectName(QStringLiteral("StatusBar1_%1").arg(i));
        StatusBar1[i]->setMinimumWidth(sirky[i]);
        // Only the middle label, which shows the loaded file's path, stretches with the window.
        panel->addWidget(StatusBar1[i], i == 1 ? 1 : 0);
    }
    StatusBar1[0]->setText(QStringLiteral("1:1"));
    l->addLayout(panel);
    connect(Memo1, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        const QTextCursor c = Memo1->textCursor();
        // Qt counts blocks and positions from 0 and the label from 1: block 2, position 4 shows as
        // 3:5.
        StatusBar1[0]->setText(QStringLiteral("%1:%2").arg(c.blockNumber() + 1).arg(c.positionInBlock() + 1));
    });
    connect(btnNacti, &QPushButton::clicked, this, [this] { btnNactiClick(); });
    connect(btnUloz, &QPushButton::clicked, this, [this] { btnUlozClick(); });
    connect(btnProved, &QPushButton::clicked, this, [this] { btnProvedClick(); });
    connect(btnVymaz, &QPushButton::clicked, this, [this] {
        Memo1->clear();
        Memo1->setFocus();
    });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    resize(800, 600);
    Memo1->setFocus();
}

// Both file dialogs start here. It is also the folder where the renumbering of accounts keeps its
// chart backups, so those scripts are at hand for loading.
QString TFormUDN::slozka() const { return QDir(programFolder()).filePath(QStringLiteral("zal")); }

void TFormUDN::btnNactiClick()
{
    const QString soubor = ui::ChooseFile(txtUdn("Načíst skript"), slozka(),
                                          txtUdn("SQL skripty (*.sql);;Textové soubory (*.txt);;Všechny soubory (*)"));
    // Done before the test for a cancelled choice, so the cursor is back in the text either way.
    Memo1->setFocus();
    if (soubor.isEmpty()) return;
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) {
        // The log gets the path and the system's reason, the user just a short message. The text
        // in the editor is left as it was.
        ZapisLog(txtUdn("Nelze načíst skript ") + soubor + QStringLiteral(": ") + f.errorString());
        ui::ShowMessage(txtUdn("Skript se nepodařilo načíst !"));
        return;
    }
    // The whole file is read at once and taken as UTF-8, which is also how btnUlozClick writes it.
    Memo1->setPlainText(QString::fromUtf8(f.readAll()));
    StatusBar1[1]->setText(txtUdn("Načteno: ") + soubor);
    // The path of an earlier save belonged to the previous text, so only the caption remains.
    StatusBar1[2]->setText(txtUdn("Uloženo:"));
}

void TFormUDN::btnUlozClick()
{
    QString soubor = ui::ChooseFile(txtUdn("Uložit skript"), slozka(), txtUdn("SQL skripty (*.sql);;Textové soubory (*.txt)"), true);
    Memo1->setFocus();
    if (soubor.isEmpty()) return;
    // A name without an extension gets .sql: "oprava" becomes "oprava.sql", while "oprava.txt" is
    // kept.
    if (QFileInfo(soubor).suffix().isEmpty()) soubor += QStringLiteral(".sql");
    QString chyba;
    // On failure the method ends before the label changes, so the status line names only files
    // that were really written.
    if (!safefile::writeReplace(Memo1->toPlainText().toUtf8(), soubor, &chyba)) {
        ZapisLog(txtUdn("Nelze uložit skript ") + soubor + QStringLiteral(": ") + chyba);
        ui::ShowMessage(txtUdn("Skript se nepodařilo uložit !"));
        return;
    }
    StatusBar1[2]->setText(txtUdn("Uloženo: ") + soubor);
}

// A query's rows in a read-only transaction: a query can change nothing.
void TFormUDN::ukazDotaz(const QString& text)
{
    // Declared outside the try so that the transaction, which lives inside it, has ended before
    // the grid is filled or a message waits for the user.
    uzivatelskript::Vysledek v;
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        v = uzivatelskript::Dotaz(t, text);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(txtUdn("Dotaz se nepodařilo provést !\r") + QString::fromUtf8(e.what()));
        // The grid is not touched yet, so the rows of the previous query stay on view.
        return;
    }
    // clear drops cells and headings but keeps the old dimensions; the column count must be set
    // before the headings, which have no columns to go to otherwise.
    CRDBGrid1->clear();
    CRDBGrid1->setColumnCount(int(v.sloupce.size()));
    CRDBGrid1->setHorizontalHeaderLabels(v.sloupce);
    CRDBGrid1->setRowCount(int(v.radky.size()));
    for (int r = 0; r < int(v.radky.size()); ++r)
        for (int s = 0; s < v.radky[size_t(r)].size(); ++s) CRDBGrid1->setItem(r, s, new QTableWidgetItem(v.radky[size_t(r)][s]));
    // The query stops at a limit of rows; the number shown is how many were actually fetched.
    if (v.oriznuto) ui::ShowMessage(txtUdn("Zobrazeno je jen prvních ") + QString::number(v.radky.size()) + txtUdn(" řádků dotazu."));
    CRDBGrid1->setFocus();
}

void TFormUDN::btnProvedClick()
{
    const QString text = Memo1->toPlainText();
    // A query runs at once without a question. Any other text, a blank one included, goes on to
    // the script branch.
    if (uzivatelskript::JeDotaz(text)) {
        ukazDotaz(text);
        return;
    }
    // The blank text is tested first, so the question appears only when there is something to run.
    if (text.trimmed().isEmpty() || !ui::Question(txtUdn("Opravdu spustit skript ?"))) {
        Memo1->setFocus();
        return;
    }
    // The closing message depends on the runner's answer; when it returns false, nothing more is
    // shown from here and the script stays in the editor.
    if (provedUkon_(uzivatelskript::Ukon(text))) ui::ShowMessage(uzivatelskript::TextHotovo());
    Memo1->setFocus();
}
