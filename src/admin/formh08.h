#pragma once
// The window "Záloha dat": the backup of the firm's data or of the common
// data, their restore from a backup of the list, and the backup settings. A
// view of the backup service (admin/sluzbazalohy.h): it shows, asks and
// reports; the service does the work.
#include <QDialog>
#include <QString>
#include <vector>
#include "admin/sluzbazalohy.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TFormH08 : public QDialog {
    Q_OBJECT
public:
    explicit TFormH08(QWidget* parent = nullptr);

    // The settings read (copied once from the older common key), the pages filled.
    bool Nacti();

    QLineEdit *EditFirma = nullptr, *EditRok = nullptr;
    QPushButton* btnKonec = nullptr;
    QTabWidget* PageControl1 = nullptr;
    // "Zálohování dat"
    QLineEdit* EditSouborZal1 = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;   // 0 the chosen firm's data, 1 the common data
    QPushButton* btnZaloha = nullptr;
    QCheckBox* CheckBoxZip1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    // "Obnova dat"
    QLineEdit* EditSouborZal2 = nullptr;
    QButtonGroup* RadioGroup2 = nullptr;
    QPushButton* btnObnova = nullptr;
    QCheckBox* CheckBoxZip2 = nullptr;
    QPushButton* btnNajdiCestu = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    QTableWidget* DBGrid2 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    // "Nastavení"
    QLineEdit *EditSoub3 = nullptr, *EditWorkDir = nullptr, *EditShareDir = nullptr, *EditPocet3 = nullptr;
    QButtonGroup* RadioGroupCis3 = nullptr;
    QCheckBox *CheckBoxZip3 = nullptr, *CheckBoxLog3 = nullptr, *CheckBox33 = nullptr;
    QPushButton* btnUlozPar = nullptr;
    QLineEdit *EditHeslo1 = nullptr, *EditHeslo2 = nullptr;
    QPushButton* btnUlozHeslo = nullptr;

    // "Vytvořit zálohu dat": true when the backup was made.
    bool btnZalohaClick();
    // "Obnovit data ze zálohy" on the selected backup of the list.
    bool btnObnovaClick();
    // "Uložit nastavení": false (with the message) when a folder cannot be used.
    bool btnUlozParClick();
    void btnUlozHesloClick();
    // The backups of the restore page's folder into the list.
    void NactiSeznamZaloh();

    // The backup started by the main window's closing: it runs at once and
    // the window closes when it is done.
    bool provedZalohu = false;

private:
    QString klic_, klicDat_, slozkaProgramu_;
    zaloha::Nastaveni nastaveni_;
    std::vector<zaloha::Polozka> seznam_;
    bool pracuje_ = false;

    QWidget* strankaZalohy();
    QWidget* strankaObnovy();
    QWidget* strankaNastaveni();
    void propoj();
    void obnovSouborZalohy();
    void obnovSlozkuObnovy();
    void naplnNastaveni();
    void zapisPrubeh(const QString& text);
    zaloha::Ukol ukol(bool spolecna) const;
    bool zavriOkna();
};

// "Správce → Záloha dat": the window, modal; `automaticky` for the backup
// before the program ends.
void OtevriZalohuDat(bool automaticky);
// The folder the backup settings belong to and its default folders sit in:
// the installation the program was started over (its INI file's folder).
QString SlozkaProgramuZaloh();
// The menu command of the window.
void RegistrujZalohuDat();
