#pragma once
// The report engine's base: one report's template (its lines and the model
// read from them: sections, groups, functions, details), its description,
// parameter lines, data items, print variables and settings. It answers the
// expression evaluator for the values of its data items, parameters,
// functions and print variables. TSestavaD binds it to rows, TSestava is the
// report module windows hold, TSestDetail a sub-report printed inside a
// detail area of its master.
#include <memory>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include "reports/reportrowsource.h"
#include "reports/tbridge.h"
#include "reports/tlistformatu.h"
#include "reports/tlistfunkci.h"
#include "reports/toddilsestavy.h"
#include "reports/tsireportelement.h"
#include "reports/vyraz.h"

class TPicture;
class QPainter;
class TSestVystup;
class TFormInfo;

// The result of every report operation.
enum TSestError {
    seOK = 0,
    seClose = 1,
    seNeniTiskarna = 2,
    sePreruseno = 3,
    seCteniPredlohy = 4,
    seUkladaniPredlohy = 5,
    seWriteFile = 6,
    seBusy = 7,
    seCteniSpl = 8,
    seJina = 9
};

enum TSestLanguage { slUndefined, slASCII, slCP867, slCP852, slCP1250, slISO88592 };

// The template lines.
using TPredloha = QStringList;

class TSestavaTyp : public ReportDataProvider {
public:
    TSestavaTyp();
    ~TSestavaTyp() override;
    TSestavaTyp(const TSestavaTyp&) = delete;
    TSestavaTyp& operator=(const TSestavaTyp&) = delete;

    // ---- template naming (TSestava gives them meaning)
    virtual QString ReportName() const { return QString(); }
    virtual void setReportName(const QString&) {}
    virtual QString CestaSouboru() const { return QString(); }

    // ---- the template and its model
    const TPredloha& Predloha() const { return FPredloha; }
    // Copies the lines and reads them into the model (the model is emptied first).
    void setPredloha(const TPredloha& lines) { PriradPredlohu(lines); }
    virtual void PriradPredlohu(const TPredloha& lines);
    // Reads the lines into the model; answers true.
    bool NactiRadky(const QStringList& RadkyPredl);
    // Empties the sections and groups and clears the given lines.
    void VyprazdniRadky(QStringList& RadkyPredl);
    // The model written as template lines, in the order every writer keeps.
    QStringList writeTemplate() const;

    TSiReportElement* PridejPrvekOddilu(TOddilSestavy* Oddil, const QString& Radek);
    TPolSkup* PridejSkupinu(int k, const QString& Vyraz, bool NovaStr, int VyskaHlavy, bool Hlava, int VyskaPaty,
                            bool Pata);
    void ZrusSkupinu(int k);

    // ---- readiness
    virtual bool KontrolaAktivity() = 0;
    virtual bool JeDetail() const = 0;
    virtual bool MaDetail() const = 0;
    virtual bool NastavSestavu() = 0;
    bool JeZnakova() const { return FTypRastru == 1; }
    void NewPage() { FNewPage = true; }

    // ---- hooks of the layout run
    virtual void NactiData();
    virtual void TiskOddilu(int Oddil, bool& Tisk);
    virtual void TiskPrvku(TSiReportElement* Prvek, bool& Tisk);
    virtual void VypoctiFunkce() {}
    virtual void PredTiskemNahledu() {}
    virtual void PoTiskuNahledu() {}
    virtual void AkceNahledu(int) {}
    virtual void KresliPaintBox(int Index, int Width, int Height, QPainter& Canvas);
    virtual void KresliPaintBoxVelikost(int Index, int Width, int Height, int& Pos, int& Next, QPainter& Canvas);

