#pragma once
// The rendered pages of one report run: pages of positioned output elements
// (laid-out text, lines, shapes, pictures, barcodes) that the layout run
// fills and every output reads: preview, printers, PDF, HTML, RTF, plain text
// and page files. One element is drawn onto any painter with offsets and
// scale factors; a whole page is rendered into the page picture; a text
// element is written into the character grid of a text-only printer.
#include <memory>
#include <vector>
#include <QByteArray>
#include <QPicture>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;
class TPicture;
class TRadky;
class TSiReportElement;
class TZnakovePole;

// One element placed on a page; positions and sizes in 1/100 inch from the
// printable area's top-left corner. The template element it comes from is not
// owned: the report component keeps it alive while the output is used.
class TVystPrvek {
public:
    TVystPrvek(const TSiReportElement* APrv, int ALeft, int ATop, int AWidth, int AHeight);
    ~TVystPrvek();
    TVystPrvek(const TVystPrvek&) = delete;
    TVystPrvek& operator=(const TVystPrvek&) = delete;

    // The display text: the single line of a rotated text, else line 0 of the lines.
    QString Text() const;
    // Text in Windows-1250 (characters it lacks become "?").
    QByteArray AnsiText() const;

    const TRadky* Radky() const { return FRadky.get(); }
    int OdRa() const { return FOdRa; }
    int DoRa() const { return FDoRa; }
    void setOdRa(int v) { FOdRa = v; }
    void setDoRa(int v) { FDoRa = v; }
    const QString& TextLine() const { return FTextLine; }
    void setTextLine(const QString& t) { FTextLine = t; }
    const TPicture* Picture() const { return FPicture.get(); }
    // Copies a picture in; the picture name is cleared and the element shows a picture.
    void setPicture(const TPicture& APicture);
    const QString& ObrazFile() const { return FObrazFile; }
    // The element shows the template element's own picture under this name.
    void setObrazFile(const QString& AName);
    bool JeGraphic() const { return FJeGraphic; }
    void setJeGraphic(bool v) { FJeGraphic = v; }

    // Own copy of all lines (none: no lines, DoRa -1) or of lines AOd..ADo.
    void SetRadky(const TRadky* ARadky);
    void SetRadkyOdDo(const TRadky& ARadky, int AOd, int ADo);

    // Draws the element. MerX, MerY device units per 1/100 inch, MerF the font scale,
    // RasX, RasY the text printer's letter width and line height (0 the font's own);
    // SVla receives the group number of the last text element drawn. Returns the
    // message of a refused barcode, else an empty text.
    QString VykresliPrevPrvek(QPainter& ACanvas, int OfsX, int OfsY, float MerX, float MerY, float MerF, float RasX,
                              float RasY, int& SVla) const;
    // Writes a text element's lines into a character grid.
    void ZapisPrevPrvek(TZnakovePole& AZnPole, int OfsX, int OfsY) const;

    // The template element's type, and whether the element is drawn as text (types 1-6
    // without a picture).
    int Typ() const;
    bool JeText() const;

    const TSiReportElement* FPrv;
    int FVlastnosti = 0;
    int FLeft, FTop, FWidth, FHeight;
    int FHeightMemo = 0;

private:
    std::unique_ptr<TRadky> FRadky;
    int FOdRa = 0;
    int FDoRa = -1;
    QString FTextLine;
    std::unique_ptr<TPicture> FPicture;
    QString FObrazFile;
    bool FJeGraphic = false;
};

// One laid-out page: its elements in drawing order (later ones cover earlier ones).
class TStranaPrvku {
public:
    int PocetPrvku() const { return int(FPrvkyPrev.size()); }
    TVystPrvek* GetPrvek(int Index) const { return FPrvkyPrev[Index].get(); }
    // Inserts in drawing order: paint boxes, then lines, shapes, pictures and barcodes,
    // then texts by ascending alignment flags; returns the element.
    TVystPrvek* PridejPrvek(std::unique_ptr<TVystPrvek> Prv);
    void VymazPrvky();

    int FVla = 0;

private:
    std::vector<std::unique_ptr<TVystPrvek>> FPrvkyPrev;
};

