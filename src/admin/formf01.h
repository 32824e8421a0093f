#pragma once
// "Prohližení, opravy a zařazení firem": the installation's firms in a list
// and one firm on a detail page, a new firm, its correction, its delete, its
// logo and stamp for the prints and its panel colour. A modal dialog the menu
// item "Firmy" runs; the data work is TSluzbaFirem's, this window only shows
// and edits.
#include <QDialog>
#include <QHash>
#include <QList>
#include "admin/sluzbaf01.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

// Runs the firms window from the main menu and frees it afterwards.
void OtevriFirmy();

class TFormF01 : public QDialog {
    Q_OBJECT
public:
    explicit TFormF01(QWidget* parent = nullptr);
    ~TFormF01() override;

    enum class Rezim { Prohlizeni, Nova, Oprava };
    Rezim rezim() const { return rezim_; }

    // ---- components
    QTabWidget* PageControl1 = nullptr;   // "Seznam", "Detail"
    QLineEdit* EditHledej = nullptr;      // search line "Název firmy"
    QCheckBox* CheckBoxNazev = nullptr;   // "Podle názvu"
    QTableWidget* DBGrid1 = nullptr;
    QHash<QString, QLineEdit*> pole;      // the detail's edits by column (upper case)
    QLabel* LabelCislo = nullptr;         // the firm number shown
    QLabel *ImageLogo = nullptr, *ImageRazitko = nullptr;
    QLabel* PanelUkazka = nullptr;        // the colour sample "Ukázka"
    QPushButton *btnNova = nullptr, *btnOpravit = nullptr, *btnUlozit = nullptr, *btnZrusit = nullptr,
                *btnZavrit = nullptr, *btnAres = nullptr, *btnLogo = nullptr, *btnLogoOdstranit = nullptr,
                *btnRazitko = nullptr, *btnRazitkoOdstranit = nullptr, *btnBarva = nullptr;

    // ---- commands
    void btnNovaClick();
    void btnOpravitClick();
    void btnAresClick();
    void btnUlozitClick();
    void btnZrusitClick();
    // A picture into the logo (true) or the stamp from a file, or removed.
    void NactiObrazek(bool logo, const QString& soubor);
    void btnLogoClick(bool logo);
    void OdstranObrazek(bool logo);
    void btnBarvaClick();
    // The search line's text applied to the list.
    void Hledej(const QString& text);

    // The firm of the list's current row; null when none.
    const TFirma* aktualni() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postavSeznam(QWidget* strana);
    void postavDetail(QWidget* strana);
    void nactiSeznam(int naCislo);
    void naplnMrizku(int naCislo);
    void zobraz(const TFirma& f);
    void prevezmi(TFirma& f) const;
    void nastavTlacitka();
    void ukazObrazky();
    void ukazBarvu(int barva);
    void opustPole(const QString& nazev);

    TSluzbaFirem sluzba_;
    QList<TFirma> firmy_;
    TFirma upravovana_;
    Rezim rezim_ = Rezim::Prohlizeni;
};
