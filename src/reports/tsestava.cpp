// The report of module windows: template naming and storage, readiness,
// the designer entry and the owner's events.
#include "reports/tsestava.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "platform/ui.h"
#include "reports/ptssoubor.h"
#include "reports/tpicture.h"
#include "shared/startup/formh02.h"
#include "shared/context/globaly.h"

namespace {

bool isSeparator(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); }

// The name with its extension replaced (or appended), as the classic ChangeFileExt does.
QString changeExtension(const QString& name, const QString& ext)
{
    for (qsizetype i = name.size() - 1; i >= 0; --i) {
        const QChar c = name[i];
        if (c == QLatin1Char('.')) return name.left(i) + ext;
        if (isSeparator(c) || c == QLatin1Char(':')) break;
    }
    return name + ext;
}

QString folderOf(const QString& path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (isSeparator(path[i]) || path[i] == QLatin1Char(':')) return path.left(i + 1);
    return QString();
}

// Lower case of the letters A to Z only.
QString lowerAscii(QString s)
{
    for (QChar& c : s)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
    return s;
}

} // namespace

QString reportProgramFolder()
{
    if (FormH02 && !FormH02->programDir.isEmpty()) return FormH02->programDir;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

TSestava::TSestava() = default;
TSestava::~TSestava() = default;

void TSestava::setReportName(const QString& v) { FReportName = changeExtension(v, QStringLiteral(".pts")); }

void TSestava::setReportDir(const QString& v)
{
    if (v.isEmpty()) {
        FReportDir.clear();
        return;
    }
    FReportDir = isSeparator(v.back()) ? v : v + QLatin1Char('/');
    FReportAlias.clear();
}

void TSestava::setReportAlias(const QString& v)
{
    FReportAlias = v;
    if (!v.isEmpty()) FReportDir.clear();
}

QString TSestava::NazevSouboru()
{
    QString path;
    if (!FReportAlias.isEmpty()) {
        if (Bridge().TableTypeOK()) {
            const QString folder = Bridge().GetAliasPath(FReportAlias).left(255);
            if (!folder.isEmpty()) path = (isSeparator(folder.back()) ? folder : folder + QLatin1Char('/')) + FReportName;
            else
                ui::WarningBox(QStringLiteral("Neznámý alias: %1\rBude použito stand. nastavení").arg(FReportAlias),
                               QStringLiteral("Varování"));
        } else {
            // our rows have no database aliases: the folder rule applies
            ui::WarningBox(QStringLiteral("Nelze použít alias, protože není definován zdroj dat nebo není typu TDBDataSet"),
                           QStringLiteral("Varování"));
        }
    }
    if (path.isEmpty()) path = !FReportDirIgnore ? FReportDir + FReportName : reportProgramFolder() + FReportName;
    return path;
}

QString TSestava::CestaSouboru() const { return const_cast<TSestava*>(this)->NazevSouboru(); }

void TSestava::reportError(TSestError e)
{
    if (OnError) OnError(*this, e);
}

// ---------------------------------------------------------------- the template

void TSestava::PriradPredlohu(const TPredloha& lines)
{
    TSestavaD::PriradPredlohu(lines);
    if (OnSetPredloha) OnSetPredloha(*this);
}

TSestError TSestava::NactiPredlohuSestavy(bool ProEdit)
{
    TSestError r = seCteniPredlohy;
    if (OnNactiPredlohu) {
        // the owner's hook loads the template itself; its answer says only where from
        OnNactiPredlohu(*this);
        r = seOK;
    } else if (FIsStored) {
        PriradPredlohu(TPredloha(FPredloha));
        r = seOK;
    } else {
        const QString path = NazevSouboru();
        bool missing = false;
        TemplateText t = readTemplateFile(path, &missing);
        if (t.ok()) {
            r = seOK;
        } else if (!missing) {
            // a damaged file is named with its line and left alone: no offer to make it anew over it
            ui::ErrorBox(templateProblemMessage(path, t), QStringLiteral("Chyba"));
            t.lines.clear();
        } else if (ProEdit) {
            if (ui::Question(QStringLiteral("Nebyl nalezen soubor s předlohou tiskové sestavy \"%1\". Založit nový?")
                                 .arg(path),
                             QStringLiteral("Potvrzení"))) {
                QFile f(path);
                if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) r = seOK;
                else
                    ui::ErrorBox(QStringLiteral("Soubor s předlohou se nepodařilo vytvořit. \"%1\"").arg(path),
                                 QStringLiteral("Chyba"));
            }
        } else {
            ui::ErrorBox(QStringLiteral("Nebyl nalezen soubor s předlohou tiskové sestavy \"%1\"").arg(path),
                         QStringLiteral("Chyba"));
        }
        PriradPredlohu(t.lines);
    }
    if (r != seOK) reportError(r);
    return r;
}

TSestError TSestava::UlozPredlohuSestavy()
{
    if (OnUlozPredlohu) {
        if (OnUlozPredlohu(*this)) return seOK;
        reportError(seUkladaniPredlohy);
        return seUkladaniPredlohy;
    }
    if (FIsStored) return seOK;
    if (writeTemplateFile(CestaSouboru(), FPredloha)) return seOK;
    if (OnError) OnError(*this, seUkladaniPredlohy);
    else ui::ErrorBox(QStringLiteral("Soubor s předlohou se nepodařilo uložit."), QStringLiteral("Chyba"));
    return seUkladaniPredlohy;
}