    // ---- data items, parameters and print variables
    const QStringList& NazvyPolozek() const { return FNazvyPolozek; }
    // Copies the names; the values become "Položka 1", "Položka 2" …
    virtual void NastavNazvyPolozek(const QStringList& names);
    const QStringList& PopisyPolozek() const { return FLabelyPolozek; }
    void setPopisyPolozek(const QStringList& l) { FLabelyPolozek = l; }
    const QStringList& ObsahyPolozek() const { return FObsahyPolozek; }
    void setObsahyPolozek(const QStringList& l) { FObsahyPolozek = l; }
    const QStringList& Parametry() const { return FParametry; }
    void setParametry(const QStringList& l) { FParametry = l; }

    virtual TFieldTypeS DataTypePolozky(int Index);
    virtual TAlignment AlignmentPolozky(int Index);
    virtual int DisplayWidthPolozky(int Index);
    TCalcType PolozkaAsCalc(int Index);
    virtual QString PolozkaAsString(int Index);
    virtual QString PolozkaAsEditor(int Index);
    virtual TPicture* PolozkaAsGraphic(int Index);
    virtual double PolozkaAsFloat(int Index);
    virtual bool PolozkaIsNull(int Index);
    TCalcType VariableAsCalc(int Index) const;
    QString NazevPolozky(int Index) const;
    int IndexPolozky(const QString& Nazev) const;
    QString LabelPolozky(int Index) const;
    int PocetPolozek() const { return int(FNazvyPolozek.size()); }
    QString NazevParametru(int Index) const;
    QString LabelParametru(int Index) const { return NazevParametru(Index); }
    virtual TStepResult ZmenaDat(TStepDir Smer);
    QString GetGroupData(const QString& Vyraz) const;
    // The evaluator's questions (see ReportDataProvider).
    int PoskytniData(int code, TCalcType& value) override;
    // Puts this report into the evaluator's provider slot.
    void registerProvider() { setDataProvider(this); }

    // ---- template storage and pictures
    virtual TSestError NactiPredlohuSestavy(bool ProEdit);
    virtual TSestError UlozPredlohuSestavy();
    virtual TSestError UlozPredlohuSestavyJako();
    virtual void NactiSeznamObrazu(QStringList& AItems);
    virtual bool NactiObrazSestavy(const QString& ANazev, TPicture& APicture);
    virtual void PreparePicture(TPicture&, int, int) {}
    // Loads the background picture: the template's own name, else the component's.
    void NactiPozadi();
    bool TisknoutPozadi() const;

    // ---- master and detail
    TSestavaTyp* MasterSestava() const { return FMasterSestava; }
    void setMasterSestava(TSestavaTyp* m);
    const TListDetailu& Detaily() const { return FDetaily; }
    TListDetailu& Detaily() { return FDetaily; }

    // ---- the layout run (rozvrh.cpp)
    // Lays the template out over the records into the output: a master into its own
    // emptied output, a detail (Master false) into the output its master lent it.
    // seOK, or sePreruseno when the user aborted in the progress window.
    TSestError PripravPreview(bool Master);
    // Lays this detail out inside its master's section: AOfs and AOfsStr come in as the
    // detail element's top and page offset and go out as the origin and page offset at
    // which the master's section continues. ANs is not used.
    void VytiskniDetail(TSiReportElement* APr, int& AOfs, int& AOfsStr, TSestVystup* AVystup, bool ANs);
    // The output the run writes to (the report's own unless a master lent it its own).
    TSestVystup& Vystup();
    int PagesCount() const;
    int ActualPage() const;
    int ActualPosition() const;
    void setActualPosition(int v);
    // The progress window of the master's run in progress (null outside a run).
    TFormInfo* FInfo = nullptr;
    // The user asked to stop the run in progress (its master's progress window).
    bool Preruseno() const;

    // ---- the designer
    // Opens the designer on the report: OK gives seOK, anything else sePreruseno.
    virtual TSestError EditWhere(int left, int top, int right, int bottom);
    TSestError Edit() { return EditWhere(0, 0, 0, 0); }
    TSestError EditDesign()
    {
        FDesign = true;
        return Edit();
    }
    virtual TSestError EditDetail(bool ADesign);
    // True while the designer has the report open (its description is then not taken from templates).
    bool VEditoru() const { return FVEditoru; }

