#pragma once
// "Katalog sestav": the report catalogue as the administrator keeps it. The
// list of the reports with this workstation's printer of each ("Nastav
// tiskárnu", "Nastav výchozí"); the detail of a report (name, variant,
// printer, copies, mail, template) with the files mailed with it ("Přidat",
// "Smazat"); a template loaded from a file or saved to one, the empty
// templates filled from the template files, the path of the word processor
// and the dot-matrix print. The work is TSluzbaKataloguSestav's; this window
// only shows and edits.
//
// Opened from the main menu ("Správce → Katalog sestav").
#include <QList>
#include "admin/sluzbahs7.h"
#include "shared/context/seznamoken.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TFormHS7 : public OknoModulu {
    Q_OBJECT
public:
    explicit TFormHS7(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;   // this workstation's printer of the report, or "Výchozí tiskárna"
    QPushButton *btnPrvni = nullptr, *btnPredchozi = nullptr, *btnDalsi = nullptr, *btnPosledni = nullptr;
    QPushButton *btnZavrit = nullptr, *btnUlozit = nullptr, *btnLoad = nullptr, *btnSave = nullptr, *btnDopln = nullptr,
                *btnWord = nullptr, *btnTiskDOS = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QTableWidget* CRDBGrid1 = nullptr;
    QComboBox* ComboBoxPrinter1 = nullptr;
    QPushButton *btnNastavVybranou = nullptr, *btnNastavVychozi = nullptr;
    QLineEdit *EditNazev = nullptr, *EditVarianta = nullptr, *EditTiskarna = nullptr, *EditPocet = nullptr, *EditMail = nullptr;
    QPlainTextEdit* MemoPredloha = nullptr;
    QTableWidget* DBGrid3 = nullptr;
    QPushButton *btnNovaPriloha = nullptr, *btnVymazPrilohu = nullptr, *btnOpravitPrilohu = nullptr;

    const QList<TRadekKatalogu>& katalog() const { return katalog_; }
    // The report shown (nullptr when the catalogue is empty).
    const TRadekKatalogu* aktualni() const;
    // Moves to the report (name, variant); false when it is not in the catalogue.
    bool NajdiSestavu(const QString& nazev, const QString& varianta = {});

    void FormActivate(QObject* sender) override;
    void btnNastavVybranouClick();
    void btnNastavVychoziClick();
    void btnNovaPrilohaClick();
    void btnVymazPrilohuClick();
    void btnLoadClick();
    void btnSaveClick();
    void btnDoplnClick();
    void btnUlozitClick();
    void btnWordClick();
    void btnTiskDOSClick();
    // The file "Uložit předlohu" proposes: the templates' folder, the name and "_" + the variant when there is one.
    QString NavrhUlozeni() const;
    // F3: the first report whose name starts with the text typed (capitals ignored).
    void Hledej();

protected:
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    TSluzbaKataloguSestav sluzba() const;
    void obnov(int id = -1);
    void ukazRadek();
    void ukazPrilohy();
    void NastavTiskarnu(const QString& tiskarna);
    void vysledek(const TVysledekUkonu& v);
    QList<TRadekKatalogu> katalog_;
    QList<TPrilohaSestavy> prilohy_;
    QString poradi_;
};
