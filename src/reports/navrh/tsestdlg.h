#pragma once
// "Nastavení parametrů sestavy": a template's report-wide settings — title,
// paper (format, orientation, margins, label columns), grid, background,
// measuring unit, the five fixed sections and the groups. The designer fills
// it and reads it back after OK; the groups page edits the designer's group
// records at once (Storno does not take those changes back).
#include <QDialog>
#include <QImage>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TFormatPapiru;
class TNavrharSestavy;
class TPanelCanvasSest;
struct TPolSkupE;

class TSestDlg : public QDialog {
public:
    TSestDlg(TNavrharSestavy& ANavrhar, QWidget* parent = nullptr);

    // For a detail report: the paper and the page head and foot are its master's.
    void NastavDetail(bool JeDetail);
    void NaplnFormaty();
    void NaplnPapir();
    void SetFiktFotmat(const TFormatPapiru& AForm);
    void SetBackgroundRect(int AL, int AT, int AW, int AH);
    int LGetFiktSirkaPapiru() const;
    int LGetFiktVyskaPapiru() const;
    // Shows the lengths in another unit.
    void SetJednotky(int AUnits);
    int Jednotky() const { return FUnits; }
    // All pages (below 0) or one: 1 "Papír", 2 "Rastr", 3 "Oddíly", 4 "Skupiny", another "Sestava".
    void UkazStranky(int AStrana);
    // Shows the group of a line of the groups list.
    void VyberSkupinu(int Index);
    // Runs the handlers that enable the grid, background and page-break controls.
    void ObnovZavislosti();
    // The margins are checked against the printer when a graphic template closes with OK.
    void accept() override;

    int LFiktOrientace = 0;
    bool LZmenaOrientace = false;
    int LFiktSirkaPapiru = 826, LFiktVyskaPapiru = 1169;
    int LFiktOkrajLevy = 0, LFiktOkrajPravy = 0, LFiktOkrajHorni = 0, LFiktOkrajDolni = 0;
    int LFiktPocetSloup = 1, LFiktMeziSloupci = 0;
    TPolSkupE* FSk = nullptr;

    QTabWidget* Stranky;
    // "Sestava"
    QLineEdit *EReportName, *EReportDir, *ENumCopies, *EStartPage, *EEndPage, *EMaxRecords, *ENazev;
    // "Papír"
    TPanelCanvasSest* PaintBoxPapiru;
    QLabel *InfoRozmer, *InfoRozmerT, *InfoRozmerUnit, *InfoRozmerS;
    QSpinBox *SEOkrajLevy, *SEOkrajPravy, *SEOkrajHorni, *SEOkrajDolni, *SEMeziSloup, *SEPocSloup;
    QGroupBox *GBFormat, *GBOrientace, *GBOkraje;
    QComboBox* CBFormaty;
    QPushButton *ButtonEditFormat, *ButtonInsertFormat, *ButtonDeleteFormat;
    QRadioButton *RbOrientationP, *RbOrientationL;
    QCheckBox* CbAllowChangeOrientation;
    // "Rastr"
    QCheckBox *CheckBoxTiskPozadi, *CheckBoxPozadi, *CheckBoxCelyPapir;
    QComboBox* CBBackgroundFile;
    QSpinBox *SpinEditUmL, *SpinEditUmT, *SpinEditUmW, *SpinEditUmH;
    QRadioButton *RbGraficky, *RbZnakovy;
    std::array<QRadioButton*, 3> RgRoztecZn{};
    QGroupBox *GBVelikostRastru, *GBRoztecZn;
    QCheckBox *CBZobrRastr, *CBZarovRastr;
    QLineEdit *EditRastrX, *EditRastrY;
    QComboBox* ComboBoxUnits;
    // "Oddíly"
    std::array<QCheckBox*, 5> CBOdd{};    // CBOddZ, CBOddH, CBOddT, CBOddK, CBOddP
    std::array<QLineEdit*, 5> EditH{};    // EditHZ, EditHH, EditHT, EditHK, EditHP
    QCheckBox *CbNtNs, *CbNsZac, *CbNsKon, *CbNePosledniHlava, *CbNePrvniHlava, *CbNePosledniPata, *CbKonecKPate,
        *CbPouzePrvniPata;
    // "Skupiny"
    QListWidget* LBSkupPol;
    QPushButton *SBInsSk, *SBDelSk, *SBVyrazSk;
    QLineEdit *EditFnVyr, *EditHS, *EditHU;
    QCheckBox *CBOddS, *CBOddU, *CBNsNs, *CBSkPodle;

    int TypRastru() const;
    int RoztecZn() const;
    void setTypRastru(int t);
    void setRoztecZn(int r);

private:
    QWidget* vytvorSestavu();
    QWidget* vytvorPapir();
    QWidget* vytvorRastr();
    QWidget* vytvorOddily();
    QWidget* vytvorSkupiny();
    QSpinBox* spin(QWidget* rodic, const char* jmeno, int od, int po);
    void ZmenaPapiru();
    void kresliPapir(class QPainter& p);
    void CBFormatyChange();
    void ukazFormat();
    void pridejFormat();
    void vynechFormat();
    void ulozFormaty();
    void RgTypRastruClick();
    void pozadiClick();
    void CbNsKonClick();
    void zmenaSkupiny();
    void vlozSkupinu();
    void smazSkupinu();
    void editujVyrazSkupiny();
    void nastavMaximaOkraju();

    TNavrharSestavy& FNavrhar;
    int FUnits = 0;
    bool fMenim = false;
    QImage Pattern;
    int FMaxSirka = 826, FMaxVyska = 1169;   // the margins may reach half of these
};
