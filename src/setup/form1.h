#pragma once
// "Korvantis - instalace programu": the setup program's one window. Its main
// page offers the server job, the program job, the fonts and the information
// page; the jobs' work is instalace::InstalujServer / InstalujAplikaci /
// InstalujFonty, this window only takes the fields and shows the progress.
#include <QDialog>
#include "setup/sluzbainstalace.h"

class QCheckBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTextEdit;

class TForm1 : public QDialog {
    Q_OBJECT
public:
    // `slozkaInstalace`: the setup program's folder (its own when empty).
    explicit TForm1(const QString& slozkaInstalace = {}, QWidget* parent = nullptr);

    QString slozkaInstalace() const { return slozka_; }
    // Where the launchers and the fonts go (the user's folders when empty).
    QString slozkaPlochy, slozkaNabidky, slozkaFontu;

    QStackedWidget *PageControl1 = nullptr, *PageControl21 = nullptr;
    QLabel *StatusPanel0 = nullptr, *StatusPanel1 = nullptr, *LabelInstQX1 = nullptr;
    QTextEdit *RichEdit1 = nullptr, *RichEdit21 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton *btnInstalaceFB = nullptr, *btnInstalaceQX = nullptr, *btnInstQxOL = nullptr, *btnUkazInfo = nullptr,
                *btnKonec = nullptr, *btnInstFBkonec = nullptr, *btnInstFB_Prev = nullptr, *btnInstFB_Next = nullptr,
                *btnInstQXuloz = nullptr, *btnInstQXnacti = nullptr, *btnInstQXinstal = nullptr,
                *btnInstQXkonec = nullptr, *btnINfoKonec = nullptr;
    QLineEdit *EditInstFBsysHeslo = nullptr, *EditInstFBsysHeslo2 = nullptr, *EditInstFBserverName = nullptr,
              *EditInstFBdata = nullptr, *EditInstFBpocet = nullptr, *EditInstQXcil = nullptr,
              *EditInstQXsysHeslo = nullptr, *EditInstQXserverName = nullptr, *EditInstQXdbPathName = nullptr,
              *EditInstQXcisloPC = nullptr;
    QCheckBox *CheckBoxInstalFB = nullptr, *CheckBoxChangeSUpasw = nullptr, *CheckBoxAddMerval = nullptr,
              *CheckBoxAddPrenos = nullptr, *CheckBoxData = nullptr, *CheckBoxDxx = nullptr, *CheckBox1 = nullptr,
              *CheckBox2 = nullptr, *CheckBoxQXlinkDesktop = nullptr, *CheckBoxQXlinkStart = nullptr;

    void InstalujServer();
    void InstalujAplikaci();
    void InstalujFonty();
    void btnInstQXulozClick();
    void btnInstQXnactiClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postav();
    void postavUvod();
    void postavServer();
    void postavProgram();
    void postavInformace();
    void propoj();
    QPushButton* tlacitko(QWidget* rodic, QLayout* l, const char* jmeno, const char* text);
    QLineEdit* pole(QWidget* rodic, const char* jmeno, const QString& text, bool heslo = false);
    void nactiNapovedu();
    void stranka(int i, const QString& panel0);
    instalace::ParametryAplikace parametryAplikace() const;
    QString slozka_;
};
