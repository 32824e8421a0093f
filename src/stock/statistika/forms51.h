#pragma once
// "Statistika skladu", docked in the main window from "Sklady → Statistika
// skladu": the saved definitions (the list, one definition's filters with the
// grouping and ordering boxes and the switches), "Výpočet  (F8)" into the
// summary and the detail of its current row, "Uložit výsledek", "Tisk  (F6)"
// and the bar chart. The work is statistika.h and vystupystatistiky.h.
#include <QHash>
#include <memory>
#include <vector>
#include "shared/context/seznamoken.h"
#include "shared/printing/tisk.h"
#include "stock/statistika/statistika.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class MemTable;
class TGrafStatistiky;
class QComboBox;

class TFormS51 : public OknoModulu {
    Q_OBJECT
public:
    explicit TFormS51(QWidget* parent = nullptr);
    ~TFormS51() override;

    QTabWidget* PageControl1 = nullptr;
    QPushButton *btnPrvni = nullptr, *btnPredchozi = nullptr, *btnDalsi = nullptr, *btnPosledni = nullptr;
    QPushButton *btnNove = nullptr, *btnOprav = nullptr, *btnUloz = nullptr, *btnZrusit = nullptr;
    QPushButton *btnVypocet = nullptr, *btnVysl = nullptr, *btnZavrit = nullptr, *btnTisk = nullptr;
    QTableWidget* DBGrid3 = nullptr;   // the definitions
    QTableWidget* DBGrid1 = nullptr;   // the summary
    QTableWidget* DBGrid2 = nullptr;   // the detail of its current row
    QLineEdit *EditPoradi = nullptr, *EditZadani = nullptr;
    QLineEdit *EditVysPoradi = nullptr, *EditVysZadani = nullptr;
    QLabel* LabelVypocteno = nullptr;
    // The filter edits by S061 column, the grouping ("Sum101") and ordering ("Sort101") boxes by code.
    QHash<QString, QLineEdit*> pole;
    QHash<QString, QCheckBox*> sum, sort;
    QCheckBox *CheckBoxArchiv = nullptr, *CheckBoxBezFP = nullptr, *CheckBoxBezVO = nullptr;
    QCheckBox *CheckBoxRokCel = nullptr, *CheckBoxRokMes = nullptr, *CheckBoxUkazVahu = nullptr;
    // The chart page.
    TGrafStatistiky* Graf1 = nullptr;
    QComboBox* ComboBoxY = nullptr;
    QCheckBox *CheckBox3D = nullptr, *CheckBoxLegenda = nullptr;
    QLineEdit *EditOsaX = nullptr, *EditOsaY = nullptr, *EditVynechat = nullptr;
    QPushButton *btnVytvorGraf = nullptr, *btnTiskGrafu = nullptr;

    bool bF2 = false, bF9 = false;
    const std::vector<stock::statistika::Definice>& definice() const { return definice_; }
    MemTable& souhrn() { return *dat1_; }
    MemTable& detail() { return *dat2_; }
    const stock::statistika::Definice& vypoctena() const { return vypoctena_; }

    void btnNoveClick();
    void btnOpravClick();
    void btnUlozClick();
    void btnZrusitClick();
    void btnVypocetClick();
    void btnVyslClick();
    void btnTiskClick();
    void btnVytvorGrafClick();
    void BitBtn1Click();
    void FormActivate(QObject* sender) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void vytvorHorniPanel();
    QWidget* vytvorDetail();
    QWidget* skupina(const QString& titulek, const std::vector<std::tuple<QString, QStringList, QString>>& radky);
    QWidget* vytvorVysledky();
    QWidget* vytvorGrafy();
    void nactiDefinice(qint64 vybrat);
    void ukazDefinici();
    void ukazSeznamy();
    void stavTlacitek();
    bool prectiDefinici(stock::statistika::Definice& d);
    void poleOpustil(QLineEdit* e);
    void boxKliknut(QCheckBox* b, bool souhrnny);
    void ukazSouhrn();
    void ukazDetail();
    void radekSouhrnu();
    void tridSouhrn(QTableWidget* g, int sloupec, bool detail);
    bool PripravDataTisk(const QString& sablona, TiskovaUloha& u);
    QHash<QString, QVariant> hodnotyRadku(int radek) const;

    std::vector<stock::statistika::Definice> definice_;
    int aktualni_ = -1;
    stock::statistika::Definice upravovana_, vypoctena_;
    stock::statistika::ZakladDotazu zaklad_;
    std::unique_ptr<MemTable> dat1_, dat2_, dat3_, tisk_;
    QHash<QLineEdit*, QString> zapamatovana_;
    bool ukaz_ = false;
    TPoleTisku tisky_{};
    int pocetTisku_ = 0;
    int tridenyStl_[2] = {-1, -1};
    bool sestupne_[2] = {false, false};
};

void RegistrujStatistikuSkladu();
