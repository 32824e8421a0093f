#pragma once
// The report module windows hold: a report over rows with its template's
// name and storage (a ".pts" file, the lines kept with the window, or the
// owner's load and save hooks) and all its events. TSestDetail is a
// sub-report printed inside a detail area of its master.
#include <functional>
#include "reports/tsestavad.h"

class TSestava : public TSestavaD {
public:
    TSestava();
    ~TSestava() override;

    // ---- template naming: the file is ReportName in ReportDir, or in the program's folder
    QString ReportName() const override { return FReportName; }
    // Stores the value with its extension replaced by ".pts".
    void setReportName(const QString& v) override;
    QString ReportDir() const { return FReportDir; }
    // A non-empty folder gets a trailing separator and clears ReportAlias.
    void setReportDir(const QString& v);
    QString ReportAlias() const { return FReportAlias; }
    void setReportAlias(const QString& v);
    bool FReportDirIgnore = true;
    bool FIsStored = false;
    bool FPrepared = false;

    virtual QString NazevSouboru();
    QString CestaSouboru() const override;

    // ---- template and storage
    void PriradPredlohu(const TPredloha& lines) override;
    TSestError NactiPredlohuSestavy(bool ProEdit) override;
    TSestError UlozPredlohuSestavy() override;
    TSestError UlozPredlohuSestavyJako() override;
    void NactiSeznamObrazu(QStringList& AItems) override;
    bool NactiObrazSestavy(const QString& ANazev, TPicture& APicture) override;
    void PreparePicture(TPicture& APicture, int AWidth, int AHeight) override;

    // ---- readiness and the designer
    bool KontrolaAktivity() override;
    bool JeDetail() const override { return false; }
    TSestError EditWhere(int left, int top, int right, int bottom) override;

    // ---- hooks of the layout run and the preview
    void TiskOddilu(int Oddil, bool& Tisk) override;
    void VypoctiFunkce() override;
    void PredTiskemNahledu() override;
    void PoTiskuNahledu() override;
    void AkceNahledu(int page) override;

    // ---- the component's background picture
    QString Background() const { return FBackgroundComp; }
    void setBackground(const QString& v) { FBackgroundComp = v; }
    bool PrintBackground() const { return FPrintBackgroundComp; }
    void setPrintBackground(bool v) { FPrintBackgroundComp = v; }

    std::function<bool(TSestava&)> OnUlozPredlohu;
    std::function<bool(TSestava&, QString&)> OnUlozPredlohuJako;
    std::function<bool(TSestava&)> OnNactiPredlohu;
    std::function<void(TSestava&)> BeforeEdit, BeforePreview, BeforePrint, BeforePrintPreview;
    std::function<void(TSestava&)> AfterEdit, AfterPreview, AfterPrint, AfterPrintPreview;
    std::function<bool(TSestava&, TSestError)> OnError;
    std::function<void(TSestava&)> OnVypoctiFunkce;
    std::function<void(TSestava&, int, bool&)> OnTiskOddilu;
    std::function<void(TSestava&, QStringList&)> OnNactiSeznamObrazu;
    std::function<bool(TSestava&, const QString&, TPicture&)> OnNactiObraz;
    std::function<void(TSestava&, TPicture&, int, int)> OnPreparePicture;
    std::function<void(TSestava&)> OnSetPredloha;
    std::function<void(TSestava&, int)> OnPreviewCustomEvent;

protected:
    void reportError(TSestError e) override;

private:
    QString FReportName;
    QString FReportAlias;
    QString FReportDir = QStringLiteral("./");
};

class TSestDetail : public TSestavaD {
public:
    bool JeDetail() const override { return true; }
    void TiskOddilu(int Oddil, bool& Tisk) override;
    void VypoctiFunkce() override;
    TSestError EditDetail(bool ADesign) override;

    std::function<void(TSestDetail&)> OnVypoctiFunkce;
    std::function<void(TSestDetail&, int, bool&)> OnTiskOddilu;
};

// The folder of the program: where templates are looked for when ReportDirIgnore is set.
QString reportProgramFolder();