    // ---- settings and state (the template's settings lines fill most of them)
    // The generator's version text.
    QString Version() const { return VratVerziGeneratoru(); }
    QString Popis() const { return FPopis; }
    void setPopis(const QString& p) { FPopis = p; }
    QString IniFileName() const { return FIniFileName; }
    void setIniFileName(const QString& n) { FIniFileName = n; }

    int FNumCopies = 1;
    int FStartPage = 1, FEndPage = 9999;
    bool FNewPage = false;
    int FMaxRecords = 0;
    int FRecords = 0;
    TSestLanguage FExportLanguage = slUndefined;
    bool FTiskJedenZaznam = false;
    bool KonecTisku = false;
    QDateTime FHodnDT;
    int FRowNumber = 0;
    int FPageNumber = 0;
    int FVariableOffset = 0;
    int FPocetPrazdnych = 0;
    bool FPrintDisabled = false;
    bool FAllowNullValues = false;
    bool FCustomControlVisible = false;
    QString FCustomControlHint;
    bool FDesign = false;
    bool FAutoPageSize = false;
    bool FPrvniTelo = true;
    QString FBackgroundComp;
    bool FPrintBackgroundComp = false;
    bool FShowBackground = false;
    bool FPrintBackground = false;
    bool FStretchBackground = false;
    int FBackgroundX = 0, FBackgroundY = 0, FBackgroundW = 0, FBackgroundH = 0;
    QString FBackground;
    std::unique_ptr<TPicture> FBackgroundPicture;
    bool FAllowPrgCond = true;
    int FVerze = 15, FPodVerze = 0, FRevize = 0;
    int FTypRastru = 0;
    int FJednotky = 0;
    int FRastrX = 8, FRastrY = 8;
    float FGRastrX = 0, FGRastrY = 0;
    int FRadkovani = 0;
    int FRoztecZn = 0;
    // The designer's grid switches: the report ignores them but writes them back.
    bool showGrid = false;
    bool snapToGrid = false;

    TListOddilu Oddily;
    TListFunkci Funkce;
    TListSkupin Skupiny;
    TListFormatu Formaty;

    int FiktPocetSloup = 1;
    int FiktMeziSloupci = 0;
    int FiktMeziRadky = 0;
    bool NoveTeloNovaStr = false;
    bool NovaStrZacatek = false;
    bool NovaStrKonec = false;
    bool KonecKPate = false;
    bool NePrvniHlava = false;
    bool NePosledniHlava = false;
    bool NePosledniPata = false;
    bool PouzePrvniPata = false;
    bool IsComposite = false;
    bool ShowInfo = false;

protected:
    // The designer's page: binds it, shows it and answers OK or not.
    TSestError openDesigner(bool ProEdit, bool Design);
    // Tells the error to the owner (TSestava's OnError); the base has nobody to tell.
    virtual void reportError(TSestError) {}

    TPredloha FPredloha;
    QStringList FParametry;
    QStringList FNazvyPolozek;
    QStringList FLabelyPolozek;
    QStringList FObsahyPolozek;
    QString FPopis = QStringLiteral("Tisková úloha VELOR");
    QString FIniFileName = QStringLiteral("SestDLL.ini");
    bool FVEditoru = false;

private:
    void readSetting(QString line);
    void readFunction(QString line);
    void applySectionSetting(int section, bool visible, int height, int flags);
    int sectionFlags(int section) const;

    TSestavaTyp* FMasterSestava = nullptr;
    TListDetailu FDetaily;
    std::shared_ptr<TSestVystup> FVlastniVystup;   // made by the layout run; its deleter lives there
    TSestVystup* FVystup = nullptr;
};