TSestError TSestava::UlozPredlohuSestavyJako()
{
    const QString current = QDir::currentPath();
    TSestError r = seUkladaniPredlohy;
    if (OnUlozPredlohuJako) {
        QString soubor = NazevSouboru();
        if (OnUlozPredlohuJako(*this, soubor)) {
            r = seOK;
            setReportName(soubor);
        } else {
            reportError(r);
        }
    } else {
        const QString path = CestaSouboru();
        const QString chosen =
            ui::ChooseFile(QStringLiteral("Výběr souboru"), folderOf(path),
                           QStringLiteral("Předlohy tiskových sestav (*.pts *.PTS)"), true);
        if (!chosen.isEmpty()) {
            // the folders are compared without regard to the case of A to Z; the names keep
            // their case, since the file system here tells them apart
            const QString folder = folderOf(chosen);
            if (!FReportDir.isEmpty()) {
                QString d = QDir(FReportDir).absolutePath();
                if (!d.endsWith(QLatin1Char('/'))) d += QLatin1Char('/');
                if (!lowerAscii(folder).startsWith(lowerAscii(d))) {
                    setReportName(chosen);
                    FReportDir.clear();
                    FReportDirIgnore = false;
                } else {
                    setReportName(chosen.mid(d.size()));
                }
            } else {
                setReportDir(folder);
                setReportName(chosen.mid(folder.size()));
            }
            if (writeTemplateFile(CestaSouboru(), FPredloha)) r = seOK;
            else if (OnError) OnError(*this, r);
            else ui::ErrorBox(QStringLiteral("Soubor s předlohou se nepodařilo uložit."), QStringLiteral("Chyba"));
        }
    }
    QDir::setCurrent(current);
    return r;
}

// ---------------------------------------------------------------- pictures

void TSestava::NactiSeznamObrazu(QStringList& AItems)
{
    if (OnNactiSeznamObrazu) OnNactiSeznamObrazu(*this, AItems);
    else TSestavaD::NactiSeznamObrazu(AItems);
}

bool TSestava::NactiObrazSestavy(const QString& ANazev, TPicture& APicture)
{
    if (OnNactiObraz) return OnNactiObraz(*this, ANazev, APicture);
    return TSestavaD::NactiObrazSestavy(ANazev, APicture);
}

void TSestava::PreparePicture(TPicture& APicture, int AWidth, int AHeight)
{
    if (OnPreparePicture) OnPreparePicture(*this, APicture, AWidth, AHeight);
}

// ---------------------------------------------------------------- readiness and the designer

bool TSestava::KontrolaAktivity()
{
    if (!TSestavaD::KontrolaAktivity()) return false;
    if (FPredloha.isEmpty() && NazevSouboru().isEmpty()) {
        ui::ErrorBox(QStringLiteral("Není definována cesta a název souboru s předlohou."), QStringLiteral("Chyba"));
        return false;
    }
    return true;
}

TSestError TSestava::EditWhere(int left, int top, int right, int bottom)
{
    if (BeforeEdit) BeforeEdit(*this);
    TSestError r = seJina;
    if (KontrolaAktivity()) {
        if (VlastniData()) OnGetData(*this);
        const bool quiet = Detaily().Count() == 0 && !VlastniData() && DataSource() && DataSource()->dataSet();
        if (quiet) DataSource()->dataSet()->disableControls();
        NastavSestavu();
        r = NactiPredlohuSestavy(true);
        if (r == seOK) r = TSestavaD::EditWhere(left, top, right, bottom);
        if (quiet) DataSource()->dataSet()->enableControls();
        Deaktivuj();
        for (int i = 0; i < Detaily().Count(); ++i)
            if (auto* d = dynamic_cast<TSestavaD*>(Detaily().Detail(i))) d->Deaktivuj();
    }
    if (r != seOK) reportError(r);
    if (AfterEdit) AfterEdit(*this);
    return r;
}

// ---------------------------------------------------------------- layout hooks

void TSestava::TiskOddilu(int Oddil, bool& Tisk)
{
    Tisk = true;
    if (OnTiskOddilu) OnTiskOddilu(*this, Oddil, Tisk);
}

void TSestava::VypoctiFunkce()
{
    if (OnVypoctiFunkce) OnVypoctiFunkce(*this);
}

void TSestava::PredTiskemNahledu()
{
    if (BeforePrintPreview) BeforePrintPreview(*this);
}

void TSestava::PoTiskuNahledu()
{
    if (AfterPrintPreview) AfterPrintPreview(*this);
}

void TSestava::AkceNahledu(int page)
{
    if (OnPreviewCustomEvent) OnPreviewCustomEvent(*this, page);
}

void TSestDetail::TiskOddilu(int Oddil, bool& Tisk)
{
    Tisk = true;
    if (OnTiskOddilu) OnTiskOddilu(*this, Oddil, Tisk);
}

void TSestDetail::VypoctiFunkce()
{
    if (OnVypoctiFunkce) OnVypoctiFunkce(*this);
}

TSestError TSestDetail::EditDetail(bool ADesign)
{
    const bool quiet = DataSource() && DataSource()->dataSet();
    if (quiet) DataSource()->dataSet()->disableControls();
    NastavSestavu();
    NactiPredlohuSestavy(true);
    const TSestError r = TSestavaD::EditDetail(ADesign);
    if (quiet) DataSource()->dataSet()->enableControls();
    return r;
}