// The order test of two elements: E already on the page, N the new one.
int PorovnejPrvky(const TVystPrvek& E, const TVystPrvek& N);

class TSestVystup {
public:
    TSestVystup();
    ~TSestVystup();
    TSestVystup(const TSestVystup&) = delete;
    TSestVystup& operator=(const TSestVystup&) = delete;

    // Number of loaded pages in loaded mode, else of laid-out pages.
    int PocetStran() const;
    bool IsSpl() const { return FIsSpl; }
    TStranaPrvku* GetStrana(int Index) const { return FStrany[Index].get(); }

    // Adds pages until page AStr (0-based) exists and places the element on it;
    // a negative page takes nothing. Returns the element placed, or null.
    TVystPrvek* PridejPrvek(std::unique_ptr<TVystPrvek> Prv, int AStr);
    void VymazStranu(int Index);
    void VymazStrany();
    // Pages loaded from a page file (each a recorded page of OWidth × OHeight × 6).
    void NactiStrany(std::vector<QPicture> APages);

    // The background picture is not owned.
    void SetBackground(const TPicture* ABackground, const QRect& ARect, bool APrint);
    // Stores the code page, the range, copies and description; pages after the end
    // page are removed for every later output.
    void NastavRozsah(int AStartPg, int AEndPg, int ACopies, int ALanguage, const QString& APopis);
    void NastavRadkovani(int ARadkovani) { FRadkovani = ARadkovani; }
    int ZbytekStranky(int AOfs, int APata) const { return VyskaTisku - APata - AOfs; }

    int VybranaStrana() const { return FVybranaStrana; }
    // Selects a page and renders it into the page picture.
    void setVybranaStrana(int Index);
    // Renders page APage into the page picture (6 units per 1/100 inch); an invalid
    // index leaves the picture as it was.
    void PripravVykreslovani(int APage, bool AWithBackground);
    // Stretches the page picture onto a painter into RDo widened by one unit right and down.
    void VykresliVystup(QPainter& ACanvas, const QRect& RDo);
    // Draws laid-out page APage straight onto a painter at `scale` device units per
    // 1/100 inch (what rendering into the page picture does at 6).
    void KresliStranu(QPainter& ACanvas, int APage, float scale, bool AWithBackground);
    const QPicture& PageMetafile() const { return FMetafile; }
    // Size of the rendered page in 1/100 inch: the paper with the margins, else OWidth × OHeight.
    QSize VelikostStrany() const;

    int StartPg() const { return FStartPg; }
    int EndPg() const { return FEndPg; }
    int PrintCopies() const { return FCopies; }
    void setPrintCopies(int c) { FCopies = c; }
    bool PrintBackground() const { return FPrintBackground; }
    void setPrintBackground(bool v) { FPrintBackground = v; }
    int ExportLanguage() const { return FExportLanguage; }
    void setExportLanguage(int l) { FExportLanguage = l; }
    int Radkovani() const { return FRadkovani; }
    const QString& Popis() const { return FPopis; }
    void setPopis(const QString& p) { FPopis = p; }
    bool WithBorder() const { return FWithBorder; }
    void setWithBorder(bool v) { FWithBorder = v; }
    // Messages of barcodes refused while the last page was rendered.
    const QStringList& Upozorneni() const { return FUpozorneni; }

    bool bAbort = false;
    bool bKreslim = false;
    bool bBreak = false;
    // The layout run's cursor.
    int Ofs = 0, OfsStr = 0, OfsSl = 0, CSl = 0, VyskaTisku = 0, Strana = 0;
    int OWidth = 0, OHeight = 0;

private:
    void resetPageSize();

    std::vector<std::unique_ptr<TStranaPrvku>> FStrany;
    std::vector<QPicture> FStrSpl;
    bool FIsSpl = false;
    bool FWithBorder = false;
    QPicture FMetafile;
    const TPicture* FBackground = nullptr;
    QRect FBackgroundRect;
    bool FPrintBackground = false;
    int FVybranaStrana = 0;
    int FStartPg = 1, FEndPg = 9999;
    int FCopies = 1;
    int FRadkovani = -1;
    int FExportLanguage = 0;
    QString FPopis;
    QStringList FUpozorneni;
};
